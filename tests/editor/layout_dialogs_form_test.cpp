// The layout properties dialog (values, resolution file, sounds) and the quick help box.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <filesystem>

#include "editor/forms/design_canvas.h"
#include "editor/forms/editor_prompts.h"
#include "editor/forms/editor_main.h"
#include "editor/forms/help_box.h"
#include "editor/forms/palette.h"
#include "editor/forms/property_dlg.h"
#include "editor/model/layout_document.h"
#include "tests/editor/editor_form_fixture.h"

namespace {

using namespace ombrix::editor;
using editor_test::EditorWindow;
using editor_test::ScratchFolder;

// Drives the editor's dialogs with no user present. The properties tests leave a handler in the
// window's prompts; it gets the open dialog, sets boxes, clicks buttons and closes it, and the
// results are then read from the layout, the canvas and the files in scratch folders. The prompt
// tests open real modal dialogs, whose calls do not return until the dialog ends, so a timer
// queued beforehand looks at the dialog and rejects it.
class LayoutProperties : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration, so folder_ exists when the sample layout
  // is saved into it and the layout exists when w_ opens it. Moving w_ above the folders would
  // break this; it also goes first at destruction, before its files are removed.
  LayoutProperties()
      : folder_("properties"), home_("home"),
        w_(QStringList{QString::fromStdString(editor_test::SaveSampleLayout(folder_))}) {
    // Apply writes its resolution file into this folder, so a scratch one lets the tests read it
    // and keeps them out of a real installation.
    w_->FrontEndFolder = home_.path();
  }
  // Opens the dialog, runs `action` on it, closes it.
  void Run(const std::function<void(TPropertyDlg&)>& action) {
    // The handler is set before Properties1Click, since the dialog is opened, used and closed
    // within that call.
    w_.prompts().dialogAction = [&](QDialog& d) {
      // The cast is unchecked, so an action given to Run must not open a further dialog through
      // the same prompts.
      auto& dialog = static_cast<TPropertyDlg&>(d);
      dialog.FormShow();
      action(dialog);
      dialog.btClose->click();
    };
    w_->Properties1Click();
  }
  ScratchFolder folder_, home_;
  EditorWindow w_;
};

TEST_F(LayoutProperties, ApplyTakesTheValuesAndWritesTheResolutionFile) {
  Run([&](TPropertyDlg& d) {
    EXPECT_TRUE(d.CheckBoxLoop->isChecked());  // "yes" after the load reads as checked
    EXPECT_TRUE(d.RadioUpDown->isChecked());
    EXPECT_EQ(d.SpinEditResoX->value(), 640);
    // Width and height are swapped from a landscape to a portrait size, so a mix-up of the two
    // shows in the file, the header and the canvas.
    d.SpinEditResoX->setValue(480);
    d.SpinEditResoY->setValue(640);
    d.RadioLeftRight->setChecked(true);
    d.CheckBoxLoop->setChecked(false);
    d.btApply->click();
  });
  EXPECT_EQ(home_.Read("DONT_TOUCH_GLOBAL.CFG"), "RESOLUTIONX=480\r\nRESOLUTIONY=640\r\n");
  const ombrix::LayoutHeader& values = w_->Layout().Header;
  EXPECT_EQ(values.resolutionX, 480);
  EXPECT_EQ(values.resolutionY, 640);
  EXPECT_EQ(values.controlType, 2);
  EXPECT_EQ(values.loopMp3, "NO");
  const QImage& canvas = w_->base->Picture();
  // Pixels count from 0, so 479, 639 is the last one inside the area. The next two probes step
  // right from its edge at 480: x = 485 still hits the shadow, x = 500 is beyond it. The mask
  // drops the alpha byte.
  EXPECT_EQ(canvas.pixel(479, 639) & 0xFFFFFF, 0u);          // the black area is 480 x 640
  EXPECT_EQ(canvas.pixel(485, 100) & 0xFFFFFF, 0x5C805Cu);   // its shadow
  EXPECT_EQ(canvas.pixel(500, 100) & 0xFFFFFF, 0xC0DCC0u);
}

// A 4K layout opened and drawn whole keeps its resolution through an Apply that changes
// only the control type: the boxes reach the canvas's own bound.
TEST(LayoutPropertiesOf4k, ApplyKeepsTheResolution) {
  ScratchFolder folder("4k"), home("4k home");
  LayoutDocument layout;
  layout.Header.resolutionX = 3840;
  layout.Header.resolutionY = 2160;
  layout.CreateDefaultObjects();
  layout.SaveLayout(folder.File("layout.cfg"));
  EditorWindow w(QStringList{QString::fromStdString(folder.File("layout.cfg"))});
  w->FrontEndFolder = home.path();
  w.prompts().dialogAction = [](QDialog& d) {
    auto& dialog = static_cast<TPropertyDlg&>(d);
    dialog.FormShow();
    // A spin box with a lower maximum would cut 3840 down here, and Apply would then store the
    // smaller number.
    EXPECT_EQ(dialog.SpinEditResoX->value(), 3840);
    dialog.RadioLeftRight->setChecked(true);
    dialog.btApply->click();
    dialog.btClose->click();
  };
  w->Properties1Click();
  EXPECT_EQ(home.Read("DONT_TOUCH_GLOBAL.CFG"), "RESOLUTIONX=3840\r\nRESOLUTIONY=2160\r\n");
  // Apply changes the layout in memory; the save brings it to disk, where a second document reads
  // it back independently of the window.
  w->Save1Click();
  LayoutDocument saved;
  saved.LoadLayout(folder.File("layout.cfg"));
  ASSERT_GE(saved.LayoutLines.size(), 6u);
  EXPECT_EQ(saved.LayoutLines[1], "RESOLUTIONX=3840");
  EXPECT_EQ(saved.LayoutLines[2], "RESOLUTIONY=2160");
  EXPECT_EQ(saved.LayoutLines[5], "Control_type=2");
  EXPECT_TRUE(w.prompts().errors.empty());
}

TEST_F(LayoutProperties, ATransparentColourIsTakenWithoutApply) {
  // The prompts hand out this colour instead of asking for one. Red and blue are equal, so the
  // number is 0xFF00FF in either byte order.
  w_.prompts().colours = {QColor(255, 0, 255)};
  Run([](TPropertyDlg& d) { d.btTransparentColor->click(); });
  EXPECT_EQ(w_->Layout().Header.transparentColor, 0xFF00FF);
  for (const TLayoutObject& o : w_->Layout().Objects()) EXPECT_EQ(o.layoutTransparentColor, 0xFF00FF);
  EXPECT_EQ(w_->Layout().Header.resolutionX, 640);
  // No resolution file may appear, because btApply was never clicked.
  EXPECT_FALSE(std::filesystem::exists(home_.File("DONT_TOUCH_GLOBAL.CFG")));
}

TEST_F(LayoutProperties, SoundsAreCopiedUnderTheirNamesAskingBeforeReplacing) {
  ScratchFolder sounds("sounds");
  sounds.Write("beep.wav", "first");
  sounds.Write("boop.wav", "second");
  sounds.Write("song.mp3", "music");
  folder_.Write("removefromlist.wav", "old");  // the front end's name in another case
  auto& p = w_.prompts();
  Run([&](TPropertyDlg& d) {
    EXPECT_EQ(d.SoundButtons[0]->text().toStdString(), "Change \"Add To List\" Sound");
    EXPECT_EQ(d.SoundButtons[7]->text().toStdString(), "Change \"Background Music\"");
    // Each click takes the next file, so the order here must match the six clicks below.
    p.files = {sounds.File("beep.wav"), sounds.File("boop.wav"), sounds.File("boop.wav"),
               sounds.File("boop.wav"), sounds.File("song.mp3"), sounds.File("lost.wav")};
    // An answer is used up only when the target exists, which is so for the second, third and
    // fourth clicks. Cancel keeps "first" in addtolist.wav, the next OK puts "second" there, and
    // the last OK replaces removefromlist.wav.
    p.confirmAnswers = {false, true, true};
    d.SoundButtons[0]->click();  // copied
    d.SoundButtons[0]->click();  // exists: Cancel keeps it
    d.SoundButtons[0]->click();  // exists: OK replaces it
    d.SoundButtons[1]->click();  // replaces the file found in another case
    d.SoundButtons[7]->click();
    d.SoundButtons[6]->click();  // the chosen file cannot be read
  });
  // Titles and filters are recorded per click, so index 4 belongs to the fifth one, the background
  // music.
  EXPECT_EQ(p.fileTitles[0], "Select sound for the \"add to list\" event");
  EXPECT_EQ(p.fileFilters[0], "(wav file) (*.wav)");
  EXPECT_EQ(p.fileTitles[4], "Select music for the \"Background\" music");
  EXPECT_EQ(p.fileFilters[4], "(mp3 file) (*.mp3)");
  ASSERT_EQ(p.questions.size(), 3u);
  EXPECT_EQ(p.questions[0], "File " + folder_.File("addtolist.wav") + " already exists! Overwrite?");
  EXPECT_EQ(p.questions[2], "File " + folder_.File("removefromlist.wav") + " already exists! Overwrite?");
  EXPECT_EQ(folder_.Read("addtolist.wav"), "second");
  EXPECT_EQ(folder_.Read("removefromlist.wav"), "second");
  // On a file system that tells case apart, a copy under the mixed-case name would have left two
  // files for one sound.
  EXPECT_FALSE(std::filesystem::exists(folder_.File("RemoveFromList.wav")));
  EXPECT_EQ(folder_.Read("bkmusic.mp3"), "music");
  // The failed copy must not leave an empty target behind.
  EXPECT_FALSE(std::filesystem::exists(folder_.File("gameexit.wav")));
  // "Done!" for the four copies made, an error for the one that failed.
  EXPECT_EQ(p.messages, std::vector<std::string>(4, "Done!"));
  ASSERT_EQ(p.errors.size(), 1u);
  // Finding the text at position 0 means the message starts with it; whatever follows is not
  // compared.
  EXPECT_EQ(p.errors[0].rfind("Cannot open file \"" + sounds.File("lost.wav") + "\".", 0), 0u);
  EXPECT_EQ(ombrix::fs::GetCurrentFolder(), folder_.path());
}

TEST(QuickHelp, FourPagesShownOneAtATime) {
  THelpBox box;
  const char* titles[] = {"VIDEO ON  LAYOUT OBJECT:", "ALPHA BLENDING", "LIST EDITOR", "MASK:"};
  auto* pages = box.findChild<QStackedWidget*>();
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->count(), 4);
  for (int page = 0; page < 4; ++page) {
    // Page numbers and titles run in step: page 2 must bring up the text holding "LIST EDITOR".
    box.ShowPage(THelpBox::Page(page));
    const auto* label = static_cast<QLabel*>(pages->currentWidget());
    EXPECT_NE(label->text().indexOf(QString::fromLatin1(titles[page])), -1) << titles[page];
  }
}

// The editor's file, folder, colour and font dialogs are Qt's own on every desktop: a
// desktop's GTK dialog matched "layout.cfg" and "*.png" with regard to case and listed no
// "Layout.cfg". The open dialog shows a "Layout.cfg" under the layout filter.
TEST(EditorPrompts, DialogsAreQtsOwnAndListLayoutCfgInAnyCase) {
  ScratchFolder folder("prompts");
  folder.Write("Layout.cfg", "ZKR=\r\n");
  folder.Write("other.png", "");
  // The current folder belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  const std::string before = ombrix::fs::GetCurrentFolder();
  ombrix::fs::SetCurrentFolder(folder.path());
  EditorPrompts prompts;
  struct Case {
    const char* name;
    std::function<void()> open;
  } cases[] = {
      {"open", [&] { prompts.OpenFileName(QString(), QStringLiteral("Ombrix Layout (layout.cfg)")); }},
      {"save", [&] { prompts.SaveFileName(QString(), QStringLiteral("Trajectory File (*.traj)")); }},
      {"folder", [&] { prompts.FolderName(QString()); }},
      {"colour", [&] { QColor c(Qt::red); prompts.ChooseColor(c); }},
      {"font", [&] { QFont f; prompts.ChooseFont(f); }},
  };
  for (const Case& c : cases) {
    // native starts as true, so a dialog of an unexpected class fails the check instead of passing
    // unnoticed.
    bool seen = false, native = true;
    QStringList listed;
    // The timer fires only once an event loop runs, which is the dialog's own loop inside
    // c.open(). It must therefore be queued before that call.
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      seen = modal != nullptr;
      if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        native = !files->testOption(QFileDialog::DontUseNativeDialog);
        if (QString(c.name) == QStringLiteral("open")) {
          auto* view = files->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
          QElapsedTimer waited;
          waited.start();
          // Qt's file model fills its rows in the background, so the list can be empty at first.
          // Events are processed until a row appears or three seconds have gone by; a list still
          // empty then fails the comparison below.
          while (view != nullptr && view->model()->rowCount(view->rootIndex()) == 0 && waited.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
          if (view != nullptr)
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
              listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        }
      } else if (auto* colours = qobject_cast<QColorDialog*>(modal)) {
        native = !colours->testOption(QColorDialog::DontUseNativeDialog);
      } else if (auto* fonts = qobject_cast<QFontDialog*>(modal)) {
        native = !fonts->testOption(QFontDialog::DontUseNativeDialog);
      }
      // Ends the modal loop; without it c.open() would not return.
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    c.open();
    EXPECT_TRUE(seen) << c.name;
    EXPECT_FALSE(native) << c.name;
    if (QString(c.name) == QStringLiteral("open")) {
      // The whole list is compared, so this also proves that other.png was filtered out.
      EXPECT_EQ(listed, QStringList{QStringLiteral("Layout.cfg")});
    }
  }
  ombrix::fs::SetCurrentFolder(before);
}

// The editor's message boxes come above the tools palette, which stays on top of the
// editor ("Cannot open file ..." was hidden behind it), and their title bar has room for the
// whole caption beside its icon and three buttons ("Omb...itor" over "Done!").
TEST(EditorPrompts, MessageBoxesComeAboveThePaletteWithTheirWholeCaption) {
  EditorWindow w;
  ASSERT_TRUE(w->Palette->isVisible());
  // If the palette did not stay on top, a box above it would prove nothing, so the test stops
  // here.
  ASSERT_TRUE(w->Palette->windowFlags() & Qt::WindowStaysOnTopHint);
  EditorPrompts prompts(&*w);
  const struct {
    const char* caption;
    std::function<void()> show;
  } cases[] = {
      {"OmbrixLayoutEditor", [&] { prompts.ShowMessage(QStringLiteral("Done!")); }},
      {"OmbrixLayoutEditor", [&] { prompts.ShowError(QStringLiteral("Cannot open file \"x\".")); }},
      {"Confirm", [&] { prompts.Confirm(QStringLiteral("Save x?")); }},
  };
  for (const auto& c : cases) {
    bool shown = false, onTop = false;
    int width = 0;
    std::string caption;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // Leaves shown false, so the assertion after c.show() reports the missing box.
      if (box == nullptr) return;
      shown = true;
      caption = box->windowTitle().toStdString();
      onTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
      width = box->width();
      box->reject();
    });
    c.show();
    ASSERT_TRUE(shown) << c.caption;
    EXPECT_EQ(caption, c.caption);
    EXPECT_TRUE(onTop) << c.caption;
    QFont title = QApplication::font();
    title.setBold(true);
    // The caption is measured in bold, and 4 * 30 = 120 pixels are added for the icon and three
    // buttons. A caption of 150 pixels thus needs a box at least 270 wide.
    EXPECT_GE(width, QFontMetrics(title).horizontalAdvance(QString::fromLatin1(c.caption)) + 4 * 30) << c.caption;
  }
}

}  // namespace
