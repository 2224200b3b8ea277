// Drawing of the layout objects on the design canvas: each object by its kind, the object
// list's thumbnails, the XOR selection frame and the whole canvas redraw.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "editor/model/layout_document.h"
#include "editor/model/layout_object.h"

namespace ombrix::editor {

// The pictures the canvas draws, decoded once per file: an entry holds while the file keeps
// its path, size and modification time. A picture name is a path, or a plain name found
// through the current folder; names are matched without regard to case.
class PictureCache {
 public:
  // The picture in `file` (RGB, alpha dropped), or nullptr when no such file exists. Throws
  // EditorError when the file exists but is not a PNG picture.
  const QImage* Picture(const std::string& file);

  // A picture prepared from `file` by `make` (given the decoded picture), kept under
  // `variant` (the values `make` depends on) until the file changes. Nullptr when no file.
  const QImage* Prepared(const std::string& file, const std::string& variant,
                         const std::function<QImage(const QImage&)>& make);

  // The identity of a file for a variant key: its native path, size and time; empty when no
  // file of that name exists.
  static std::string Identity(const std::string& file);

  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::string identity;
    QImage picture;
    std::map<std::string, QImage> prepared;
  };
  Entry* Find(const std::string& file);

  std::map<std::string, Entry> entries_;
};

// The picture of a PNG file (native path) as it is stored, alpha included. Throws
// EditorError when the file cannot be read as a PNG picture.
QImage ReadPngPicture(const std::string& path);

// A colour of the layout files (COLORREF 0x00BBGGRR) as Qt's colour.
QColor FromColorRef(int32_t colorRef);
// And back: a Qt colour as a COLORREF (alpha dropped).
int32_t ToColorRef(const QColor& colour);

// Draws objects on one canvas picture (origin: the layout's top-left corner).
class TObjectPainter {
 public:
  TObjectPainter(QImage& canvas, PictureCache& pictures);
  ~TObjectPainter();

  // The object at its bounds by kind; nothing unless visible. A list's first draw gives it
  // its default selection picture; an alpha of 0 becomes 1.
  void Draw(TLayoutObject& object);
  // The object squeezed into `rect` (the object list's thumbnails).
  void DrawThumbnail(TLayoutObject& object, const ItemRect& rect);
  // The XOR frame with corner handles at the object's bounds (a visible object only);
  // drawing it twice restores the canvas.
  void DrawSelectionFrame(const TLayoutObject& object);
  // A red outline, 4 pixels wide, of a row rectangle (the list item editor).
  void DrawItemFrame(const ItemRect& rect);

  void DrawPicture(TLayoutObject& object, const std::string& file, const ItemRect& rect);
  void DrawListItemPicture(const TLayoutObject& object, const std::string& file,
                           const ItemRect& rect, int row);
  void DrawSelectionPicture(const TLayoutObject& object, const std::string& file,
                            const ItemRect& rect);
  void DrawTextList(const TLayoutObject& object, const ItemRect& rect);
  void DrawPictureList(const TLayoutObject& object, const ItemRect& rect);
  void DrawInfoText(const TLayoutObject& object, const ItemRect& rect);
  void DrawZoneFrame(const TLayoutObject& object, const ItemRect& rect);
  void DrawSourceFrame(const TLayoutObject& object, const ItemRect& rect);
  void DrawXorFrame(const ItemRect& rect);

  // Sets pixel (x, y) of a picture to a colour (COLORREF); outside the picture nothing.
  static void SetPngPixel(QImage& picture, int x, int y, int32_t colorRef);

 private:
  // The picture shown for `file` with the alpha pattern, a mask and the transparent colour
  // applied; nullptr when the file does not exist.
  const QImage* PreparedPicture(const std::string& file, int32_t alpha, int32_t patternColor,
                                const std::string& mask, bool maskWhiteTransparent,
                                bool transparent, int32_t transparentColor);
  void DrawPictureNotice(const TLayoutObject& object, const ItemRect& rect, bool isProtected);
  void DrawPreparedPicture(const QImage& bitmap, const ItemRect& rect);
  void DrawOutline(const ItemRect& rect, const QPen& pen);
  void DrawLabel(const ItemRect& rect, const QString& text, const QColor& colour);
  void DrawTextLines(int x, int y, const QStringList& lines, const QFont& font,
                     const QColor& colour, const ItemRect& clip);

  QImage& canvas_;
  PictureCache& pictures_;
  QPainter painter_;
};

// The canvas's pixel size a font of `points` takes (96 pixels per inch).
int PixelsOfPoints(int points);

// A layout's font: the face it names with the style bits of `fontStyle` (kBold...). No name
// is the font mapper's choice, "Arial", as the front end takes it (never whichever family
// the desktop lists first); a missing face that the front end draws in a stand-in
// ("Impact") falls back to that stand-in here too.
QFont LayoutFont(const QString& face, uint8_t style);

// The face name of a font family as the font dialog gives it: a family the desktop has from
// several foundries comes as "Nimbus Sans [urw]"; the layout names the face alone, as the
// front end looks it up.
QString FaceName(const QString& family);

// Repaints the whole design canvas from the layout: the background, the layout area's
// shadow and black area, the objects layer by layer (0 to 38, kind order within a layer),
// the click zones once more on top, the selection frames, and the dashed yellow edge.
void RedrawDesignCanvas(QImage& canvas, LayoutDocument& layout, PictureCache& pictures);

}  // namespace ombrix::editor
