// The front end's values for missing screen keys, as its configuration record's defaults.
#include "studio/model/options_front_end_defaults.h"

#include <algorithm>

#include "common/win_text.h"

namespace ombrix::studio {
namespace {

// Answers what the front end uses for a screen key that the file has no line for. A fixed table
// holds two kinds of entry: keys with a default text, and keys that keep the value of the last
// screen and so have no text to offer. The lookups go through Find, and ValueOrFrontEndDefault
// puts the table behind the file's own lines.
constexpr FrontEndMissingKey Default(std::string_view key, std::string_view text) { return {key, false, text}; }
// The text stays empty and must not be read as a default; FrontEndDefaultText checks the flag
// before it returns any text.
constexpr FrontEndMissingKey KeepsLast(std::string_view key) { return {key, true, {}}; }

// An empty text given through Default is still a real default, as for PRERUNCOMMAND, and differs
// from having none. Find takes the first match, so a second entry for the same key would have no
// effect. The keys and texts are string literals, so views of them stay valid for the whole run.
constexpr FrontEndMissingKey kKeys[] = {
    // Miscellaneous
    Default("KEEPRATIO", "NO"), Default("USEUSERLIST", "NO"), Default("USERLIST", "FAVORITES"),
    Default("STARTONFAVORITE", "NO"), Default("PAGEJUMPLETTER", "NO"), Default("TURBOBROWSE", "NO"),
    Default("MUSICENABLED", "YES"), Default("COCKTAIL", "NO"), Default("MIRRORSCREEN", "NO"),
    Default("SORTED2", "NO"), Default("SORTED", "YES"),
    // Display options
    Default("HIDEEMULATORRUN", "YES"), Default("LOADINGSCREEN", "NONE"),
    Default("LOADINGSCREENMAXDELAY", "40000"), Default("LOADINGSCREENDELAY", "0"),
    Default("ENABLEMISSINGMARQUEETEXT", "YES"), Default("MISSINGMARQUEEFONT", "Arial"),
    Default("MISSINGMARQUEETEXTCOLOR", "16777215"), Default("AUTOROTATE", "NO"),
    Default("AUTOROTATEORIENTATION", "2"),
    // Smart text
    Default("USESMARTTEXT", "YES"), Default("SMARTTEXTFONTOFFSET", "0"), Default("SMARTTEXTFONTOFFSETX", "0"),
    Default("USESMARTTEXTFONTNAME", "NO"), Default("SMARTTEXTFONTNAME", "Arial"),
    Default("SMARTTEXTFONTSIZE", "0"), Default("SMARTTEXTFONTCOLOR", "16777215"),
    // Automatic commands
    Default("USEPRERUNCOMMAND", "NO"), Default("PRERUNCOMMAND", ""), Default("HIDEPRERUNCOMMAND", "YES"),
    Default("WAITFORENDPRECOMMAND", "NO"), Default("KILLPRERUNCOMMAND", "NO"), Default("USEPOSTRUNCOMMAND", "NO"),
    Default("POSTRUNCOMMAND", ""), Default("HIDEPOSTRUNCOMMAND", "YES"), Default("WAITFORENDPOSTCOMMAND", "NO"),
    Default("USELOADCONFIGCOMMAND", "NO"), Default("LOADCONFIGCOMMAND", ""), Default("HIDELOADCONFIGCOMMAND", "YES"),
    Default("WAITFORENDLOADCONFIGCOMMAND", "NO"),
    // User commands: no reset gives them a value.
    KeepsLast("USECUSTOM1COMMAND"), KeepsLast("CUSTOM1COMMAND"), KeepsLast("HIDECUSTOM1COMMAND"),
    KeepsLast("WAITFORENDCUSTOM1COMMAND"), KeepsLast("USECUSTOM2COMMAND"), KeepsLast("CUSTOM2COMMAND"),
    KeepsLast("HIDECUSTOM2COMMAND"), KeepsLast("WAITFORENDCUSTOM2COMMAND"), KeepsLast("USECUSTOM3COMMAND"),
    KeepsLast("CUSTOM3COMMAND"), KeepsLast("HIDECUSTOM3COMMAND"), KeepsLast("WAITFORENDCUSTOM3COMMAND"),
    // HQ videos
    Default("USEHQVIDEO", "NO"), Default("HQVIDEOSPEED", "50"), Default("USEHQVIDEO1", "NO"),
    Default("HQVIDEOSPEED1", "50"), Default("USEHQVIDEO2", "NO"), Default("HQVIDEOSPEED2", "50"),
    // Emulator options
    Default("QUOTEPARAMS", "YES"), Default("USEROMEXTENSION", "NO"), Default("PASSONLYROMNAME", "NO"),
    Default("ESCAPEKILLPROCESS", "NO"), Default("USETRANSFILE", "NO"), Default("TRANSFILE", "ZINC.EMU"),
    Default("ROMEXTENSION", "ZIP"), Default("MULTIEXTENSION", "NO"), Default("USEENHANCELIST", "NO"),
    // Screen properties
    KeepsLast("TEMPLATEDIR"), Default("ROMDIR", "C:\\Mame\\ROMS"), Default("SNAPDIR", "C:\\Mame\\snap"),
    Default("SNAPEXTENSION", "PNG"), Default("MAMEEXE", "C:\\MAME\\MAME.exe"), Default("COMMANDLINE", ""),
    Default("LAYOUTORIENTATION", "1"),
};

// Compares without regard to case, so "RomDir" finds ROMDIR. The pointer leads into the static
// table and is null for a key not listed.
const FrontEndMissingKey* Find(std::string_view key) {
  const auto it = std::find_if(std::begin(kKeys), std::end(kKeys),
                               [key](const FrontEndMissingKey& k) { return EqualsNoCase(k.key, key); });
  return it == std::end(kKeys) ? nullptr : &*it;
}

}  // namespace

std::span<const FrontEndMissingKey> FrontEndMissingKeys() { return kKeys; }

std::optional<std::string_view> FrontEndDefaultText(std::string_view key) {
  const FrontEndMissingKey* found = Find(key);
  // Two cases end in nullopt: a key that is not in the table and one that keeps its last value. A
  // caller that must tell them apart asks KeepsLastScreensValue.
  if (!found || found->keepsLastValue) return std::nullopt;
  return found->text;
}

std::string ValueOrFrontEndDefault(const KeyLines& keys, std::string_view key) {
  // The test is for the line, not for its value, so a key that is present but empty is not
  // replaced by the default. With no KEEPRATIO line the result is "NO"; with no TEMPLATEDIR line
  // there is no default text, and GetKeyValue decides.
  if (!FindKeyLine(keys, key))
    if (const auto text = FrontEndDefaultText(key)) return std::string(*text);
  return GetKeyValue(keys, key);
}

// False also for a key the table does not list, so false does not mean that a default exists.
bool KeepsLastScreensValue(std::string_view key) {
  const FrontEndMissingKey* found = Find(key);
  return found && found->keepsLastValue;
}

}  // namespace ombrix::studio
