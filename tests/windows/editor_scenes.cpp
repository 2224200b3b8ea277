// Scenes of the layout editor: the main window on the demo's Arcade layout and its dialogs.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <filesystem>

#include "editor/forms/editor_main.h"
#include "editor/forms/help_box.h"
#include "editor/forms/list_editor_dlg.h"
#include "editor/forms/new_layout_dlg.h"
#include "editor/forms/palette.h"
#include "editor/forms/property_dlg.h"
#include "editor/forms/trajectory_tool_dlg.h"
#include "tests/windows/window_scene.h"

namespace {

using namespace ombrix::editor;

// The demo's Arcade layout in a copy of the demo installation (the editor's home).
std::string ArcadeLayout(const std::filesystem::path& scratch) {
  return (ombrix::windows::InstallDemoCopy(scratch) / "Layouts" / "Arcade" / "Layout.cfg").string();
}

EditorPrompts& ScenePrompts() {
  static EditorPrompts prompts;
  return prompts;
}

}  // namespace

OMBRIX_WINDOW_SCENE(editor_arcade) {
  auto* window = new TEditorMain;
  window->OpenLayout(ArcadeLayout(scratch), true);
  window->SelectObject(kSnap);
  return window;
}

// The studio's starting layout of a list screen, as a new screen's layout opens.
OMBRIX_WINDOW_SCENE(editor_default_list) {
  auto* window = new TEditorMain;
  const auto layout = ombrix::windows::InstallDemoCopy(scratch) / "Projects" / "Layouts" / "default_list";
  window->OpenLayout((layout / "Layout.cfg").string(), true);
  window->SelectObject(kListTxt);
  return window;
}

OMBRIX_WINDOW_SCENE(editor_properties) {
  static ombrix::LayoutHeader values;
  values.transparentColor = 0xFF00FF;
  auto* dialog = new TPropertyDlg(ScenePrompts());
  dialog->Prepare(values, scratch.string(), scratch.string(), [] {});
  return dialog;
}

OMBRIX_WINDOW_SCENE(editor_new_layout) {
  auto* dialog = new TNewLayoutDlg(ScenePrompts());
  dialog->EditFolder->setText(QString::fromStdString((scratch / "My Layout").string()));
  return dialog;
}

OMBRIX_WINDOW_SCENE(editor_help) {
  auto* box = new THelpBox;
  box->ShowPage(THelpBox::kAlphaPage);
  return box;
}

namespace {

// The palette of an editor on the Arcade layout, on one object and one of its pages. The
// editor itself stays hidden; the palette is its own window.
QWidget* PaletteOn(const std::filesystem::path& scratch, int kind, PalettePage page) {
  auto* window = new TEditorMain;
  window->OpenLayout(ArcadeLayout(scratch), true);
  window->SelectObject(kind);
  window->Palette->PageControl->setCurrentIndex(page);
  return window->Palette;
}

}  // namespace

OMBRIX_WINDOW_SCENE(editor_palette_picture) { return PaletteOn(scratch, kImage1, kPageImage); }

OMBRIX_WINDOW_SCENE(editor_palette_text_list) { return PaletteOn(scratch, kListTxt, kPageGeneral); }

OMBRIX_WINDOW_SCENE(editor_palette_click_zone) { return PaletteOn(scratch, kClickZone1, kPageAction); }

// The list item editor on the Arcade text list in free mode, its rows laid out by the
// "Diagonal /" generator, the second row then dragged down and right.
OMBRIX_WINDOW_SCENE(editor_list_editor) {
  auto* window = new TEditorMain;
  window->OpenLayout(ArcadeLayout(scratch), true);
  window->SelectObject(kListTxt);
  window->Palette->RadioFreeMode->setChecked(true);
  TListEditorDlg* dialog = window->ListEditorDlg;
  dialog->OffsetMode() = false;
  dialog->FormShow();
  dialog->ComboBoxGenerator->setCurrentIndex(5);
  dialog->SpinEditGeneratorParam->setValue(30);
  dialog->SpinEditGeneratorParam2->setValue(36);
  dialog->btPerformClick();
  // Row 1 lies at (640 - 250) - 30 = 360, 36; it is picked in its middle.
  dialog->Image1MouseDown(480, 46);
  dialog->Image1MouseMove(500, 60);
  dialog->Image1MouseUp();
  dialog->resize(700, 640);
  return dialog;
}

OMBRIX_WINDOW_SCENE(editor_trajectory_tool) {
  auto* dialog = new TTrajectoryToolDlg(ScenePrompts());
  dialog->SpinEditStartX->setValue(20);
  dialog->SpinEditStartY->setValue(400);
  dialog->SpinEditEndX->setValue(600);
  dialog->SpinEditEndY->setValue(60);
  dialog->SpinEditStepX->setValue(40);
  dialog->SpinEditStepY->setValue(24);
  dialog->SpinEditStartWidth->setValue(64);
  dialog->SpinEditStartHeight->setValue(48);
  dialog->btGenerateLineClick();
  return dialog;
}

OMBRIX_WINDOW_SCENE(editor_trajectory_rotation) {
  auto* dialog = new TTrajectoryToolDlg(ScenePrompts());
  TTrajectoryToolDlg::Show(dialog->ListBoxSourceForRot,
                           {"//x,y,width,height,layersX", "100,120,0,0,-1;", "180,150,0,0,-1;",
                            "260,200,0,0,-1;", "340,260,0,0,-1;", "420,330,0,0,-1;"});
  dialog->SpinEditStartAngle->setValue(-359);
  dialog->SpinEditFinalAngle->setValue(0);
  dialog->btRotationStartToEndClick();
  dialog->PageControl->setCurrentIndex(TTrajectoryToolDlg::kRotationPage);
  return dialog;
}

// Prompts whose messages show nothing (the recorder's hints would block the scene).
class SilentPrompts : public EditorPrompts {
 public:
  void ShowMessage(const QString&) override {}
};

OMBRIX_WINDOW_SCENE(editor_recording) {
  auto* window = new TEditorMain({}, std::make_unique<SilentPrompts>());
  window->OpenLayout(ArcadeLayout(scratch), true);
  window->StartEdition1Click();
  for (const auto& [x, y] : {std::pair{60, 380}, {180, 300}, {300, 240}, {420, 200}, {540, 120}}) {
    window->PaintBox1MouseDown(x, y, true);
  }
  window->StopEdition1Click();
  return window;
}
