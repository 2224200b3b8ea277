// The emulator's XML game list, read line by line: the real list's newer form (a trimmed
// copy of the 0.251 list), the older form, the attribute rule, lines across read blocks.
#include <gtest/gtest.h>

#include <fstream>

#include "studio/hardware/model/emulator_xml.h"
#include "studio/model/file_error.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::hardware;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

const std::string kFixture = std::string(HARDWARE_TEST_DATA) + "/listxml_0251_trimmed.xml";

struct Expected {
  const char* game;
  int coins, players, buttons;
  const char* type;
};

// A failed ASSERT leaves only this helper, not the calling test, but it keeps the loop from
// indexing past the end of inputs. Controls are resolved with the list's own hasControlLines,
// because the flag tells which form the XML has.
void ExpectControls(const EmulatorXmlList& list, const std::vector<Expected>& want) {
  ASSERT_EQ(list.inputs.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].game);
    EXPECT_EQ(list.inputs[i].game, want[i].game);
    const GameControls c = ResolveGameControls(list.inputs[i], list.hasControlLines);
    EXPECT_EQ(c.coins, want[i].coins);
    EXPECT_EQ(c.players, want[i].players);
    EXPECT_EQ(c.buttons, want[i].buttons);
    EXPECT_EQ(c.type, want[i].type);
  }
}

TEST(EmulatorXml, NewerFormGivesTheOlderFormsValues) {
  EmulatorXmlList list;
  ASSERT_TRUE(ReadEmulatorXml(kFixture, list));
  EXPECT_TRUE(list.hasControlLines);
  // Every machine names a game, the device without inputs too.
  EXPECT_EQ(list.games, (std::vector<std::string>{"4roses", "500gp", "arkanoid", "centiped", "kchamp",
                                                  "lethalen", "pacman", "robotron", "sf2", "spacduel",
                                                  "tron", "zac1b11107"}));
  // zac1b11107 is in games but has no entry here: 12 names against 11 inputs, so the two vectors
  // cannot be paired by index.
  ExpectControls(list, {
                           // No coins attribute: the line's first quoted value (players).
                           {"4roses", 1, 1, 0, ""},
                           {"500gp", 1, 2, 3, "vjoy2way"},  // largest buttons of its controls
                           {"arkanoid", 2, 2, 1, "dial"},
                           {"centiped", 2, 1, 1, "joy8way"},  // the first control counts
                           {"kchamp", 2, 2, 0, "doublejoy4way"},
                           {"lethalen", 2, 2, 1, "lightgun"},
                           {"pacman", 2, 2, 0, "joy4way"},
                           {"robotron", 3, 1, 0, "doublejoy8way"},
                           {"sf2", 2, 2, 6, "joy8way"},
                           {"spacduel", 2, 2, 3, "joy2way"},
                           {"tron", 2, 2, 1, "joy8way"},
                       });
}

TEST(EmulatorXml, FormBetweenTakesTheInputLinesButtons) {
  // Buttons on the input line, the control type (with its ways) on a control line.
  EmulatorXmlList list;
  ASSERT_TRUE(ReadEmulatorXml(std::string(HARDWARE_TEST_DATA) + "/listxml_0139_buttons_on_input.xml", list));
  EXPECT_TRUE(list.hasControlLines);
  ExpectControls(list, {
                           {"1942", 2, 2, 2, "joy8way"},
                           {"centiped", 2, 2, 1, "trackball"},
                           {"pacman", 2, 2, 0, "joy4way"},
                           {"sf2", 2, 2, 6, "joy8way"},
                           {"tempest", 2, 2, 2, "dial"},
                       });
  // The input line's buttons count over its controls'; a bad one is the conversion error.
  ReadEmulatorXmlText(
      "<machine name=\"both\">\n<input players=\"1\" buttons=\"3\" coins=\"1\">\n"
      "<control type=\"joy\" buttons=\"5\" ways=\"8\"/>\n</input>\n</machine>\n"
      "<machine name=\"bad\">\n<input players=\"1\" buttons=\"x\" coins=\"1\">\n"
      "<control type=\"joy\" ways=\"8\"/>\n</input>\n</machine>\n",
      list);
  // Reading replaces what the list held, so index 0 is now the machine "both" and no longer 1942.
  // It resolves to 3 from the input line, not to 5 from the control.
  EXPECT_EQ(ResolveGameControls(list.inputs[0], true).buttons, 3);
  // Reading does not throw on the bad number; the error comes only when that machine is resolved,
  // so the others in the list stay usable.
  EXPECT_THROW(ResolveGameControls(list.inputs[1], true), ombrix::studio::ConversionError);
}

TEST(EmulatorXml, TheControlThatLightsDirectionsCounts) {
  // The real list's machines whose joystick follows a keypad, a mouse and a keyboard.
  EmulatorXmlList list;
  ASSERT_TRUE(ReadEmulatorXml(std::string(HARDWARE_TEST_DATA) + "/listxml_0251_joystick_second.xml", list));
  ExpectControls(list, {{"astrocde", 2, 2, 24, "joy8way"}, {"mindset", 2, 2, 84, "joy8way"}});
  // The first control of a kind that lights directions gives the type: an earlier lightgun or
  // keypad is passed over, but a paddle holds against a later joy. The ways value is built into
  // the name, so joy with 4 gives joy4way and doublejoy with vertical2 gives vdoublejoy2way. A
  // 16-way joy is passed over for the 2-way one.
  struct Case {
    const char* controls;
    const char* type;
  } cases[] = {
      {"<control type=\"lightgun\"/><control type=\"joy\" ways=\"4\"/>", "joy4way"},
      {"<control type=\"gambling\"/><control type=\"doublejoy\" ways=\"vertical2\"/>", "vdoublejoy2way"},
      {"<control type=\"mouse\"/><control type=\"paddle\"/><control type=\"joy\" ways=\"8\"/>", "paddle"},
      {"<control type=\"trackball\"/><control type=\"joy\" ways=\"8\"/>", "trackball"},
      {"<control type=\"pedal\"/><control type=\"wheel\"/>", "wheel"},
      {"<control type=\"keypad\"/><control type=\"stick\"/>", "stick"},
      {"<control type=\"joy\" ways=\"16\"/><control type=\"joy\" ways=\"2\"/>", "joy2way"},
      {"<control type=\"dial\"/><control type=\"lightgun\"/>", "dial"},  // none: the first
      {"<control type=\"only_buttons\" buttons=\"4\"/>", "only_buttons"},
  };
  for (const Case& c : cases) {
    std::string text = "<machine name=\"m\">\n<input players=\"1\" coins=\"1\">\n";
    // The reader works line by line, so each control is put on a line of its own. The text must be
    // made of pieces ending in "/>": without one, find returns npos, adding 2 wraps to 1, and the
    // rest would be cut into single characters.
    for (std::string_view rest = c.controls; !rest.empty();) {
      const size_t end = rest.find("/>") + 2;
      text += std::string(rest.substr(0, end)) + "\n";
      rest.remove_prefix(end);
    }
    ReadEmulatorXmlText(text + "</input>\n</machine>\n", list);
    EXPECT_EQ(ResolveGameControls(list.inputs.at(0), true).type, c.type) << c.controls;
  }
}

TEST(EmulatorXml, OlderFormAndTheAttributeRule) {
  EmulatorXmlList list;
  // Tags are matched in any case and names are stored in lower case, so GAME with PacMan gives
  // pacman. All the input attributes sit on one line, and control already carries the ways.
  ReadEmulatorXmlText(
      "<?xml version=\"1.0\"?>\r\n<mame build=\"0.106\">\r\n"
      "\t<GAME name=\"PacMan\" sourcefile=\"pacman.c\">\r\n"
      "\t\t<input players=\"2\" buttons=\"1\" coins=\"2\" control=\"joy4way\"/>\r\n"
      "\t</game>\r\n"
      "\t<game name=\"six\">\r\n"
      "\t\t<input players=\"6\" buttons=\"10\" coins=\"4\" control=\"joy8way\"/>\r\n"
      "\t</game>\r\n"
      "\t<game name=\"nocontrol\">\r\n"
      "\t\t<input players=\"3\" buttons=\"2\" coins=\"1\"/>\r\n"
      "\t</game>\r\n"
      "\t<game name=\"bad\">\r\n"
      "\t\t<input players=\"two\" buttons=\"1\" coins=\"1\" control=\"joy4way\"/>\r\n"
      "\t</game>\r\n",
      list);
  EXPECT_FALSE(list.hasControlLines);
  ASSERT_EQ(list.inputs.size(), 4u);
  // The fourth machine is left out because its players value, "two", makes ResolveGameControls
  // throw. The games vector still has all four names, which does not matter as the helper looks at
  // inputs alone.
  ExpectControls({list.games, {list.inputs.begin(), list.inputs.begin() + 3}, false},
                 {{"pacman", 2, 2, 1, "joy4way"},
                  {"six", 4, 6, 10, "joy8way"},
                  {"nocontrol", 1, 3, 2, "3"}});  // no control attribute: the first quoted value
  EXPECT_THROW(ResolveGameControls(list.inputs[3], false), ombrix::studio::ConversionError);

  struct Attr {
    const char* line;
    const char* name;
    const char* value;
  } attrs[] = {
      {"<input players=\"2\" coins=\"1\">", "coins", "1"},
      {"<input players=\"2\">", "coins", "2"},
      {"<input players=2>", "coins", ""},
      {"<input players=\"2>", "players", ""},
  };
  // An absent attribute falls back to the first quoted value on the line: coins in the second case
  // gives the 2 of players. A value without quotes or without its closing quote gives an empty
  // string.
  for (const Attr& a : attrs) EXPECT_EQ(XmlAttribute(a.line, a.name), a.value) << a.line;
}

TEST(EmulatorXml, LinesAcrossReadBlocksReadAsInMemory) {
  // Well past the reader's 1 MiB block, LF and CR LF ends, one line longer than a block.
  std::string text = "<mame>\n";
  // Names, players and buttons vary with i, so a line lost, split or doubled at a block edge shows
  // up: machine 3000 has 1 player and 3 buttons.
  for (int i = 0; i < 6000; ++i) {
    const std::string n = std::to_string(i);
    text += "\t<machine name=\"g" + n + "\">\r\n\t\t<rom name=\"" + std::string(150, 'r') + "\"/>\n" +
            "\t\t<input players=\"" + std::to_string(i % 4 + 1) + "\" coins=\"1\">\n" +
            "\t\t\t<control type=\"joy\" buttons=\"" + std::to_string(i % 9) + "\" ways=\"8\"/>\n" +
            "\t\t</input>\n\t</machine>\n";
    // 3 << 20 is 3,145,728 characters, three blocks' worth, so this line has to be carried over
    // several reads, and the machines after it must still be found.
    if (i == 3000) text += "\t<comment>" + std::string(3 << 20, 'c') + "</comment>\n";
  }
  ScratchFolder dir("xml_blocks");
  WriteBytes(dir / "list.xml", text);
  EmulatorXmlList fromFile, fromText;
  ASSERT_TRUE(ReadEmulatorXml(dir / "list.xml", fromFile));
  ReadEmulatorXmlText(text, fromText);
  ASSERT_EQ(fromFile.inputs.size(), 6000u);
  EXPECT_EQ(fromFile.games, fromText.games);
  for (size_t i = 0; i < 6000; ++i) {
    // Name and buttons are checked against the formula that made the text, so both readers failing
    // alike would still be noticed. ASSERT stops at the first mismatch instead of reporting
    // thousands.
    ASSERT_EQ(fromFile.inputs[i].game, "g" + std::to_string(i));
    ASSERT_EQ(fromFile.inputs[i].maxButtons, static_cast<int>(i % 9));
    ASSERT_EQ(fromFile.inputs[i].players, fromText.inputs[i].players);
  }
  EmulatorXmlList missing;
  EXPECT_FALSE(ReadEmulatorXml(dir / "none.xml", missing));
}

}  // namespace
