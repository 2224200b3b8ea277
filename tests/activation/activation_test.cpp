// Configuration activation, list building at activation and the main-script / position load.
#include "activation_fixture.h"

#include "frontend/app/run_state.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/stream_video_player.h"
#include "frontend/app/joystick_mouse_input.h"
#include "frontend/lists/list_building.h"
#include "frontend/lists/run_log.h"
#include "platform/video/display.h"

namespace {

constexpr const char* kListTxtColumns = "listtxt";

}  // namespace

// Enters the same screen twice. The first pass has to scan the folder, apply the exclusion file
// and write the cache; the second runs with an archive deleted, so its result shows whether the
// cache or the folder was used.
TEST_F(ActivationTest, EntersScreenInStepOrderAndFillsTheList) {
  WriteScreen("Games.cfg", "games", {"EXCLUDELIST=Games.exclude", "TESTFOLDERTIME=NO"});
  WriteLayout("games", {kListTxtColumns});
  AddRoms("games", {"pacman.zip", "galaga.zip", "dkong.zip"});
  // galaga is excluded, so three archives give two entries. The titles below are keyed in upper
  // case but looked up as "pacman", which makes the Lookup check cover case as well.
  Write("Games.exclude", "galaga.zip\r\n");
  Write("meta/fulllist.txt", "PACMAN \"Pac-Man\"\r\nDKONG \"Donkey Kong\"\r\n");

  // Set to another shape first, so the cross-hair check can pass only if the activation changes
  // the pointer.
  ombrix::video::GetDisplay().SetCursorShape(ombrix::video::Display::CursorShape::kArrow);
  ASSERT_EQ(Enter("Games.cfg"), 1);
  EXPECT_EQ(ActiveConfigName, "Games.cfg");
  // The pointer is the cross-hair over the screen.
  EXPECT_EQ(ombrix::video::GetDisplay().GetCursorShape(), ombrix::video::Display::CursorShape::kCross);
  EXPECT_EQ(CurrentConfigName, "Games.cfg");
  EXPECT_EQ(FrontEndActive.load(), 1);
  EXPECT_EQ(TitleDictionary.Lookup("pacman"), "Pac-Man");
  // The archives were added as pacman, galaga, dkong, so this also checks that the list comes out
  // sorted.
  EXPECT_EQ(Entries(GameListStore.GameNames), (std::vector<std::string>{"dkong", "pacman"}));
  EXPECT_EQ(Keys(false), (std::vector<std::string>{"dkong.png", "pacman.png"}));
  EXPECT_EQ(PictureListActive, 0);
  // The position file is loaded twice in one activation: once before the main-script step and once
  // within it. Both must stay in this order.
  EXPECT_TRUE(LogHasInOrder({" Load:Games.cfg", "#PLUGIN:_LoadConfig",
                             "LoadListPos :Games.cfg.mem",
                             "LoadConfigScriptAndListPosition", "LoadListPos :Games.cfg.mem"}));
  // The folder scan wrote the cache; the exclusion list also applies to a list read from it.
  EXPECT_TRUE(Exists("Games.cfg.dynagamelst"));
  // dkong.zip is gone from the folder, yet the next activation must still list dkong. A fresh scan
  // would drop it, so its presence proves that the cache was read.
  Remove("roms/games/dkong.zip");
  MarkLog();
  ASSERT_EQ(Enter("Games.cfg"), 1);
  EXPECT_EQ(Entries(GameListStore.GameNames), (std::vector<std::string>{"dkong", "pacman"}));
  EXPECT_EQ(LogSince().find("OmbrixFE is building"), std::string::npos);
}

TEST_F(ActivationTest, EmptyFolderShowsThePlaceholderLines) {
  WriteScreen("Empty.cfg", "empty", {"DYNALIST=NO"});
  WriteLayout("empty", {kListTxtColumns});
  ASSERT_EQ(Enter("Empty.cfg"), 1);
  // The placeholders are ordinary list entries, so they also get picture keys with ".png" added,
  // as the next check shows.
  EXPECT_EQ(Entries(GameListStore.GameNames),
            (std::vector<std::string>{"NO ROMS FOUND!", "Extension:.zip"}));
  EXPECT_EQ(Keys(false), (std::vector<std::string>{"NO ROMS FOUND!.png", "Extension:.zip.png"}));
  EXPECT_FALSE(Exists("Empty.cfg.dynagamelst"));  // DYNALIST = "NO": no cache
}

TEST_F(ActivationTest, OlderLayoutUsesTheFixedBuilder) {
  WriteScreen("Old.cfg", "old", {"PAGEJUMP=0"});
  // Written directly because this syntax has upper-case keys in a single Layout.cfg. The picture
  // list is hidden here but still has an item count, to show that its page size is read all the
  // same.
  Write("layouts/old/Layout.cfg",
        "LIST_VISIBLE=NO\r\nLISTTXT_VISIBLE=YES\r\nBACKGROUND_VISIBLE=YES\r\nLISTTXT_NBITEMS=9\r\n"
        "LIST_NBITEMS=4\r\nINFO_LEFT=10\r\nINFO_TOP=20\r\nINFO_WIDTH=100\r\nINFO_HEIGHT=50\r\n");
  AddRoms("old", {"a.zip", "b.zip"});
  // The older syntax's file check wants the pictures of the zones shown.
  for (const char* name : {"Layout.png", "ListSelection.png", "ListBkGround.png", "missingSnapShot.png"})
    Write(std::string("layouts/old/") + name, "x");
  Write("meta/FullList.txt", "");
  FrontEndConfig.ORIENTATION = 3;
  ASSERT_EQ(Enter("Old.cfg"), 1);
  EXPECT_EQ(FixedZoneShown[kFixedTextList], 1);
  EXPECT_EQ(FixedZoneShown[kFixedPictureList], 0);
  EXPECT_EQ(TextListActive, 1);
  EXPECT_EQ(PictureListActive, 0);
  EXPECT_EQ(TextListPageSize, 9);
  EXPECT_EQ(PictureListPageSize, 4);
  // The rectangle is stored as edges, not sizes: right is 10 + 100 = 110 and bottom is 20 + 50 =
  // 70.
  EXPECT_EQ(InfoTextRect.right, 110);
  EXPECT_EQ(InfoTextRect.bottom, 70);
  EXPECT_EQ(Keys(false), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_TRUE(LogHasInOrder({" Load:Old.cfg", "LoadConfigScriptAndListPosition"}));
}

TEST_F(ActivationTest, ClickZonesScaleOnlyInHorizontalLayouts) {
  WriteScreen("Zones.cfg", "zones");
  // The 320 by 240 layout is scaled by 2 both ways. Left 10 becomes 20 and top 20 becomes 40; the
  // right edge is (10 + 30) * 2 = 80 and the bottom edge (20 + 40) * 2 = 120.
  WriteLayout("zones", {kListTxtColumns, "clickzone1"},
              {"clickzone1_left=10", "clickzone1_top=20", "clickzone1_width=30",
               "clickzone1_height=40", "clickzone1_action=RUNGAME"},
              320, 240);
  ASSERT_EQ(Enter("Zones.cfg"), 1);
  EXPECT_EQ(ClickZones[0].Left, 20);
  EXPECT_EQ(ClickZones[0].Top, 40);
  EXPECT_EQ(ClickZones[0].Right, 80);
  EXPECT_EQ(ClickZones[0].Bottom, 120);
  EXPECT_EQ(ClickZones[0].Action, "RUNGAME");

  // Uses the same layout folder, so the orientation setting is the only difference. The zone loses
  // its rectangle but keeps its action.
  WriteScreen("Vertical.cfg", "zones", {"LAYOUTORIENTATION=2"});
  ASSERT_EQ(Enter("Vertical.cfg"), 1);
  EXPECT_EQ(ClickZones[0].Left, -1);  // no rectangle in a vertical layout
  EXPECT_EQ(ClickZones[0].Action, "RUNGAME");
}

TEST_F(ActivationTest, ParentalPasswordAskedOncePerSwitchOnly) {
  WriteScreen("Kids.cfg", "kids");
  WriteLayout("kids", {kListTxtColumns});
  Write("Kids.cfg.access", "first\r\n1234");
  ASSERT_EQ(Enter("Kids.cfg"), 1);
  EXPECT_TRUE(LogHasInOrder({"Parental password asked", " Load:Kids.cfg"}));
  // The log may say that a password was asked for, but must not contain the password itself.
  EXPECT_EQ(LogSince().find("1234"), std::string::npos);
  MarkLog();
  ASSERT_EQ(Enter("Kids.cfg"), 1);  // the current screen is never asked again
  EXPECT_EQ(LogSince().find("Parental password asked"), std::string::npos);

  // With another screen recorded as current, entering Kids.cfg counts as a switch again. A missing
  // prompt below is then due to the flag and not to the rule for the current screen.
  CurrentConfigName = "Other.cfg";
  for (uint8_t* flag : {&GoBackInProgress, &TestScreenMode}) {
    *flag = 1;
    MarkLog();
    ASSERT_EQ(Enter("Kids.cfg"), 1);
    EXPECT_EQ(LogSince().find("Parental password asked"), std::string::npos);
    *flag = 0;
    // Enter has just made Kids.cfg current. Without this reset the second flag's pass would skip
    // the prompt for the wrong reason.
    CurrentConfigName = "Other.cfg";
  }
}

TEST_F(ActivationTest, CommandEntryRunsInsteadOfSwitching) {
  WriteScreen("Games.cfg", "games");
  WriteLayout("games", {kListTxtColumns});
  ASSERT_EQ(Enter("Games.cfg"), 1);
  Write("entries/$run$_Tool.cfg", "RUN=true\r\n");
  // A marker value: the command entry is a .cfg file too, and running it must not replace the
  // settings of the screen in force.
  FrontEndConfig.HIDEEMULATORRUN = "YES";
  // The history is filled by hand because ActivateConfiguration is called directly. The activation
  // has to take this entry out again, leaving Games.cfg as the last screen.
  ConfigHistory.push_back("entries\\$run$_Tool.cfg");
  EXPECT_EQ(ActivateConfiguration("entries\\$run$_Tool.cfg"), 1);
  EXPECT_EQ(CommandEntryRun, 1);
  EXPECT_EQ(ConfigHistory, (std::vector<std::string>{"Games.cfg"}));
  EXPECT_EQ(ActiveConfigName, "Games.cfg");
  EXPECT_EQ(CurrentConfigName, "Games.cfg");
  EXPECT_EQ(FrontEndConfig.HIDEEMULATORRUN, "YES");
  EXPECT_NE(RunLog.Find("RUNCOMMAND:true"), -1);
  // Ends the started command and clears the running state, so that the next activation begins with
  // no game under way.
  TerminateGameProcess();
  GameRunning = 0;

  // Without a folder before "$run$_" it is an ordinary screen.
  WriteScreen("$run$_Plain.cfg", "games");
  EXPECT_EQ(Enter("$run$_Plain.cfg"), 1);
  EXPECT_EQ(ActiveConfigName, "$run$_Plain.cfg");
}

// The mend: a switch that fails half-way leaves the previous screen in force, so the list
// rebuild that follows every activation shows that screen again.
TEST_F(ActivationTest, FailedSwitchKeepsThePreviousScreen) {
  WriteScreen("Games.cfg", "games", {"SOUNDENABLED=YES"});
  WriteLayout("games", {kListTxtColumns});
  AddRoms("games", {"pacman.zip"});
  ASSERT_EQ(Enter("Games.cfg"), 1);

  // This file exists but names a layout that was never written, so the switch fails after the
  // configuration is found. Missing.cfg in the loop has no file at all and fails earlier.
  WriteScreen("NoLayout.cfg", "missing");
  struct Case {
    std::string screen;
  };
  for (const Case& c : {Case{"NoLayout.cfg"}, Case{"Missing.cfg"}}) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(Enter(c.screen), 0);
    // Settings, names, sound flag and list must all still be those of Games.cfg. The second case
    // starts from what the first failure left, so a partial restore would show there too.
    EXPECT_EQ(FrontEndConfig.FileName, "Games.cfg");
    EXPECT_EQ(FrontEndConfig.TEMPLATEDIR, "layouts\\games\\");
    EXPECT_EQ(CurrentConfigName, "Games.cfg");
    EXPECT_EQ(ActiveConfigName, "Games.cfg");
    EXPECT_EQ(ListSoundEnabled, 1);
    EXPECT_EQ(Keys(false), (std::vector<std::string>{"pacman.png"}));
  }
}

TEST_F(ActivationTest, OverlayExclusiveModeAndDictionaryRules) {
  // FORCEEXCLUSIF=NO must win over EXCLUSIFMODE=YES, a global file that does not exist must not
  // stop the activation, and an empty DICTIONNARY must still give titles from meta/fulllist.txt.
  WriteScreen("Games.cfg", "games",
              {"FORCEEXCLUSIF=NO", "EXCLUSIFMODE=YES", "GLOBAL=YES", "GLOBALFILE=nothere.cfg",
               "DICTIONNARY="});
  WriteLayout("games", {kListTxtColumns});
  Write("meta/fulllist.txt", "A \"Alpha\"\r\n");
  ASSERT_EQ(Enter("Games.cfg"), 1);
  EXPECT_EQ(FrontEndConfig.EXCLUSIFMODE, "NO");
  EXPECT_EQ(TitleDictionary.Lookup("a"), "Alpha");
  EXPECT_EQ(LogSince().find("ACTIVATE INIT"), std::string::npos);  // exclusive display kept

  // The same screen is entered again with only this switch changed, so the ACTIVATE INIT line can
  // be put down to it.
  DisplayEngine.UseFlipChain = false;
  MarkLog();
  ASSERT_EQ(Enter("Games.cfg"), 1);
  EXPECT_TRUE(LogHasInOrder({"ACTIVATE INIT****1***"}));
  // DisplayEngine is global, so the value is put back for tests that run later in the same
  // process.
  DisplayEngine.UseFlipChain = true;
}

TEST_F(ActivationTest, PlugAndPlayEntryActivatesTheModulesScreen) {
  WriteScreen("plugnplay/plugnplay.cfg", "pnp");
  WriteLayout("pnp", {kListTxtColumns});
  WriteScreen("Games.cfg", "games");
  WriteLayout("games", {kListTxtColumns});
  // There is no Arcade.cfg, only this .pnp file. Entering the .cfg name must find it and follow
  // CONFIGNAME to the real screen, which is then the name kept in the history.
  Write("plugnplay/Arcade.pnp", "CONFIGNAME=Games.cfg\r\n");

  ASSERT_EQ(Enter("plugnplay\\plugnplay.cfg"), 1);
  EXPECT_EQ(PnpSelectorActive, 1);
  EXPECT_FALSE(Exists("plugnplay/plugnplay.cfg.dynagamelst"));  // never cached
  ASSERT_EQ(Enter("plugnplay\\Arcade.cfg"), 1);
  EXPECT_EQ(PnpSelectorActive, 0);
  EXPECT_EQ(ActiveConfigName, "Games.cfg");
  EXPECT_EQ(ConfigHistory.back(), "Games.cfg");
}

TEST_F(ActivationTest, PositionComesBackAfterLeavingAndReturning) {
  WriteScreen("Games.cfg", "games");
  // The selection must be free to move: with a fixed selection a load restores the first item but
  // not the row.
  WriteLayout("games", {kListTxtColumns}, {"listtxt_fixselection=0"});
  AddRoms("games", {"a.zip", "b.zip", "c.zip", "d.zip", "e.zip"});
  WriteScreen("Other.cfg", "other");
  WriteLayout("other", {kListTxtColumns});
  AddRoms("other", {"x.zip"});

  ASSERT_EQ(Enter("Games.cfg"), 1);
  // First item 2 with row 1 selects item 3, d.zip; the row counts from the first item shown.
  MainListSetFirstShown(false, 2);
  MainListSelectRow(false, 1);
  SaveListPosition(ActiveScreenFile + ".mem");
  EXPECT_EQ(Read("Games.cfg.mem").size(), kListPositionFileSize);

  ASSERT_EQ(Enter("Other.cfg"), 1);
  // Other.cfg starts at the top, so the 2 and 1 found after the return cannot be left over in the
  // list.
  EXPECT_EQ(MainListFirstShown(false), 0);
  ASSERT_EQ(Enter("Games.cfg"), 1);
  EXPECT_EQ(MainListFirstShown(false), 2);
  EXPECT_EQ(MainListSelectedRow(false), 1);
}

TEST_F(ActivationTest, BoardsVideoPlayersAndLoadCommandFollowTheScreen) {
  WriteScreen("Games.cfg", "games",
              {"GPWIZENABLED=YES", "GPWIZFRONTENDMODE=3", "USEHQVIDEO1=YES", "HQVIDEOSPEED1=33",
               "USELOADCONFIGCOMMAND=YES", "APPLYTRANSPARENCY=NO", "STARTONFAVORITE=YES"});
  WriteLayout("games", {kListTxtColumns});
  ASSERT_EQ(Enter("Games.cfg"), 1);
  EXPECT_NE(DeviceLog.Find("#CHECK POINT 6"), -1);
  // Each of the boards 7 to 10 must get its own command, ending in the GPWIZFRONTENDMODE value 3.
  for (int board = 7; board <= 10; ++board)
    EXPECT_NE(DeviceLog.Find("GP49Mode.exe " + std::to_string(board) + " 3"), -1) << board;
  bool loadCommandRun = false;
  // Matched by prefix only, since the test does not fix the rest of the logged command.
  for (int32_t i = 0; i < RunLog.Count(); ++i) loadCommandRun |= RunLog.Get(i).starts_with("LOADCONFRUN:");
  EXPECT_TRUE(loadCommandRun);
  EXPECT_EQ(Custom1VideoPlayer.TimerPeriod, 33);
  EXPECT_EQ(ApplyTransparency, 0);
  EXPECT_EQ(FavoritesShown, 1);
}
