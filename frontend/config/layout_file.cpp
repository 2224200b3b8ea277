// Reading of layout files: the older flat syntax and the current per-object syntax.
#include "frontend/config/layout_file.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "common/layout_scramble.h"
#include "common/text_lines.h"
#include "common/win_text.h"
#include "frontend/config/config_text.h"
#include "frontend/config/trajectory_file.h"
#include "platform/fs/fs.h"
#include "platform/win/message_box.h"

namespace {

// Only the first two characters are tested, so a line with blanks before the slashes is read as a
// key and value. Both readers call this after unscrambling, and a comment line never advances
// their line counters.
bool IsComment(std::string_view line) {
  return line.size() >= 2 && line[0] == '/' && line[1] == '/';
}

// Splits at the first "="; a line without one is key and value both.
void SplitLine(std::string_view line, std::string_view& key, std::string_view& value) {
  // Only the first "=" separates, so a value may hold more of them: "a=b=c" gives key "a" and
  // value "b=c". Both results are views into the caller's line and hold only while that line stays
  // unchanged. Blanks around the "=" are kept.
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) {
    key = value = line;
  } else {
    key = line.substr(0, eq);
    value = line.substr(eq + 1);
  }
}

// The lines of the file, or false after the missing-file message box.
bool LoadLayoutLines(std::string_view path, std::vector<std::string>& lines) {
  // The file is opened only when the readability test passes; a failure of either step falls
  // through to the same message box. Callers run this before they touch the configuration, so a
  // false result leaves the record as it was.
  if (ombrix::fs::IsFileReadable(path) &&
      ombrix::ReadTextLines(ombrix::fs::ResolvePath(path), lines)) {
    return true;
  }
  ombrix::win::ShowMessageBox("Error", config_text::MessagePath(path) +
                                           " does not exist. \r\n Use OmbrixManager.exe.");
  return false;
}

// ---- Older syntax ----

enum class OldKind { Int, Text, ColorKey };

// One row of the older syntax: `kind` decides which member pointer is used, and the other one is
// null. Int and ColorKey rows need `intField`, Text rows need `textField`; a row whose kind and
// pointer disagree would go through a null member pointer.
struct OldKey {
  std::string_view key;
  OldKind kind;
  int32_t FrontEndConfigRecord::*intField;
  std::string FrontEndConfigRecord::*textField;
};

using R = FrontEndConfigRecord;
// Builds a row for a whole-number field, so that kind and pointer cannot disagree.
constexpr OldKey I(std::string_view key, int32_t R::*field) {
  return {key, OldKind::Int, field, nullptr};
}
// The same for a text field, with the integer pointer left null.
constexpr OldKey T(std::string_view key, std::string R::*field) {
  return {key, OldKind::Text, nullptr, field};
}

// Keys are compared exactly and must be upper case here, because ReadLayoutFile upper-cases the
// key of each line before the search. Most keys bear their field's name; RESOLUTIONX and
// RESOLUTIONY instead fill LayoutWidth and LayoutHeight, the fields that the current syntax sets
// too.
const OldKey kOldKeys[] = {
    I("SNAP_TOP", &R::SNAP_TOP), I("SNAP_LEFT", &R::SNAP_LEFT),
    I("SNAP_HEIGHT", &R::SNAP_HEIGHT), I("SNAP_WIDTH", &R::SNAP_WIDTH),
    I("SNAP_ALPHA", &R::SNAP_ALPHA),
    I("LIST_TOP", &R::LIST_TOP), I("LIST_LEFT", &R::LIST_LEFT),
    I("LIST_HEIGHT", &R::LIST_HEIGHT), I("LIST_WIDTH", &R::LIST_WIDTH),
    I("LIST_NBITEMS", &R::LIST_NBITEMS), I("LIST_ALPHA", &R::LIST_ALPHA),
    I("LIST_SELECTION_ALPHA", &R::LIST_SELECTION_ALPHA),
    I("INFO_TOP", &R::INFO_TOP), I("INFO_LEFT", &R::INFO_LEFT),
    I("INFO_WIDTH", &R::INFO_WIDTH), I("INFO_HEIGHT", &R::INFO_HEIGHT),
    I("INFO_FONT_SIZEX", &R::INFO_FONT_SIZEX), I("INFO_FONT_SIZEY", &R::INFO_FONT_SIZEY),
    T("INFO_FONTNAME", &R::INFO_FONTNAME), I("INFO_FONT_COLOR", &R::INFO_FONT_COLOR),
    T("LAYOUT_FOREGROUND", &R::LAYOUT_FOREGROUND), I("ORIENTATION", &R::ORIENTATION),
    I("LISTTXT_TOP", &R::LISTTXT_TOP), I("LISTTXT_LEFT", &R::LISTTXT_LEFT),
    I("LISTTXT_HEIGHT", &R::LISTTXT_HEIGHT), I("LISTTXT_WIDTH", &R::LISTTXT_WIDTH),
    I("LISTTXT_NBITEMS", &R::LISTTXT_NBITEMS), I("LISTTXT_ALPHA", &R::LISTTXT_ALPHA),
    I("LISTTXT_SELECTION_ALPHA", &R::LISTTXT_SELECTION_ALPHA),
    I("LISTTXT_FONT_SIZEX", &R::LISTTXT_FONT_SIZEX),
    I("LISTTXT_FONT_SIZEY", &R::LISTTXT_FONT_SIZEY),
    I("LISTTXT_ALIGNMENT", &R::LISTTXT_ALIGNMENT), T("LISTTXT_FONTNAME", &R::LISTTXT_FONTNAME),
    I("LISTTXT_FONT_COLOR", &R::LISTTXT_FONT_COLOR),
    {"TRANSPARENT_COLOR", OldKind::ColorKey, &R::TRANSPARENT_COLOR, nullptr},
    I("MARQUEE_TOP", &R::MARQUEE_TOP), I("MARQUEE_LEFT", &R::MARQUEE_LEFT),
    I("MARQUEE_HEIGHT", &R::MARQUEE_HEIGHT), I("MARQUEE_WIDTH", &R::MARQUEE_WIDTH),
    I("MARQUEE_ALPHA", &R::MARQUEE_ALPHA),
    I("CUSTOM1_TOP", &R::CUSTOM1_TOP), I("CUSTOM1_LEFT", &R::CUSTOM1_LEFT),
    I("CUSTOM1_HEIGHT", &R::CUSTOM1_HEIGHT), I("CUSTOM1_WIDTH", &R::CUSTOM1_WIDTH),
    I("CUSTOM1_ALPHA", &R::CUSTOM1_ALPHA),
    I("CUSTOM2_TOP", &R::CUSTOM2_TOP), I("CUSTOM2_LEFT", &R::CUSTOM2_LEFT),
    I("CUSTOM2_HEIGHT", &R::CUSTOM2_HEIGHT), I("CUSTOM2_WIDTH", &R::CUSTOM2_WIDTH),
    I("CUSTOM2_ALPHA", &R::CUSTOM2_ALPHA),
    I("CUSTOM3_TOP", &R::CUSTOM3_TOP), I("CUSTOM3_LEFT", &R::CUSTOM3_LEFT),
    I("CUSTOM3_HEIGHT", &R::CUSTOM3_HEIGHT), I("CUSTOM3_WIDTH", &R::CUSTOM3_WIDTH),
    I("CUSTOM3_ALPHA", &R::CUSTOM3_ALPHA),
    I("CUSTOM4_TOP", &R::CUSTOM4_TOP), I("CUSTOM4_LEFT", &R::CUSTOM4_LEFT),
    I("CUSTOM4_HEIGHT", &R::CUSTOM4_HEIGHT), I("CUSTOM4_WIDTH", &R::CUSTOM4_WIDTH),
    I("CUSTOM4_ALPHA", &R::CUSTOM4_ALPHA),
    I("CUSTOM0_TOP", &R::CUSTOM0_TOP), I("CUSTOM0_LEFT", &R::CUSTOM0_LEFT),
    I("CUSTOM0_HEIGHT", &R::CUSTOM0_HEIGHT), I("CUSTOM0_WIDTH", &R::CUSTOM0_WIDTH),
    I("CUSTOM0_ALPHA", &R::CUSTOM0_ALPHA),
    T("LISTTXT_VISIBLE", &R::LISTTXT_VISIBLE), T("INFO_VISIBLE", &R::INFO_VISIBLE),
    T("LIST_VISIBLE", &R::LIST_VISIBLE), T("SNAP_VISIBLE", &R::SNAP_VISIBLE),
    T("BACKGROUND_VISIBLE", &R::BACKGROUND_VISIBLE), T("MARQUEE_VISIBLE", &R::MARQUEE_VISIBLE),
    T("CUSTOM1_VISIBLE", &R::CUSTOM1_VISIBLE), T("CUSTOM2_VISIBLE", &R::CUSTOM2_VISIBLE),
    T("CUSTOM3_VISIBLE", &R::CUSTOM3_VISIBLE), T("CUSTOM4_VISIBLE", &R::CUSTOM4_VISIBLE),
    T("CUSTOM0_VISIBLE", &R::CUSTOM0_VISIBLE),
    I("LISTTXT_SCROLL", &R::LISTTXT_SCROLL), I("INFO_SCROLL", &R::INFO_SCROLL),
    I("LIST_SCROLL", &R::LIST_SCROLL), I("SNAP_SCROLL", &R::SNAP_SCROLL),
    I("BACKGROUND_SCROLL", &R::BACKGROUND_SCROLL), I("MARQUEE_SCROLL", &R::MARQUEE_SCROLL),
    I("CUSTOM1_SCROLL", &R::CUSTOM1_SCROLL), I("CUSTOM2_SCROLL", &R::CUSTOM2_SCROLL),
    I("CUSTOM3_SCROLL", &R::CUSTOM3_SCROLL), I("CUSTOM4_SCROLL", &R::CUSTOM4_SCROLL),
    I("CUSTOM0_SCROLL", &R::CUSTOM0_SCROLL),
    I("LISTTXT_SPEED", &R::LISTTXT_SPEED), I("INFO_SPEED", &R::INFO_SPEED),
    I("LIST_SPEED", &R::LIST_SPEED), I("SNAP_SPEED", &R::SNAP_SPEED),
    I("BACKGROUND_SPEED", &R::BACKGROUND_SPEED), I("MARQUEE_SPEED", &R::MARQUEE_SPEED),
    I("CUSTOM1_SPEED", &R::CUSTOM1_SPEED), I("CUSTOM2_SPEED", &R::CUSTOM2_SPEED),
    I("CUSTOM3_SPEED", &R::CUSTOM3_SPEED), I("CUSTOM4_SPEED", &R::CUSTOM4_SPEED),
    I("CUSTOM0_SPEED", &R::CUSTOM0_SPEED),
    I("LAYOUT_LAYER", &R::LAYOUT_LAYER), I("LISTTXT_LAYER", &R::LISTTXT_LAYER),
    I("INFO_LAYER", &R::INFO_LAYER), I("LIST_LAYER", &R::LIST_LAYER),
    I("SNAP_LAYER", &R::SNAP_LAYER), I("BACKGROUND_LAYER", &R::BACKGROUND_LAYER),
    I("MARQUEE_LAYER", &R::MARQUEE_LAYER), I("CUSTOM1_LAYER", &R::CUSTOM1_LAYER),
    I("CUSTOM2_LAYER", &R::CUSTOM2_LAYER), I("CUSTOM3_LAYER", &R::CUSTOM3_LAYER),
    I("CUSTOM4_LAYER", &R::CUSTOM4_LAYER), I("CUSTOM0_LAYER", &R::CUSTOM0_LAYER),
    T("BACKGROUND_MUSIC", &R::BACKGROUND_MUSIC),
    I("RESOLUTIONX", &R::LayoutWidth), I("RESOLUTIONY", &R::LayoutHeight),
};

// Scans the table from the top and stops at the first match; a key that is not in it changes
// nothing. When a file repeats a key, the later line overwrites the earlier one.
void ApplyOldKey(FrontEndConfigRecord& config, std::string_view key, std::string_view value) {
  for (const OldKey& entry : kOldKeys) {
    if (entry.key != key) continue;
    switch (entry.kind) {
      case OldKind::Int:
        config.*entry.intField = ombrix::WinAtoi(value);
        break;
      case OldKind::Text:
        config.*entry.textField = std::string(value);
        break;
      case OldKind::ColorKey:
        // The file gives a 0xBBGGRR number but the field holds the 16-bit key: a value of 255,
        // pure red, is stored as 31 << 11 = 63488.
        config.*entry.intField = ColorRefToColorKey(ombrix::WinAtoi(value));
        break;
    }
    return;
  }
}

// ---- Current syntax ----

enum class PropKind { Int, Text, None, StartIndex, TrajectoryFile };

// One property of the current syntax. Int and StartIndex use `intField`, Text and TrajectoryFile
// use `textField`, and None marks a name that is accepted but stores nothing. `trajectory` is read
// only for TrajectoryFile; the other rows carry Main as a filler.
struct Property {
  PropKind kind;
  int32_t LayoutItem::*intField;
  std::string LayoutItem::*textField;
  TrajectoryKind trajectory;
};

// Maps a lower-case property name to the field it sets and the way it is set.
const std::unordered_map<std::string_view, Property>& PropertyTable() {
  using L = LayoutItem;
  // Built once, on the first call, and shared by every later lookup. The string_view keys point at
  // string literals, which live as long as the program, so they cannot dangle.
  static const std::unordered_map<std::string_view, Property> table = [] {
    std::unordered_map<std::string_view, Property> map;
    // The helpers below capture this pointer by value; they are used only while `map` is being
    // filled, before it is returned.
    auto* t = &map;
    auto i = [t](std::string_view name, int32_t L::*field) {
      (*t)[name] = {PropKind::Int, field, nullptr, TrajectoryKind::Main};
    };
    auto s = [t](std::string_view name, std::string L::*field) {
      (*t)[name] = {PropKind::Text, nullptr, field, TrajectoryKind::Main};
    };
    // Trajectory files need their own kind because setting one may also load the file; `kind`
    // tells which of the item's five trajectories receives it.
    auto traj = [t](std::string_view name, std::string L::*field, TrajectoryKind kind) {
      (*t)[name] = {PropKind::TrajectoryFile, nullptr, field, kind};
    };
    s("imagefilename", &L::imagefilename);
    s("selectionfilename", &L::selectionfilename);
    i("top", &L::top);
    i("left", &L::left);
    i("width", &L::width);
    i("height", &L::height);
    i("srctop", &L::srctop);
    i("srcleft", &L::srcleft);
    i("srcwidth", &L::srcwidth);
    i("srcheight", &L::srcheight);
    s("text", &L::text);
    i("nbitems", &L::nbitems);
    i("font_sizex", &L::font_sizex);
    i("font_sizey", &L::font_sizey);
    i("alpha", &L::alpha);
    i("alphaselection", &L::alphaselection);
    i("font_color", &L::font_color);
    i("visible", &L::visible);
    i("speed", &L::speed);
    i("scroll", &L::scroll);
    i("layer", &L::layer);
    i("dynamik", &L::dynamik);
    (*t)["hasselection"] = {PropKind::None, nullptr, nullptr, TrajectoryKind::Main};
    i("selectionpos", &L::selectionpos);
    i("fixselection", &L::fixselection);
    i("selectionforeground", &L::selectionforeground);
    i("offset", &L::offset);
    i("includeoffset", &L::includeoffset);
    i("includehorizontaloffset", &L::includehorizontaloffset);
    s("dynamicoffset", &L::dynamicoffset);
    s("imagemaskfilename", &L::imagemaskfilename);
    s("selectionmaskfilename", &L::selectionmaskfilename);
    i("useselectionmask", &L::useselectionmask);
    i("useimagemask", &L::useimagemask);
    s("fontname", &L::fontname);
    i("listfreemode", &L::listfreemode);
    s("listitemspositions", &L::listitemspositions);
    s("textalign", &L::textalign);
    i("listfontdef", &L::listfontdef);
    s("listfontdefinitions", &L::listfontdefinitions);
    s("action", &L::action);
    i("listalphadef", &L::listalphadef);
    s("listalphadefinitions", &L::listalphadefinitions);
    i("displayevent", &L::displayevent);
    i("nbcharbyrow", &L::nbcharbyrow);
    // The key is matched letter for letter, in this spelling; altering the string would make
    // layout lines that use it fall through as unknown properties.
    i("bitmapfontwitdth", &L::bitmapfontwitdth);
    i("bitmapfontheight", &L::bitmapfontheight);
    s("defaultext", &L::defaultext);
    s("datfile", &L::datfile);
    i("txtscrollspeed", &L::txtscrollspeed);
    i("blink", &L::blink);
    i("visibleblink", &L::visibleblink);
    i("hiddenblink", &L::hiddenblink);
    i("usetrajectory", &L::usetrajectory);
    i("trajectoryonepass", &L::trajectoryonepass);
    i("trajectoryignoreresize", &L::trajectoryignoreresize);
    (*t)["trajectorystartindex"] = {PropKind::StartIndex, &L::trajectorystartindex, nullptr,
                                    TrajectoryKind::Main};
    i("trajectoryreplication", &L::trajectoryreplication);
    i("trajectoryreplicationindex", &L::trajectoryreplicationindex);
    // The name is always stored, but the file is read only if "usetrajectory" was set by an
    // earlier line, so the order of lines in a layout matters. The four enter and exit
    // trajectories below depend on their own use flags in the same way.
    traj("trajectoryfile", &L::trajectoryfile, TrajectoryKind::Main);
    i("trajectorydelay", &L::trajectorydelay);
    i("trajectoryxtoadd", &L::trajectoryxtoadd);
    i("trajectoryytoadd", &L::trajectoryytoadd);
    i("usetrajectoryenteritem", &L::usetrajectoryenteritem);
    i("trajectoryignoreresizeenteritem", &L::trajectoryignoreresizeenteritem);
    traj("trajectoryfileenteritem", &L::trajectoryfileenteritem, TrajectoryKind::EnterItem);
    i("trajectorydelayenteritem", &L::trajectorydelayenteritem);
    i("usetrajectoryexititem", &L::usetrajectoryexititem);
    i("trajectoryignoreresizeexititem", &L::trajectoryignoreresizeexititem);
    traj("trajectoryfileexititem", &L::trajectoryfileexititem, TrajectoryKind::ExitItem);
    i("trajectorydelayexititem", &L::trajectorydelayexititem);
    i("usetrajectoryenteritem2", &L::usetrajectoryenteritem2);
    i("trajectoryignoreresizeenteritem2", &L::trajectoryignoreresizeenteritem2);
    traj("trajectoryfileenteritem2", &L::trajectoryfileenteritem2, TrajectoryKind::EnterItem2);
    i("trajectorydelayenteritem2", &L::trajectorydelayenteritem2);
    i("usetrajectoryexititem2", &L::usetrajectoryexititem2);
    i("trajectoryignoreresizeexititem2", &L::trajectoryignoreresizeexititem2);
    traj("trajectoryfileexititem2", &L::trajectoryfileexititem2, TrajectoryKind::ExitItem2);
    i("trajectorydelayexititem2", &L::trajectorydelayexititem2);
    i("txtscrolldelay", &L::txtscrolldelay);
    i("scrolldelay", &L::scrolldelay);
    (*t)["videosound"] = {PropKind::None, nullptr, nullptr, TrajectoryKind::Main};
    i("usetransparentcolor", &L::usetransparentcolor);
    i("listhseloffset", &L::listhseloffset);
    i("listvseloffset", &L::listvseloffset);
    i("listrseloffset", &L::listrseloffset);
    i("listbseloffset", &L::listbseloffset);
    i("mirrored", &L::mirrored);
    i("flipped", &L::flipped);
    i("gradualmask", &L::gradualmask);
    i("angle", &L::angle);
    i("videorunonce", &L::videorunonce);
    i("frame_around", &L::frame_around);
    i("frame_width", &L::frame_width);
    i("frame_color", &L::frame_color);
    i("usedifffontsizeforsel", &L::usedifffontsizeforsel);
    i("sel_font_color", &L::sel_font_color);
    i("sel_font_size_diff", &L::sel_font_size_diff);
    i("noscroll", &L::noscroll);
    return map;
  }();
  return table;
}

// The object part of a current-syntax key: a kind 0..38, or one of the header words.
enum HeaderWord : int {
  kNoObject = -1,
  // The header words start at 100, well above the last item kind, 38, so one int can carry either
  // without a clash. More layout items could be added up to kind 99 before the ranges met.
  kResolutionX = 100,
  kResolutionY,
  kLoopMp3,
  kTransparent,
  kControl,
};

// Returns an item kind, a header word or kNoObject. The search is exact, so the caller must pass
// the name in lower case, as ReadZoneLines does.
int FindObject(std::string_view name) {
  static const std::unordered_map<std::string_view, int> table = [] {
    std::unordered_map<std::string_view, int> map;
    // The item names come from the shared name list, with each name's position as its kind, so the
    // result can index LayoutItems directly.
    for (int kind = 0; kind < kLayoutItemCount; ++kind) map[LayoutObjectNames[kind]] = kind;
    map["resolutionx"] = kResolutionX;
    map["resolutiony"] = kResolutionY;
    map["loopmp3"] = kLoopMp3;
    map["transparent"] = kTransparent;
    map["control"] = kControl;
    return map;
  }();
  const auto it = table.find(name);
  return it == table.end() ? kNoObject : it->second;
}

// Applies one line whose key is already in lower case. The first part of the key picks an item or
// a header word; the rest names the property.
void ApplyZoneLine(FrontEndConfigRecord& config, std::string_view key, std::string_view value) {
  // The split is at the first underscore because property names may contain more:
  // "snap_font_sizex" gives object "snap" and property "font_sizex". A key without one, such as
  // "resolutionx", serves as both parts.
  const std::size_t underscore = key.find('_');
  std::string_view object = key;
  std::string_view property = key;
  if (underscore != std::string_view::npos) {
    object = key.substr(0, underscore);
    property = key.substr(underscore + 1);
  }
  // For a header word the property part is not looked at, so "resolutionx_any" sets the width just
  // as "resolutionx" does.
  const int found = FindObject(object);
  switch (found) {
    case kNoObject:
      return;
    case kResolutionX:
      config.LayoutWidth = ombrix::WinAtoi(value);
      return;
    case kResolutionY:
      config.LayoutHeight = ombrix::WinAtoi(value);
      return;
    case kLoopMp3:
      config.LOOPMP3 = std::string(value);
      return;
    case kTransparent:
      config.TRANSPARENT_COLOR = ColorRefToColorKey(ombrix::WinAtoi(value));
      return;
    case kControl:
      config.LayoutControlType = ombrix::WinAtoi(value);
      return;
    default:
      // Every other result was handled above, so `found` is an item kind from 0 to 38 here.
      SetLayoutItemProperty(config, found, property, value);
  }
}

// Refills the draw list from the items. The list holds copies, so a later change to an item in
// LayoutItems does not show in it until this runs again.
void RebuildDrawList(FrontEndConfigRecord& config) {
  config.LayoutDrawList.clear();
  for (LayoutItem& item : config.LayoutItems) {
    // Visible items with a gradual mask get alpha 254 whatever the file said. This must come
    // before the loop below, which copies the items into the list.
    if (item.visible < 0 && item.gradualmask < 0) item.alpha = 254;
  }
  // One pass over the items for each layer gives layer order, with kind order inside a layer. With
  // items 3 and 7 on layer 0 and item 1 on layer 2, the list is 3, 7, 1. A visible item whose
  // layer is outside 0 to 38, such as -1 or 39, is matched by no pass and is left out.
  for (int layer = 0; layer < kLayoutItemCount; ++layer) {
    for (const LayoutItem& item : config.LayoutItems) {
      if (item.visible < 0 && item.layer == layer) config.LayoutDrawList.push_back(item);
    }
  }
}

// ReadLayoutZones on lines already read from the file.
void ReadZoneLines(FrontEndConfigRecord& config, std::vector<std::string>& lines) {
  // Without this, properties that the new file does not mention would carry over from the previous
  // layout. The defaults are visible and layer 0, so an item that the file never names still
  // enters the draw list. Header values such as LayoutWidth are not reset and stay unless a line
  // sets them.
  for (LayoutItem& item : config.LayoutItems) item.ResetDefaults();
  config.LayoutLoaded = 1;
  uint32_t n = 0;
  bool scrambled = false;
  std::string key;
  for (std::string& line : lines) {
    // Lines up to and including the marker are plain. The counter is 1 after the marker, so the
    // next line is undone with LayoutShiftB(1); if that is an ordinary line, the one after it uses
    // LayoutShiftB(2). The line is changed in place, so the same lines must not be passed through
    // here twice.
    if (scrambled && n > 0) ombrix::UnscrambleLine(line, ombrix::LayoutShiftB(n));
    // This has to follow the unscrambling, since the slashes cannot be relied on in a scrambled
    // line. Skipping before the counter moves means that a comment and the line after it share the
    // same shift.
    if (IsComment(line)) continue;
    // The first non-comment line is taken as the marker without looking at its content, and is
    // never applied as a property.
    if (n == 0) {  // the marker line
      scrambled = true;
      n = 1;
      continue;
    }
    ++n;
    std::string_view rawKey, value;
    SplitLine(line, rawKey, value);
    // Only the key is lower-cased; `value` still views the line itself, so file names and texts
    // keep their case.
    key.assign(rawKey);  // lower-cased in a buffer kept across lines
    for (char& c : key) c = ombrix::LowerChar1252(c);
    ApplyZoneLine(config, key, value);
  }
  // Done once after the last line, because `visible`, `layer` and `gradualmask` may come in any
  // order in the file.
  RebuildDrawList(config);
}

}  // namespace

// Keeps the top 5, 6 and 5 bits of red, green and blue. For 0x3366CC, red is 204, green 102 and
// blue 51; shifted down they are 25, 25 and 6, and the key is 25 * 2048 + 25 * 32 + 6 = 52006.
uint16_t ColorRefToColorKey(int32_t colorRef) {
  // Unsigned, so a negative input shifts in a defined way. The top byte is ignored: -1 gives the
  // same key as 0xFFFFFF, 65535.
  const uint32_t v = static_cast<uint32_t>(colorRef);
  const uint32_t r = v & 0xFF, g = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF;
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

void SetLayoutItemProperty(FrontEndConfigRecord& config, int kind, std::string_view property,
                           std::string_view value) {
  // Guards the array access below, since this function can also be called from outside the file
  // with any number.
  if (kind < 0 || kind >= kLayoutItemCount) return;
  LayoutItem& item = config.LayoutItems[kind];
  // Set before the property is looked up, so even a line with an unknown property marks the item
  // with its kind.
  item.index = kind;
  const auto& table = PropertyTable();
  const auto it = table.find(property);
  if (it == table.end()) return;
  const Property& p = it->second;
  switch (p.kind) {
    case PropKind::Int:
      // Any number is stored as parsed, with no range check here; a layer out of range, for
      // instance, only shows its effect in RebuildDrawList.
      item.*p.intField = ombrix::WinAtoi(value);
      break;
    case PropKind::Text:
      item.*p.textField = std::string(value);
      break;
    case PropKind::None:
      break;
    case PropKind::StartIndex:
      item.trajectorystartindex = ombrix::WinAtoi(value);
      // The cursor moves with the start index, so the main trajectory begins at the configured
      // point and not at the 0 left by ResetDefaults.
      item.trajectoryCursor = item.trajectorystartindex;
      break;
    case PropKind::TrajectoryFile:
      item.*p.textField = std::string(value);
      // Any non-zero flag counts as yes. When the flag is still 0 the name is kept but nothing is
      // read, and setting the flag later does not load the file by itself.
      if (TrajectoryUseFlag(item, p.trajectory) != 0) {
        // The directory and the name are joined as they are, with no separator put between them.
        ReadItemTrajectory(item, p.trajectory, config.TEMPLATEDIR + std::string(value));
      }
      break;
  }
}

// Decides the syntax from the first non-comment line, then either hands all lines to ReadZoneLines
// or applies them here one by one as older-syntax keys.
bool ReadLayoutFile(FrontEndConfigRecord& config, std::string_view path) {
  std::vector<std::string> lines;
  if (!LoadLayoutLines(path, lines)) return false;
  uint8_t n = 0;
  bool scrambled = false;
  bool markerTested = false;
  for (std::string& line : lines) {
    // Rule A counts lines in one byte; line 256 shifts as line 0 would.
    if (scrambled) ombrix::UnscrambleLine(line, ombrix::LayoutShiftA(n));
    // Skipped before both the marker test and the counter, so comments may stand ahead of the
    // marker and do not shift the numbering of scrambled lines.
    if (IsComment(line)) continue;
    std::string_view key, value;
    SplitLine(line, key, value);
    // Lets a file write its keys in any case: "snap_top=10" finds SNAP_TOP. The value is left as
    // written.
    const std::string upperKey = ombrix::ToUpper1252(key);
    // The test is made once, on the first non-comment line. A marker key further down is treated
    // as an ordinary key, and a file without a marker is read as plain text.
    if (!markerTested) {
      markerTested = true;
      if (upperKey == ombrix::kLayoutMarkerKey) {
        // The lines up to here are still as read: hand them on instead of reading again.
        if (ombrix::IsCurrentSyntaxMarker(value)) {
          // ReadZoneLines starts over from the first line, skips the same comments and meets the
          // marker again, which it needs to start its own counting.
          ReadZoneLines(config, lines);
          return true;
        }
        scrambled = true;
        n = 1;
        continue;
      }
    }
    // Advanced after the line was unscrambled, ready for the next one. Unknown keys count too,
    // since the shift follows the line's place and not its meaning.
    ++n;
    ApplyOldKey(config, upperKey, value);
  }
  return true;
}

// Goes straight to the current syntax without checking the marker, so the first non-comment line
// is dropped whatever it holds.
bool ReadLayoutZones(FrontEndConfigRecord& config, std::string_view path) {
  std::vector<std::string> lines;
  if (!LoadLayoutLines(path, lines)) return false;
  ReadZoneLines(config, lines);
  return true;
}
