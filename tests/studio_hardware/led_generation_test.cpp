// Per-game LED files and GP-Wiz49 mode lines generated from the emulator's XML game list.
#include <gtest/gtest.h>

#include <filesystem>

#include "studio/hardware/model/control_names.h"
#include "studio/hardware/model/gpwiz_mode_file.h"
#include "studio/hardware/model/led_autogeneration.h"
#include "studio/model/file_error.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::hardware;
using studio_test::ReadBytes;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;
using Lines = std::vector<std::string>;

const std::string kFixture = std::string(HARDWARE_TEST_DATA) + "/listxml_0251_trimmed.xml";

TEST(LedGeneration, DirectionsOfEachControlType) {
  // A double type lights two players' sticks: PLAYER 1 stands for 1 and 2, PLAYER 2 for 3 and 4,
  // and PLAYER 4 also gets 3 and 4, since there is no player past 4. A leading v turns left and
  // right into up and down. A dial, a bare number or an empty type lights no direction.
  struct Case {
    const char* player;
    const char* type;
    Lines controls;
  } cases[] = {
      {"PLAYER 2", "joy2way", {"PLAYER 2 JOYLEFT", "PLAYER 2 JOYRIGHT"}},
      {"PLAYER 1", "wheel", {"PLAYER 1 JOYLEFT", "PLAYER 1 JOYRIGHT"}},
      {"PLAYER 1", "vjoy2way", {"PLAYER 1 JOYUP", "PLAYER 1 JOYDOWN"}},
      {"PLAYER 3", "stick", {"PLAYER 3 JOYUP", "PLAYER 3 JOYDOWN", "PLAYER 3 JOYLEFT", "PLAYER 3 JOYRIGHT"}},
      {"PLAYER 1", "trackball",
       {"PLAYER 1 JOYUP", "PLAYER 1 JOYDOWN", "PLAYER 1 JOYLEFT", "PLAYER 1 JOYRIGHT", "PLAYER 1 JOYUPLEFT",
        "PLAYER 1 JOYDOWNLEFT", "PLAYER 1 JOYUPRIGHT", "PLAYER 1 JOYDOWNRIGHT"}},
      {"PLAYER 1", "doublejoy2way", {"PLAYER 1 JOYLEFT", "PLAYER 1 JOYRIGHT", "PLAYER 2 JOYLEFT", "PLAYER 2 JOYRIGHT"}},
      {"PLAYER 2", "vdoublejoy2way", {"PLAYER 3 JOYUP", "PLAYER 3 JOYDOWN", "PLAYER 4 JOYUP", "PLAYER 4 JOYDOWN"}},
      {"PLAYER 4", "doublejoy4way",
       {"PLAYER 3 JOYUP", "PLAYER 3 JOYDOWN", "PLAYER 3 JOYLEFT", "PLAYER 3 JOYRIGHT", "PLAYER 4 JOYUP",
        "PLAYER 4 JOYDOWN", "PLAYER 4 JOYLEFT", "PLAYER 4 JOYRIGHT"}},
      {"PLAYER 2", "lightgun", {"PLAYER 2 CUSTOM1"}},
      {"PLAYER 1", "dial", {}},
      {"PLAYER 1", "2", {}},
      {"PLAYER 1", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ControlTypeControls(c.player, c.type), c.controls) << c.type;
  EXPECT_EQ(ControlTypeControls("PLAYER 1", "doublejoy8way").size(), 16u);
}

// A cabinet wired for two players: coins, start, three buttons, four directions each.
WiringMap TwoPlayerCabinet() {
  // Ports run from 1 to 16 in list order. Player 1 has the coin on 1, the buttons on 2 to 4 and
  // the directions on 5 to 8; player 2's are 8 higher, so PLAYER 2 BUTTON 1 is port 10. The
  // expected files below follow from this order.
  Lines lines;
  int port = 1;
  for (const char* p : {"PLAYER 1", "PLAYER 2"})
    for (const char* c : {" COIN", " BUTTON 1", " BUTTON 2", " BUTTON 3", " JOYUP", " JOYDOWN", " JOYLEFT", " JOYRIGHT"})
      lines.push_back("1/" + std::to_string(port++) + ":" + p + c + ",48;2");
  WiringMap map;
  map.SetLines(lines);
  return map;
}

std::string LedFile(const std::string& folder, const std::string& game) {
  return ReadBytes(folder + "/" + game + ".led");
}

TEST(LedGeneration, EveryGameOfTheListGetsItsFile) {
  EmulatorXmlList list;
  ASSERT_TRUE(ReadEmulatorXml(kFixture, list));
  ScratchFolder dir("led_generation");
  WriteBytes(dir / "PACMAN.LED", "old");  // another case: written over, not beside
  // The callback gets the zero-based index and the total, packed as index * 100 + total: the last
  // of 11 games gives 10 * 100 + 11 = 1011. It appends without a lock, so the generator must not
  // call it from two threads at once.
  std::vector<size_t> seen;
  const auto result = GenerateGameLedFiles(list, TwoPlayerCabinet(), dir.Path(), false,
                                           [&](size_t i, size_t n) { seen.push_back(i * 100 + n); });
  EXPECT_EQ(result.written, 11u);
  EXPECT_EQ(seen.size(), 11u);
  EXPECT_EQ(seen.back(), 1011u);
  // Coins come first, then player 1's controls, then player 2's, each as a PB line with the
  // intensity and an SB line without. pacman uses no buttons, so ports 2 to 4 and 10 to 12 stay
  // out.
  EXPECT_EQ(ReadBytes(dir / "PACMAN.LED"),
            "PLAYER 1 COIN/PB:1,1;48\r\nPLAYER 1 COIN/SB:1,1\r\nPLAYER 2 COIN/PB:1,9;48\r\nPLAYER 2 COIN/SB:1,9\r\n"
            "PLAYER 1 JOYUP/PB:1,5;48\r\nPLAYER 1 JOYUP/SB:1,5\r\nPLAYER 1 JOYDOWN/PB:1,6;48\r\n"
            "PLAYER 1 JOYDOWN/SB:1,6\r\nPLAYER 1 JOYLEFT/PB:1,7;48\r\nPLAYER 1 JOYLEFT/SB:1,7\r\n"
            "PLAYER 1 JOYRIGHT/PB:1,8;48\r\nPLAYER 1 JOYRIGHT/SB:1,8\r\nPLAYER 2 JOYUP/PB:1,13;48\r\n"
            "PLAYER 2 JOYUP/SB:1,13\r\nPLAYER 2 JOYDOWN/PB:1,14;48\r\nPLAYER 2 JOYDOWN/SB:1,14\r\n"
            "PLAYER 2 JOYLEFT/PB:1,15;48\r\nPLAYER 2 JOYLEFT/SB:1,15\r\nPLAYER 2 JOYRIGHT/PB:1,16;48\r\n"
            "PLAYER 2 JOYRIGHT/SB:1,16\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pacman.led"));
  // Six buttons wanted, three wired; no directions for a dial; a lightgun wired to nothing.
  EXPECT_EQ(LedFile(dir.Path(), "arkanoid"),
            "PLAYER 1 COIN/PB:1,1;48\r\nPLAYER 1 COIN/SB:1,1\r\nPLAYER 2 COIN/PB:1,9;48\r\nPLAYER 2 COIN/SB:1,9\r\n"
            "PLAYER 1 BUTTON 1/PB:1,2;48\r\nPLAYER 1 BUTTON 1/SB:1,2\r\n"
            "PLAYER 2 BUTTON 1/PB:1,10;48\r\nPLAYER 2 BUTTON 1/SB:1,10\r\n");
  // The numbers are coins, players and buttons. Of six buttons three are wired and of eight
  // directions four, so the count is 2 * (2 + 2 * (3 + 4)) = 32 lines.
  Lines sf2;
  AppendGeneratedGameLines(TwoPlayerCabinet(), {2, 2, 6, "joy8way"}, sf2);
  EXPECT_EQ(sf2.size(), 2u * (2 + 2 * (3 + 4)));
  EXPECT_EQ(LedFile(dir.Path(), "lethalen"),
            "PLAYER 1 COIN/PB:1,1;48\r\nPLAYER 1 COIN/SB:1,1\r\nPLAYER 2 COIN/PB:1,9;48\r\nPLAYER 2 COIN/SB:1,9\r\n"
            "PLAYER 1 BUTTON 1/PB:1,2;48\r\nPLAYER 1 BUTTON 1/SB:1,2\r\n"
            "PLAYER 2 BUTTON 1/PB:1,10;48\r\nPLAYER 2 BUTTON 1/SB:1,10\r\n");
  // A dual-stick game for one player lights players 1 and 2's directions.
  EXPECT_NE(LedFile(dir.Path(), "robotron").find("PLAYER 2 JOYRIGHT/SB:1,16\r\n"), std::string::npos);
  // Players 6 and buttons 10 light only what exists: players 1 to 4, buttons 1 to 8.
  Lines wide;
  WiringMap all;
  Lines allLines;
  // ControlBoxNames is indexed from 0, hence k - 1. With k % 32 + 1 the ports run from 2 to 32,
  // then 1, and start again, so controls share ports, which leaves the number of lines as it is.
  for (int k = 1; k <= 88; ++k)
    allLines.push_back("1/" + std::to_string(k % 32 + 1) + ":" + ControlBoxNames()[k - 1] + ",48;2");
  all.SetLines(allLines);
  AppendGeneratedGameLines(all, {0, 6, 10, ""}, wide);
  // No coins and no type, so just buttons: two lines for each of 4 players times 8 buttons, 64 in
  // all.
  EXPECT_EQ(wide.size(), 2u * 4 * 8);
}

TEST(LedGeneration, AJoystickAfterAKeypadLightsItsDirections) {
  EmulatorXmlList list;
  ASSERT_TRUE(ReadEmulatorXml(std::string(HARDWARE_TEST_DATA) + "/listxml_0251_joystick_second.xml", list));
  ScratchFolder dir("led_second_control");
  GenerateGameLedFiles(list, TwoPlayerCabinet(), dir.Path(), false, {});
  // Two coins (no coins attribute: the line's first quoted value); two players, each with
  // the three buttons wired and the 8-way joystick's four wired directions.
  std::string want = "PLAYER 1 COIN/PB:1,1;48\r\nPLAYER 1 COIN/SB:1,1\r\nPLAYER 2 COIN/PB:1,9;48\r\nPLAYER 2 COIN/SB:1,9\r\n";
  for (const char* p : {"PLAYER 1", "PLAYER 2"}) {
    // p[7] is the digit after "PLAYER ". The base is the player's coin port in TwoPlayerCabinet, 1
    // or 9, and BUTTON 1 sits right after it, so player 2 runs from port 10 to JOYRIGHT on 16.
    const int base = p[7] == '1' ? 1 : 9;
    int port = base + 1;
    for (const char* c : {" BUTTON 1", " BUTTON 2", " BUTTON 3", " JOYUP", " JOYDOWN", " JOYLEFT", " JOYRIGHT"}) {
      want += std::string(p) + c + "/PB:1," + std::to_string(port) + ";48\r\n";
      // The port moves on after the SB line, so both lines of a control name the same port.
      want += std::string(p) + c + "/SB:1," + std::to_string(port++) + "\r\n";
    }
  }
  EXPECT_EQ(LedFile(dir.Path(), "astrocde"), want);
  EXPECT_EQ(LedFile(dir.Path(), "mindset"), want);
  // Mode 3 belongs to joy8way: the joystick behind the keypad decides the mode too.
  EXPECT_EQ(GpWizModeLines(list, kHappMidwayBase), (Lines{"astrocde=3", "mindset=3"}));
}

TEST(LedGeneration, AGameListedTwiceTakesItsLaterEntry) {
  EmulatorXmlList list;
  ASSERT_TRUE(ReadEmulatorXml(std::string(HARDWARE_TEST_DATA) + "/listxml_repeated_name.xml", list));
  ScratchFolder dir("led_repeated");
  EXPECT_NO_THROW(GenerateGameLedFiles(list, TwoPlayerCabinet(), dir.Path(), false, {}));
  EXPECT_EQ(LedFile(dir.Path(), "pacman"),
            "PLAYER 1 COIN/PB:1,1;48\r\nPLAYER 1 COIN/SB:1,1\r\nPLAYER 1 BUTTON 1/PB:1,2;48\r\n"
            "PLAYER 1 BUTTON 1/SB:1,2\r\nPLAYER 1 JOYLEFT/PB:1,7;48\r\nPLAYER 1 JOYLEFT/SB:1,7\r\n"
            "PLAYER 1 JOYRIGHT/PB:1,8;48\r\nPLAYER 1 JOYRIGHT/SB:1,8\r\n");
  // Many names each listed many times, as files are written several at once.
  std::string text;
  // 2000 entries for 50 names. The coins go 1, 2, 3, 4 and round again, and round 39 ends with 39
  // % 4 + 1 = 4. If a one-coin entry won instead, PLAYER 2 COIN would be missing from the file and
  // the comparison would fail.
  for (int round = 0; round < 40; ++round)
    for (int game = 0; game < 50; ++game)
      text += "<machine name=\"g" + std::to_string(game) + "\">\n<input players=\"1\" coins=\"" +
              std::to_string(round % 4 + 1) + "\">\n<control type=\"joy\" ways=\"2\"/>\n";
  ReadEmulatorXmlText(text, list);
  EXPECT_NO_THROW(GenerateGameLedFiles(list, TwoPlayerCabinet(), dir.Path(), false, {}));
  for (int game = 0; game < 50; ++game)  // the last round: coins 4, two of them wired
    ASSERT_EQ(LedFile(dir.Path(), "g" + std::to_string(game)),
              "PLAYER 1 COIN/PB:1,1;48\r\nPLAYER 1 COIN/SB:1,1\r\nPLAYER 2 COIN/PB:1,9;48\r\nPLAYER 2 COIN/SB:1,9\r\n"
              "PLAYER 1 JOYLEFT/PB:1,7;48\r\nPLAYER 1 JOYLEFT/SB:1,7\r\nPLAYER 1 JOYRIGHT/PB:1,8;48\r\n"
              "PLAYER 1 JOYRIGHT/SB:1,8\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 52);  // pacman, galaga, g0..g49: no temporary left
}

TEST(LedGeneration, NewRomsOnlyKeepsExistingFilesAndABadNumberStopsThere) {
  EmulatorXmlList list;
  ReadEmulatorXmlText(
      "<game name=\"first\">\n<input players=\"1\" buttons=\"1\" coins=\"1\" control=\"joy2way\"/>\n"
      "<game name=\"kept\">\n<input players=\"1\" buttons=\"1\" coins=\"1\" control=\"joy2way\"/>\n"
      "<game name=\"../out\">\n<input players=\"1\" buttons=\"1\" coins=\"1\" control=\"joy2way\"/>\n"
      "<game name=\"empty\">\n<input players=\"0\" buttons=\"0\" coins=\"0\" control=\"joy2way\"/>\n"
      "<game name=\"bad\">\n<input players=\"x\" buttons=\"1\" coins=\"1\" control=\"joy2way\"/>\n"
      "<game name=\"after\">\n<input players=\"1\" buttons=\"1\" coins=\"1\" control=\"joy2way\"/>\n",
      list);
  ScratchFolder dir("led_new_only");
  // Differs from the listed name kept in case alone, yet counts as that game's file, so the run
  // for new games leaves it untouched.
  WriteBytes(dir / "Kept.led", "mine\r\n");
  // Games are taken in list order. The bad player count throws at the fifth one: what was made
  // before it is on disk all the same, and after gets no file. The name ../out is passed over
  // without stopping the run.
  EXPECT_THROW(GenerateGameLedFiles(list, TwoPlayerCabinet(), dir.Path(), true, {}),
               ombrix::studio::ConversionError);
  EXPECT_EQ(ReadBytes(dir / "Kept.led"), "mine\r\n");
  EXPECT_NE(LedFile(dir.Path(), "first"), "");
  EXPECT_TRUE(std::filesystem::exists(dir / "empty.led"));  // an empty file
  EXPECT_EQ(LedFile(dir.Path(), "empty"), "");
  EXPECT_FALSE(std::filesystem::exists(dir / "../out.led"));
  EXPECT_FALSE(std::filesystem::exists(dir / "after.led"));
  // A folder that cannot be written.
  EXPECT_THROW(GenerateGameLedFiles(list, TwoPlayerCabinet(), dir / "missing", false, {}),
               ombrix::studio::FileError);
}

// A LED file that is a symbolic link (relative, absolute, a chain) is written through it:
// the final target gets the new bytes and the link stays a link.
TEST(LedGeneration, ALinkedFileIsWrittenThroughToItsTarget) {
  namespace fs = std::filesystem;
  EmulatorXmlList list;
  ReadEmulatorXmlText(
      "<game name=\"pacman\">\n<input players=\"1\" buttons=\"1\" coins=\"1\" control=\"joy2way\"/>\n"
      "<game name=\"galaga\">\n<input players=\"2\" buttons=\"1\" coins=\"2\" control=\"joy2way\"/>\n"
      "<game name=\"dkong\">\n<input players=\"1\" buttons=\"1\" coins=\"1\" control=\"joy4way\"/>\n"
      "<game name=\"dkongjr\">\n<input players=\"2\" buttons=\"1\" coins=\"1\" control=\"joy4way\"/>\n",
      list);
  ScratchFolder dir("led_links");
  const std::string plain = dir / "plain", leds = dir / "leds", shared = dir / "shared";
  for (const std::string& folder : {plain, leds, shared}) fs::create_directories(folder);
  // The same list written to a folder without links gives the bytes to expect at the link targets.
  GenerateGameLedFiles(list, TwoPlayerCabinet(), plain, false, {});
  for (const char* name : {"pacman.led", "galaga.led", "dk.led"}) WriteBytes(shared + "/" + name, "old\r\n");
  // A relative target counts from the folder that holds the link, here leds, not from the current
  // folder. The capitals also make the generator find the link by a name in another case.
  fs::create_symlink("../shared/pacman.led", leds + "/PACMAN.LED");
  // A chain of two: galaga.led leads by its full path to hop.led, which leads to
  // shared/galaga.led. Making a link does not need its target, so hop.led can follow on the next
  // line.
  fs::create_symlink(dir / "hop.led", leds + "/galaga.led");
  fs::create_symlink("shared/galaga.led", dir / "hop.led");
  // Two games linked to one file: the later one's bytes, written once.
  fs::create_symlink("../shared/dk.led", leds + "/dkong.led");
  fs::create_symlink(shared + "/dk.led", leds + "/dkongjr.led");

  // Counts games, not files: the four links end at three files in shared.
  EXPECT_EQ(GenerateGameLedFiles(list, TwoPlayerCabinet(), leds, false, {}).written, 4u);
  EXPECT_EQ(ReadBytes(shared + "/pacman.led"), LedFile(plain, "pacman"));
  EXPECT_EQ(ReadBytes(shared + "/galaga.led"), LedFile(plain, "galaga"));
  // dkongjr comes later in the list, and its second player makes its lines differ from dkong's, so
  // the winner can be told.
  EXPECT_EQ(ReadBytes(shared + "/dk.led"), LedFile(plain, "dkongjr"));
  for (const char* link : {"PACMAN.LED", "galaga.led", "dkong.led", "dkongjr.led"})
    EXPECT_TRUE(fs::is_symlink(leds + "/" + link)) << link;
  EXPECT_TRUE(fs::is_symlink(dir / "hop.led"));
  EXPECT_FALSE(fs::exists(leds + "/pacman.led"));
  EXPECT_EQ(std::distance(fs::directory_iterator(leds), {}), 4);       // no file beside the links
  EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), 3);     // no temporary left
  // Guards the comparisons above: with equal contents, bytes written to the wrong target would go
  // unnoticed.
  EXPECT_NE(LedFile(plain, "galaga"), LedFile(plain, "pacman"));
}

TEST(GpWizModes, ModeOfEachControlType) {
  // In each row the second base gives the first one's mode plus 10. A dial and a bare number share
  // mode 3 with the 8-way sticks; a joy without its number of ways falls to 1, like an empty type.
  struct Case {
    const char* type;
    int happ, williams;
  } cases[] = {
      {"joy8way", 3, 13}, {"doublejoy8way", 3, 13}, {"dial", 3, 13},      {"4", 3, 13},
      {"joy4way", 4, 14}, {"stick", 4, 14},         {"doublejoy4way", 4, 14},
      {"joy2way", 6, 16}, {"doublejoy2way", 6, 16}, {"vjoy2way", 7, 17}, {"vdoublejoy2way", 7, 17},
      {"trackball", 1, 11}, {"lightgun", 1, 11},    {"joy", 1, 11},       {"", 1, 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GpWizModeOfType(c.type, kHappMidwayBase), c.happ) << c.type;
    EXPECT_EQ(GpWizModeOfType(c.type, kWilliamsBase), c.williams) << c.type;
  }
}

TEST(GpWizModes, EachGamePairsWithItsOwnControls) {
  EmulatorXmlList list;
  ASSERT_TRUE(ReadEmulatorXml(kFixture, list));
  // 500gp has four control lines, centiped and tron two: the games after them keep theirs;
  // 4roses has none (mode + 1).
  EXPECT_EQ(GpWizModeLines(list, kWilliamsBase),
            (Lines{"4roses=11", "500gp=17", "arkanoid=13", "centiped=13", "kchamp=14", "lethalen=11",
                   "pacman=14", "robotron=13", "sf2=13", "spacduel=16", "tron=13"}));
  // The older form: the input line's own control attribute, or its first quoted value.
  ReadEmulatorXmlText(
      "<game name=\"PacMan\">\n<input players=\"2\" buttons=\"1\" coins=\"2\" control=\"joy4way\"/>\n"
      "<game name=\"gun\">\n<input players=\"2\" buttons=\"1\" coins=\"1\"/>\n",
      list);
  // Reading a text replaces the games of the fixture, and PacMan comes out in lower case. gun has
  // no control attribute, so its type is "2", the players value, and a bare number gives mode 3.
  EXPECT_EQ(GpWizModeLines(list, kHappMidwayBase), (Lines{"pacman=4", "gun=3"}));
  ReadEmulatorXmlText("<game name=\"bad\">\n<input players=\"2\" buttons=\"b\" coins=\"1\"/>\n", list);
  // The button count does not appear in a mode line, yet a bad one still ends the making of the
  // lines.
  EXPECT_THROW(GpWizModeLines(list, 0), ombrix::studio::ConversionError);
  EXPECT_EQ(GpWizModeFileName("/cab"), "/cab/control.gpwiz");
}

}  // namespace
