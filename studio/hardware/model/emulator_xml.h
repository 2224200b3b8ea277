// The emulator's XML game list ("OmbrixMame.Xml", its "-listxml" output), read line by line
// as text: no XML parser, only the lines that name a game, its inputs and their controls.
//
// A line is taken lower-cased. A line holding "<game" or "<machine" names a game (the text
// after the first "name=" and its quote, up to the next quote); otherwise one holding
// "<input" is an input of the current game; otherwise one holding "<control" is a control
// of that input. Every other line is skipped.
//
// Two forms exist. The older one carries everything on the input line:
//   <game name="pacman"> ... <input players="2" buttons="1" coins="2" control="joy4way"/>
// where an attribute's value is the text between the two quotes after NAME="; an attribute
// that the line lacks takes the line's first quoted value. The newer one (<machine>) has
// players and coins on the input line and one <control type="joy" ways="8" buttons="2"/>
// line per control; a file with control lines is read as the newer form: a game's buttons
// are the input line's own "buttons" when it has one (the form between the two), else the
// largest "buttons" of its controls; its control type is the type with its ways ("joy"
// with ways 2, 4 or 8 gives "joy2way", "joy4way", "joy8way", ways "vertical2" gives
// "vjoy2way"; "doublejoy" likewise; other types as they are) of the first control that
// lights directions (ControlTypeHasDirections), else of the first control.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::hardware {

// One input line of the list and the control lines that follow it.
struct XmlGameInput {
  std::string game;  // the current game's name
  // The input line's attributes (older form; the attribute rule above).
  std::string players, coins, buttons, control;
  bool lineHasButtons = false;  // "buttons=" is on the input line itself
  // Newer form: the control lines of this input.
  int controlLines = 0;
  std::string controlType;  // type with its ways of the control that counts
  int maxButtons = 0;
  std::string badButtons;  // a "buttons" text that is not a decimal number, if any
};

struct EmulatorXmlList {
  std::vector<std::string> games;    // every game's name, in file order
  std::vector<XmlGameInput> inputs;  // every input line, in file order
  bool hasControlLines = false;      // the newer form
};

// Reads the list at `path` (a native or Windows-style path). Memory does not grow with the
// file beyond its longest line and what is kept. False when the file cannot be opened.
bool ReadEmulatorXml(std::string_view path, EmulatorXmlList& list);
// The same on a text in memory.
void ReadEmulatorXmlText(std::string_view text, EmulatorXmlList& list);
// The same from a source of bytes, read in blocks of `blockSize` (grown for a longer line):
// `read(buffer, size)` gives at most `size` bytes, 0 at the end.
void ReadEmulatorXmlFrom(const std::function<size_t(char*, size_t)>& read, EmulatorXmlList& list,
                         size_t blockSize = size_t{1} << 20);

// An attribute of a lower-cased line by the attribute rule (the text between the quotes
// after `name` "=\"", else between the line's first two quotes; empty without them).
std::string XmlAttribute(std::string_view line, std::string_view name);

// True for the control types that light a player's directions: the joysticks (also the
// double and vertical ones), "stick", "trackball", "paddle" and "wheel".
bool ControlTypeHasDirections(std::string_view type);

// What a game's input stands for.
struct GameControls {
  int coins = 0;
  int players = 0;
  int buttons = 0;
  std::string type;  // control type, "joy8way" and the like
};
// The coins, players and buttons as decimal integers (ConversionError for a text that is
// not one, in that order) and the control type: the newer form's values when the list has
// control lines (no control: an empty type), otherwise the input line's own.
GameControls ResolveGameControls(const XmlGameInput& input, bool listHasControlLines);

}  // namespace ombrix::hardware
