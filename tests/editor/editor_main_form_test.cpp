// The editor's main window: its start with and without a layout, the commands' states,
// opening, saving and creating layouts, and a failed open that changes nothing.
#include "editor/forms/editor_main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "common/layout_scramble.h"
#include "common/layout_writer.h"
#include "common/text_lines.h"
#include "editor/forms/design_canvas.h"
#include "editor/forms/new_layout_dlg.h"
#include "editor/forms/object_list_box.h"
#include "editor/forms/palette.h"
#include "tests/editor/editor_form_fixture.h"
#include "tests/editor/front_end_installation.h"

namespace {

using namespace ombrix::editor;
using editor_test::EditorWindow;
using editor_test::ScratchFolder;

QStringList Args(std::initializer_list<std::string> args) {
  QStringList list;
  for (const std::string& a : args) list << QString::fromStdString(a);
  return list;
}

std::vector<std::string> ObjectLines(TEditorMain& window) {
  std::vector<std::string> lines;
  for (const TLayoutObject& o : window.Layout().Objects()) o.WriteToStrings(lines);
  return lines;
}

// The image1_left line of a layout file as the editor writes it (3,828 scrambled lines).
std::string SavedImage1Left(const std::string& text) {
  const std::vector<std::string> lines = ombrix::SplitTextLines(text);
  const std::size_t index = 6 + 98 * kImage1 + 3;
  EXPECT_EQ(lines.size(), 3828u);
  if (lines.size() <= index) return {};
  std::string line = lines[index];
  ombrix::UnscrambleLine(line, ombrix::LayoutShiftB(uint32_t(index)));
  return line;
}

// Which commands work: without a layout only New, Load and the two trajectory starts.
void ExpectLayoutCommands(TEditorMain& w, bool open) {
  EXPECT_TRUE(w.New1->isEnabled());
  EXPECT_TRUE(w.Load1->isEnabled());
  EXPECT_TRUE(w.btNew->isEnabled());
  EXPECT_TRUE(w.btLoad->isEnabled());
  EXPECT_TRUE(w.StartEdition1->isEnabled());
  EXPECT_TRUE(w.rajectoryTool1->isEnabled());
  EXPECT_FALSE(w.StopEdition1->isEnabled());
  EXPECT_FALSE(w.SaveTrajectory1->isEnabled());
  EXPECT_FALSE(w.Cancel1->isEnabled());
  for (QAction* a : {w.Save1, w.CleanSaveOptimize1, w.Properties1, w.btSave, w.btProperties}) {
    EXPECT_EQ(a->isEnabled(), open) << a->text().toStdString();
  }
  for (QMenu* m : {w.ObjectsMenu, w.ViewMenu, w.ImagesMenu}) {
    EXPECT_EQ(m->isEnabled(), open) << m->title().toStdString();
  }
  EXPECT_EQ(w.ListObjects->isEnabled(), open);
  for (QPushButton* b : {w.BtIncLayer, w.BtDecLayer, w.btShow}) EXPECT_EQ(b->isEnabled(), open);
  // The picture commands wait for a selection.
  for (QAction* a : {w.Defineimageforselectedobject1, w.Defineselectionimageforselectedobject1,
                     w.DefineMissingObjectimageforselectedobject1, w.btImage, w.btImageSelection,
                     w.btImageMissing}) {
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  }
}

TEST(EditorMainForm, WithoutOneArgumentItOpensEmpty) {
  ScratchFolder folder("empty start");
  const std::string path = editor_test::SaveSampleLayout(folder);
  for (const QStringList& args : {QStringList(), Args({path, path})}) {
    EditorWindow w(args);
    EXPECT_EQ(w->windowTitle().toStdString(), "Ombrix Front End / Layout Editor");
    EXPECT_EQ(w->width(), 933);
    EXPECT_EQ(w->height(), 751);
    EXPECT_FALSE(w->LayoutLoaded);
    EXPECT_TRUE(w->Palette->isVisible());
    EXPECT_EQ(w->ListObjects->count(), 39);
    EXPECT_EQ(w->ListObjects->item(0)->text().toStdString(), "[UNDEF]");
    ExpectLayoutCommands(*w, false);
  }
}

TEST(EditorMainForm, OneArgumentOpensTheLayoutWithItsPathAsCaption) {
  ScratchFolder folder("one argument");  // the path holds a blank and arrives whole
  const std::string path = editor_test::SaveSampleLayout(folder);
  EditorWindow w(Args({path}));
  EXPECT_TRUE(w->LayoutLoaded);
  EXPECT_EQ(w->windowTitle().toStdString(), path);
  EXPECT_EQ(w->LayoutFolder, folder.path() + "/");
  EXPECT_EQ(ombrix::fs::GetCurrentFolder(), folder.path());
  ExpectLayoutCommands(*w, true);
  EXPECT_EQ(w->ListObjects->item(18)->text().toStdString(), "image1");
  EXPECT_TRUE(w->ObjectActions[kImage1]->isChecked());
  EXPECT_FALSE(w->ObjectActions[kSnap]->isChecked());
  EXPECT_EQ(w->Palette->windowTitle().toStdString(), "Tools");
  // The canvas: the black layout area, the picture of image1 where it lies.
  const QImage& canvas = w->base->Picture();
  EXPECT_EQ(canvas.pixel(639, 479) & 0xFFFFFF, 0u);
  EXPECT_EQ(canvas.pixel(140, 130) & 0xFFFFFF, 0xFF0000u);
}

// The captions of the object list are drawn in "impact"; where that face is missing the
// desktop's substitute may be a symbol face (fontconfig sends Impact to "fantasy", which
// can resolve to a dingbats font): the captions must stay letters.
TEST(EditorMainForm, ObjectListCaptionsUseALetterFace) {
  const QString family = QFontInfo(TObjectListBox::CaptionFont()).family();
  const bool impact = family.compare(QStringLiteral("Impact"), Qt::CaseInsensitive) == 0;
  EXPECT_TRUE(impact || family == QStringLiteral("DejaVu Sans")) << family.toStdString();
}

TEST(EditorMainForm, SaveWritesLayoutCfgInTheLayoutFolderAndSaysDone) {
  ScratchFolder folder("save");
  const std::string path = editor_test::SaveSampleLayout(folder);  // "Layout.cfg"
  EditorWindow w(Args({path}));
  w->Layout().Object(kImage1).left = 321;
  w.prompts().confirmAnswers = {false};
  w->Save1Click();
  EXPECT_EQ(w.prompts().questions.back(), "Save " + folder.path() + "/layout.cfg?");
  EXPECT_TRUE(w.prompts().messages.empty());

  w->btSave->trigger();  // the toolbar runs the same command; OK this time
  EXPECT_EQ(w.prompts().messages, std::vector<std::string>{"Done!"});
  // The file of that name in any case is replaced; no second one appears.
  int layouts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    layouts += entry.path().extension() == ".cfg";
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(SavedImage1Left(folder.Read("Layout.cfg")), "image1_left=321");
}

// Started from a shell with a path relative to its folder: the open makes the layout folder
// current, so the folder is kept whole, and Save writes where the layout came from.
TEST(EditorMainForm, ARelativePathOpensAndSavesInItsFolder) {
  ScratchFolder folder("relative");
  const std::string before = ombrix::fs::GetCurrentFolder();
  ombrix::fs::SetCurrentFolder(folder.path());
  folder.Write("Sub/Layout.cfg", editor_test::ReadFile(editor_test::SaveSampleLayout(folder)));
  {
    EditorWindow w(Args({"Sub/Layout.cfg"}));
    ASSERT_TRUE(w->LayoutLoaded);
    EXPECT_EQ(w->LayoutFolder, folder.path() + "/Sub/");
    w->Layout().Object(kImage1).left = 321;
    w->Save1Click();
    EXPECT_EQ(w.prompts().messages, std::vector<std::string>{"Done!"});
    EXPECT_TRUE(w.prompts().errors.empty());
  }
  ombrix::fs::SetCurrentFolder(before);
  EXPECT_EQ(SavedImage1Left(folder.Read("Sub/Layout.cfg")), "image1_left=321");
}

TEST(EditorMainForm, AFailedOpenLeavesTheOpenLayoutItsFolderAndTheCurrentFolder) {
  ScratchFolder good("good layout");
  ScratchFolder bad("bad layout");
  const std::string path = editor_test::SaveSampleLayout(good);
  bad.Write("layout.cfg", ombrix::ScrambleLayoutLines({"ZKR=" + std::string(ombrix::kLayoutMarkerValue),
                                                       "RESOLUTIONX=800", "snap_visible=-1",
                                                       "snap_top=abc"}));
  EditorWindow w(Args({path}));
  w->Layout().Object(kImage1).left = 77;  // edited, not saved
  const std::vector<std::string> before = ObjectLines(*w);
  w->SelectObject(kImage1);

  w.prompts().files = {bad.File("layout.cfg"), bad.File("missing/layout.cfg")};
  w->Load1Click();
  w->Load1Click();
  ASSERT_EQ(w.prompts().errors.size(), 2u);
  EXPECT_EQ(w.prompts().errors[0], "'abc' is not a valid integer value");
  EXPECT_EQ(w.prompts().errors[1].rfind("Cannot open file \"" + bad.File("missing/layout.cfg"), 0), 0u);
  EXPECT_EQ(w.prompts().fileFilters[0], "Ombrix Layout (layout.cfg)");
  EXPECT_EQ(ObjectLines(*w), before);
  EXPECT_EQ(w->Layout().Header.resolutionX, 640);
  EXPECT_EQ(w->LayoutFolder, good.path() + "/");
  EXPECT_EQ(ombrix::fs::GetCurrentFolder(), good.path());
  EXPECT_EQ(w->windowTitle().toStdString(), path);
  EXPECT_EQ(w->SelectedObject, kImage1);
  EXPECT_EQ(w->ListObjects->item(18)->text().toStdString(), "image1");
  // Save still writes the open layout to its own folder; the bad file is untouched.
  w->Save1Click();
  EXPECT_EQ(w.prompts().questions.back(), "Save " + good.path() + "/layout.cfg?");
  EXPECT_EQ(ombrix::SplitTextLines(bad.Read("layout.cfg")).size(), 4u);
}

TEST(EditorMainForm, LoadOpensAnotherLayoutAndAnOlderOneWithItsWarning) {
  ScratchFolder first("first"), second("second");
  EditorWindow w(Args({editor_test::SaveSampleLayout(first)}));
  second.Write("layout.cfg", "SNAP_VISIBLE=YES\r\nSNAP_TOP=12\r\n");
  w.prompts().files = {second.File("layout.cfg")};
  w->Load1Click();
  ASSERT_EQ(w.prompts().messages.size(), 1u);
  EXPECT_EQ(w.prompts().messages[0].rfind("You attempt to load a layout old generation.", 0), 0u);
  EXPECT_EQ(w->Layout().Object(kSnap).top, 12);
  EXPECT_EQ(w->LayoutFolder, second.path() + "/");
  EXPECT_EQ(ombrix::fs::GetCurrentFolder(), second.path());
  EXPECT_EQ(w->windowTitle().toStdString(), first.File("Layout.cfg"));  // only the command line sets it
  ExpectLayoutCommands(*w, true);
}

// A layout larger than the canvas (opened, not made with "New") is drawn to its edges.
TEST(EditorMainForm, LoadingA4KLayoutGrowsTheCanvasToCoverIt) {
  ScratchFolder folder("large layout");
  LayoutDocument large;
  large.CreateDefaultObjects();
  large.Header.resolutionX = 3840;
  large.Header.resolutionY = 2160;
  large.SaveLayout(folder.File("Layout.cfg"));
  EditorWindow w(Args({folder.File("Layout.cfg")}));
  ASSERT_TRUE(w->LayoutLoaded);
  const QImage& canvas = w->base->Picture();
  ASSERT_EQ(canvas.width(), 3870);
  EXPECT_EQ(canvas.height(), 3000);
  EXPECT_EQ(canvas.pixel(3835, 2155) & 0xFFFFFF, 0u);  // the black layout area's far corner
  EXPECT_EQ(canvas.pixel(3845, 2165) & 0xFFFFFF, 0x5C805Cu);  // its shadow
}

TEST(EditorMainForm, NewCreatesTheDiagonalLayoutInTheChosenFolder) {
  ScratchFolder old("old"), fresh("fresh");
  EditorWindow w(Args({editor_test::SaveSampleLayout(old)}));
  struct Step {
    const char* name;
    bool browse;         // "..." pressed, the browser answering `folder` (empty: cancelled)
    std::string folder;
    const char* x;
    const char* y;
    bool ok;
  };
  auto run = [&](const Step& s) {
    SCOPED_TRACE(s.name);
    w.prompts().folders = {s.folder};
    w.prompts().dialogAction = [&](QDialog& d) {
      auto& dialog = static_cast<TNewLayoutDlg&>(d);
      if (s.browse) dialog.btFolder->click();
      dialog.EditResoX->setText(QString::fromLatin1(s.x));
      dialog.EditResoY->setText(QString::fromLatin1(s.y));
      (s.ok ? dialog.BitBtn1 : dialog.BitBtn2)->click();
    };
    w->New1Click();
  };
  const std::string invalid = "Invalid Layout folder, you must specify a folder to store the layout";
  // Cancel, an empty folder and a resolution that is no number create nothing and leave
  // the open layout's folder and values as they were.
  run({"cancel", true, fresh.path(), "800", "600", false});
  EXPECT_EQ(w->LayoutFolder, old.path() + "/");
  EXPECT_TRUE(w.prompts().messages.empty());
  run({"no_folder", true, "", "800", "600", true});
  EXPECT_EQ(w.prompts().messages.back(), invalid);
  EXPECT_EQ(w->LayoutFolder, old.path() + "/");
  EXPECT_EQ(w->Layout().Header.resolutionX, 640);
  EXPECT_TRUE(w->Layout().Object(kImage1).visible);
  run({"not_a_number", true, fresh.path(), "wide", "600", true});
  EXPECT_EQ(w.prompts().errors.back(), "'wide' is not a valid integer value");
  EXPECT_EQ(w.prompts().messages.back(), invalid);
  EXPECT_EQ(w->LayoutFolder, old.path() + "/");

  // Ok a second time without browsing takes the folder shown from before.
  run({"ok", false, "", "2000", "1500", true});
  EXPECT_EQ(w.prompts().folderTitles.front(), "Select a folder to store the layout");
  EXPECT_EQ(w->LayoutFolder, fresh.path());
  EXPECT_EQ(w->Layout().Header.resolutionX, 2000);
  EXPECT_EQ(w->Layout().Header.resolutionY, 1500);
  EXPECT_EQ(w->base->Picture().width(), 2030);
  EXPECT_EQ(w->base->Picture().height(), 1530);
  EXPECT_FALSE(w->Layout().Object(kImage1).visible);
  EXPECT_EQ(w->Layout().Object(kImage1).left, 20 * kImage1);
  EXPECT_EQ(w->Layout().Object(kLayout).width, 640);
  EXPECT_EQ(w->Layout().Header.loopMp3, "yes");  // kept from the open layout
  ExpectLayoutCommands(*w, true);
  w->Save1Click();
  EXPECT_TRUE(std::filesystem::exists(fresh.File("layout.cfg")));
}

// Opening a second layout leaves nothing selected: every palette page is hidden, also the
// one that showed the object of the first layout.
TEST(EditorMainForm, OpeningASecondLayoutHidesEveryPalettePage) {
  ScratchFolder first("palette first"), second("palette second");
  EditorWindow w(Args({editor_test::SaveSampleLayout(first)}));
  TPalette& p = *w->Palette;
  w->SelectObject(kImage1);
  p.PageControl->setCurrentIndex(kPageEffect);
  ASSERT_TRUE(p.PageControl->isVisible());
  ASSERT_TRUE(p.PageControl->isTabVisible(kPageEffect));
  w.prompts().files = {editor_test::SaveSampleLayout(second)};
  w->Load1Click();
  ASSERT_EQ(w->LayoutFolder, second.path() + "/");
  EXPECT_FALSE(p.PageControl->isVisible());
  for (int page = 0; page < kPageCount; ++page) EXPECT_FALSE(p.PageControl->isTabVisible(page)) << page;
  EXPECT_EQ(w->SelectedObject, -1);
}

// The object list as the user sees it: each row's thumbnail (the object's own picture, the
// lists' and click zones' and reflections' signs, the signs of an object without a picture
// and of a hidden one) and its caption beside it, white on the list's grey.
TEST(EditorMainForm, TheObjectListDrawsEachKindsThumbnailAndCaption) {
  ScratchFolder folder("object list");
  LayoutDocument layout;
  layout.CreateDefaultObjects();
  for (int kind : {int(kListTxt), int(kList), int(kImage1), int(kClickZone1), int(kReflection1), int(kCustom3)}) {
    layout.Object(kind).visible = true;
  }
  for (int kind : {int(kListTxt), int(kList), int(kImage1)}) layout.Object(kind).imagefilename = "red.png";
  layout.Object(kCustom3).imagefilename = "none.png";
  layout.Object(kSnap).visible = false;
  editor_test::WriteSolidPng(folder.File("red.png"), 8, 8, 0xFF0000);
  layout.SaveLayout(folder.File("layout.cfg"));
  EditorWindow w(Args({folder.File("layout.cfg")}));
  TObjectListBox& list = *w->ListObjects;
  list.setFixedSize(200, kObjectCount * TObjectListBox::kRowHeight + 2 * list.frameWidth());
  QApplication::processEvents();
  const QImage picture = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_GE(picture.height(), kObjectCount * TObjectListBox::kRowHeight);

  // Pixels of the row's thumbnail (50 x 50 at its left) near `rgb`.
  auto thumbHas = [&](int row, QRgb rgb) {
    int found = 0;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x) {
        const QColor c(picture.pixel(x, row * 50 + y));
        found += std::abs(c.red() - qRed(rgb)) < 24 && std::abs(c.green() - qGreen(rgb)) < 24 &&
                 std::abs(c.blue() - qBlue(rgb)) < 24;
      }
    return found;
  };
  const struct {
    int kind;
    QRgb sign;
    const char* caption;
  } rows[] = {
      {kImage1, qRgb(255, 0, 0), "Image1/Video"},        // its own picture
      {kListTxt, qRgb(220, 220, 220), "Text List"},      // the rows' lines
      {kList, qRgb(90, 170, 110), "Pict. List"},         // the pictures' blocks
      {kClickZone1, qRgb(255, 255, 0), "clickzone1"},    // the dashed yellow zone
      {kReflection1, qRgb(150, 150, 255), "reflection1"},
      {kCustom3, qRgb(230, 160, 40), "custom3"},         // no picture: the orange "?"
      {kSnap, qRgb(200, 60, 60), "snap"},                // hidden: the red sign
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.caption);
    const int row = w->Layout().Object(r.kind).layer;
    EXPECT_GT(thumbHas(row, r.sign), 20);
    // The caption: the same text drawn in the list's font, white on the list's grey.
    QImage expected(picture.width() - 51, 35, QImage::Format_RGB32);
    expected.fill(QColor(48, 48, 48));
    {
      QPainter painter(&expected);
      painter.setFont(TObjectListBox::CaptionFont());
      painter.setPen(Qt::white);
      painter.drawText(expected.rect(), int(Qt::AlignLeft | Qt::AlignTop), QString::fromLatin1(r.caption));
    }
    EXPECT_TRUE(picture.copy(51, row * 50 + 15, expected.width(), expected.height()) == expected);
  }
  // A row without a picture of its own shows no red: the thumbnails are each row's own.
  EXPECT_EQ(thumbHas(w->Layout().Object(kCustom3).layer, qRgb(255, 0, 0)), 0);
}

// The View menu's three previews start the real front end on the open layout: horizontal,
// then turned left ("-O:2") and right ("-O:3"), each on the temporary layout of the layout
// folder, which is gone once the front end has ended.
TEST(EditorMainForm, TheViewMenuStartsTheThreePreviews) {
  const editor_test::DemoCopy demo("view previews");
  const std::string frames = demo.path() + "/frames";
  std::filesystem::create_directories(frames);
  editor_test::PreviewEnvironment environment(frames);
  const std::string folder = demo.path() + "/Layouts/Arcade/";
  EditorWindow w(Args({folder + "Layout.cfg"}));
  w->FrontEndFolder = demo.path();
  w->Previews().SetProgramsFolder(OMBRIX_BIN_DIR);
  const QList<QAction*> entries = w->ViewMenu->actions();
  ASSERT_EQ(entries.size(), 3);
  const std::string temporary = "-preview:" + folder + "tmplayout.cfg";
  const std::vector<std::string> expected[] = {
      {std::string(OMBRIX_BIN_DIR) + "/ombrix", temporary},
      {std::string(OMBRIX_BIN_DIR) + "/ombrix", "-O:2", temporary},
      {std::string(OMBRIX_BIN_DIR) + "/ombrix", "-O:3", temporary},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(entries[i]->text().toStdString());
    std::filesystem::remove(frames + "/frame.png");
    ASSERT_TRUE(entries[i]->isEnabled());
    entries[i]->trigger();
    EXPECT_EQ(w->Previews().StartedArgv(), expected[i]);
    ASSERT_TRUE(w->Previews().Process().Wait(30000));
    EXPECT_EQ(w->Previews().Process().ExitCode(), 0u);
    const QImage frame(QString::fromStdString(frames + "/frame.png"));
    EXPECT_EQ(frame.size(), QSize(640, 480));
    for (int wait = 0; wait < 200 && std::filesystem::exists(folder + "tmplayout.cfg"); ++wait) {
      QTest::qWait(10);
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "tmplayout.cfg"));
  }
  EXPECT_EQ(editor_test::ReadFile(demo.File("DONT_TOUCH_GLOBAL.CFG")), "RESOLUTIONX=640\r\nRESOLUTIONY=480\r\n");
  EXPECT_TRUE(w.prompts().errors.empty());
}

}  // namespace
