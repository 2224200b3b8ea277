// The files the hardware manager writes, applied by the real front end (headless, simulated
// boards): LED files generated from the emulator's list light what they describe when a
// game starts, and the mode file gives each game its GP-Wiz49 mode.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/text_lines.h"
#include "studio/hardware/model/board_settings.h"
#include "studio/hardware/model/gpwiz_mode_file.h"
#include "studio/hardware/model/led_autogeneration.h"
#include "studio/hardware/model/line_fields.h"
#include "tests/e2e/e2e_support.h"

namespace {

using namespace ombrix::hardware;
using Lines = std::vector<std::string>;

// The board calls a LED file line stands for: "NAME/PB:b,p;i" is PB (b + 239, p, i).
std::string CallOfLedLine(std::string_view line) {
  const int device = std::stoi(std::string(TextBetween(line, ':', ','))) + 239;
  if (TextBetween(line, '/', ':') == "PB")
    return "PB " + std::to_string(device) + " " + std::string(TextBetween(line, ',', ';')) + " " +
           std::string(TextAfter(line, ';'));
  return "SB " + std::to_string(device) + " " + std::string(TextAfter(line, ','));
}

// The calls between the first PBCLEAR/SBCLEAR pair and the APPLY after it.
Lines GameLedCalls(const Lines& log) {
  for (size_t i = 0; i + 1 < log.size(); ++i) {
    if (log[i] != "PBCLEAR" || log[i + 1] != "SBCLEAR") continue;
    Lines calls;
    for (size_t j = i + 2; j < log.size() && log[j] != "APPLY"; ++j) calls.push_back(log[j]);
    return calls;
  }
  return {};
}

class HardwareE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = e2e::MakeInstallation("hardware");
    led_ = home_ + "/LedWiz";
    std::filesystem::create_directories(led_);
    // Two boards: player 1's controls on board 1, player 2's on board 2.
    for (int board = 1; board <= 2; ++board) {
      BoardPage page;
      page.control.fill(kNothing);
      page.intensity.fill("48");
      const std::string p = "PLAYER " + std::to_string(board) + " ";
      const char* wired[] = {"COIN", "START", "BUTTON 1", "BUTTON 2", "BUTTON 3", "BUTTON 4", "BUTTON 5",
                             "BUTTON 6", "JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT", "JOYUPLEFT",
                             "JOYUPRIGHT", "JOYDOWNLEFT", "JOYDOWNRIGHT"};
      for (size_t k = 0; k < std::size(wired); ++k) {
        page.control[k] = p + wired[k];
        page.intensity[k] = std::to_string(10 + board * 10 + k);
      }
      WriteLineFile(BoardSettingsFileName(led_, board), BoardSettingsLines(board, page));
    }
    WiringMap map;
    ASSERT_TRUE(map.Load(led_));
    EmulatorXmlList list;
    ASSERT_TRUE(ReadEmulatorXml(std::string(HARDWARE_TEST_DATA) + "/listxml_0251_trimmed.xml", list));
    EXPECT_EQ(GenerateGameLedFiles(list, map, led_, false, {}).written, 11u);
    WriteLineFile(GpWizModeFileName(home_), GpWizModeLines(list, kHappMidwayBase));
  }

  // Runs the front end with `game` started at once; returns the simulated boards' log.
  Lines RunGame(const std::string& game) {
    const std::string emulatorFolder = std::filesystem::path(FAKE_EMULATOR_PATH).parent_path().string();
    e2e::WriteFile(home_, "config.ombrix", "CONFIGNAME=Games.cfg\r\n");
    e2e::WriteFile(home_, "Games.cfg",
                   "ROMDIR=roms\\\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=Layouts\\Games\r\nRESOLUTIONX=320\r\n"
                   "RESOLUTIONY=240\r\nWINDOWMODE=YES\r\nWINDOWWIDTH=320\r\nWINDOWHEIGHT=240\r\n"
                   "MUSICENABLED=NO\r\nTESTFOLDERTIME=NO\r\nMAMEEXE=X:\\fake_emulator\r\n"
                   "ISSELECTIONSCREEN=NO\r\nRUNGAMEATSTART=YES\r\nRANDOMSTART=NO\r\nSTARTGAME=" + game +
                       "\r\nLEDWIZENABLED=YES\r\nLEDWIZDIR=LedWiz\r\nLEDWIZMODESELECT=2\r\nLEDWIZMODEJEU=7\r\n"
                       "GPWIZENABLED=YES\r\nGPWIZFRONTENDMODE=2\r\n");
    e2e::WriteTextListLayout(home_);
    std::filesystem::create_directories(home_ + "/roms");
    e2e::WriteFile(home_ + "/roms", game + ".zip", "");
    std::filesystem::remove(home_ + "/boards.log");
    const auto result = e2e::RunOmbrix(home_, "",
                                       {{"OMBRIX_MAX_SECONDS", "2"},
                                        {"OMBRIX_DRIVE_X", emulatorFolder},
                                        {"OMBRIX_LEDWIZ", "sim"},
                                        {"OMBRIX_LEDWIZ_LOG", home_ + "/boards.log"},
                                        {"FAKE_EMU_OUT", home_ + "/emulator.txt"},
                                        {"FAKE_EMU_SLEEP_MS", "200"}});
    EXPECT_TRUE(result.ended);
    Lines log;
    ombrix::ReadTextLines(home_ + "/boards.log", log);
    return log;
  }

  std::string home_, led_;
};

TEST_F(HardwareE2E, FrontEndAppliesTheGeneratedFilesOfEachGame) {
  struct Case {
    const char* game;
    int mode;
    size_t calls;  // PB and SB calls
  } cases[] = {
      {"pacman", 4, 2 * (2 + 2 * 4)},         // two coins, four directions per player
      {"sf2", 3, 2 * (2 + 2 * (6 + 8))},      // six buttons and eight directions per player
      {"kchamp", 4, 2 * (2 + 4 + 4)},  // dual sticks: players 1 and 2 for player 1, 3 and 4 (not wired) for 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    Lines file;
    ASSERT_TRUE(ReadLineFile(led_ + "/" + c.game + ".led", file));
    Lines want;
    for (const auto& line : file) want.push_back(CallOfLedLine(line));
    const Lines log = RunGame(c.game);
    const Lines calls = GameLedCalls(log);
    EXPECT_EQ(calls.size(), c.calls);
    EXPECT_EQ(calls, want);
    Lines modes;
    for (const auto& line : log)
      if (line.starts_with("GPWiz_SetMode")) modes.push_back(line);
    // Activation: the front-end mode 2; the launch: the game's mode; the return: 2; the
    // exit (as on Escape): 0. Each on boards 7 to 10 in turn.
    Lines wantModes;
    for (int mode : {2, c.mode, 2, 0})
      for (int device = 7; device <= 10; ++device)
        wantModes.push_back("GPWiz_SetMode " + std::to_string(device) + " " + std::to_string(mode));
    EXPECT_EQ(modes, wantModes);
  }
}

}  // namespace
