// Layout files of both syntaxes: the older flat block and the 39 layout items.
#pragma once

#include <cstdint>
#include <string_view>

#include "frontend/config/front_end_config.h"

// Reads the layout file at `path` (Windows-style). A file whose first non-comment line is
// the marker line with the syntax tag goes to ReadLayoutZones; any other file is the older
// syntax: its known upper-case keys fill the flat layout block of `config` (plain, or
// unscrambled by rule A after a marker line without the tag) and leave the items, the draw
// list and LayoutLoaded as they are. False, after a message box, when the file cannot be
// opened; nothing is changed then.
bool ReadLayoutFile(FrontEndConfigRecord& config, std::string_view path);

// Reads a current-syntax file: resets the 39 items, sets LayoutLoaded, applies every line
// (unscrambled by rule B) in file order and rebuilds LayoutDrawList: the items whose
// `visible` is negative, by layer 0 to 38, then by kind. False, after a message box, when
// the file cannot be opened.
bool ReadLayoutZones(FrontEndConfigRecord& config, std::string_view path);

// Sets one property (already lower case) of the item of `kind` (0 to 38; others are
// ignored) from its text value, and sets the item's `index` to `kind`. A trajectory-file
// property reads that trajectory (TEMPLATEDIR joined with the value) when its use flag is
// already set. Unknown properties are ignored.
void SetLayoutItemProperty(FrontEndConfigRecord& config, int kind, std::string_view property,
                           std::string_view value);

// The 16-bit RGB565 colour key of a 0xBBGGRR colour.
uint16_t ColorRefToColorKey(int32_t colorRef);

// The same operations on the global record.
inline bool ReadLayoutFile(std::string_view path) { return ReadLayoutFile(FrontEndConfig, path); }
inline bool ReadLayoutZones(std::string_view path) {
  return ReadLayoutZones(FrontEndConfig, path);
}
inline void SetLayoutItemProperty(int kind, std::string_view property, std::string_view value) {
  SetLayoutItemProperty(FrontEndConfig, kind, property, value);
}
