// The list position memory: the ".mem" / ".mem.fav" file of a screen and the save and load of
// the main list's selected row and first shown item.
//
// ListPositionFile: 10 bytes, little-endian, no header: int32 selected row, int32 first shown
// item, int16 low 16 bits of LAYOUTORIENTATION (written, not used when loading). It lies next
// to the screen file: the screen file's name followed by ".mem", or ".mem.fav" while the user
// list is shown. Written whole to a temporary file and renamed. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr size_t kListPositionFileSize = 10;

struct ListPosition {
  int32_t Row = 0;
  int32_t Offset = 0;
  int16_t Orientation = 1;
};

// The file's 10 bytes.
std::string EncodeListPosition(const ListPosition& position);
// False (position untouched) unless `bytes` holds exactly 10 bytes.
bool DecodeListPosition(std::string_view bytes, ListPosition& position);

enum class ListPositionRead {
  Read,     // the file was read
  Missing,  // no file (FileExists false)
  Invalid,  // the file exists but cannot be read or is not 10 bytes long
};
// Reads a position file (Windows-style path). `position` is set only for Read.
ListPositionRead ReadListPositionFile(const std::string& path, ListPosition& position);
// Writes a position file; false (nothing left behind) when it cannot be written.
bool WriteListPositionFile(const std::string& path, const ListPosition& position);

// The last saved values; they stand in for the file while NOWRITE is not exactly "NO".
extern int32_t SavedListRow;
extern int32_t SavedListOffset;

// SaveListPos: `name` (normally ActiveScreenFile + ".mem") gets ".fav" appended while the
// user list is shown; the main list's row and first shown item go to SavedListRow and
// SavedListOffset and, while NOWRITE is exactly "NO", to that file. A file that cannot be
// written is skipped with "SaveListPos failed" in the debug output.
void SaveListPosition(std::string name);

// LoadListPos: reads ActiveScreenFile + ".mem" (".mem.fav" while the user list is shown)
// while NOWRITE is exactly "NO" (no file: row 0, offset 0), else the saved values; negative
// values count as 0; applies them to the main list when it holds more than row + offset items
// (the row only without a fixed selection). A file of the wrong size or one that cannot be
// read logs "Problem with .mem file" and leaves the list as it is.
void LoadListPosition();

// The main list widget: the picture list while PictureListActive, else the text list.
bool MainListIsPictureList();
