// GDI-like text on surfaces: fonts by face name (fontconfig; Windows faces fall back to
// metric-compatible free faces), TextOut, DrawText with its formats, text extents, rotated
// text (escapement). Colours are 0xBBGGRR. A text is shown as UTF-8 when its bytes are valid
// UTF-8 holding a multi-byte sequence, otherwise as Windows-1252. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/video/surface.h"

namespace ombrix::video {

// DrawText formats, with their Windows values (layouts store them as numbers).
inline constexpr uint32_t DT_LEFT = 0x0;
inline constexpr uint32_t DT_TOP = 0x0;
inline constexpr uint32_t DT_CENTER = 0x1;
inline constexpr uint32_t DT_RIGHT = 0x2;
inline constexpr uint32_t DT_VCENTER = 0x4;     // only with DT_SINGLELINE, as in GDI
inline constexpr uint32_t DT_BOTTOM = 0x8;      // only with DT_SINGLELINE
inline constexpr uint32_t DT_WORDBREAK = 0x10;
inline constexpr uint32_t DT_SINGLELINE = 0x20;
inline constexpr uint32_t DT_NOCLIP = 0x100;
inline constexpr uint32_t DT_CALCRECT = 0x400;
inline constexpr uint32_t DT_NOPREFIX = 0x800;

// Font qualities (CreateFont's quality argument).
inline constexpr uint32_t DEFAULT_QUALITY = 0;
inline constexpr uint32_t NONANTIALIASED_QUALITY = 3;
inline constexpr uint32_t ANTIALIASED_QUALITY = 4;
inline constexpr uint32_t CLEARTYPE_QUALITY = 5;

// CreateFont's arguments.
struct FontSpec {
  int32_t height = 0;       // > 0: cell height (ascent + descent) in pixels; < 0: character
                            // height (em); 0: a default of 16
  int32_t width = 0;        // average character width in pixels; 0: the face's own proportions
  int32_t escapement = 0;   // tenths of a degree, counter-clockwise: the text's direction
  int32_t orientation = 0;  // accepted; glyphs follow the escapement, as GDI draws them
  int32_t weight = 0;       // 0 or 400 normal, 700 bold
  bool italic = false;
  uint32_t quality = DEFAULT_QUALITY;  // NONANTIALIASED_QUALITY draws hard edges
  uint32_t pitchAndFamily = 0;         // 0x22 VARIABLE_PITCH | FF_SWISS
  std::string face;                    // "" : the system's choice for the family
};

class Font;  // a created font (a face at a size and angle)
void DeleteFont(Font* font);
struct FontDeleter {
  void operator()(Font* font) const { DeleteFont(font); }
};
using FontPtr = std::unique_ptr<Font, FontDeleter>;

// Never null: a face that does not exist gives the nearest installed one.
FontPtr CreateFont(const FontSpec& spec);

// Starts reading the system's font configuration on a thread of its own, for a program that
// will soon make fonts: the first font made waits for it instead of reading it then. Later
// calls do nothing.
void PrepareFonts();

// The family name and file of the installed face that a requested face resolves to.
struct ResolvedFace {
  std::string family;
  std::string file;
};
ResolvedFace ResolveFontFace(std::string_view face, int32_t weight = 0, bool italic = false,
                             uint32_t pitchAndFamily = 0);

struct TextSize {
  int32_t cx = 0, cy = 0;
};

// GetTextExtentPoint32: the advance width of the text and the font's cell height.
TextSize GetTextExtent(const Font& font, std::string_view text);
// Ascent (top of the cell to the baseline) of the font, in pixels.
int32_t FontAscent(const Font& font);

// How text is put on a surface (the device context's state).
struct TextStyle {
  uint32_t color = 0;             // 0xBBGGRR
  bool opaque = false;            // fill the text's cell with background first
  uint32_t background = 0xFFFFFF;
};

// TextOut: the text's cell has its top-left corner at (x, y) (rotated about that point by
// the escapement). Cut to the surface.
void TextOut(Surface& surface, const Font& font, int32_t x, int32_t y, std::string_view text,
             const TextStyle& style);

// DrawText: lines (split at CR LF / LF unless DT_SINGLELINE; wrapped at blanks with
// DT_WORDBREAK) placed in rect by the format and clipped to rect unless DT_NOCLIP; "&"
// marks an underlined letter and "&&" draws "&" unless DT_NOPREFIX. DT_CALCRECT draws
// nothing and sets rect's right and bottom to the text's extent. Returns the text's height.
int32_t DrawText(Surface& surface, const Font& font, std::string_view text, Rect& rect,
                 uint32_t format, const TextStyle& style);

}  // namespace ombrix::video
