// The layout chooser and the layout-folder dialog offscreen: the layouts listed with their
// previews, the chosen folder, an import; the folder keys read and written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <filesystem>

#include "studio/forms/folder_browser.h"
#include "studio/forms/layout_folder_dlg.h"
#include "studio/forms/screen_properties_dlg.h"
#include "studio/forms/select_layout_dlg.h"
#include "tests/studio/studio_test_support.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// Collects the row texts in display order, so one comparison checks both the names and their
// order.
QStringList Listed(const QListWidget* list) {
  QStringList names;
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

TEST(SelectLayoutDlg, ListsLayoutsShowsPreviewsAndImports) {
  ScratchFolder studio("select_layout");
  WriteBytes(studio / "Projects/Layouts/Neon/layout.cfg", "");
  QImage picture(32, 24, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // QImage::save does not create folders, so the layout.cfg written above has to come first: it
  // brings the Neon folder into being.
  ASSERT_TRUE(picture.save(QString::fromStdString(studio / "Projects/Layouts/Neon/preview.bmp"), "BMP"));
  WriteBytes(studio / "Projects/Layouts/Bare/layout.cfg", "");
  // A plain file beside the layout folders. The expected list has two names, so it must not turn
  // up as a layout.
  WriteBytes(studio / "Projects/Layouts/notes.txt", "");
  RecordingPrompts prompts;
  TSelectLayoutDlg dlg;
  dlg.SetPrompts(&prompts);
  dlg.SetStudioFolder(studio.Path());
  dlg.show();
  // Neon was made first but Bare is expected first: the list goes by name, not by creation.
  EXPECT_EQ(Listed(dlg.ListBoxLayouts), (QStringList{"Bare", "Neon"}));
  // "Select" without a click: accepted with an empty folder, which empties the caller's field.
  dlg.btSelect->click();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.LayoutFolder(), "");
  dlg.show();

  // The handler is called with the item itself, so no mouse event is needed. Row 1 is Neon, which
  // has a preview.bmp; row 0 is Bare, which has none, so picture and label must swap. isVisibleTo
  // asks about the widget's own state relative to the dialog, whether or not the dialog is on
  // screen.
  dlg.ListBoxLayoutsClick(dlg.ListBoxLayouts->item(1));
  EXPECT_TRUE(dlg.ImagePreview->isVisibleTo(&dlg));
  EXPECT_FALSE(dlg.LabelNoPreview->isVisibleTo(&dlg));
  // The folder is expected with its closing slash, unlike the bare name in the list.
  EXPECT_EQ(dlg.LayoutFolder(), studio / "Projects/Layouts/Neon/");
  dlg.ListBoxLayoutsClick(dlg.ListBoxLayouts->item(0));
  EXPECT_FALSE(dlg.ImagePreview->isVisibleTo(&dlg));
  EXPECT_TRUE(dlg.LabelNoPreview->isVisibleTo(&dlg));
  EXPECT_EQ(dlg.LabelNoPreview->text().toStdString(), "No Preview Available");
  EXPECT_EQ(dlg.LayoutFolder(), studio / "Projects/Layouts/Bare/");

  // A folder named like a listed layout comes in as a second one; cancelling imports nothing.
  WriteBytes(studio / "elsewhere/Neon/layout.cfg", "imported");
  // The hook replaces the folder dialog and captures the local scratch folder by reference, so it
  // has to be reset before the test ends. The second hook returns an empty string, which stands
  // for a cancelled dialog.
  SetFolderChooser([&](QWidget*, const QString&) { return QString::fromStdString(studio / "elsewhere/Neon"); });
  dlg.ButtonImport->click();
  SetFolderChooser([](QWidget*, const QString&) { return QString(); });
  dlg.ButtonImport->click();
  SetFolderChooser(nullptr);
  const QStringList after = Listed(dlg.ListBoxLayouts);
  ASSERT_EQ(after.size(), 3);
  // Just the start of the new name is checked, as the part after "Neon_" is not fixed here. The
  // original Neon keeps its name and place.
  EXPECT_TRUE(after[2].startsWith(QStringLiteral("Neon_"))) << after[2].toStdString();
  EXPECT_EQ(dlg.windowTitle().toStdString(), "Select a Layout");
  // The two import clicks leave one message in total.
  EXPECT_EQ(prompts.messages.size(), 1u);
}

// Gives each test a fresh project with one screen file. Its lines cover the cases that matter on
// saving: values with blanks around them, an empty value, and a last key that the dialog has to
// leave alone.
class LayoutFolderDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(project_ + "/Menu.SELECTOR.CFG",
               "ISSELECTIONSCREEN=YES\r\nSNAPDIR=  C:\\Snaps\\  \r\nTEMPLATEDIR=old\r\nSNAPVIDEODIR=videos \r\n"
               "GAMEINFODIR=\r\nZ=last\r\n");
  }
  ScratchFolder studio_{"layout_folder"};
  // Built from studio_, so it must stay declared after it: members are initialized in declaration
  // order.
  std::string project_ = studio_ / "Projects/Hall";
  RecordingPrompts prompts_;
};

TEST_F(LayoutFolderDlgTest, SelectionScreenKeepsItsSnapshotFoldersTrimmedAndTheOtherLines) {
  TLayoutFolderDlg dlg;
  // The fifth argument marks a selection screen. With true the snapshot fields are locked, with
  // false, as in the next test, they can be edited; the other folders stay open either way.
  ASSERT_TRUE(dlg.Setup("Menu.SELECTOR.CFG", "Menu", project_, studio_.Path(), true, prompts_));
  TLayoutFoldersFrame& frame = *dlg.LayoutFoldersFrame1;
  EXPECT_FALSE(frame.EditSNAP->isEnabled());
  EXPECT_FALSE(frame.buttonVIDEOSNAP->isEnabled());
  EXPECT_TRUE(frame.EditMARQUEE->isEnabled());
  EXPECT_TRUE(frame.EditLayoutDir->isReadOnly());
  // Loading shows the value with its blanks. Trimming happens on OK, where even this locked field
  // is written back as "SNAPDIR=C:\Snaps\".
  EXPECT_EQ(frame.EditSNAP->text().toStdString(), "  C:\\Snaps\\  ");
  frame.EditMARQUEE->setText(QStringLiteral(" /media/marquees "));
  // The layout "..." takes the chooser's folder; the others the folder browser's (cancel
  // empties the field).
  SetLayoutChooser([&](QWidget*, const std::string& studio) -> std::optional<std::string> {
    return studio + "/Projects/Layouts/Neon/";
  });
  frame.buttonLayoutDir->click();
  SetLayoutChooser(nullptr);
  SetFolderChooser([](QWidget*, const QString&) { return QString(); });
  frame.buttonCUSTOM1->click();
  SetFolderChooser([](QWidget*, const QString&) { return QStringLiteral("/media/custom two"); });
  // The blank inside "custom two" must survive, since trimming touches the ends of a value alone.
  frame.buttonCUSTOM2->click();
  SetFolderChooser(nullptr);
  dlg.btOk->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // The key rules of the studio: an empty value removes a present key ("GAMEINFODIR=") and
  // appends a missing one.
  EXPECT_EQ(ReadBytes(project_ + "/Menu.SELECTOR.CFG"),
            "ISSELECTIONSCREEN=YES\r\nSNAPDIR=C:\\Snaps\\\r\nTEMPLATEDIR=" + studio_ / "Projects/Layouts/Neon/" +
                "\r\nSNAPVIDEODIR=videos\r\nZ=last\r\nMARQUEEDIR=/media/marquees\r\nCUSTOMDIR1=\r\n"
                "CUSTOMDIR2=/media/custom two\r\nPICTURELISTDIR=\r\nCUSTOM1VIDEODIR=\r\nCUSTOM2VIDEODIR=\r\n");
}

TEST_F(LayoutFolderDlgTest, OtherScreensEditTheirSnapshotFoldersAndCancelWritesNothing) {
  // The bytes are taken before the dialog opens, so the last check also catches a write made by
  // Setup.
  const std::string before = ReadBytes(project_ + "/Menu.SELECTOR.CFG");
  TLayoutFolderDlg dlg;
  ASSERT_TRUE(dlg.Setup("Menu.SELECTOR.CFG", "Menu", project_, studio_.Path(), false, prompts_));
  EXPECT_TRUE(dlg.LayoutFoldersFrame1->EditSNAP->isEnabled());
  EXPECT_TRUE(dlg.LayoutFoldersFrame1->buttonVIDEOSNAP->isEnabled());
  dlg.LayoutFoldersFrame1->EditSNAP->setText(QStringLiteral("changed"));
  dlg.btCancel->click();
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(ReadBytes(project_ + "/Menu.SELECTOR.CFG"), before);
}

TEST_F(LayoutFolderDlgTest, TheWholePanelIsShownWithoutAScrollBar) {
  TLayoutFolderDlg dlg;
  ASSERT_TRUE(dlg.Setup("Menu.SELECTOR.CFG", "Menu", project_, studio_.Path(), false, prompts_));
  dlg.show();
  // The scroll range is worked out during layout, so pending events have to run before it is read.
  // A maximum of 0 means that the content fits its viewport.
  QApplication::processEvents();
  EXPECT_EQ(dlg.LayoutFoldersFrame1->ScrollBoxBase->verticalScrollBar()->maximum(), 0);
  dlg.btCancel->click();
}

}  // namespace
