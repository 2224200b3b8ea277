// Drawing of layout objects on the design canvas.
#include "editor/forms/layout_painter.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainterPath>
#include <filesystem>
#include <system_error>

#include "common/face_aliases.h"
#include "common/qt/file_text.h"
#include "common/win_text.h"
#include "editor/model/canvas_geometry.h"
#include "editor/model/editor_error.h"
#include "platform/fs/fs.h"

namespace ombrix::editor {
namespace {

// Renders a layout into a QImage. RedrawDesignCanvas paints the ground and hands the objects to a
// TObjectPainter, whose Draw picks the routine for an object's kind; the picture routines ask
// PictureCache for a decoded and prepared bitmap and stretch it into place. Drawing can write to
// the layout, since an alpha of 0 or a too short selection name is replaced in the object itself.
// Qt allows one open painter per image, so each phase of a redraw closes its own before the next
// starts. A file that exists but is not a PNG throws EditorError, which the drawing calls let
// through.
constexpr int32_t kNoticeColor = 0xC0DCC0;     // green-grey block of a missing picture
constexpr int32_t kSelectionNotice = 0xF0CAA6;  // sky blue block of a missing selection
const char* const kInvalidPng =
    "The file being readed is not a valid \"Portable Network Graphics\" image because it "
    "contains an invalid header. This file may be corruped, try obtaining it again.";

// `right` and `bottom` are exclusive: left 10 and right 110 give a width of 100, covering pixels
// 10 to 109.
QRect ToQRect(const ItemRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// Red is in the low byte, the reverse of QRgb. kSelectionNotice, 0xF0CAA6, comes out as red 0xA6
// (166), green 0xCA (202) and blue 0xF0 (240).
QRgb RgbOf(int32_t colorRef) {
  const uint32_t c = static_cast<uint32_t>(colorRef);
  return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Text is drawn without smoothing, pixel for pixel as the canvas of a form draws it.
QFont PlainFont(const QString& face, int pixelHeight) {
  // A height of 0 or less keeps Qt's default size, since setPixelSize takes only positive values.
  QFont font(face);
  if (pixelHeight > 0) font.setPixelSize(pixelHeight);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// A text object's font as the front end draws it: the plain face. `fontStyle` is the
// editor's alone (never saved), so a bold or italic choice is not drawn here either.
QFont MakeFont(const std::string& face, int pixelHeight) {
  // Goes through LayoutFont with no style bits, so an empty or missing face gets the same
  // replacement as everywhere else.
  QFont font = LayoutFont(DisplayText(face), 0);
  if (pixelHeight > 0) font.setPixelSize(pixelHeight);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// Letter case does not matter. Anything but left or right, an empty value included, is centred.
Qt::Alignment AlignmentOf(const std::string& textalign) {
  const std::string align = ToUpper1252(textalign);
  if (align == "LEFT") return Qt::AlignLeft;
  if (align == "RIGHT") return Qt::AlignRight;
  return Qt::AlignHCenter;
}

// The alpha pattern: every pixel (x, y) with (x * y) mod alpha below 50 takes `colour`.
void ApplyAlphaPattern(QImage& image, int32_t alpha, QRgb colour) {
  // Row 0 and column 0 are hit for every alpha, as x * y is 0 there. With alpha 200, pixel (10, 4)
  // gives 40 and is hit, while (10, 10) gives 100 and stays. An alpha of 50 or less hits the whole
  // picture. The lines are written as QRgb, so the image must be in a 32-bit format.
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (AlphaPatternHits(x, y, alpha)) line[x] = colour;
    }
  }
}

// Pixels of `colour` become see-through.
QImage WithTransparentColour(const QImage& image, QRgb colour) {
  // Straight, not premultiplied, ARGB keeps the colour bytes unscaled, so the comparison below is
  // exact. The caller's image stays as it was.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = colour | 0xFF000000u;
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // Both sides have their alpha forced to 255, so only red, green and blue decide a match. The
      // 0 written is fully transparent black.
      if ((line[x] | 0xFF000000u) == key) line[x] = 0;
    }
  }
  return out;
}

}  // namespace

// ---- Pictures ----

QImage ReadPngPicture(const std::string& path) {
  QImage picture;
  // Naming the format stops Qt from choosing a decoder by content, so a picture of another kind
  // under a .png name fails as well. A missing file ends in the same error; callers that treat
  // absence as normal check for it first.
  if (!picture.load(QFile::decodeName(QByteArray::fromStdString(path)), "PNG")) throw EditorError(kInvalidPng);
  return picture;
}

// Builds "path|size|time". Any change of size or modification time gives a different string, which
// is how Find and PreparedPicture notice that a file was edited. A folder or other non-regular
// file yields the empty string, just like a missing one.
std::string PictureCache::Identity(const std::string& file) {
  if (file.empty()) return {};
  const std::string native = fs::ResolvePath(file);
  std::error_code ec;
  const auto status = std::filesystem::status(native, ec);
  if (ec || !std::filesystem::is_regular_file(status)) return {};
  const auto size = std::filesystem::file_size(native, ec);
  const auto time = std::filesystem::last_write_time(native, ec);
  if (ec) return {};
  return std::filesystem::absolute(native, ec).string() + "|" + std::to_string(size) + "|" +
         std::to_string(time.time_since_epoch().count());
}

// Looks up the entry for a file and decodes the picture again when its identity has changed.
// Pointers handed out earlier for that file point into the same entry, so a reload changes or ends
// what they refer to; use them at once rather than keeping them.
PictureCache::Entry* PictureCache::Find(const std::string& file) {
  const std::string identity = Identity(file);
  if (identity.empty() || !fs::FileExists(file)) return nullptr;
  // The key is the path alone, so an edited file replaces its old entry instead of adding a second
  // one.
  const std::string path = identity.substr(0, identity.find('|'));
  // A file seen for the first time gets an entry with an empty identity here, which never equals
  // the non-empty one and so forces the load.
  Entry& entry = entries_[path];
  if (entry.identity != identity) {
    QImage picture;
    try {
      picture = ReadPngPicture(path);
    } catch (const EditorError&) {
      // Without this, a blank or outdated entry would stay in the map. The next call tries to
      // decode the file again.
      entries_.erase(path);
      throw;
    }
    entry.identity = identity;
    // RGB32 drops the alpha and guarantees the 32-bit lines that ApplyAlphaPattern writes to.
    entry.picture = picture.convertToFormat(QImage::Format_RGB32);
    // These bitmaps were made from the former picture and would otherwise still be found under
    // their variants.
    entry.prepared.clear();
  }
  return &entry;
}

const QImage* PictureCache::Picture(const std::string& file) {
  Entry* entry = Find(file);
  return entry ? &entry->picture : nullptr;
}

// `make` runs only when the variant is not stored yet. Whatever influences its result must
// therefore be part of `variant`, or a bitmap made with other values comes back.
const QImage* PictureCache::Prepared(const std::string& file, const std::string& variant,
                                     const std::function<QImage(const QImage&)>& make) {
  Entry* entry = Find(file);
  if (!entry) return nullptr;
  auto it = entry->prepared.find(variant);
  if (it == entry->prepared.end()) it = entry->prepared.emplace(variant, make(entry->picture)).first;
  return &it->second;
}

QColor FromColorRef(int32_t colorRef) { return QColor(RgbOf(colorRef)); }

// Inverse of FromColorRef: red 166, green 202, blue 240 give 0xF0CAA6.
int32_t ToColorRef(const QColor& colour) {
  return int32_t(uint32_t(colour.red()) | uint32_t(colour.green()) << 8 | uint32_t(colour.blue()) << 16);
}

// The 36 is half of 72 and rounds to the nearest pixel: 5 points are 516 / 72 = 7, 7 points are
// 708 / 72 = 9, 12 points are 1188 / 72 = 16.
int PixelsOfPoints(int points) { return (points * 96 + 36) / 72; }

QFont LayoutFont(const QString& face, uint8_t style) {
  QFont font(face.isEmpty() ? QStringLiteral("Arial") : face);
  // A missing face that the front end draws in a stand-in is drawn in it here too.
  const QByteArray name = face.toUtf8();
  const std::string_view standIn =
      ombrix::StandInForMissingFace(std::string_view(name.constData(), std::size_t(name.size())));
  if (!standIn.empty()) font.setFamilies({face, QString::fromLatin1(standIn.data(), qsizetype(standIn.size()))});
  font.setBold(style & kBold);
  font.setItalic(style & kItalic);
  font.setUnderline(style & kUnderline);
  font.setStrikeOut(style & kStrikeOut);
  return font;
}

QString FaceName(const QString& family) {
  // The last " [" is taken, so an earlier bracket stays in the name. A family that does not end in
  // "]", or has nothing before the bracket, is returned unchanged.
  const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
  if (open <= 0 || !family.endsWith(QLatin1Char(']'))) return family;
  return family.left(open);
}

// ---- Painter ----

TObjectPainter::TObjectPainter(QImage& canvas, PictureCache& pictures)
    : canvas_(canvas), pictures_(pictures), painter_(&canvas) {}

// painter_ occupies the canvas from construction until here. Code that wants another QPainter on
// the same image has to let this object go out of scope first.
TObjectPainter::~TObjectPainter() { painter_.end(); }

void TObjectPainter::SetPngPixel(QImage& picture, int x, int y, int32_t colorRef) {
  if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return;
  picture.setPixel(x, y, RgbOf(colorRef));
}

// Builds the bitmap in a fixed order: alpha pattern, mask on top, then the transparent colour. The
// draw routines here pass layoutTransparentColor as both the pattern and the transparent colour,
// so with transparency on the pattern's pixels turn into holes; with it off they show as dots of
// that colour.
const QImage* TObjectPainter::PreparedPicture(const std::string& file, int32_t alpha,
                                              int32_t patternColor, const std::string& mask,
                                              bool maskWhiteTransparent, bool transparent,
                                              int32_t transparentColor) {
  // Everything the prepared bitmap depends on, the mask file's identity included.
  const std::string maskIdentity = mask.empty() ? std::string() : PictureCache::Identity(mask);
  // The mask goes in by identity, not by name, so a mask edited on disk misses the stored variant
  // and the bitmap is made anew.
  const std::string variant = std::to_string(alpha) + "|" + std::to_string(patternColor) + "|" +
                              maskIdentity + "|" + std::to_string(maskWhiteTransparent) + "|" +
                              std::to_string(transparent) + "|" + std::to_string(transparentColor);
  // Fetched before Prepared adds an entry for `file`. Map nodes do not move on insertion, so the
  // pointer still holds inside the lambda.
  const QImage* maskPicture = mask.empty() ? nullptr : pictures_.Picture(mask);
  return pictures_.Prepared(file, variant, [&](const QImage& picture) {
    // Shares its data with the cached picture until the first write, which gives `bitmap` its own
    // copy; the cached picture is not altered.
    QImage bitmap = picture;
    // From 255 up the picture is solid and gets no pattern.
    if (alpha < 255) ApplyAlphaPattern(bitmap, alpha, RgbOf(patternColor));
    if (maskPicture) {
      // The mask covers the whole picture; its white is see-through (when asked).
      const QImage cover = maskWhiteTransparent ? WithTransparentColour(*maskPicture, qRgb(255, 255, 255))
                                                : *maskPicture;
      // Closes at the end of this block, so the mask is completely drawn before `bitmap` is read
      // below. The mask is stretched to the picture's size, whatever its own.
      QPainter p(&bitmap);
      p.drawImage(bitmap.rect(), cover);
    }
    QImage shown = transparent ? WithTransparentColour(bitmap, RgbOf(transparentColor)) : bitmap;
    // The bitmap is drawn again on later redraws, and the premultiplied form can be blended
    // without converting it each time.
    return shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  });
}

// Stretches to fill `rect`; the picture's proportions are not kept.
void TObjectPainter::DrawPreparedPicture(const QImage& bitmap, const ItemRect& rect) {
  painter_.drawImage(ToQRect(rect), bitmap);
}

// Takes `y` as the top of the first line. Lines follow every 20 pixels whatever the font, so the
// font has to be lower than that to avoid overlap. What falls outside `clip` is cut off, and save
// and restore keep the clip from reaching later drawing.
void TObjectPainter::DrawTextLines(int x, int y, const QStringList& lines, const QFont& font,
                                   const QColor& colour, const ItemRect& clip) {
  painter_.save();
  painter_.setClipRect(ToQRect(clip));
  painter_.setFont(font);
  painter_.setPen(colour);
  const QFontMetrics metrics(font);
  for (const QString& line : lines) {
    // drawText with a point expects the baseline, hence the ascent added to the top.
    painter_.drawText(QPoint(x, y + metrics.ascent()), line);
    y += 20;
  }
  painter_.restore();
}

void TObjectPainter::DrawPictureNotice(const TLayoutObject& object, const ItemRect& rect,
                                       bool isProtected) {
  painter_.fillRect(ToQRect(rect), FromColorRef(kNoticeColor));
  QStringList lines;
  if (isProtected) {
    lines << QStringLiteral("The picture used for this object is \"protected\",")
          << QStringLiteral("so no visible in the Editor.") << QStringLiteral("That 's not an error.")
          << QStringLiteral("Ombrix will display this picture correctly.")
          << QStringLiteral("Therefore ,you can edit the layout freely.");
  } else {
    lines << DisplayText(object.name) + QStringLiteral(":Picture not defined.")
          << QStringLiteral("so no visible in the Editor.") << QStringLiteral("Go to Images Menu to define.");
  }
  // 12 points make 16 pixels, which fits the 20-pixel line step.
  const QFont font = PlainFont(QStringLiteral("Arial"), PixelsOfPoints(12));
  DrawTextLines(rect.left + 10, rect.top, lines, font, Qt::white, rect);
}

// Draws the object's picture or, in its place, a notice block, then the frame in both cases. The
// object is not const because of the alpha written below.
void TObjectPainter::DrawPicture(TLayoutObject& object, const std::string& file,
                                 const ItemRect& rect) {
  const std::string omb = ProtectedPictureName(file);
  // An existing protected counterpart wins even when the plain file is there too: the notice is
  // shown, not the picture.
  const bool isProtected = !omb.empty() && fs::FileExists(omb);
  const bool exists = fs::FileExists(file);
  if (!exists || isProtected) {
    DrawPictureNotice(object, rect, isProtected);
  } else {
    // The pattern takes a remainder by alpha, so 0 cannot be used as the divisor. The 1 is stored
    // in the object, unlike in the list and selection routines, which change only a local copy.
    if (object.alpha == 0) object.alpha = 1;
    // A mask that is switched on but whose file is absent is left out without a notice.
    const bool useMask = object.useimagemask && fs::FileExists(object.imagemaskfilename);
    const QImage* bitmap =
        PreparedPicture(file, object.alpha, object.layoutTransparentColor,
                        useMask ? object.imagemaskfilename : std::string(), true,
                        object.usetransparentcolor, object.layoutTransparentColor);
    if (bitmap) DrawPreparedPicture(*bitmap, rect);
    // The picture itself is drawn unturned; these tags are the only sign of the two flags. 5
    // points make 7 pixels, which fits the two strips of 10 pixels, one below the other, so both
    // tags can show at once.
    const QFont tags = PlainFont(QStringLiteral("Arial"), PixelsOfPoints(5));
    if (object.flipped) {
      DrawTextLines(rect.left, rect.top, {QStringLiteral("FLIPPED")}, tags, Qt::black,
                    {rect.left, rect.top, rect.left + 50, rect.top + 10});
    }
    if (object.mirrored) {
      DrawTextLines(rect.left, rect.top + 10, {QStringLiteral("MIRRORED")}, tags, Qt::black,
                    {rect.left, rect.top + 10, rect.left + 50, rect.top + 20});
    }
  }
  if (object.frame_around) {
    QPen pen(FromColorRef(object.frame_color));
    pen.setWidth(object.frame_width);
    pen.setJoinStyle(Qt::MiterJoin);
    DrawOutline(rect, pen);
  }
}

// One row of a picture list. Protection is judged here by ".omb" in the file name, where
// DrawPicture looks for an existing counterpart file. There are no tags and no frame.
void TObjectPainter::DrawListItemPicture(const TLayoutObject& object, const std::string& file,
                                         const ItemRect& rect, int row) {
  const bool isProtected = file.find(".omb") != std::string::npos;
  if (!fs::FileExists(file) || isProtected) {
    DrawPictureNotice(object, rect, isProtected);
    return;
  }
  // With listalphadef each row has its own alpha. The row is clamped, so a number outside 0 to
  // kRowCount - 1 takes the first or last value instead of reading past the array.
  int32_t alpha = object.listalphadef ? object.itemAlphas[std::clamp(row, 0, kRowCount - 1)] : object.alpha;
  if (alpha == 0) alpha = 1;
  const bool useMask = object.useimagemask && fs::FileExists(object.imagemaskfilename);
  const QImage* bitmap = PreparedPicture(file, alpha, object.layoutTransparentColor,
                                         useMask ? object.imagemaskfilename : std::string(), true,
                                         object.usetransparentcolor, object.layoutTransparentColor);
  if (bitmap) DrawPreparedPicture(*bitmap, rect);
}

void TObjectPainter::DrawSelectionPicture(const TLayoutObject& object, const std::string& file,
                                          const ItemRect& rect) {
  const ItemRect r = SelectionPictureRect(object, rect);
  if (!fs::FileExists(file)) {
    painter_.fillRect(ToQRect(r), FromColorRef(kSelectionNotice));
    DrawTextLines(r.left + 10, r.top,
                  {DisplayText(object.name) + QStringLiteral(": Selection Picture not defined"),
                   QStringLiteral("Go to Images Menu to define.")},
                  PlainFont(QStringLiteral("Arial"), PixelsOfPoints(10)), Qt::yellow,
                  {0, 0, canvas_.width(), canvas_.height()});
    return;
  }
  const int32_t alpha = object.alphaselection == 0 ? 1 : object.alphaselection;
  const bool useMask = object.useselectionmask && fs::FileExists(object.selectionmaskfilename);
  // Here the mask's white is see-through only when usetransparentcolor is set; for object and row
  // pictures it always is.
  const QImage* bitmap = PreparedPicture(file, alpha, object.layoutTransparentColor,
                                         useMask ? object.selectionmaskfilename : std::string(),
                                         object.usetransparentcolor, object.usetransparentcolor,
                                         object.layoutTransparentColor);
  if (bitmap) DrawPreparedPicture(*bitmap, r);
}

// Draws sample text in each row, with the selection bar below or above the rows as
// selectionforeground says. The bar is drawn exactly once, before or after the loop.
void TObjectPainter::DrawTextList(const TLayoutObject& object, const ItemRect& rect) {
  QFont font = MakeFont(object.fontname, std::abs(object.font_sizey));
  // The height in pixels, font_sizey, comes first and may be negative, only its size counting for
  // the font. The points in font_sizex are used when it is 0: 12 points give 16 pixels.
  if (object.font_sizey == 0 && object.font_sizex > 0) font.setPixelSize(PixelsOfPoints(object.font_sizex));
  QColor colour = FromColorRef(object.font_color);
  const int32_t rowHeight = object.font_sizey;
  const ItemRect selection = ListSelectionRect(object, rect, rowHeight);
  if (!object.selectionforeground) DrawSelectionPicture(object, object.selectionfilename, selection);
  const Qt::Alignment align = AlignmentOf(object.textalign) | Qt::AlignTop;
  const std::vector<ItemRect> rows = TextListRows(object, rect);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Font and colour then come from the arrays for each row and replace the list's own. The
    // arrays are indexed by row, so TextListRows must not return more rows than they hold.
    if (object.listfontdef) {
      font = MakeFont(object.itemFontNames[i], object.itemFontHeights[i]);
      colour = FromColorRef(object.itemFontColors[i]);
    }
    painter_.save();
    painter_.setClipRect(ToQRect(rows[i]));
    painter_.setFont(font);
    painter_.setPen(colour);
    painter_.drawText(ToQRect(rows[i]), int(align), QStringLiteral("Game Name"));
    painter_.restore();
  }
  if (object.selectionforeground) DrawSelectionPicture(object, object.selectionfilename, selection);
}

// Shows the same picture in each row, since the editor has no game list to fill it from; only the
// alpha can differ from row to row.
void TObjectPainter::DrawPictureList(const TLayoutObject& object, const ItemRect& rect) {
  const int32_t rowHeight = PictureListRowHeight(object, rect);
  const ItemRect selection = ListSelectionRect(object, rect, rowHeight);
  if (!object.selectionforeground) DrawSelectionPicture(object, object.selectionfilename, selection);
  const std::vector<ItemRect> rows = PictureListRows(object, rect);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    DrawListItemPicture(object, object.imagefilename, rows[i], int(i));
  }
  if (object.selectionforeground) DrawSelectionPicture(object, object.selectionfilename, selection);
}

void TObjectPainter::DrawInfoText(const TLayoutObject& object, const ItemRect& rect) {
  QFont font = MakeFont(object.fontname, 0);
  // Points come first here, the other way round than in DrawTextList. With font_sizex 12 and
  // font_sizey 30 this text is 16 pixels high, a text list's 30. If neither is positive, Qt's
  // default size stays.
  if (object.font_sizex > 0) font.setPixelSize(PixelsOfPoints(object.font_sizex));
  else if (object.font_sizey > 0) font.setPixelSize(object.font_sizey);
  painter_.save();
  painter_.setClipRect(ToQRect(rect));
  painter_.setFont(font);
  painter_.setPen(FromColorRef(object.font_color));
  painter_.drawText(ToQRect(rect), int(AlignmentOf(object.textalign) | Qt::AlignTop),
                    QStringLiteral("Full Game Name"));
  painter_.restore();
}

void TObjectPainter::DrawOutline(const ItemRect& r, const QPen& pen) {
  painter_.save();
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  // The first corner is repeated to close the line. It runs on `right` and `bottom` themselves,
  // one pixel past the area that ToQRect fills: for 0 to 100 the fill ends at 99 and the line lies
  // on 100.
  const QPoint corners[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom},
                             {r.left, r.bottom}, {r.left, r.top}};
  painter_.drawPolyline(corners, 5);
  painter_.restore();
}

void TObjectPainter::DrawLabel(const ItemRect& rect, const QString& text, const QColor& colour) {
  const QFont font = PlainFont(QStringLiteral("smallfont"), PixelsOfPoints(7));
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(text);
  // Centred on the rectangle's middle: 100 to 200 with text 40 wide starts at 150 - 20 = 130. Long
  // text may stick out on both sides, as nothing clips it.
  const QRect box((rect.left + rect.right) / 2 - width / 2, rect.top, width, metrics.height());
  painter_.save();
  painter_.fillRect(box, Qt::yellow);
  painter_.setFont(font);
  painter_.setPen(colour);
  painter_.drawText(box, int(Qt::AlignLeft | Qt::AlignTop), text);
  painter_.restore();
}

void TObjectPainter::DrawZoneFrame(const TLayoutObject& object, const ItemRect& rect) {
  QPen pen(QColor(255, 255, 0));
  pen.setStyle(Qt::DashDotLine);
  pen.setWidth(1);
  DrawOutline(rect, pen);
  DrawLabel(rect, DisplayText(object.name), Qt::red);
}

void TObjectPainter::DrawSourceFrame(const TLayoutObject& object, const ItemRect& rect) {
  const QColor lightBlue(150, 150, 255);
  QPen pen(lightBlue);
  pen.setStyle(Qt::DashDotLine);
  pen.setWidth(1);
  DrawOutline(rect, pen);
  DrawLabel(rect, QStringLiteral("source ") + DisplayText(object.name), lightBlue);
}

void TObjectPainter::DrawXorFrame(const ItemRect& r) {
  painter_.save();
  // XOR with white inverts a pixel, so the frame is visible on any ground and a second identical
  // call undoes it. Pen and bounds must be the same both times.
  painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  QPen pen(Qt::white);
  pen.setWidth(4);
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setCapStyle(Qt::FlatCap);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  // Stroked as one rectangle; four separate lines would overlap at the corners and cancel out
  // there.
  painter_.drawRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(Qt::white);
  for (const QPoint corner : {QPoint(r.left, r.top), QPoint(r.right, r.top),
                              QPoint(r.right, r.bottom), QPoint(r.left, r.bottom)}) {
    // The handles are inverted too, so where one overlaps the frame, the pixels are back to their
    // original colour.
    painter_.drawRect(QRect(corner.x() - 2, corner.y() - 2, 4, 4));
  }
  painter_.restore();
}

void TObjectPainter::DrawItemFrame(const ItemRect& rect) {
  QPen pen(QColor(255, 0, 0));
  pen.setWidth(4);
  pen.setJoinStyle(Qt::MiterJoin);
  DrawOutline(rect, pen);
}

void TObjectPainter::DrawSelectionFrame(const TLayoutObject& object) {
  if (object.visible) DrawXorFrame(object.GetBounds());
}

namespace {

// A list's first draw gives it its default selection picture.
void GiveDefaultSelection(TLayoutObject& object, int kind) {
  // A name shorter than three characters counts as not set; "ab" would be replaced. The new name
  // stays in the object after drawing.
  if (object.selectionfilename.size() >= 3) return;
  if (kind == kListTxt) object.selectionfilename = "listselection.png";
  if (kind == kList) object.selectionfilename = "selection.png";
}

}  // namespace

// Chooses the routines by kind. The visibility test comes first, so a hidden list is not given a
// default selection either.
void TObjectPainter::Draw(TLayoutObject& object) {
  if (!object.visible) return;
  const int kind = object.Kind();
  GiveDefaultSelection(object, kind);
  const ItemRect rect = object.GetBounds();
  // A text list passes this test: its picture is drawn first and serves as the background for the
  // rows.
  if (kind != kInfo && kind != kList && !IsClickZone(kind) && !IsReflection(kind)) {
    DrawPicture(object, object.imagefilename, rect);
  }
  if (kind == kListTxt) DrawTextList(object, rect);
  if (kind == kList) DrawPictureList(object, rect);
  if (kind == kInfo) DrawInfoText(object, rect);
  if (IsClickZone(kind)) DrawZoneFrame(object, rect);
  if (IsReflection(kind)) {
    DrawZoneFrame(object, rect);
    // The source is stored as position and size, while ItemRect wants edges: srcleft 10 and
    // srcwidth 100 give a right edge of 110.
    DrawSourceFrame(object, {object.srcleft, object.srctop, object.srcleft + object.srcwidth,
                             object.srctop + object.srcheight});
  }
}

// Differs from Draw in that click zones and reflections get no frame but go through DrawPicture.
// Font sizes are not scaled down with `rect`, so list text appears at full height, clipped to its
// small rows.
void TObjectPainter::DrawThumbnail(TLayoutObject& object, const ItemRect& rect) {
  if (!object.visible) return;
  const int kind = object.Kind();
  GiveDefaultSelection(object, kind);
  if (kind != kInfo && kind != kList) DrawPicture(object, object.imagefilename, rect);
  if (kind == kListTxt || kind == kList) {
    if (object.listfreemode) {
      // Rows placed freely on the layout are not drawn; a plain box stands for them. It uses
      // painter_'s default pen, which holds because the other routines restore what they set.
      painter_.drawRect(ToQRect(rect));
    } else if (kind == kListTxt) {
      DrawTextList(object, rect);
    } else {
      DrawPictureList(object, rect);
    }
  }
  if (kind == kInfo) DrawInfoText(object, rect);
}

// ---- The whole canvas ----

void RedrawDesignCanvas(QImage& canvas, LayoutDocument& layout, PictureCache& pictures) {
  const int32_t width = layout.Header.resolutionX, height = layout.Header.resolutionY;
  {
    QPainter p(&canvas);
    p.fillRect(canvas.rect(), QColor(192, 220, 192));
    // The shadow is the layout area moved by 10 pixels. The black area then covers all but a
    // 10-pixel strip at the right and bottom.
    p.fillRect(QRect(10, 10, width, height), QColor(92, 128, 92));
    p.fillRect(QRect(0, 0, width, height), Qt::black);
  }
  {
    TObjectPainter painter(canvas, pictures);
    auto& objects = layout.Objects();
    // Lower layers are painted first, so higher ones cover them. An object whose layer is outside
    // 0 to kObjectCount - 1 is not drawn in this loop.
    for (int layer = 0; layer < kObjectCount; ++layer) {
      for (TLayoutObject& object : objects) {
        if (object.layer == layer) painter.Draw(object);
      }
    }
    // Pictures on higher layers may have covered the zone frames, so they are drawn again. The
    // kind is used as the index, so Objects() must be ordered by kind.
    for (int kind = kClickZone1; kind < kImage1; ++kind) painter.Draw(objects[kind]);
    // The XOR frames come after all objects; anything painted over them later would keep a second
    // XOR from removing them.
    for (const TLayoutObject& object : objects) {
      if (object.selected) painter.DrawSelectionFrame(object);
    }
  }
  QPainter p(&canvas);
  QPen pen(QColor(255, 255, 0));
  pen.setStyle(Qt::DashLine);
  pen.setWidth(1);
  p.setPen(pen);
  // At x = width and y = height, so the line lies just outside the layout area and hides none of
  // its pixels.
  const QPoint edge[3] = {{width, 0}, {width, height}, {0, height}};
  p.drawPolyline(edge, 3);
}

}  // namespace ombrix::editor
