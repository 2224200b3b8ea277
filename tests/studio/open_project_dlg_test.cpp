// The project chooser over a projects folder that holds the studio's own folders too.
#include "studio/forms/open_project_dlg.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "tests/studio/studio_test_support.h"

namespace {

using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// Returns the rows in the order the list shows them, so the comparisons below check the sorting as
// well as the contents.
std::vector<std::string> Listed(const TOpenProjectDlg& dlg) {
  std::vector<std::string> out;
  for (int i = 0; i < dlg.ListBoxProjects->count(); ++i)
    out.push_back(dlg.ListBoxProjects->item(i)->text().toStdString());
  return out;
}

class OpenProjectDlg : public ::testing::Test {
 protected:
  // The dialog is given no folder, so the scratch folder has to be the working directory before a
  // test builds and shows it.
  void SetUp() override { std::filesystem::current_path(studio_.Path()); }
  ScratchFolder studio_{"chooser"};
};

TEST_F(OpenProjectDlg, ListsProjectFoldersButTheReservedOnesAndReturnsTheChosenName) {
  // Reserved words are matched in any case and inside longer names: "filters" and "My LAYOUTS set"
  // are both left out. The folders are created out of order, so Beta moving ahead of zeta shows
  // the sorting.
  for (const char* folder : {"Arcade Hall", "icones/small", "Layouts", "EmulatorTemplates",
                             "filters", "Helps", "My LAYOUTS set", "zeta", "Beta", "Caf\xc3\xa9"})
    std::filesystem::create_directories(studio_ / ("projects/" + std::string(folder)));
  WriteBytes(studio_ / "projects/notes.txt", "a file, not a project");
  TOpenProjectDlg dlg;
  dlg.show();
  EXPECT_EQ(Listed(dlg), (std::vector<std::string>{"Arcade Hall", "Beta", "Caf\xc3\xa9", "zeta"}));
  EXPECT_FALSE(dlg.OpenButton->isEnabled());
  // Rows count from 0, so item 2 is the third name. The click goes to the viewport because that is
  // the widget that receives an item view's mouse events.
  const QRect second = dlg.ListBoxProjects->visualItemRect(dlg.ListBoxProjects->item(2));
  QTest::mouseClick(dlg.ListBoxProjects->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_TRUE(dlg.OpenButton->isEnabled());
  EXPECT_EQ(dlg.ProjectName.toStdString(), "Caf\xc3\xa9");
  EXPECT_EQ(dlg.ProjectFolderName, "Caf\xc3\xa9");
  dlg.OpenButton->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);

  // Shown again: refilled, "Open" disabled until a new choice.
  std::filesystem::create_directories(studio_ / "projects/Alpha");
  // Showing the same dialog again must read the folder anew, or Alpha, created after the first
  // showing, would be absent.
  dlg.show();
  EXPECT_EQ(Listed(dlg).front(), "Alpha");
  EXPECT_FALSE(dlg.OpenButton->isEnabled());
  dlg.CancelButton->click();
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(OpenProjectDlg, NoProjectFolderGivesAnEmptyListAndOpenStaysDisabled) {
  TOpenProjectDlg dlg;
  dlg.show();
  EXPECT_TRUE(Listed(dlg).empty());
  EXPECT_FALSE(dlg.OpenButton->isEnabled());
}

}  // namespace
