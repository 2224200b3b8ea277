// Text on RGB565 surfaces with FreeType: fonts scaled as GDI scales them (cell height, average
// width, escapement), glyphs cached, TextOut, DrawText and text extents.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "common/win_text.h"
#include "platform/video/font_faces.h"
#include "platform/video/text.h"

namespace ombrix::video {

namespace {

constexpr double kPi = 3.14159265358979323846;

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) made = nullptr;
    return made;
  }();
  return library;
}

// Orders (file, index) keys; looked up by views so a hit copies no file name.
struct FaceKeyLess {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return std::pair<std::string_view, int>(a.first, a.second) <
           std::pair<std::string_view, int>(b.first, b.second);
  }
};

// Faces stay open for the program's life: fonts are made and deleted on every drawing call.
FT_Face OpenFace(const FaceFile& file) {
  static std::map<std::pair<std::string, int>, FT_Face, FaceKeyLess> faces;
  auto found = faces.find(std::pair<std::string_view, int>(file.file, file.index));
  if (found != faces.end()) return found->second;
  const auto key = std::make_pair(file.file, file.index);
  FT_Face face = nullptr;
  if (Library() == nullptr || file.file.empty() ||
      FT_New_Face(Library(), file.file.c_str(), file.index, &face) != 0)
    face = nullptr;
  faces.emplace(key, face);
  return face;
}

// The character at text[i] and the number of bytes it takes.
uint32_t NextCodePoint(std::string_view text, std::size_t& i, bool utf8) {
  uint32_t code = 0;
  const std::size_t length = utf8 ? ombrix::Utf8SequenceAt(text, i, &code) : 0;
  if (length == 0) return ombrix::CodePointOf1252(static_cast<unsigned char>(text[i++]));
  i += length;
  return code;
}

struct Glyph {
  int32_t left = 0, top = 0;  // bitmap offset from the pen (top: up from the baseline)
  int32_t width = 0, rows = 0;
  std::vector<uint8_t> coverage;  // width * rows, 0..255
  FT_Vector advance{0, 0};        // 26.6, y up
};

}  // namespace

class Font {
 public:
  FT_Face face = nullptr;
  FT_Size size = nullptr;
  FT_F26Dot6 emX = 0, emY = 0;  // 26.6 pixels
  int32_t ascent = 0, descent = 0;
  int32_t escapement = 0;
  bool antialias = true;
  int32_t underlinePosition = 1, underlineThickness = 1;  // pixels below the baseline
  bool ownsSize = false;  // size is this font's own, not a shared one

  // The glyph of one character at this size, rotated by `angle` (tenths of a degree).
  const Glyph& GlyphOf(uint32_t code, int32_t angle) const;
};

namespace {

struct GlyphKey {
  FT_Face face;
  FT_F26Dot6 emX, emY;
  int32_t angle;
  bool antialias;
  uint32_t code;
  bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
  std::size_t operator()(const GlyphKey& k) const {
    std::size_t h = std::hash<const void*>()(k.face);
    for (uint64_t v : {uint64_t(k.emX), uint64_t(k.emY), uint64_t(uint32_t(k.angle)),
                       uint64_t(k.antialias), uint64_t(k.code)})
      h = h * 1000003u ^ std::hash<uint64_t>()(v);
    return h;
  }
};

std::unordered_map<GlyphKey, Glyph, GlyphKeyHash>& GlyphCache() {
  static std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> cache;
  return cache;
}

}  // namespace

const Glyph& Font::GlyphOf(uint32_t code, int32_t angle) const {
  static const Glyph empty;
  if (face == nullptr) return empty;
  auto& cache = GlyphCache();
  const GlyphKey key{face, emX, emY, angle, antialias, code};
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  if (cache.size() > 50000) cache.clear();

  Glyph glyph;
  FT_Activate_Size(size);
  if (angle != 0) {
    const double radians = angle / 10.0 * kPi / 180.0;
    FT_Matrix matrix;
    matrix.xx = static_cast<FT_Fixed>(std::cos(radians) * 0x10000);
    matrix.xy = static_cast<FT_Fixed>(-std::sin(radians) * 0x10000);
    matrix.yx = static_cast<FT_Fixed>(std::sin(radians) * 0x10000);
    matrix.yy = static_cast<FT_Fixed>(std::cos(radians) * 0x10000);
    FT_Set_Transform(face, &matrix, nullptr);
  } else {
    FT_Set_Transform(face, nullptr, nullptr);
  }
  const FT_Int32 load = FT_LOAD_DEFAULT | (antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
  if (FT_Load_Char(face, code, load) == 0 &&
      FT_Render_Glyph(face->glyph, antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) == 0) {
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int32_t>(bitmap.width);
    glyph.rows = static_cast<int32_t>(bitmap.rows);
    glyph.advance = slot->advance;
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
    for (int32_t y = 0; y < glyph.rows; ++y) {
      const uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
      for (int32_t x = 0; x < glyph.width; ++x) {
        uint8_t value = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                            ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255
                            : row[x];
        glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] = value;
      }
    }
  }
  FT_Set_Transform(face, nullptr, nullptr);
  return cache.emplace(key, std::move(glyph)).first->second;
}

namespace {

// Sizes stay made for the program's life, shared by every font of one face at one scale:
// fonts are made and deleted on every drawing call. Past the cap a font owns its own size.
constexpr std::size_t kMaxSharedSizes = 512;
using SizeKey = std::tuple<FT_Face, FT_F26Dot6, FT_F26Dot6>;

std::map<SizeKey, FT_Size>& SharedSizes() {
  static auto* sizes = new std::map<SizeKey, FT_Size>;
  return *sizes;
}

// Deleted fonts kept for reuse (never destroyed, so a font deleted at exit finds it).
std::vector<Font*>& FreeFonts() {
  static auto* fonts = [] {
    auto* made = new std::vector<Font*>;
    made->reserve(64);
    return made;
  }();
  return *fonts;
}

}  // namespace

void DeleteFont(Font* font) {
  if (font == nullptr) return;
  if (font->ownsSize && font->size != nullptr) FT_Done_Size(font->size);
  std::vector<Font*>& spare = FreeFonts();
  if (spare.size() < spare.capacity()) spare.push_back(font);
  else delete font;
}

ResolvedFace ResolveFontFace(std::string_view face, int32_t weight, bool italic,
                             uint32_t pitchAndFamily) {
  const FaceFile& file = FindFaceFile(face, weight, italic, pitchAndFamily);
  return ResolvedFace{file.family, file.file};
}

FontPtr CreateFont(const FontSpec& spec) {
  std::vector<Font*>& spare = FreeFonts();
  FontPtr font;
  if (spare.empty()) {
    font.reset(new Font);
  } else {
    font.reset(spare.back());
    spare.pop_back();
    *font = Font{};
  }
  font->escapement = spec.escapement;
  font->antialias = spec.quality != NONANTIALIASED_QUALITY;
  FT_Face face = OpenFace(FindFaceFile(spec.face, spec.weight, spec.italic, spec.pitchAndFamily));
  if (face == nullptr) return font;

  // GDI's metrics come from the OS/2 table: the cell is winAscent + winDescent.
  const double unitsPerEm = face->units_per_EM ? face->units_per_EM : 2048;
  double winAscent = face->ascender, winDescent = -face->descender, avgWidth = unitsPerEm / 2;
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 != nullptr) {
    if (os2->usWinAscent + os2->usWinDescent > 0) {
      winAscent = os2->usWinAscent;
      winDescent = os2->usWinDescent;
    }
    if (os2->xAvgCharWidth > 0) avgWidth = os2->xAvgCharWidth;
  }
  const int32_t height = spec.height == 0 ? 16 : spec.height;
  const double scaleY = height > 0 ? height / (winAscent + winDescent) : -height / unitsPerEm;
  const double scaleX = spec.width > 0 ? spec.width / avgWidth : scaleY;
  font->emY = std::max<FT_F26Dot6>(64, std::lround(scaleY * unitsPerEm * 64));
  font->emX = std::max<FT_F26Dot6>(64, std::lround(scaleX * unitsPerEm * 64));
  std::map<SizeKey, FT_Size>& sizes = SharedSizes();
  const SizeKey sizeKey{face, font->emX, font->emY};
  if (auto found = sizes.find(sizeKey); found != sizes.end()) {
    font->size = found->second;
  } else {
    if (FT_New_Size(face, &font->size) != 0) {
      *font = Font{};
      font->escapement = spec.escapement;
      font->antialias = spec.quality != NONANTIALIASED_QUALITY;
      return font;
    }
    FT_Activate_Size(font->size);
    FT_Set_Char_Size(face, font->emX, font->emY, 72, 72);
    if (sizes.size() < kMaxSharedSizes) sizes.emplace(sizeKey, font->size);
    else font->ownsSize = true;
  }
  font->face = face;
  font->ascent = static_cast<int32_t>(std::lround(winAscent * scaleY));
  font->descent = static_cast<int32_t>(std::lround(winDescent * scaleY));
  font->underlinePosition = std::max(1, static_cast<int32_t>(std::lround(-face->underline_position * scaleY)));
  font->underlineThickness = std::max(1, static_cast<int32_t>(std::lround(face->underline_thickness * scaleY)));
  return font;
}

namespace {

// A line ready to draw: count Unicode characters from `first` in the text's code buffer, and
// the index of the underlined one (-1: none).
struct Line {
  std::size_t first = 0, count = 0;
  int32_t underlined = -1;
  int32_t width = 0;
};

// Per-thread buffers reused by every call, so drawing text allocates nothing once they have
// grown: the code points of all lines, the lines, and a piece of text without line breaks.
struct TextScratch {
  bool utf8 = false;  // the text being laid out is shown as UTF-8
  std::vector<uint32_t> codes;
  std::vector<Line> lines;
  std::string cleaned;
};

TextScratch& Scratch() {
  thread_local TextScratch scratch;
  return scratch;
}

int32_t RoundedWidth(FT_Pos total) { return static_cast<int32_t>((total + 32) >> 6); }

void Blend(uint16_t& pixel, uint16_t color, uint32_t coverage) {
  if (coverage >= 255) {
    pixel = color;
    return;
  }
  const uint32_t inverse = 255 - coverage;
  const uint32_t r = (((color >> 11) & 0x1F) * coverage + ((pixel >> 11) & 0x1F) * inverse + 127) / 255;
  const uint32_t g = (((color >> 5) & 0x3F) * coverage + ((pixel >> 5) & 0x3F) * inverse + 127) / 255;
  const uint32_t b = ((color & 0x1F) * coverage + (pixel & 0x1F) * inverse + 127) / 255;
  pixel = static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

Rect Intersect(const Rect& a, const Rect& b) {
  return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// Draws a line (its characters in codes) whose cell's top-left corner is (x, y), within clip.
void DrawLine(Surface& surface, const Font& font, int32_t x, int32_t y, const uint32_t* codes,
              const Line& line, const TextStyle& style, const Rect& clip) {
  if (font.face == nullptr) return;
  const uint16_t color = ColorRefTo565(style.color);
  const int32_t angle = font.escapement;
  const double radians = angle / 10.0 * kPi / 180.0;
  const double sinA = std::sin(radians), cosA = std::cos(radians);
  if (style.opaque && angle == 0) {
    const Rect cell = Intersect(Rect{x, y, x + line.width, y + font.ascent + font.descent}, clip);
    const uint16_t background = ColorRefTo565(style.background);
    for (int32_t row = cell.top; row < cell.bottom; ++row)
      std::fill(surface.Row(row) + cell.left, surface.Row(row) + std::max(cell.left, cell.right),
                background);
  }
  // The baseline starts one ascent "below" the cell's corner, in the text's own direction.
  FT_Pos penX = (static_cast<FT_Pos>(x) << 6) + std::lround(font.ascent * sinA * 64);
  FT_Pos penY = (static_cast<FT_Pos>(y) << 6) + std::lround(font.ascent * cosA * 64);
  for (std::size_t i = 0; i < line.count; ++i) {
    const Glyph& glyph = font.GlyphOf(codes[line.first + i], angle);
    const int32_t originX = static_cast<int32_t>((penX + 32) >> 6) + glyph.left;
    const int32_t originY = static_cast<int32_t>((penY + 32) >> 6) - glyph.top;
    const Rect box = Intersect(Rect{originX, originY, originX + glyph.width, originY + glyph.rows}, clip);
    for (int32_t py = box.top; py < box.bottom; ++py) {
      uint16_t* row = surface.Row(py);
      const uint8_t* coverage =
          glyph.coverage.data() + static_cast<std::size_t>(py - originY) * glyph.width - originX;
      for (int32_t px = box.left; px < box.right; ++px)
        if (coverage[px]) Blend(row[px], color, coverage[px]);
    }
    if (static_cast<int32_t>(i) == line.underlined && angle == 0) {
      const int32_t advance = static_cast<int32_t>((glyph.advance.x + 32) >> 6);
      const int32_t baseline = static_cast<int32_t>((penY + 32) >> 6);
      const int32_t left = static_cast<int32_t>((penX + 32) >> 6);
      const Rect bar = Intersect(Rect{left, baseline + font.underlinePosition, left + advance,
                                      baseline + font.underlinePosition + font.underlineThickness},
                                 clip);
      for (int32_t py = bar.top; py < bar.bottom; ++py)
        for (int32_t px = bar.left; px < bar.right; ++px) surface.Row(py)[px] = color;
    }
    penX += glyph.advance.x;
    penY -= glyph.advance.y;
  }
}

// Walks text as a line shows it (UTF-8 or Windows-1252, see IsUtf8Text): with prefixes "&&"
// is one '&' and a lone '&' is dropped, underlining the next character. Calls show(code)
// for each character shown and underline(index) for the underlined one.
template <typename Show, typename Underline>
void WalkLine(std::string_view text, bool prefixes, bool utf8, Show&& show, Underline&& underline) {
  std::size_t shown = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (prefixes && text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        ++i;
      } else {
        if (i + 1 < text.size()) underline(shown);
        ++i;
        continue;
      }
    }
    show(NextCodePoint(text, i, utf8));
    ++shown;
  }
}

// The width text would have as a line, without keeping its characters.
int32_t LineWidth(const Font& font, std::string_view text, bool prefixes, bool utf8) {
  FT_Pos total = 0;
  WalkLine(text, prefixes, utf8, [&](uint32_t code) { total += font.GlyphOf(code, 0).advance.x; },
           [](std::size_t) {});
  return RoundedWidth(total);
}

// Appends text as a line: its characters to codes, the line to lines.
void AddLine(const Font& font, std::string_view text, bool prefixes, TextScratch& scratch) {
  Line line;
  line.first = scratch.codes.size();
  FT_Pos total = 0;
  WalkLine(
      text, prefixes, scratch.utf8,
      [&](uint32_t code) {
        scratch.codes.push_back(code);
        total += font.GlyphOf(code, 0).advance.x;
      },
      [&](std::size_t index) { line.underlined = static_cast<int32_t>(index); });
  line.count = scratch.codes.size() - line.first;
  line.width = RoundedWidth(total);
  scratch.lines.push_back(line);
}

// One piece of text between line breaks, wrapped at blanks with wordBreak to fit maxWidth.
void AddPiece(const Font& font, std::string_view piece, uint32_t format, int32_t maxWidth,
              TextScratch& scratch) {
  const bool prefixes = !(format & DT_NOPREFIX);
  std::string& cleaned = scratch.cleaned;
  cleaned.clear();
  for (char c : piece)
    if (c != '\r' && c != '\n') cleaned.push_back(c);
  if (!(format & DT_WORDBREAK)) {
    AddLine(font, cleaned, prefixes, scratch);
    return;
  }
  std::string_view rest = cleaned;
  do {
    // The longest run of whole words that fits; a single word too long stays whole.
    std::size_t cut = rest.size();
    if (LineWidth(font, rest, prefixes, scratch.utf8) > maxWidth) {
      std::size_t best = std::string_view::npos;
      for (std::size_t at = rest.find(' '); at != std::string_view::npos; at = rest.find(' ', at + 1)) {
        if (LineWidth(font, rest.substr(0, at), prefixes, scratch.utf8) > maxWidth) break;
        best = at;
      }
      if (best == std::string_view::npos) {
        best = rest.find(' ');
        if (best == std::string_view::npos) best = rest.size();
      }
      cut = best;
    }
    AddLine(font, rest.substr(0, cut), prefixes, scratch);
    rest.remove_prefix(cut);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  } while (!rest.empty());
}

// Splits at CR LF, LF or CR, and with wordBreak wraps at blanks to fit maxWidth. The lines
// replace those in scratch.
void MakeLines(const Font& font, std::string_view text, uint32_t format, int32_t maxWidth,
               TextScratch& scratch) {
  scratch.codes.clear();
  scratch.lines.clear();
  scratch.utf8 = IsUtf8Text(text);
  if (format & DT_SINGLELINE) {
    AddPiece(font, text, format, maxWidth, scratch);
    return;
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      AddPiece(font, text.substr(start, i - start), format, maxWidth, scratch);
      if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
}

}  // namespace

TextSize GetTextExtent(const Font& font, std::string_view text) {
  FT_Pos total = 0;
  const bool utf8 = IsUtf8Text(text);
  for (std::size_t i = 0; i < text.size();) total += font.GlyphOf(NextCodePoint(text, i, utf8), 0).advance.x;
  return TextSize{RoundedWidth(total), font.ascent + font.descent};
}

int32_t FontAscent(const Font& font) { return font.ascent; }

void TextOut(Surface& surface, const Font& font, int32_t x, int32_t y, std::string_view text,
             const TextStyle& style) {
  TextScratch& scratch = Scratch();
  scratch.codes.clear();
  scratch.lines.clear();
  scratch.utf8 = IsUtf8Text(text);
  AddLine(font, text, false, scratch);
  DrawLine(surface, font, x, y, scratch.codes.data(), scratch.lines.front(), style,
           Rect{0, 0, surface.Width(), surface.Height()});
}

int32_t DrawText(Surface& surface, const Font& font, std::string_view text, Rect& rect,
                 uint32_t format, const TextStyle& style) {
  TextScratch& scratch = Scratch();
  MakeLines(font, text, format, rect.Width(), scratch);
  const std::vector<Line>& lines = scratch.lines;
  const int32_t cell = font.ascent + font.descent;
  const int32_t height = cell * static_cast<int32_t>(lines.size());
  if (format & DT_CALCRECT) {
    int32_t widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    rect.right = rect.left + widest;
    rect.bottom = rect.top + height;
    return height;
  }
  int32_t top = rect.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) top = rect.top + (rect.Height() - cell) / 2;
    else if (format & DT_BOTTOM) top = rect.bottom - cell;
  }
  const Rect bounds{0, 0, surface.Width(), surface.Height()};
  // The clip rectangle is taken with its corners in order, as GDI orders a clip rectangle:
  // a vertical list's rectangle comes with its top below its bottom.
  const Rect ordered{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
                     std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
  const Rect clip = (format & DT_NOCLIP) ? bounds : Intersect(ordered, bounds);
  int32_t y = top;
  for (const Line& line : lines) {
    int32_t x = rect.left;
    if (format & DT_CENTER) x = rect.left + (rect.Width() - line.width) / 2;
    else if (format & DT_RIGHT) x = rect.right - line.width;
    if (clip.left < clip.right && clip.top < clip.bottom)
      DrawLine(surface, font, x, y, scratch.codes.data(), line, style, clip);
    y += cell;
  }
  return (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) ? top - rect.top + height
                                                                          : height;
}

}  // namespace ombrix::video
