// Projects and screens: a project made, saved, opened and rebuilt, the screen list, the
// hierarchy and its ".CONFLIST" files, imports, deletion and associated pictures.
#include "studio/model/studio_project.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "studio/model/conf_list.h"
#include "studio/model/file_error.h"
#include "tests/studio/studio_test_support.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// A studio folder with its metadata and an empty "Projects" folder.
class Studio : public ::testing::Test {
 protected:
  // The two lists end their lines differently, "\r\n" in one and "\n" in the other, so a copy that
  // changed line ends would fail the byte comparisons. A test may call this again to bring back
  // lists it has removed.
  void SetUp() override {
    WriteBytes(dir_ / "metadata/clonelist.txt", "// clones\r\npuckmanb \"puckman\"\r\n");
    WriteBytes(dir_ / "metadata/fulllist.txt",
               "Name:     Description:\npuckman   \"Puck Man (Japan set 1)\"\n");
    stdfs::create_directories(dir_ / "Projects/icones");
  }
  // The trailing underscore is needed: a member function cannot bear the name of its class.
  std::string Studio_() const { return dir_.Path(); }
  std::string Project(const std::string& name) const { return dir_ / ("Projects/" + name); }

  ScratchFolder dir_{"project"};
  // The projects made in a test body report here. A test with several projects sees their messages
  // in one sequence, so it looks at the last one or clears the list first.
  RecordingPrompts prompts_;
};

std::vector<std::string> Names(const StudioProject& p) { return p.ListTexts(); }

TEST_F(Studio, RebuildTakesScreenFilesByTheirMarkersInNameOrder) {
  StudioProject p(Studio_(), prompts_);
  ASSERT_EQ(p.CreateProject("Arcade"), NewProjectResult::Created);
  // A marker counts only at the end of the name: "Old.LIST.CFG.bak" and "Mame.LIST.CFG.mem" hold
  // one but go on after it, and "OmbrixGlobal.cfg" ends in "cfg" without a marker. Eight of these
  // fifteen files are screens.
  for (const char* f : {"Mame.LIST.CFG", "Arcade.SELECTOR.CFG", "Mame.LIST.CFG.gamelist",
                        "$run$_Notepad.LIST.CFG", "Mame.LIST.CFG.access", "Mame.LIST.CFG.plugin.load",
                        "Music.JUKE.CFG", "Clips.JUKEVID.CFG", "Pack.PNPSELECTOR.CFG",
                        "Link.PNPLIST.CFG", "OmbrixGlobal.cfg", "Mame.LIST.CFG.mem",
                        "lower.list.cfg", "Old.LIST.CFG.bak", "tree.sav"})
    WriteBytes(Project("Arcade/") + f, "x");
  p.RebuildScreenList();
  // Type is 1 for the two selector markers and 0 for the others. Rows follow the file names,
  // ignoring case: "$run$_Notepad" sorts first by its "$" although it is shown as "Notepad", and
  // "lower" stands before "Mame".
  struct Row {
    const char* name;
    const char* config;
    int type;
    int icon;
  } expected[] = {
      {"Notepad", "$run$_Notepad.LIST.CFG", 0, 5}, {"Arcade", "Arcade.SELECTOR.CFG", 1, 0},
      {"Clips", "Clips.JUKEVID.CFG", 0, 4},        {"Link", "Link.PNPLIST.CFG", 0, 2},
      {"lower", "lower.list.cfg", 0, 0},  // a lower-case marker keeps the record's icon
      {"Mame", "Mame.LIST.CFG", 0, 1},             {"Music", "Music.JUKE.CFG", 0, 3},
      {"Pack", "Pack.PNPSELECTOR.CFG", 1, 2},
  };
  ASSERT_EQ(p.ListTexts().size(), std::size(expected));
  // After a rebuild, row i of the list and record i of the table are the same screen. The other
  // tests rely on this when they pass row numbers.
  for (size_t i = 0; i < std::size(expected); ++i) {
    const TScreenObject& r = p.Screens()[i];
    EXPECT_EQ(p.ListTexts()[i], expected[i].name);
    EXPECT_EQ(r.Name, expected[i].name);
    EXPECT_EQ(r.Config, expected[i].config);
    EXPECT_EQ(r.Type, expected[i].type) << r.Config;
    EXPECT_EQ(r.Icon, expected[i].icon) << r.Config;
    EXPECT_TRUE(r.Active);
  }
  // The table goes on behind the last screen, and a record there is free as long as Active is
  // false.
  EXPECT_FALSE(p.Screens()[std::size(expected)].Active);
}

// The project of the end-to-end test: a selection screen with two children, one of them
// protected by a parental lock.
void MakeArcadeHall(StudioProject& p, const std::string& folder) {
  // A failed ASSERT leaves only this helper, not the test that called it, so the caller would go
  // on with a half-made project.
  ASSERT_EQ(p.CreateProject("Arcade Hall"), NewProjectResult::Created);
  WriteBytes(folder + "/Menu.SELECTOR.CFG", "ISSELECTIONSCREEN=YES\r\n");
  WriteBytes(folder + "/Mame.LIST.CFG", "ROMDIR=roms\r\n");
  WriteBytes(folder + "/Puzzle.LIST.CFG", "ROMDIR=puzzle\r\n");
  WriteBytes(folder + "/Puzzle.LIST.CFG.access", "1212\r\n");
  // The files were written behind the model's back, so the list must be rebuilt before rows can be
  // used: 0 is Mame, 1 Menu, 2 Puzzle.
  p.RebuildScreenList();
  ASSERT_EQ(p.ListTexts(), (std::vector<std::string>{"Mame", "Menu", "Puzzle"}));
  HierarchyNode* root = p.AddScreenToHierarchy(1, nullptr);
  ASSERT_NE(root, nullptr);
  // Puzzle goes in before Mame on purpose. The tree's order then differs from the list's, and the
  // saved files show which of the two each one follows.
  ASSERT_NE(p.DropOnNode(2, root), nullptr);               // Puzzle, by dragging (saves)
  ASSERT_NE(p.AddToHierarchyAndSave(0, root), nullptr);    // Mame, by the popup (saves)
  EXPECT_EQ(p.AddScreenToHierarchy(0, root), nullptr);     // Mame again: once only
}

// Five lines for each screen, in list order. An active record is written as -1, and the free
// records of the table are left out.
const char* kListData =
    "name=Mame\r\nconfig=Mame.LIST.CFG\r\ntype=0\r\nactif=-1\r\nicone=1\r\n"
    "name=Menu\r\nconfig=Menu.SELECTOR.CFG\r\ntype=1\r\nactif=-1\r\nicone=0\r\n"
    "name=Puzzle\r\nconfig=Puzzle.LIST.CFG\r\ntype=0\r\nactif=-1\r\nicone=1\r\n";
// The same records in the order of the tree, parent before children. The depth is not kept here;
// the tabs in "tree.sav" hold it.
const char* kTreeData =
    "name=Menu\r\nconfig=Menu.SELECTOR.CFG\r\ntype=1\r\nactif=-1\r\nicone=0\r\n"
    "name=Puzzle\r\nconfig=Puzzle.LIST.CFG\r\ntype=0\r\nactif=-1\r\nicone=1\r\n"
    "name=Mame\r\nconfig=Mame.LIST.CFG\r\ntype=0\r\nactif=-1\r\nicone=1\r\n";

// The ".CONFLIST" names the children by file, in tree order, without the selection screen itself.
// In "configdisplaynames.txt" the key is the file name without ".CFG", so Mame.LIST.CFG becomes
// Mame.LIST.
void ExpectArcadeHallFiles(const std::string& folder) {
  EXPECT_EQ(ReadBytes(folder + "/List.data"), kListData);
  EXPECT_EQ(ReadBytes(folder + "/tree.data"), kTreeData);
  EXPECT_EQ(ReadBytes(folder + "/listScreens.sav"), "Mame\r\nMenu\r\nPuzzle\r\n");
  EXPECT_EQ(ReadBytes(folder + "/tree.sav"), "Menu\r\n\tPuzzle\r\n\tMame\r\n");
  EXPECT_EQ(ReadBytes(folder + "/Menu.SELECTOR.CFG.CONFLIST"), "Puzzle.LIST.CFG\r\nMame.LIST.CFG\r\n");
  EXPECT_EQ(ReadBytes(folder + "/configdisplaynames.txt"),
            "Mame.LIST \"Mame\"\r\nMenu.SELECTOR \"Menu\"\r\nPuzzle.LIST \"Puzzle\"\r\n");
}

TEST_F(Studio, ProjectMadeSavedOpenedAndRebuiltKeepsItsFilesByteForByte) {
  const std::string folder = Project("Arcade Hall");
  {
    // The first project ends with this block, so what the second one knows can come only from the
    // files.
    StudioProject p(Studio_(), prompts_);
    MakeArcadeHall(p, folder);
    p.SaveProject();
    ExpectArcadeHallFiles(folder);
    EXPECT_EQ(ReadBytes(folder + "/FullList.Txt"),
              "Name:     Description:\npuckman   \"Puck Man (Japan set 1)\"\n");
    EXPECT_EQ(ReadBytes(folder + "/clonelist.Txt"), "// clones\r\npuckmanb \"puckman\"\r\n");
    EXPECT_TRUE(stdfs::is_directory(folder + "/images"));
  }
  StudioProject q(Studio_(), prompts_);
  q.BeginOpenProject();
  q.OpenProject("Arcade Hall");
  EXPECT_TRUE(q.ProjectOpen());
  EXPECT_EQ(q.WindowTitle(), "OmbrixStudio: [Arcade Hall]");
  // Opening a project changes the working directory of the whole process, and that lasts beyond
  // this object. Relative paths used afterwards start in the project folder.
  EXPECT_EQ(stdfs::current_path().string(), folder);
  EXPECT_EQ(Names(q), (std::vector<std::string>{"Mame", "Menu", "Puzzle"}));
  // The walk gives a parent before its children: Menu, Puzzle, Mame. It is the order of
  // "tree.data", not the list's.
  const auto nodes = q.Tree().InOrder();
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0]->Text, "Menu");
  EXPECT_TRUE(nodes[0]->IsSelection());
  EXPECT_EQ(nodes[1]->Parent, nodes[0]);
  EXPECT_EQ(nodes[2]->Data->Config, "Mame.LIST.CFG");
  q.RebuildScreenList();  // the ".access" file is no screen of its own
  EXPECT_EQ(Names(q), (std::vector<std::string>{"Mame", "Menu", "Puzzle"}));
  // The rebuild has filled the table anew, and the tree must still write full records for its
  // nodes, so the same bytes are expected once more.
  q.SaveProject();
  ExpectArcadeHallFiles(folder);
  // The streamed text is evaluated only when the check fails, which means that there is a first
  // message to read.
  EXPECT_TRUE(prompts_.messages.empty()) << prompts_.messages[0];
}

TEST_F(Studio, NewProjectRefusesTakenAndUnsafeNamesAndWritesNothing) {
  StudioProject p(Studio_(), prompts_);
  stdfs::create_directories(Project("Taken"));
  // A default-made iterator is the end, so this counts the entries at all depths. The count starts
  // at the studio folder, not at "Projects", so that a folder made by "../Escape" would be noticed
  // too.
  const auto before = std::distance(stdfs::recursive_directory_iterator(Studio_()), {});
  // "taken" is refused as well because names are compared without regard to case. Each of the
  // seven names gives one message in this order, so message 0 belongs to "Taken" and message 5 to
  // "a/b".
  for (const char* name : {"Taken", "taken", "", "..", "../Escape", "a/b", "a\\b"})
    EXPECT_EQ(p.CreateProject(name), NewProjectResult::Retry) << name;
  EXPECT_EQ(std::distance(stdfs::recursive_directory_iterator(Studio_()), {}), before);
  ASSERT_EQ(prompts_.messages.size(), 7u);
  EXPECT_EQ(prompts_.messages[0],
            "A Project with the same name already exists, please choose another name.");
  EXPECT_EQ(prompts_.messages[5],
            "A project name must be one folder name, without \"\\\", \"/\" or \"..\".");
  // The queued answer serves the next question only. With an empty queue the prompts agree, which
  // is how the other tests create projects without setting an answer.
  prompts_.confirmAnswers = {false};
  EXPECT_EQ(p.CreateProject("Fresh"), NewProjectResult::Cancelled);
  EXPECT_EQ(prompts_.confirmations.back(), "Do you confirm the creation of : Fresh ?");
  EXPECT_FALSE(stdfs::exists(Project("Fresh")));
  EXPECT_FALSE(p.ProjectOpen());
}

// An installation whose emulator lists were never made: the new project's "FullList.Txt"
// holds the header line the list editors read under, and a message names the missing
// lists and how they are made.
TEST_F(Studio, NewProjectWithoutTheInstallationsListsSaysSo) {
  const struct {
    const char* project;
    const char* removed;
    const char* fullList;
    const char* says;
  } cases[] = {
      {"Bare", "metadata", "Name:     Description:\r\n",
       "The installation has no metadata/fulllist.txt and no metadata/clonelist.txt: the new project's "
       "FullList.Txt holds only its header line."},
      {"Clones", "metadata/clonelist.txt", "Name:     Description:\npuckman   \"Puck Man (Japan set 1)\"\n",
       "The installation has no metadata/clonelist.txt: the new project has no clonelist.Txt."},
  };
  for (const auto& c : cases) {
    // Brings back the lists that the case before removed. The "Projects" folder is shared by the
    // cases, so each needs a project name of its own.
    SetUp();
    stdfs::remove_all(dir_ / c.removed);
    // Each case has its own prompts, so the count of one message below is not mixed with the case
    // before. One message must do even when both lists are missing.
    RecordingPrompts prompts;
    StudioProject p(Studio_(), prompts);
    ASSERT_EQ(p.CreateProject(c.project), NewProjectResult::Created);
    const std::string folder = p.ProjectFolder();
    // The line ends tell where the text came from: the header written by the studio ends in
    // "\r\n", the copied list keeps its "\n".
    EXPECT_EQ(ReadBytes(folder + "/FullList.Txt"), c.fullList) << c.removed;
    EXPECT_FALSE(stdfs::exists(folder + "/clonelist.Txt"));
    ASSERT_EQ(prompts.messages.size(), 1u) << c.removed;
    EXPECT_EQ(prompts.messages[0], std::string(c.says) + "\r\nThe emulator's lists are made by: scripts/mame_lists " +
                                       Studio_());
  }
}

TEST_F(Studio, NewScreenNameChecksAndTheRecordItTakes) {
  StudioProject p(Studio_(), prompts_);
  ASSERT_EQ(p.CreateProject("P"), NewProjectResult::Created);
  // No rebuild follows, so the screen list does not hold this name. The check has to find it in
  // the folder, and a jukebox file blocks it for the other kinds too.
  WriteBytes(Project("P/Taken.JUKE.CFG"), "x");
  struct Case {
    const char* typed;
    std::optional<std::string> refusal;
  } cases[] = {
      {"  ", "You must enter a screen name."},
      {"Taken", "A screen with this name already exists!."},
      {" taken ", "A screen with this name already exists!."},
      {"../up", "A screen name must be one file name, without \"\\\", \"/\" or \"..\"."},
      {"sub\\x", "A screen name must be one file name, without \"\\\", \"/\" or \"..\"."},
      {"..", "A screen name must be one file name, without \"\\\", \"/\" or \"..\"."},
      {" Space ", std::nullopt},
  };
  // An empty optional means that the name may be used. The check trims first, so "  " counts as no
  // name and " taken " meets the file Taken.JUKE.CFG.
  for (const auto& c : cases) EXPECT_EQ(p.CheckNewScreenName(c.typed), c.refusal) << c.typed;
  // The typed blanks stay in the name, the file takes the trimmed name.
  const auto record = p.BeginNewScreen(" Space ", NewScreenKind::GameList);
  ASSERT_TRUE(record);
  EXPECT_EQ(p.Record(*record).Config, "Space.LIST.CFG");
  EXPECT_FALSE(p.Record(*record).Active);  // cancelled: the record stays free
  // Beginning a screen fills a free record but does not claim it. Without a commit in between, the
  // next call gets the same record and overwrites the cancelled entry.
  const auto again = p.BeginNewScreen("Tunes", NewScreenKind::Selection);
  EXPECT_EQ(again, record);
  EXPECT_EQ(p.Record(*again).Icon, 0);
  EXPECT_EQ(p.Record(*again).Type, 1);
  // The commit adds the row to the list and returns its number, here 0 because the list was still
  // empty.
  EXPECT_EQ(p.CommitNewScreen(*again), 0u);
  EXPECT_EQ(Names(p), (std::vector<std::string>{"Tunes"}));
}

TEST_F(Studio, TablesNeverOverrun) {
  StudioProject p(Studio_(), prompts_);
  ASSERT_EQ(p.CreateProject("Big"), NewProjectResult::Created);
  // 1030 files are six more than the table holds. Counting from 10000 gives all numbers five
  // digits, so the order by name is also the order by number.
  for (int i = 0; i < 1030; ++i) WriteBytes(Project("Big/S" + std::to_string(10000 + i) + ".LIST.CFG"), "x");
  p.RebuildScreenList();
  EXPECT_EQ(p.ListTexts().size(), 1024u);
  // The message comes once for the whole rebuild, not once for each of the six files left out.
  EXPECT_EQ(prompts_.messages, (std::vector<std::string>{std::string(kOnlyFirstScreensLoaded)}));
  EXPECT_FALSE(p.BeginNewScreen("More", NewScreenKind::GameList));  // no message
  WriteBytes(dir_ / "import/Extra.cfg", "x");
  // An import into a full table adds no row, and the count of messages below shows that it stays
  // silent.
  p.ImportConfig(dir_ / "import/Extra.cfg");
  EXPECT_EQ(p.ListTexts().size(), 1024u);
  EXPECT_EQ(prompts_.messages.size(), 1u);
  p.SaveProject();
  // A "list.data" and a "tree.sav" of more entries load the first 1024.
  std::string listData, treeSav;
  // S0 becomes the root, and S1 to S1099 each get one tab, which puts them directly under it. Both
  // files hold 76 entries too many.
  for (int i = 0; i < 1100; ++i) {
    listData += "name=S" + std::to_string(i) + "\r\nconfig=S.LIST.CFG\r\ntype=0\r\nactif=-1\r\nicone=1\r\n";
    treeSav += (i == 0 ? "" : "\t") + std::string("S") + std::to_string(i) + "\r\n";
  }
  WriteBytes(Project("Big/List.data"), listData);
  WriteBytes(Project("Big/tree.sav"), treeSav);
  // The first project has already reported the same text, which would otherwise satisfy the check
  // of the front message.
  prompts_.messages.clear();
  StudioProject q(Studio_(), prompts_);
  q.OpenProject("Big");
  // Index 1023 is the last slot. Finding S1023 there shows that the first 1024 entries were kept
  // in order and the surplus was dropped, not written over earlier ones.
  EXPECT_EQ(q.Screens()[1023].Name, "S1023");
  EXPECT_EQ(q.Tree().InOrder().size(), 1024u);
  EXPECT_LE(q.Tree().RecordCount(), kScreenTableSize);
  EXPECT_EQ(prompts_.messages.front(), kOnlyFirstScreensLoaded);
}

TEST_F(Studio, OpenReportsMissingProjectFilesAndBadRecords) {
  StudioProject p(Studio_(), prompts_);
  // The folder has neither "List.data" nor "tree.data", and its "tree.sav" names a screen without
  // a file. Opening goes on after the first complaint, so both messages are expected.
  stdfs::create_directories(Project("Broken"));
  WriteBytes(Project("Broken/A.LIST.CFG"), "x");
  WriteBytes(Project("Broken/tree.sav"), "A\r\nGone\r\n");
  p.OpenProject("Broken");
  EXPECT_EQ(prompts_.messages,
            (std::vector<std::string>{
                "Error: The project seems corrupted. I suggest you start a new project.",
                "Error: The project seems corrupted. Rebuild your tree."}));
  EXPECT_TRUE(p.Tree().Empty());
  // The test did not write this file: opening fetched the missing list from the installation's
  // metadata.
  EXPECT_EQ(ReadBytes(Project("Broken/clonelist.Txt")), "// clones\r\npuckmanb \"puckman\"\r\n");

  // The name is in lower case here while a save writes "List.data", so the file must be found in
  // any case. The first record is good and shows that "True" is read like -1; the second fails at
  // its type.
  WriteBytes(Project("Broken/list.data"),
             "name=A\r\nconfig=A.LIST.CFG\r\ntype=0\r\nactif=True\r\nicone=3\r\n"
             "name=B\r\nconfig=B.LIST.CFG\r\ntype=x\r\nactif=0\r\nicone=1\r\n");
  StudioProject q(Studio_(), prompts_);
  // The exception is caught by hand because its text is checked too, not only its type.
  try {
    q.OpenProject("Broken");
    FAIL() << "no conversion error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
  }
  // Records are stored one after another and a failure does not undo them. Whoever catches the
  // error must expect a partly filled table.
  EXPECT_EQ(q.Screens()[0].Icon, 3);  // what was read before the bad record stays
  EXPECT_TRUE(q.Screens()[0].Active);
}

// Opening a project without "tree.sav" after another one: the tree of the one before is
// gone, so neither its save nor an activation writes that tree into this project.
TEST_F(Studio, OpeningAProjectWithoutTreeSavClearsTheTreeOfTheOneBefore) {
  StudioProject p(Studio_(), prompts_);
  MakeArcadeHall(p, Project("Arcade Hall"));
  ASSERT_FALSE(p.Tree().Empty());
  // The same object opens the second project, since the danger is state carried over from the
  // first. With no "tree.sav" to read, nothing would replace the old tree unless opening clears
  // it.
  stdfs::create_directories(Project("Bare"));
  WriteBytes(Project("Bare/Solo.LIST.CFG"), "ROMDIR=roms\r\n");
  p.BeginOpenProject();
  ASSERT_TRUE(p.OpenProject("Bare"));
  EXPECT_TRUE(p.Tree().Empty());
  p.SaveProject();
  // An empty tree still writes its two files, with nothing in them.
  EXPECT_EQ(ReadBytes(Project("Bare/tree.sav")), "");
  EXPECT_EQ(ReadBytes(Project("Bare/tree.data")), "");
  EXPECT_FALSE(stdfs::exists(Project("Bare/Menu.SELECTOR.CFG.CONFLIST")));
  EXPECT_EQ(ReadBytes(Project("Arcade Hall/tree.sav")), "Menu\r\n\tPuzzle\r\n\tMame\r\n");
}

TEST_F(Studio, OpenedTreeNodeWithoutScreenIsRemovedByResync) {
  StudioProject p(Studio_(), prompts_);
  ASSERT_EQ(p.CreateProject("R"), NewProjectResult::Created);
  const std::string folder = Project("R");
  WriteBytes(folder + "/Top.SELECTOR.CFG", "x");
  WriteBytes(folder + "/Sub.SELECTOR.CFG", "x");
  WriteBytes(folder + "/A.LIST.CFG", "x");
  WriteBytes(folder + "/B.LIST.CFG", "x");
  p.RebuildScreenList();  // A, B, Sub, Top
  // Row numbers follow the rebuilt list: 3 is Top, 2 Sub, 1 B, 0 A. The tree becomes Top with the
  // children Sub and A, and B lies under Sub.
  HierarchyNode* top = p.AddScreenToHierarchy(3, nullptr);
  HierarchyNode* sub = p.AddScreenToHierarchy(2, top);
  ASSERT_NE(p.AddScreenToHierarchy(1, sub), nullptr);
  ASSERT_NE(p.AddScreenToHierarchy(0, top), nullptr);
  EXPECT_EQ(p.AddScreenToHierarchy(2, top), nullptr);  // a selection screen appears once
  EXPECT_EQ(prompts_.messages.back(), "Selector Screen must appear only once in Tree");
  stdfs::remove(folder + "/B.LIST.CFG");
  p.RebuildScreenList();  // B leaves the list; the tree keeps its node
  // The save makes the files disagree: "tree.sav" still names B, while the list no longer has it.
  p.SaveProject();
  // A wrong line is planted so that the resync has to write the list anew from the tree; merely
  // taking B out would leave it there.
  WriteBytes(folder + "/Top.SELECTOR.CFG.CONFLIST", "stale.cfg\r\n");

  StudioProject q(Studio_(), prompts_);
  q.OpenProject("R");  // "tree.sav" still names B, which the rebuilt list no longer has
  // The walk goes down before it goes on: Top, Sub, B, A. That puts B at index 2.
  const auto nodes = q.Tree().InOrder();
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_EQ(nodes[2]->Text, "B");
  // A node can be without a record. Code that walks an opened tree must test Data before using it.
  EXPECT_FALSE(nodes[2]->Data);
  q.ResyncTree();
  EXPECT_EQ(q.Tree().TreeSavLines(), (std::vector<std::string>{"Top", "\tSub", "\tA"}));
  EXPECT_EQ(ReadBytes(folder + "/Top.SELECTOR.CFG.CONFLIST"), "Sub.SELECTOR.CFG\r\nA.LIST.CFG\r\n");
  // Sub has no children left: its list is not touched.
  EXPECT_EQ(ReadBytes(folder + "/Sub.SELECTOR.CFG.CONFLIST"), "B.LIST.CFG\r\n");
  EXPECT_EQ(prompts_.messages.back(), "Resync Completed!");
}

TEST_F(Studio, HierarchyRulesAndRemovingNodes) {
  StudioProject p(Studio_(), prompts_);
  ASSERT_EQ(p.CreateProject("H"), NewProjectResult::Created);
  const std::string folder = Project("H");
  for (const char* f : {"Menu.SELECTOR.CFG", "A.LIST.CFG", "B.LIST.CFG", "C.LIST.CFG"})
    WriteBytes(folder + "/" + f, "x");
  p.RebuildScreenList();  // A, B, C, Menu
  // An empty row stands for no selected screen and adds nothing.
  EXPECT_EQ(p.AddScreenToHierarchy(std::nullopt, nullptr), nullptr);
  EXPECT_EQ(p.DropOnEmptySpace(3)->Text, "Menu");  // empty tree: the root, no save
  EXPECT_FALSE(stdfs::exists(folder + "/tree.sav"));
  // The tree owns its nodes and this is a plain pointer into it. It stays usable while children
  // come and go, until the node itself is removed.
  HierarchyNode* menu = p.Tree().Roots()[0].get();
  // Empty space takes a screen as the root of an empty tree; now that Menu is there, dropping A
  // adds nothing.
  EXPECT_EQ(p.DropOnEmptySpace(0), nullptr);
  EXPECT_EQ(p.AddScreenToHierarchy(0, nullptr), nullptr);
  EXPECT_EQ(prompts_.messages.back(),
            "You must first select a \"Selection\" screen in the Hierarchy tree\n\ror use drag and drop!");
  // Dropping on a node also opens it and saves, so the ".CONFLIST" read below exists without a
  // call to SaveProject.
  for (size_t row : {0u, 1u, 2u}) ASSERT_NE(p.DropOnNode(row, menu), nullptr);
  EXPECT_TRUE(menu->Expanded);
  HierarchyNode* a = menu->Children[0].get();
  EXPECT_FALSE(StudioProject::AcceptsDrop(a));
  EXPECT_TRUE(StudioProject::AcceptsDrop(menu));
  // No node means empty space. It is accepted while dragging even though the drop itself may add
  // nothing, as seen above.
  EXPECT_TRUE(StudioProject::AcceptsDrop(nullptr));
  EXPECT_EQ(p.AddScreenToHierarchy(1, a), nullptr);  // under a game list: nothing
  EXPECT_EQ(ReadBytes(folder + "/Menu.SELECTOR.CFG.CONFLIST"), "A.LIST.CFG\r\nB.LIST.CFG\r\nC.LIST.CFG\r\n");

  p.RemoveNode(menu);
  EXPECT_EQ(prompts_.messages.back(), "You must first remove all Screens under this Selection Screen!");
  p.RemoveNode(menu->Children[1].get());  // B: its line goes, the others keep their order
  EXPECT_EQ(ReadBytes(folder + "/Menu.SELECTOR.CFG.CONFLIST"), "A.LIST.CFG\r\nC.LIST.CFG\r\n");
  EXPECT_EQ(ReadBytes(folder + "/tree.sav"), "Menu\r\n\tA\r\n\tC\r\n");  // saved
  // Removing a child moves the later ones up, so index 0 is A the first time and C the second.
  p.RemoveNode(menu->Children[0].get());
  p.RemoveNode(menu->Children[0].get());
  // With its children gone the removal is allowed. The pointer menu must not be used after this
  // line.
  p.RemoveNode(menu);  // a selection screen's own list goes with it
  EXPECT_FALSE(stdfs::exists(folder + "/Menu.SELECTOR.CFG.CONFLIST"));
  EXPECT_TRUE(p.Tree().Empty());
  EXPECT_EQ(ReadBytes(folder + "/tree.sav"), "Menu\r\n");  // the last removal does not save
  p.RemoveNode(nullptr);
  EXPECT_EQ(prompts_.messages.back(), "No Screen Selected!");
}

TEST_F(Studio, DeleteScreenAsksRemovesTheRowAndKeepsItsFiles) {
  StudioProject p(Studio_(), prompts_);
  ASSERT_EQ(p.CreateProject("D"), NewProjectResult::Created);
  const std::string folder = Project("D");
  for (const char* f : {"A.LIST.CFG", "B.LIST.CFG", "Menu.SELECTOR.CFG", "B.LIST.CFG.gamelist"})
    WriteBytes(folder + "/" + f, "x");
  p.RebuildScreenList();  // A, B, Menu
  // Menu now stands in the tree, which blocks its deletion below before any question is asked.
  p.AddScreenToHierarchy(2, nullptr);
  p.DeleteScreen(2);
  EXPECT_EQ(prompts_.messages.back(),
            "This screen is used in the hierarchy, Remove it from the hierarchy before delete it.");
  // One refusal is queued. The first deletion of B uses it up and changes nothing; the second
  // finds the queue empty and is confirmed.
  prompts_.confirmAnswers = {false};
  p.DeleteScreen(1);
  EXPECT_EQ(prompts_.confirmations.back(), "Do you confirm deletion of screen : B  ?");
  EXPECT_TRUE(stdfs::exists(folder + "/B.LIST.CFG"));
  p.DeleteScreen(1);
  EXPECT_FALSE(stdfs::exists(folder + "/B.LIST.CFG"));
  EXPECT_TRUE(stdfs::exists(folder + "/B.LIST.CFG.gamelist"));
  EXPECT_EQ(Names(p), (std::vector<std::string>{"A", "Menu"}));
  EXPECT_TRUE(stdfs::exists(folder + "/List.data"));  // saved
  stdfs::remove(folder + "/A.LIST.CFG");
  // The count is taken first, because an unchanged number is the proof that a screen without a
  // file is dropped from the list unasked.
  const size_t asked = prompts_.confirmations.size();
  p.DeleteScreen(0);  // file already gone: no question
  EXPECT_EQ(prompts_.confirmations.size(), asked);
  EXPECT_EQ(Names(p), (std::vector<std::string>{"Menu"}));
  p.DeleteScreen(std::nullopt);
  EXPECT_EQ(prompts_.messages.back(), "No Screen Selected!");
}

TEST_F(Studio, DisplayNamesAreAddedOnceAndNeverChanged) {
  StudioProject p(Studio_(), prompts_);
  ASSERT_EQ(p.CreateProject("N"), NewProjectResult::Created);
  const std::string folder = Project("N");
  for (const char* f : {"$run$_Notepad.LIST.CFG", "Pack.PNPSELECTOR.CFG", "Tunes.JUKE.CFG",
                        "Clips.JUKEVID.CFG", "Link.PNPLIST.CFG", "Menu.SELECTOR.CFG"})
    WriteBytes(folder + "/" + f, "x");
  // The key is in lower case, yet it has to match Menu.SELECTOR.CFG, or the save would add a
  // second line for that screen. The comment line must survive as well.
  WriteBytes(folder + "/configdisplaynames.txt", "menu.selector \"My Menu\"\r\n// kept\r\n");
  p.RebuildScreenList();
  p.SaveProject();
  // New lines go behind the old ones in list order. The key keeps the whole file name without
  // ".CFG", while the title loses the marker and the "$run$_" in front.
  const std::string expected =
      "menu.selector \"My Menu\"\r\n// kept\r\n$run$_Notepad.LIST \"Notepad\"\r\n"
      "Clips.JUKEVID \"Clips\"\r\nLink.PNPLIST \"Link\"\r\nPack.PNPSELECTOR \"Pack\"\r\n"
      "Tunes.JUKE \"Tunes\"\r\n";
  EXPECT_EQ(ReadBytes(folder + "/configdisplaynames.txt"), expected);
  // A second save finds all the keys and must add nothing.
  p.SaveProject();
  EXPECT_EQ(ReadBytes(folder + "/configdisplaynames.txt"), expected);
}

TEST_F(Studio, ImportsCopyScreenFilesUnderTheirKind) {
  StudioProject p(Studio_(), prompts_);
  ASSERT_EQ(p.CreateProject("I"), NewProjectResult::Created);
  WriteBytes(dir_ / "elsewhere/Mame.cfg", "ROMDIR=roms\r\n");
  // The setting in the file, not its name, decides the kind. It is read in any case and with a
  // blank before the value, so Hub becomes a SELECTOR file and Mame a LIST file.
  WriteBytes(dir_ / "elsewhere/Hub.cfg", "IsSelectionScreen= YES\r\n");
  p.ImportConfig(dir_ / "elsewhere/Mame.cfg");
  p.ImportConfig(dir_ / "elsewhere/Hub.cfg");
  EXPECT_EQ(ReadBytes(Project("I/Mame.LIST.CFG")), "ROMDIR=roms\r\n");
  // Imports are appended in the order they come, so Hub is row 1 behind Mame although its name
  // sorts first. Only a rebuild sorts the list.
  EXPECT_EQ(p.Screens()[1].Config, "Hub.SELECTOR.CFG");
  EXPECT_EQ(p.Screens()[1].Type, 1);
  EXPECT_THROW(p.ImportConfig(dir_ / "elsewhere/none.cfg"), FileError);

  // The module names its configuration by a path from the studio folder, with backslashes. That
  // configuration is a selection screen, so the link becomes PNPSELECTOR instead of PNPLIST.
  WriteBytes(dir_ / "plugnplay/Pack.pnp", "ConfigName=plugnplay\\Pack.cfg\r\n");
  WriteBytes(dir_ / "plugnplay/Pack.cfg", "IsSelectionScreen=YES\r\n");
  WriteBytes(dir_ / "plugnplay/Dead.pnx", "ConfigName=plugnplay\\missing.cfg\r\n");
  WriteBytes(dir_ / "plugnplay/readme.txt", "x");
  EXPECT_EQ(p.PlugAndPlayModules(), (std::vector<std::string>{"Dead.pnx", "Pack.pnp"}));
  // Dead.pnx points to a missing configuration and Gone.pnp does not exist. Both are passed over
  // without a row, and Pack.pnp, which comes after the dead one, is still imported.
  p.ImportPlugAndPlayLinks({"Dead.pnx", "Pack.pnp", "Gone.pnp"});
  EXPECT_EQ(Names(p), (std::vector<std::string>{"Mame", "Hub", "Pack"}));
  EXPECT_EQ(p.Screens()[2].Config, "Pack.PNPSELECTOR.CFG");
  EXPECT_EQ(p.Screens()[2].Icon, 2);
}

TEST_F(Studio, AssociatedPictureAndVideoTakeTheScreenFilesName) {
  StudioProject p(Studio_(), prompts_);
  ASSERT_EQ(p.CreateProject("V"), NewProjectResult::Created);
  WriteBytes(Project("V/Mame.LIST.CFG"), "x");
  p.RebuildScreenList();
  WriteBytes(dir_ / "media/clip.avi", "AVI");
  WriteBytes(dir_ / "media/shot.png", "PNG");
  // The copy is named after the screen file without ".CFG" and keeps the extension of the source:
  // Mame.LIST.CFG and clip.avi give Mame.LIST.avi.
  p.AssociateVideo(0, dir_ / "media/clip.avi");
  EXPECT_EQ(ReadBytes(Project("V/images/Mame.LIST.avi")), "AVI");
  EXPECT_EQ(prompts_.messages.back(),
            "you associated a video, but Ombrix need also you associate an image, please "
            "associate an image too");
  p.AssociateImage(0, dir_ / "media/shot.png");
  EXPECT_EQ(ReadBytes(Project("V/images/Mame.LIST.png")), "PNG");
  // The reminder depends on whether a picture is there. The first video came without one; now the
  // same call must leave the number of messages as it is.
  const size_t shown = prompts_.messages.size();
  p.AssociateVideo(0, dir_ / "media/clip.avi");
  EXPECT_EQ(prompts_.messages.size(), shown);
  p.AssociateImage(std::nullopt, dir_ / "media/shot.png");
  EXPECT_EQ(prompts_.messages.back(), "No Screen Selected!");
}

TEST_F(Studio, AWindowsStyleStudioFolderKeepsItsSeparators) {
  ::setenv("OMBRIX_DRIVE_C", Studio_().c_str(), 1);
  // The folder exists as "projects", while the model asks for "Projects". On disk the existing
  // folder must be used, but the paths that the model reports keep its own spelling.
  stdfs::create_directories(dir_ / "Ombrix/projects");
  // The variable set above stands for drive C, so "C:\Ombrix" leads to the folder "Ombrix" in the
  // scratch folder. Paths built from this root must go on with backslashes.
  StudioProject p("C:\\Ombrix", prompts_);
  ASSERT_EQ(p.CreateProject("Win"), NewProjectResult::Created);
  EXPECT_EQ(p.ProjectFolder(), "C:\\Ombrix\\Projects\\Win");
  EXPECT_EQ(p.ProjectPath("List.data"), "C:\\Ombrix\\Projects\\Win\\List.data");
  EXPECT_TRUE(stdfs::is_directory(dir_ / "Ombrix/projects/Win/images"));  // found in any case
  WriteBytes(dir_ / "Ombrix/projects/Win/A.LIST.CFG", "x");
  p.RebuildScreenList();
  p.SaveProject();
  EXPECT_EQ(ReadBytes(dir_ / "Ombrix/projects/Win/listScreens.sav"), "A\r\n");
  ::unsetenv("OMBRIX_DRIVE_C");
}

TEST(ConfList, AddOnceIgnoringCaseAndRemoveTheFirstMatch) {
  ScratchFolder dir("conflist");
  const std::string list = dir / "Menu.SELECTOR.CFG.CONFLIST";
  // The list does not exist yet, and the first entry creates it. The second differs only in case
  // and is not added.
  AddToConfList(list, "A.LIST.CFG");
  AddToConfList(list, "a.list.cfg");
  AddToConfList(list, "B.LIST.CFG");
  EXPECT_EQ(ReadBytes(list), "A.LIST.CFG\r\nB.LIST.CFG\r\n");
  RemoveFromConfList(list, "b.list.cfg");
  EXPECT_EQ(ReadBytes(list), "A.LIST.CFG\r\n");
  // Removing from a list that does not exist is no error and leaves an empty file behind. Its
  // existence is checked separately, so that the empty text is not taken for a missing file.
  RemoveFromConfList(dir / "Missing.CONFLIST", "A.LIST.CFG");
  EXPECT_EQ(ReadBytes(dir / "Missing.CONFLIST"), "");
  EXPECT_TRUE(stdfs::exists(dir / "Missing.CONFLIST"));
}

}  // namespace
