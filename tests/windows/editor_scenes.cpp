// Scenes of the layout editor: the main window on the demo's Arcade layout and its dialogs.
#include <QLineEdit>
#include <filesystem>

#include "editor/forms/editor_main.h"
#include "editor/forms/help_box.h"
#include "editor/forms/new_layout_dlg.h"
#include "editor/forms/property_dlg.h"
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
