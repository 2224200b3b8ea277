// The demo project as a user browses it: the selection screen leads to two list screens with
// their own layouts, and each screen comes back at the game it was left on, within a run and
// in the next run of the program.
#include "tests/e2e/e2e_support.h"

#include "common/win_text.h"
#include "platform/video/picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::FindInOrder;
using e2e::ReadFile;
using e2e::RunOmbrix;
using e2e::WriteFile;

// A copy of demo/ without the list positions a run of the demo may have left there.
std::string CopyDemo() {
  const fs::path root = fs::path(::testing::TempDir()) /
                        ("ombrix_demo_project_" + std::to_string(std::random_device{}()));
  fs::remove_all(root);
  fs::copy(fs::path(OMBRIX_SOURCE_DIR) / "demo", root, fs::copy_options::recursive);
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.path().extension() == ".mem") fs::remove(entry.path());
  return fs::canonical(root).string();
}

// The part of a frame that stays still while the ship flies and the clock ticks: the list,
// the snapshot, its reflection, the marquee and the game's title (rows 60 to 414).
std::vector<uint16_t> StillPart(const std::string& png) {
  const auto picture = ombrix::video::LoadPicture(png);
  if (!picture || picture->width != 640 || picture->height != 480) return {};
  return {picture->pixels.begin() + 60 * 640, picture->pixels.begin() + 415 * 640};
}

// The row kept in the list position file of the screen file `screen` (found in any case, as
// the front end finds it); nullopt when there is none.
std::optional<int32_t> SavedRow(const std::string& home, const std::string& screen) {
  for (const auto& entry : fs::directory_iterator(home)) {
    if (!ombrix::EqualsNoCase(entry.path().filename().string(), screen + ".mem")) continue;
    const std::string bytes = ReadFile(entry.path().string());
    if (bytes.size() < 4) return std::nullopt;
    int32_t row = 0;
    std::memcpy(&row, bytes.data(), 4);
    return row;
  }
  return std::nullopt;
}

// Media appear a moment after the selection rests, so each picture is taken 1.9 s after the
// last key. Keys: 40 down, 38 up, 49 start (enter), 50 second start (back), 27 escape.
const char* kFirstRun =
    "1900 snap menu\n"
    "2000 key 49\n" "3900 snap arcade_entered\n"
    "4000 key 40\n" "4300 key 40\n" "6200 snap arcade_moved\n"
    "6300 key 50\n" "8200 snap menu_back\n"
    "8300 key 40\n" "10200 snap menu_puzzle\n"
    "10300 key 49\n" "12200 snap puzzle_entered\n"
    "12300 key 40\n" "14200 snap puzzle_moved\n"
    "14300 key 50\n" "14600 key 38\n" "14900 key 49\n" "16800 snap arcade_back\n"
    "16900 key 50\n" "17200 key 40\n" "19100 snap menu_left\n"
    "19200 key 27\n";

const char* kSecondRun =
    "1900 snap menu\n"
    "2000 key 49\n" "3900 snap puzzle\n"
    "4000 key 50\n" "4300 key 38\n" "4600 key 49\n" "6500 snap arcade\n"
    "6600 key 27\n";

struct ScriptRun {
  std::string log;
  std::string frames;
};

ScriptRun RunScript(const std::string& home, const std::string& name, const char* script) {
  ScriptRun run;
  run.frames = home + "/frames_" + name;
  fs::create_directories(run.frames);
  WriteFile(home, name + ".txt", script);
  const std::string debug = home + "/" + name + ".log";
  const auto result = RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/" + name + ".txt"},
                                           {"OMBRIX_FRAME_DUMP", run.frames},
                                           {"OMBRIX_DEBUG_LOG", debug},
                                           {"OMBRIX_MAX_SECONDS", "60"}},
                                 60000);
  EXPECT_TRUE(result.ended) << name;
  EXPECT_EQ(result.exitCode, 0u) << name;
  run.log = ReadFile(debug);
  return run;
}

TEST(DemoProject, ScreensComeBackAtTheirGameWithinARunAndInTheNext) {
  const std::string home = CopyDemo();
  const ScriptRun first = RunScript(home, "first", kFirstRun);
  auto frame = [](const ScriptRun& run, const char* name) {
    auto part = StillPart(run.frames + "/" + name + ".png");
    EXPECT_FALSE(part.empty()) << run.frames << "/" << name;
    return part;
  };

  // Start on the selection screen, enter each list screen and leave it again.
  EXPECT_EQ(FindInOrder(first.log, {"ActivateConfiguration Demo.SELECTOR.CFG",
                                    "ActivateConfiguration .\\\\demo.list.cfg",
                                    "ActivateConfiguration Demo.SELECTOR.CFG",
                                    "ActivateConfiguration .\\\\puzzle.list.cfg",
                                    "ActivateConfiguration Demo.SELECTOR.CFG",
                                    "ActivateConfiguration .\\\\demo.list.cfg",
                                    "ActivateConfiguration Demo.SELECTOR.CFG", "#PLUGIN:_Exit"}),
            -1)
      << first.log;

  const auto menu = frame(first, "menu");
  const auto arcadeEntered = frame(first, "arcade_entered");
  const auto arcadeMoved = frame(first, "arcade_moved");
  const auto puzzleEntered = frame(first, "puzzle_entered");
  const auto puzzleMoved = frame(first, "puzzle_moved");
  const auto arcadeBack = frame(first, "arcade_back");
  const auto menuPuzzle = frame(first, "menu_puzzle");
  // Each screen draws its own layout, and a move changes what the screen shows.
  EXPECT_NE(menu, arcadeEntered);
  EXPECT_NE(arcadeEntered, puzzleEntered);
  EXPECT_NE(arcadeEntered, arcadeMoved);
  EXPECT_NE(puzzleEntered, puzzleMoved);
  EXPECT_NE(menu, menuPuzzle);
  // Going back and coming in again shows the same selected game, media and all.
  EXPECT_EQ(frame(first, "menu_back"), menu);
  EXPECT_EQ(arcadeBack, arcadeMoved);
  EXPECT_EQ(frame(first, "menu_left"), menuPuzzle);

  // The positions kept: the third arcade game, the second puzzle, the second screen.
  EXPECT_EQ(SavedRow(home, "Demo.LIST.CFG"), 2);
  EXPECT_EQ(SavedRow(home, "Puzzle.LIST.CFG"), 1);
  EXPECT_EQ(SavedRow(home, "Demo.SELECTOR.CFG"), 1);

  // The next run starts on the screen entry it was left on, and each list at its game.
  const ScriptRun second = RunScript(home, "second", kSecondRun);
  EXPECT_EQ(frame(second, "menu"), menuPuzzle);
  EXPECT_EQ(frame(second, "puzzle"), puzzleMoved);
  EXPECT_EQ(frame(second, "arcade"), arcadeMoved);
  if (!HasFailure()) fs::remove_all(home);
}

}  // namespace
