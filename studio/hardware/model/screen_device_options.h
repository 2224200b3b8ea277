// A screen's LED-Wiz and GP-Wiz49 keys, read and written one key at a time through the
// studio's key functions (a missing key reads as empty; each write sets or appends the key,
// an empty value removing an existing one, and saves the file at once).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::hardware {

// What the LED-Wiz options dialog shows. Mode texts are "1".."7" ("1".."9" for the screen
// saver), empty when no button is ticked.
struct LedWizScreenOptions {
  std::string folder;         // LEDWIZDIR
  bool enabled = false;       // LEDWIZENABLED
  std::string selectMode;     // LEDWIZMODESELECT
  std::string saverMode;      // LEDWIZMODESCREENSAVER
  std::string saverScript;    // LEDWIZMODESCREENSAVERSCRIPT
  std::string gameMode;       // LEDWIZMODEJEU
  std::array<bool, 5> events{};               // LEDWIZEVENT1..5
  std::array<std::string, 5> eventScripts{};  // LEDWIZEVENT1SCRIPT..5
  int delayLow = 100;                         // LEDWIZSCREENSAVERDELAYLOW, ms
  int delayHigh = 1000;                       // LEDWIZSCREENSAVERDELAYHIGH, ms
};

// The mode texts a mode key may select: "1".."7" for the game-list and game modes, "1".."9"
// for the screen saver; another text selects no button.
std::string ModeButtonValue(std::string_view keyText, int buttons);

// Loads the keys into `options`, in the dialog's order: every field but the two delays is
// replaced (ticks from "YES" exactly, modes by ModeButtonValue); a delay is replaced only
// when its key is not empty. Raises ConversionError for a delay that is not a decimal
// number, after the keys before it were loaded.
void ReadLedWizScreenOptions(std::string_view screenFile, LedWizScreenOptions& options);

// "Ok": LEDWIZDIR; the three mode keys when a button is ticked (the screen-saver script only
// with mode "9"); LEDWIZEVENT1..5 "YES"/"NO" with each ticked event's script; LEDWIZENABLED;
// the two delays. Keys not written keep their values. Raises FileError when the file
// cannot be written (keys written before stay written).
void WriteLedWizScreenOptions(std::string_view screenFile, const LedWizScreenOptions& options);

// The GP-Wiz49 dialog's mode list: "0".."8", "10".."18".
const std::vector<std::string>& GpWizFrontEndModes();

struct GpWizScreenOptions {
  bool enabled = false;  // GPWIZENABLED
  int modeIndex = 1;     // index in GpWizFrontEndModes (item "1" until a file sets it)
};
// GPWIZENABLED "YES" ticks the box; GPWIZFRONTENDMODE selects the item of that text (when
// there is one); a non-empty GPWIZFRONTENDMODEIDX then selects the item at that index (when
// in range). Raises ConversionError for an index that is not decimal.
void ReadGpWizScreenOptions(std::string_view screenFile, GpWizScreenOptions& options);
// GPWIZENABLED, GPWIZFRONTENDMODE (the item's text), GPWIZFRONTENDMODEIDX (its index).
void WriteGpWizScreenOptions(std::string_view screenFile, const GpWizScreenOptions& options);

}  // namespace ombrix::hardware
