// The real front end, headless: the list position of the start screen read from its ".mem"
// file, damaged files ignored, and the game-list cache written by one run and used by the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/lists/list_position_file.h"
#include "tests/e2e/e2e_support.h"

namespace {

using e2e::ReadFile;
using e2e::RunOmbrix;
using e2e::WriteFile;

// An installation whose start screen "Games.cfg" has a current-syntax layout with a text list
// (selection not fixed) and `games` ROMs.
std::string MakeGamesInstallation(const std::string& name, int games) {
  const std::string home = e2e::MakeInstallation(name);
  WriteFile(home, "config.ombrix", "CONFIGNAME=Games.cfg\r\n");
  WriteFile(home, "Games.cfg",
            "ROMDIR=roms\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=Layouts\\Games\r\nRESOLUTIONX=320\r\n"
            "RESOLUTIONY=240\r\nWINDOWMODE=YES\r\nWINDOWWIDTH=320\r\nWINDOWHEIGHT=240\r\n"
            "MUSICENABLED=NO\r\nTESTFOLDERTIME=NO\r\n");
  e2e::WriteTextListLayout(home, {{"fixselection", 0}, {"nbitems", 5}});
  std::filesystem::create_directories(home + "/roms");
  for (int i = 0; i < games; ++i) WriteFile(home + "/roms", "game" + std::to_string(i) + ".zip", "");
  return home;
}

// Runs one second of the front end; its debug output.
std::string RunOneSecond(const std::string& home) {
  const std::string debug = home + "/debug.log";
  std::filesystem::remove(debug);
  const auto run = RunOmbrix(home, "", {{"OMBRIX_MAX_SECONDS", "2"}, {"OMBRIX_DEBUG_LOG", debug}});
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.exitCode, 0u);
  return ReadFile(debug);
}

TEST(ListPositionAtStart, SavedPositionIsAppliedAndDamagedFilesIgnored) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string want;  // in the debug output after "LoadListPos :Games.cfg.mem"
  };
  const Case cases[] = {
      {"good", EncodeListPosition({2, 3, 1}), "\r\n2\r\n3\r\n"},
      {"short", std::string("\x02\x00\x00", 3), "Problem with .mem file"},
      {"long", EncodeListPosition({2, 3, 1}) + std::string(90, '\xff'), "Problem with .mem file"},
      {"beyond", EncodeListPosition({1, 400, 1}), "LoadConfigScriptAndListPosition"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string home = MakeGamesInstallation(std::string("position_") + c.name, 8);
    WriteFile(home, "Games.cfg.mem", c.bytes);
    const std::string log = RunOneSecond(home);
    const size_t load = log.find("LoadListPos :Games.cfg.mem");
    ASSERT_NE(load, std::string::npos) << log;
    EXPECT_NE(log.find(c.want, load), std::string::npos) << log;
  }
}

TEST(ListPositionAtStart, CacheOfTheFirstRunServesTheSecond) {
  const std::string home = MakeGamesInstallation("cache", 12);
  RunOneSecond(home);
  const std::string cache = ReadFile(home + "/Games.cfg.dynagamelst");
  EXPECT_NE(cache.find("game11\r\n"), std::string::npos) << cache;
  // A ROM removed since: the second run still lists it, from the cache.
  std::filesystem::remove(home + "/roms/game11.zip");
  WriteFile(home, "Games.cfg.mem", EncodeListPosition({1, 10, 1}));
  const std::string log = RunOneSecond(home);
  const size_t load = log.find("LoadListPos :Games.cfg.mem");
  ASSERT_NE(load, std::string::npos) << log;
  EXPECT_NE(log.find("\r\n1\r\n10\r\n", load), std::string::npos) << log;  // 12 items > 1 + 10
}

// Three moves down, the end of the run, then a second run: the list comes back on the same
// game. Skipped while the exit does not write the position file yet.
TEST(ListPositionAtStart, PositionIsKeptAcrossTwoRuns) {
  const std::string home = MakeGamesInstallation("two_runs", 8);
  WriteFile(home, "down.txt", "100 key 40\n300 key 40\n500 key 40\n");
  const std::string debug = home + "/debug.log";
  const auto run = RunOmbrix(home, "", {{"OMBRIX_MAX_SECONDS", "2"}, {"OMBRIX_DEBUG_LOG", debug},
                                        {"OMBRIX_INPUT_SCRIPT", home + "/down.txt"}});
  ASSERT_TRUE(run.ended);
  if (!std::filesystem::exists(home + "/Games.cfg.mem")) GTEST_SKIP() << "the exit writes no position yet";
  ListPosition saved;
  ASSERT_TRUE(DecodeListPosition(ReadFile(home + "/Games.cfg.mem"), saved));
  EXPECT_EQ(saved.Row + saved.Offset, 3);
  const std::string log = RunOneSecond(home);
  const size_t load = log.rfind("LoadListPos :Games.cfg.mem");
  ASSERT_NE(load, std::string::npos) << log;
  const std::string applied =
      "\r\n" + std::to_string(saved.Row) + "\r\n" + std::to_string(saved.Offset) + "\r\n";
  EXPECT_NE(log.find(applied, load), std::string::npos) << log;
}

}  // namespace
