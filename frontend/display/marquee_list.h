// MarqueeList: the picture list the front end uses, with quarter-turn pictures for the
// vertical modes and the column draws. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/display/picture_list.h"

class MarqueeList : public PictureList {
 public:
  MarqueeList();
  ~MarqueeList() override;

  // As PictureList::PreloadSprites with pictures turned by DrawMode (ListTextSprite); an
  // empty fallback name means "MissingMarquee.png".
  void Preload(const std::string& pictureFolder, int32_t first, int32_t count, const std::string& fallbackFolder,
               const std::string& fallbackName);

  // By DrawMode: 1 DrawHorizontal, 2 DrawColumnsFromRight, 3 DrawColumnsFromLeft, else nothing.
  void Draw(const std::string& pictureFolder, const std::string& fallbackFolder);
  void DrawHorizontal(const std::string& pictureFolder, const std::string& fallbackFolder);
  // Columns ColumnWidth apart (each narrower by the spacing) from the right or the left edge;
  // the selection picture drawn once after the last column.
  void DrawColumnsFromRight(const std::string& pictureFolder, const std::string& fallbackFolder);
  void DrawColumnsFromLeft(const std::string& pictureFolder, const std::string& fallbackFolder);

 private:
  void DrawColumns(bool fromRight, const std::string& pictureFolder, const std::string& fallbackFolder);
};
