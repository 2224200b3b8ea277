// TLayoutObject: the editor's model of one of the 39 layout objects, its 98 keys and the
// four list texts with their per-row tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/layout_writer.h"

namespace ombrix::editor {

inline constexpr int kObjectCount = ombrix::kLayoutObjectCount;  // 39
inline constexpr int kRowCount = 255;                            // rows of the per-row tables

// Kinds (indices into the editor's 39 objects). Ranges of seven start at the kind named.
enum ObjectKind : int {
  kSnap = 0,
  kListTxt = 1,
  kList = 2,
  kMarquee = 3,
  kInfo = 4,
  kCustom0 = 5,
  kCustom1 = 6,
  kCustom2 = 7,
  kCustom3 = 8,
  kCustom4 = 9,
  kLayout = 10,
  kClickZone1 = 11,  // to 17
  kImage1 = 18,      // to 24
  kScrollText1 = 25, // to 31
  kReflection1 = 32, // to 38
};

constexpr bool IsClickZone(int kind) { return kind >= kClickZone1 && kind < kImage1; }
constexpr bool IsImage(int kind) { return kind >= kImage1 && kind < kScrollText1; }
constexpr bool IsReflection(int kind) { return kind >= kReflection1 && kind < kObjectCount; }

// A rectangle of layout pixels: left and top inside, right and bottom outside.
struct ItemRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const ItemRect&) const = default;
};

// Font style bits chosen in the font dialog (editor only, never saved).
enum FontStyleBit : uint8_t { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };

// One layout object. Field names are the layout keys they carry (case included); colours
// are COLORREF values 0x00BBGGRR. A freshly constructed object holds the defaults every
// object has before the editor applies its per-kind values and a file's lines.
class TLayoutObject {
 public:
  TLayoutObject();

  // Editor only, never saved.
  int32_t layoutTransparentColor = 0xFFFFFF;
  bool selected = false;

  std::string imagefilename;
  std::string selectionfilename;
  std::string imagemaskfilename;
  std::string selectionmaskfilename;
  bool useimagemask = false;
  bool useselectionmask = false;
  int32_t top = 0, left = 0, width = 320, height = 200;
  int32_t srctop = 0, srcleft = 0, srcwidth = 320, srcheight = 200;
  std::string name = "object";
  std::string text;
  int32_t nbitems = 0;
  int32_t font_sizex = 0;  // points
  int32_t font_sizey = 0;  // pixels
  int32_t alpha = 255;
  int32_t alphaselection = 255;
  std::string fontname;
  int32_t font_color = 0;
  uint8_t fontStyle = 0;  // FontStyleBit set; editor only
  bool visible = false;
  int32_t speed = 0;
  int32_t scroll = 0;
  int32_t layer = 0;
  bool dynamik = false;
  bool hasSelection = false;
  int32_t selectionpos = 0;
  bool fixselection = false;
  bool selectionforeground = true;
  int32_t offset = 0;
  bool includeoffset = false;
  bool includehorizontaloffset = false;
  std::string dynamicoffset;
  std::array<int32_t, kRowCount> itemOffsets{};
  std::string listitemspositions;
  bool listfreemode = false;
  std::array<ItemRect, kRowCount> itemRects{};
  std::string listfontdefinitions;
  bool listfontdef = false;
  std::array<int32_t, kRowCount> itemFontSizes;
  std::array<int32_t, kRowCount> itemFontColors;
  std::array<std::string, kRowCount> itemFontNames;
  std::array<int32_t, kRowCount> itemFontHeights;
  std::string listalphadefinitions;
  bool listalphadef = false;
  std::array<int32_t, kRowCount> itemAlphas;
  int32_t listhseloffset = 0, listvseloffset = 0, listrseloffset = 0, listbseloffset = 0;
  int32_t displayevent = 0;
  int32_t nbcharbyrow = 0;
  int32_t bitmapfontwitdth = 0;
  int32_t bitmapfontheight = 0;
  std::string defaultext;
  std::string datfile;
  int32_t txtscrollspeed = 0;
  int32_t txtscrolldelay = 0;
  int32_t scrolldelay = 0;
  bool usetrajectory = false;
  bool trajectoryonepass = false;
  bool trajectoryignoreresize = true;
  int32_t trajectorystartindex = 0;
  int32_t trajectoryreplication = 0;
  int32_t trajectoryreplicationIndex = 0;
  std::string trajectoryFile;
  int32_t trajectorydelay = 0;
  int32_t trajectoryxtoadd = 0, trajectoryytoadd = 0;
  bool usetrajectoryenteritem = false;
  bool trajectoryignoreresizeenteritem = true;
  std::string trajectoryFileenteritem;
  int32_t trajectorydelayenteritem = 0;
  bool usetrajectoryexititem = false;
  bool trajectoryignoreresizeexititem = true;
  std::string trajectoryFileexititem;
  int32_t trajectorydelayexititem = 0;
  bool usetrajectoryenteritem2 = false;
  bool trajectoryignoreresizeenteritem2 = true;
  std::string trajectoryFileenteritem2;
  int32_t trajectorydelayenteritem2 = 0;
  bool usetrajectoryexititem2 = false;
  bool trajectoryignoreresizeexititem2 = true;
  std::string trajectoryFileexititem2;
  int32_t trajectorydelayexititem2 = 0;
  bool blink = false;
  int32_t visibleblink = 0, hiddenblink = 0;
  std::string textalign = "LEFT";
  std::string action;
  bool videosound = false;
  bool usetransparentcolor = true;
  bool mirrored = false, flipped = false, gradualmask = false;
  int32_t angle = 0;
  bool videorunonce = false;
  bool frame_around = false;
  int32_t frame_width = 5;
  int32_t frame_color = 16777215;
  bool usedifffontsizeforsel = false;
  int32_t sel_font_color = 65535;
  int32_t sel_font_size_diff = 2;

  // Appends the object's 98 key lines ("name_key=value") in writing order.
  void WriteToStrings(std::vector<std::string>& lines) const;

  // Parse the text forms into their tables. A text holding the terminator or a "," but
  // not ending with the terminator gets it appended (in the stored text). Entry i fills row i, up to
  // row 254; the parse ends at the first empty entry. A field that is not a whole number
  // throws EditorError: the rows filled before it keep their new values.
  void ParseDynamicOffsets();    // "10,20,": itemOffsets
  void ParseItemsPositions();    // "x,y,w,h;": itemRects (x, y, x + w, y + h)
  void ParseFontDefinitions();   // "size,height,colour,face;": the four font tables
  void ParseAlphaDefinitions();  // "alpha,n;": itemAlphas

  // (left, top, left + width, top + height).
  ItemRect GetBounds() const { return {left, top, left + width, top + height}; }

  // The kind whose name this object holds (compared in lower case), or -1.
  int Kind() const;
};

// The name of the object of a kind ("snap" ... "reflection7").
inline const std::string_view& KindName(int kind) { return ombrix::kLayoutObjectNames[kind]; }

// The kind of an object name given in lower case, or -1.
int KindOfName(std::string_view lowerName);

}  // namespace ombrix::editor
