// Option frames in a host dialog: load, save, the shared list, conversion errors, the folder
// browser of the studio's own frames.
#include "studio/forms/wizard_frame.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>

#include "studio/forms/choice_frames.h"
#include "studio/forms/folder_browser.h"
#include "studio/forms/layout_folder_dlg.h"
#include "studio/forms/wizard_host.h"
#include "studio/model/file_error.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// A frame with a folder field, a check box and a number field.
class TestFrame : public TOmbrixWizardFrame {
 public:
  // The key is kept as a bare pointer, so the string must outlive the frame; the tests pass
  // literals. The controls are children of PanelBase, which the base class must have made before
  // this body runs and which deletes them.
  explicit TestFrame(const char* folderKey) : folderKey_(folderKey) {
    folder = new QLineEdit(PanelBase);
    check = new QCheckBox(PanelBase);
    number = new QLineEdit(PanelBase);
  }
  // The conversion comes last, so when StudioStrToInt throws, the folder and the check box already
  // show this file's values. A missing delay leaves the number field as it was, while a missing
  // folder key clears its field.
  void LoadSettings() override {
    folder->setText(QString::fromStdString(GetValue(folderKey_)));
    check->setChecked(GetValue("SORTED") == "YES");
    const std::string delay = GetValue("GAMEDEMODELAY");
    if (!delay.empty()) number->setText(QString::number(StudioStrToInt(delay)));
  }
  // Only the folder is trimmed; the number goes out as typed and unconverted. SHARED gets the
  // frame's own key, so its value in the file tells which frame saved last.
  void SaveSettings() override {
    SetValue(folderKey_, folder->text().trimmed().toStdString());
    SetValue("SORTED", check->isChecked() ? "YES" : "NO");
    SetValue("GAMEDEMODELAY", number->text().toStdString());
    SetValue("SHARED", folderKey_);
  }
  QLineEdit* folder;
  QCheckBox* check;
  QLineEdit* number;

 private:
  const char* folderKey_;
};

TEST(WizardFrameForm, HostLoadsEveryFrameAndWritesTheFileOnce) {
  ScratchFolder dir("wizard_form");
  const std::string file = dir / "Mame.LIST.CFG";
  WriteBytes(file, "// settings\r\nromdir=C:\\roms\r\nsorted=YES\r\nGAMEDEMODELAY=10000\r\n");
  TestFrame first("ROMDIR"), second("SNAPDIR");
  WizardFrameHost host({&first, &second});
  RecordingPrompts prompts;
  ASSERT_TRUE(host.SetUp(file, prompts));
  EXPECT_EQ(first.folder->text(), QStringLiteral("C:\\roms"));
  EXPECT_TRUE(first.check->isChecked());
  EXPECT_EQ(second.folder->text(), QString());
  first.folder->setText(QStringLiteral("  /games/roms "));
  second.folder->setText(QStringLiteral("/games/snap"));
  second.check->setChecked(false);
  // Here first sets ROMDIR, SORTED=YES and the delay on their existing lines and appends
  // SHARED=ROMDIR. Then second appends SNAPDIR, turns SORTED to NO and overwrites SHARED, so
  // SHARED stands before SNAPDIR in the file. The comment line is untouched, and the keys take the
  // spelling the frames use.
  host.Save();
  // Both frames wrote SORTED and SHARED: the frame saved last wins.
  EXPECT_EQ(ReadBytes(file),
            "// settings\r\nROMDIR=/games/roms\r\nSORTED=NO\r\nGAMEDEMODELAY=10000\r\n"
            "SHARED=SNAPDIR\r\nSNAPDIR=/games/snap\r\n");
  EXPECT_TRUE(prompts.errors.empty());
}

TEST(WizardFrameForm, MissingFileIsCreatedEmptyAndCancelWritesNothing) {
  ScratchFolder dir("wizard_cancel");
  const std::string file = dir / "New.LIST.CFG";
  TestFrame frame("ROMDIR");
  WizardFrameHost host({&frame});
  RecordingPrompts prompts;
  ASSERT_TRUE(host.SetUp(file, prompts));
  EXPECT_EQ(ReadBytes(file), "");
  frame.folder->setText(QStringLiteral("/edited"));  // then Cancel: no Save
  EXPECT_EQ(ReadBytes(file), "");
  // With no ROMDIR line in the file GetValue gives an empty string, and setText with it wipes the
  // edit that was cancelled.
  ASSERT_TRUE(host.SetUp(file, prompts));  // the next set-up reloads the controls
  EXPECT_EQ(frame.folder->text(), QString());
}

TEST(WizardFrameForm, ANumberThatIsNotDecimalAbandonsTheSetUp) {
  ScratchFolder dir("wizard_conversion");
  const std::string file = dir / "Bad.LIST.CFG";
  WriteBytes(file, "GAMEDEMODELAY=ten\r\nROMDIR=x\r\nSNAPDIR=y\r\n");
  TestFrame first("ROMDIR"), second("SNAPDIR");
  second.folder->setText(QStringLiteral("kept from before"));
  WizardFrameHost host({&first, &second});
  RecordingPrompts prompts;
  EXPECT_FALSE(host.SetUp(file, prompts));
  // The second frame reads the same bad delay, so a single error also shows that loading stopped
  // at the first.
  EXPECT_EQ(prompts.errors, (std::vector<std::string>{"'ten' is not a valid integer value"}));
  EXPECT_EQ(second.folder->text(), QStringLiteral("kept from before"));  // never loaded
  EXPECT_EQ(ReadBytes(file), "GAMEDEMODELAY=ten\r\nROMDIR=x\r\nSNAPDIR=y\r\n");
}

// The "..." buttons of the studio's frames: the folder browser owned by the frame's window,
// its answer in the field and in the key saved, and a cancel that empties both.
TEST(WizardFrameForm, BrowseButtonsOfTheStudioFramesTakeTheChosenFolderAndCancelEmptiesTheField) {
  struct Case {
    const char* name;
    // The factories return the base type, so one loop can drive frames of different classes;
    // button and field are Qt object names, looked up inside the frame.
    std::function<TOmbrixWizardFrame*(QWidget*)> make;
    const char* button;
    const char* field;
    const char* fileIn;
    const char* key;
  } cases[] = {
      {"rom folder", [](QWidget* p) { return new TRomDirFrame(p); }, "ButtonRomDir", "EditRomDir",
       "ROMDIR=C:\\roms\r\n", "ROMDIR"},
      {"video snap folder", [](QWidget* p) { return new TLayoutFoldersFrame(p); }, "buttonVIDEOSNAP",
       "EditVIDEOSNAP", "SNAPVIDEODIR=old\r\n", "SNAPVIDEODIR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder dir("wizard_browse");
    const std::string file = dir / "Mame.LIST.CFG";
    WriteBytes(file, c.fileIn);
    QDialog window;
    TOmbrixWizardFrame* frame = c.make(&window);
    (new QVBoxLayout(&window))->addWidget(frame);
    WizardFrameHost host({frame});
    RecordingPrompts prompts;
    ASSERT_TRUE(host.SetUp(file, prompts));
    auto* button = frame->findChild<QPushButton*>(QString::fromLatin1(c.button));
    auto* field = frame->findChild<QLineEdit*>(QString::fromLatin1(c.field));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(field, nullptr);

    QString asked;
    QWidget* owner = nullptr;
    QString answer = QStringLiteral("/media/roms");
    // The chooser captures locals by reference, so it has to be reset before this pass of the loop
    // ends. Only EXPECT checks stand between here and the reset, as a failing ASSERT would return
    // early and leave the references dangling.
    SetFolderChooser([&](QWidget* parent, const QString& title) {
      owner = parent;
      asked = title;
      return answer;
    });
    button->click();
    EXPECT_EQ(asked, QStringLiteral("Please specify a directory"));
    EXPECT_EQ(owner, &window);
    EXPECT_EQ(field->text(), QStringLiteral("/media/roms"));
    host.Save();
    EXPECT_EQ(ombrix::GetKeyValue(host.Keys(), c.key), "/media/roms");

    // The lambda returns the captured variable, so clearing it makes the next click get an empty
    // answer, which is how a cancel looks to the frame.
    answer.clear();
    button->click();
    SetFolderChooser({});
    EXPECT_EQ(field->text(), QString());
    host.Save();
    EXPECT_EQ(ombrix::GetKeyValue(host.Keys(), c.key), "");
  }
}

TEST(WizardFrameForm, PanelBaseIs480PixelsHighInsideTheScrollBox) {
  TestFrame frame("ROMDIR");
  frame.resize(500, 300);
  frame.show();
  // The panel keeps its 480 pixels although the frame is just 300 high, so the rest is reached by
  // scrolling.
  EXPECT_EQ(frame.PanelBase->height(), 480);
  EXPECT_TRUE(frame.ScrollBoxBase->widget()->isAncestorOf(frame.PanelBase));
  EXPECT_EQ(frame.ScrollBoxBase->geometry().size(), frame.size());
}

}  // namespace
