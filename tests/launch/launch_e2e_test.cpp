// The real front end, headless, launching the real emulator peer and the fake emulator.
#include "tests/e2e/e2e_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/video/picture.h"

namespace {

using e2e::FindInOrder;
using e2e::MakeInstallation;
using e2e::ReadFile;
using e2e::RunOmbrix;
using e2e::WriteFile;

const char kMame[] = "/usr/games/mame";

std::string WindowsPath(std::string path) {
  for (char& ch : path)
    if (ch == '/') ch = '\\';
  return path;
}

// An installation whose list holds "pong", with the given screen keys added.
std::string MakeLaunchInstallation(const std::string& name, const std::string& keys) {
  const std::string home = MakeInstallation(name);
  std::filesystem::create_directories(home + "/roms");
  std::filesystem::create_directories(home + "/meta");
  WriteFile(home + "/roms", "pong.zip", "");
  WriteFile(home + "/meta", "FullList.txt", "pong\r\n");
  // The pictures the configuration check asks for.
  const ombrix::video::RgbImage black{320, 240, std::vector<uint8_t>(320 * 240 * 3, 0)};
  for (const char* picture : {"Layout", "missingSnapShot", "ListSelection", "ListBkGround"})
    ombrix::video::SavePng(home + "/Layouts/Default/" + picture + ".png", black);
  const std::string screen = ReadFile(home + "/Demo.LIST.CFG");
  WriteFile(home, "Demo.LIST.CFG", screen + "ROMEXTENSION=zip\r\nRUNLOG=YES\r\nMETADATADIR=meta\\\r\n" + keys);
  return home;
}

TEST(RealEmulator, PongRunsAndTheFrontEndComesBack) {
  if (!std::filesystem::exists(kMame)) GTEST_SKIP() << "no " << kMame;
  const std::string post = std::string(::testing::TempDir()) + "/ombrix_launch_post_" + std::to_string(::getpid());
  std::filesystem::remove(post);
  const std::string home = MakeLaunchInstallation("mame", "");
  const std::string commandLine =
      "[ROMNAME] -video none -sound none -seconds_to_run 2 -rompath [ROMDIR] -cfg_directory \"" + home +
      "/mame cfg\" -nvram_directory \"" + home + "/mame cfg/nvram\"";
  WriteFile(home, "Demo.LIST.CFG",
            ReadFile(home + "/Demo.LIST.CFG") + "MAMEEXE=\\usr\\games\\mame\r\nCOMMANDLINE=" + commandLine +
                "\r\nUSEPOSTRUNCOMMAND=YES\r\nWAITFORENDPOSTCOMMAND=YES\r\nPOSTRUNCOMMAND=" +
                WindowsPath(FAKE_EMULATOR_PATH) + " post [ROMNAME]\r\n");
  // Escape waits for MAME's end (a key would go to the game), then ends the front end.
  WriteFile(home, "script.txt", "500 key 49\n600 key 27\n");
  const std::string debug = home + "/debug.log";
  const auto run = RunOmbrix(home, "",
                             {{"OMBRIX_INPUT_SCRIPT", home + "/script.txt"}, {"OMBRIX_DEBUG_LOG", debug},
                              {"OMBRIX_MAX_SECONDS", "60"}, {"FAKE_EMU_OUT", post}},
                             60000);
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.exitCode, 0u);
  const std::string expectedLine = "mame pong -video none -sound none -seconds_to_run 2 -rompath roms\\ -cfg_directory \"" +
                                   home + "/mame cfg\" -nvram_directory \"" + home + "/mame cfg/nvram\"";
  // MAME ran with that line: it wrote its configuration where the line told it to.
  EXPECT_TRUE(std::filesystem::exists(home + "/mame cfg/pong.cfg"));
  // The run log: the launch line in the emulator's folder, then the return.
  const std::string runLog = ReadFile(home + "/OmbrixRunLog.txt");
  EXPECT_EQ(FindInOrder(runLog, {"CurrDir:/usr/games\r\n", "RUNGAME:" + expectedLine + "\r\n", "POSTRUN:",
                                 "CurrDirBack:" + home + "\r\n"}),
            -1)
      << runLog;
  // Inactive while MAME ran (the display given up), active again after it (re-created).
  const std::string log = ReadFile(debug);
  // ("1.000000" is GameRunning, written by each idle pass while the front end is inactive.)
  EXPECT_EQ(FindInOrder(log, {expectedLine, "1.000000", "ACTIVATE INIT*******", "ACTIVATE INIT END*******"}), -1)
      << log;
  // The post-run command ran after MAME had ended.
  const std::string record = ReadFile(post);
  EXPECT_NE(record.find("arg \"post\"\narg \"pong\"\n"), std::string::npos) << record;
  std::filesystem::remove(post);
}

TEST(RealEmulator, MameOpensTheRomFileInAFolderWrittenTheWindowsWay) {
  if (!std::filesystem::exists(kMame)) GTEST_SKIP() << "no " << kMame;
  const std::string home = MakeLaunchInstallation("mame_roms", "");
  // An empty "galaxian.zip" under drive C:, which is the installation folder here.
  std::filesystem::create_directories(home + "/Arcade/Roms");
  WriteFile(home + "/Arcade/Roms", "galaxian.zip", "");
  // MAME behind a wrapper of its own folder that keeps its standard error; CREDITS stays off.
  std::filesystem::create_directories(home + "/emu");
  WriteFile(home + "/emu", "mame", "#!/bin/sh\nexec " + std::string(kMame) + " \"$@\" 2>>\"" + home + "/mame.err\"\n");
  std::filesystem::permissions(home + "/emu/mame", std::filesystem::perms::owner_all);
  WriteFile(home, "Demo.LIST.CFG",
            ReadFile(home + "/Demo.LIST.CFG") + "ROMDIR=C:\\ARCADE\\roms\r\nMAMEEXE=C:\\emu\\mame\r\n"
            "COMMANDLINE=-rompath [ROMDIR] [ROMNAME] -video none -sound none -seconds_to_run 1 "
            "-cfg_directory cfg -nvram_directory nvram\r\n");
  // Escape waits for MAME's end (a key would go to the game), then ends the front end.
  WriteFile(home, "script.txt", "500 key 49\n600 key 27\n");
  const auto run = RunOmbrix(home, "",
                             {{"OMBRIX_INPUT_SCRIPT", home + "/script.txt"}, {"OMBRIX_DRIVE_C", home},
                              {"OMBRIX_MAX_SECONDS", "60"}},
                             60000);
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.exitCode, 0u);
  // The run log keeps the configured text; MAME opened the file (it prints "NOT FOUND" either way).
  EXPECT_NE(ReadFile(home + "/OmbrixRunLog.txt").find("RUNGAME:mame -rompath C:\\ARCADE\\roms\\ galaxian "),
            std::string::npos);
  const std::string err = ReadFile(home + "/mame.err");
  EXPECT_NE(err.find("unzip: " + home + "/Arcade/Roms/galaxian.zip couldn't find ECD"), std::string::npos) << err;
}

TEST(VirtualClock, KeysScriptedDuringAGameComeAfterItsEnd) {
  const std::string record = std::string(::testing::TempDir()) + "/ombrix_launch_clock_" + std::to_string(::getpid());
  std::filesystem::remove(record);
  const std::string home = MakeLaunchInstallation(
      "clock", "MAMEEXE=" + WindowsPath(FAKE_EMULATOR_PATH) +
                   "\r\nCOMMANDLINE=[ROMNAME]\r\nUSEPOSTRUNCOMMAND=YES\r\nWAITFORENDPOSTCOMMAND=YES\r\n"
                   "POSTRUNCOMMAND=true [ROMNAME]\r\n");
  WriteFile(home + "/roms", "qix.zip", "");
  // The emulator runs 2 s of real time; the next game is chosen and started right after the launch.
  WriteFile(home, "script.txt", "500 key 49\n600 key 40\n700 key 49\n");
  const auto run = RunOmbrix(home, "",
                             {{"OMBRIX_INPUT_SCRIPT", home + "/script.txt"}, {"OMBRIX_MAX_SECONDS", "5"},
                              {"FAKE_EMU_OUT", record}, {"FAKE_EMU_SLEEP_MS", "2000"}},
                             60000);
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.exitCode, 0u);
  const std::string runLog = ReadFile(home + "/OmbrixRunLog.txt");
  EXPECT_EQ(FindInOrder(runLog, {"RUNGAME:fake_emulator pong\r\n", "POSTRUN:true pong\r\n", "CurrDirBack:" + home,
                                 "RUNGAME:fake_emulator qix\r\n"}),
            -1)
      << runLog;
  EXPECT_EQ(FindInOrder(ReadFile(record), {"arg \"pong\"", "arg \"qix\""}), -1);
  std::filesystem::remove(record);
}

TEST(LoadingScreen, CoversTheScreenCountsFromTheLaunchAndGivesTheKeysBack) {
  struct Case {
    const char* name;
    std::string exe;
    const char* script;
  };
  const Case cases[] = {
      // A first launch long after the start, its loading screen captured while the game runs.
      {"late launch", WindowsPath(FAKE_EMULATOR_PATH), "45000 key 49\n45500 snap loading\n"},
      // A launch that fails: the next key is handled.
      {"failed launch", "C:\\nowhere\\MAME.exe", "1000 key 49\n5000 key 40\n"},
  };
  for (const Case& c : cases) {
    const std::string home = MakeLaunchInstallation(
        "loading", "MAMEEXE=" + c.exe + "\r\nCOMMANDLINE=[ROMNAME]\r\nLOADINGSCREENDELAY=200\r\n");
    const ombrix::video::RgbImage blue{320, 240, [] {
                                         std::vector<uint8_t> rgb;
                                         for (int i = 0; i < 320 * 240; ++i) rgb.insert(rgb.end(), {0, 0, 255});
                                         return rgb;
                                       }()};
    ombrix::video::SavePng(home + "/Layouts/Default/loading.png", blue);
    WriteFile(home, "script.txt", c.script);
    const std::string debug = home + "/debug.log";
    std::filesystem::create_directories(home + "/frames");
    const auto run = RunOmbrix(home, "",
                               {{"OMBRIX_INPUT_SCRIPT", home + "/script.txt"}, {"OMBRIX_DEBUG_LOG", debug},
                                {"OMBRIX_FRAME_DUMP", home + "/frames"}, {"OMBRIX_MAX_SECONDS", "47"},
                                {"FAKE_EMU_SLEEP_MS", "1500"}},
                               60000);
    ASSERT_TRUE(run.ended) << c.name;
    if (std::string(c.name) == "late launch") {
      // No "Loading delay expired" at the launch: it would have logged the (empty) emulator
      // output as a line of its own.
      EXPECT_EQ(ReadFile(home + "/OmbrixRunLog.txt").rfind("CurrDir:", 0), 0u);
      // The layout's loading picture over the whole screen.
      const auto frame = ombrix::video::LoadPicture(home + "/frames/loading.png");
      ASSERT_TRUE(frame) << c.name;
      int notBlue = 0;
      for (int y = 0; y < frame->height; ++y)
        for (int x = 0; x < frame->width; ++x) notBlue += frame->At(x, y) != 0x001F;
      EXPECT_EQ(notBlue, 0);
    } else {
      EXPECT_EQ(FindInOrder(ReadFile(debug), {"Error running game", "INPUT:PLAYER1_DOWN"}), -1) << c.name;
    }
  }
}

TEST(EmptyList, ItsPlaceholderLinesAreNotLaunched) {
  const std::string record = std::string(::testing::TempDir()) + "/ombrix_launch_empty_" + std::to_string(::getpid());
  std::filesystem::remove(record);
  const std::string home = MakeLaunchInstallation(
      "empty", "MAMEEXE=" + WindowsPath(FAKE_EMULATOR_PATH) + "\r\nCOMMANDLINE=[ROMNAME]\r\nLOADINGSCREENDELAY=100\r\n");
  std::filesystem::remove(home + "/roms/pong.zip");
  // "NO ROMS FOUND!", then the "Extension:.zip" line.
  WriteFile(home, "script.txt", "500 key 49\n1000 key 40\n1500 key 49\n");
  const auto run = RunOmbrix(home, "",
                             {{"OMBRIX_INPUT_SCRIPT", home + "/script.txt"}, {"OMBRIX_MAX_SECONDS", "3"},
                              {"FAKE_EMU_OUT", record}});
  ASSERT_TRUE(run.ended);
  EXPECT_FALSE(std::filesystem::exists(record));
  EXPECT_EQ(ReadFile(home + "/OmbrixRunLog.txt").find("RUNGAME:"), std::string::npos);
}

TEST(Favourites, TheShownListComesBackAfterAGame) {
  struct Case {
    const char* startOnFavourites;
    std::vector<std::string> games;  // the two games started, in order
  };
  // The user list holds "gamma"; the full list starts with "alpha". PLAYER1_BT3 switches,
  // then a game runs twice in a row: the second comes from the list shown after the first.
  for (const Case& c : {Case{"NO", {"gamma", "gamma"}}, Case{"YES", {"alpha", "alpha"}}}) {
    const std::string home = MakeLaunchInstallation(
        "favourites", "MAMEEXE=" + WindowsPath(FAKE_EMULATOR_PATH) + "\r\nCOMMANDLINE=[ROMNAME]\r\n"
                      "USEUSERLIST=YES\r\nSTARTONFAVORITE=" + c.startOnFavourites + "\r\n");
    for (const char* rom : {"alpha.zip", "beta.zip", "gamma.zip"}) WriteFile(home + "/roms", rom, "");
    WriteFile(home, "Demo.LIST.CFG.FAVORITES", "gamma.zip\r\n");
    WriteFile(home, "script.txt", "500 key 32\n700 key 49\n800 key 49\n");
    const auto run = RunOmbrix(home, "",
                               {{"OMBRIX_INPUT_SCRIPT", home + "/script.txt"}, {"OMBRIX_MAX_SECONDS", "4"},
                                {"FAKE_EMU_SLEEP_MS", "100"}});
    ASSERT_TRUE(run.ended);
    const std::string runLog = ReadFile(home + "/OmbrixRunLog.txt");
    EXPECT_EQ(FindInOrder(runLog, {"RUNGAME:fake_emulator " + c.games[0] + "\r\n", "CurrDirBack:",
                                   "RUNGAME:fake_emulator " + c.games[1] + "\r\n"}),
              -1)
        << "STARTONFAVORITE=" << c.startOnFavourites << "\n" << runLog;
  }
}

TEST(MissingEmulator, FrontEndRunsOnAfterTheRunError) {
  const std::string home = MakeLaunchInstallation("missing", "MAMEEXE=C:\\nowhere\\MAME.exe\r\nCOMMANDLINE=[ROMNAME]\r\n");
  // The next key comes after the two seconds of the run-error screen, before the limit.
  WriteFile(home, "script.txt", "500 key 49\n3000 key 40\n");
  const std::string debug = home + "/debug.log";
  const auto run = RunOmbrix(home, "",
                             {{"OMBRIX_INPUT_SCRIPT", home + "/script.txt"}, {"OMBRIX_DEBUG_LOG", debug},
                              {"OMBRIX_MAX_SECONDS", "5"}});
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.exitCode, 0u);
  const std::string log = ReadFile(debug);
  // The next key is handled, and the exit is the normal one (it writes the run log).
  EXPECT_EQ(FindInOrder(log, {"MAME.exe pong", "Error running game", "INPUT:PLAYER1_DOWN"}), -1) << log;
  EXPECT_NE(ReadFile(home + "/OmbrixRunLog.txt").find("RUNGAME:MAME.exe pong\r\n"), std::string::npos);
}

TEST(Credits, HandoffFileCarriesTheCountToTheEmulator) {
  const std::string record = std::string(::testing::TempDir()) + "/ombrix_launch_credits_" + std::to_string(::getpid());
  std::filesystem::remove(record);
  // A copy of the emulator of its own: the hand-off file lands beside it.
  const std::string emulator = std::string(::testing::TempDir()) + "/ombrix_launch_emu_" + std::to_string(::getpid());
  std::filesystem::create_directories(emulator);
  std::filesystem::copy_file(FAKE_EMULATOR_PATH, emulator + "/fake_emulator", std::filesystem::copy_options::overwrite_existing);
  const std::string home = MakeLaunchInstallation(
      "credits", "MAMEEXE=" + WindowsPath(emulator + "/fake_emulator") +
                     "\r\nCOMMANDLINE=[ROMNAME]\r\nCREDITS=YES\r\nFREEPLAY=NO\r\nCREDITCOINCOUNTER1=2\r\n"
                     "COINERDELAY=0\r\nINACTIVITYTIME=180000\r\nMAMEALLOWSEXIT=YES\r\n");
  // Two coins of 2 credits, then the launch. (The read-back is covered in-process: with the
  // virtual clock a later scripted key would arrive while the game still runs.)
  WriteFile(home, "script.txt", "200 key 53\n400 key 53\n600 key 49\n");
  const auto run = RunOmbrix(home, "",
                             {{"OMBRIX_INPUT_SCRIPT", home + "/script.txt"}, {"OMBRIX_MAX_SECONDS", "3"},
                              {"FAKE_EMU_OUT", record}, {"FAKE_EMU_HANDOFF", "read"}});
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.exitCode, 0u);
  const std::string text = ReadFile(record);
  // The other credit settings keep their defaults.
  EXPECT_NE(text.find("\nhandoff 5 10000 1000 2 1 0 0 180000 1 1\n"), std::string::npos) << text;
  const std::string bytes = ReadFile(emulator + "/OmbrixMame.xxx");
  EXPECT_EQ(bytes.size(), 40u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x05\0\0\0", 4));
  std::filesystem::remove(record);
  std::filesystem::remove_all(emulator);
}

}  // namespace
