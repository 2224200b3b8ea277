// Option frames in a host dialog: load, save, the shared list, conversion errors, the folder
// browser.
#include "studio/forms/wizard_frame.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include "studio/forms/folder_browser.h"
#include "studio/forms/wizard_host.h"
#include "studio/model/file_error.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// A frame with a folder field and its "..." button, a check box and a number field.
class TestFrame : public TOmbrixWizardFrame {
 public:
  explicit TestFrame(const char* folderKey) : folderKey_(folderKey) {
    folder = new QLineEdit(PanelBase);
    browse = new QPushButton(QStringLiteral("..."), PanelBase);
    check = new QCheckBox(PanelBase);
    number = new QLineEdit(PanelBase);
    QObject::connect(browse, &QPushButton::clicked, [this] { folder->setText(BrowseFolder()); });
  }
  void LoadSettings() override {
    folder->setText(QString::fromStdString(GetValue(folderKey_)));
    check->setChecked(GetValue("SORTED") == "YES");
    const std::string delay = GetValue("GAMEDEMODELAY");
    if (!delay.empty()) number->setText(QString::number(StudioStrToInt(delay)));
  }
  void SaveSettings() override {
    SetValue(folderKey_, folder->text().trimmed().toStdString());
    SetValue("SORTED", check->isChecked() ? "YES" : "NO");
    SetValue("GAMEDEMODELAY", number->text().toStdString());
    SetValue("SHARED", folderKey_);
  }
  QLineEdit* folder;
  QPushButton* browse;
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
  EXPECT_EQ(prompts.errors, (std::vector<std::string>{"'ten' is not a valid integer value"}));
  EXPECT_EQ(second.folder->text(), QStringLiteral("kept from before"));  // never loaded
  EXPECT_EQ(ReadBytes(file), "GAMEDEMODELAY=ten\r\nROMDIR=x\r\nSNAPDIR=y\r\n");
}

TEST(WizardFrameForm, BrowseButtonTakesTheChosenFolderAndCancelEmptiesTheField) {
  TestFrame frame("ROMDIR");
  QString asked;
  QString answer = QStringLiteral("/media/roms");
  SetFolderChooser([&](QWidget*, const QString& title) {
    asked = title;
    return answer;
  });
  frame.browse->click();
  EXPECT_EQ(asked, QStringLiteral("Please specify a directory"));
  EXPECT_EQ(frame.folder->text(), QStringLiteral("/media/roms"));
  answer.clear();
  frame.browse->click();
  EXPECT_EQ(frame.folder->text(), QString());
  SetFolderChooser({});
}

TEST(WizardFrameForm, PanelBaseIs480PixelsHighInsideTheScrollBox) {
  TestFrame frame("ROMDIR");
  frame.resize(500, 300);
  frame.show();
  EXPECT_EQ(frame.PanelBase->height(), 480);
  EXPECT_TRUE(frame.ScrollBoxBase->widget()->isAncestorOf(frame.PanelBase));
  EXPECT_EQ(frame.ScrollBoxBase->geometry().size(), frame.size());
}

}  // namespace
