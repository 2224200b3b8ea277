// The list position memory: the ".mem" files and SaveListPos / LoadListPos.
#include "frontend/lists/list_position_file.h"

#include <cstdio>

#include "common/text_lines.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/lists/activation_calls.h"
#include "platform/fs/fs.h"
#include "platform/win/debug_output.h"



// Saves the main list's selected row and first shown item and puts them back later. Saving passes
// from the widget through SavedListRow and SavedListOffset to a ListPosition, its encoded bytes
// and the file; loading goes the other way. When NOWRITE forbids files, the two variables are the
// only memory, so the position lasts no longer than the program. Loading needs a filled list, as
// it checks the position against the item count.
int32_t SavedListRow = 0;
int32_t SavedListOffset = 0;

namespace {

// Shifting out single bytes makes the file independent of the machine's byte order and of struct
// padding: 258 in four bytes becomes 02 01 00 00.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Each byte goes through unsigned char first; otherwise a byte of 0x80 or more could be
// sign-extended and set all higher bits. There is no range check here, so the caller must have
// checked the length.
uint32_t GetLittleEndian(std::string_view in, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i)
    value |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

}  // namespace

std::string EncodeListPosition(const ListPosition& position) {
  std::string bytes;
  bytes.reserve(kListPositionFileSize);
  PutLittleEndian(bytes, static_cast<uint32_t>(position.Row), 4);
  PutLittleEndian(bytes, static_cast<uint32_t>(position.Offset), 4);
  PutLittleEndian(bytes, static_cast<uint16_t>(position.Orientation), 2);
  return bytes;
}

bool DecodeListPosition(std::string_view bytes, ListPosition& position) {
  // This check comes before any field is written and makes the fixed offsets 0, 4 and 8 below
  // valid.
  if (bytes.size() != kListPositionFileSize) return false;
  position.Row = static_cast<int32_t>(GetLittleEndian(bytes, 0, 4));
  position.Offset = static_cast<int32_t>(GetLittleEndian(bytes, 4, 4));
  // The cast to int16_t restores the sign: the bytes FF FF come back as -1.
  position.Orientation = static_cast<int16_t>(GetLittleEndian(bytes, 8, 2));
  return true;
}

// Missing is kept apart from Invalid because LoadListPosition treats a missing file as the top of
// the list but leaves the list alone for a bad one.
ListPositionRead ReadListPositionFile(const std::string& path, ListPosition& position) {
  if (!ombrix::fs::FileExists(path)) return ListPositionRead::Missing;
  FILE* file = ombrix::fs::OpenFile(path, "rb");
  if (!file) return ListPositionRead::Invalid;
  // One byte more than the format, to tell a longer file from a good one.
  char buffer[kListPositionFileSize + 1];
  const size_t got = std::fread(buffer, 1, sizeof buffer, file);
  // Must be asked before fclose, after which the stream may no longer be used.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed || !DecodeListPosition(std::string_view(buffer, got), position))
    return ListPositionRead::Invalid;
  return ListPositionRead::Read;
}

bool WriteListPositionFile(const std::string& path, const ListPosition& position) {
  return ombrix::WriteFileAtomically(ombrix::fs::ResolvePath(path), EncodeListPosition(position));
}

bool MainListIsPictureList() { return PictureListActive != 0; }

void SaveListPosition(std::string name) {
  if (FavoritesShown) name += ".fav";
  DebugPrint("\r\nSaveListPos " + name);
  // The text list wins when both widgets are in use.
  const bool picture = PictureListActive && !TextListActive;
  // Stored before the NOWRITE test, so LoadListPosition can still use them when no file may be
  // written.
  SavedListRow = MainListSelectedRow(picture);
  SavedListOffset = MainListFirstShown(picture);
  if (FrontEndConfig.NOWRITE != "NO") return;
  ListPosition position;
  position.Row = SavedListRow;
  position.Offset = SavedListOffset;
  position.Orientation = static_cast<int16_t>(FrontEndConfig.LAYOUTORIENTATION);
  DebugPrintInt(position.Row);
  DebugPrintInt(position.Offset);
  if (!WriteListPositionFile(name, position)) DebugPrint("SaveListPos failed " + name);
}

void LoadListPosition() {
  const std::string name = ActiveScreenFile + (FavoritesShown ? ".mem.fav" : ".mem");
  DebugPrint("\r\nLoadListPos :" + name);
  ListPosition position;
  if (FrontEndConfig.NOWRITE == "NO") {
    // A missing file passes this test with the default position, row 0 and offset 0.
    if (ReadListPositionFile(name, position) == ListPositionRead::Invalid) {
      DebugPrint("Problem with .mem file");
      return;
    }
  } else {
    position.Row = SavedListRow;
    position.Offset = SavedListOffset;
  }
  const int32_t row = position.Row < 0 ? 0 : position.Row;
  // A negative first shown item can occur, for example when AdjustFixedSelection sets it for a
  // short list, and may then have been saved.
  const int32_t offset = position.Offset < 0 ? 0 : position.Offset;
  const bool picture = MainListIsPictureList();
  const bool fixed = MainListFixedSelection(picture);
  // Done before the fit test, so a list too short for the saved position ends on row 0 instead of
  // keeping its old row.
  if (!fixed) MainListSelectRow(picture, 0);
  // 64-bit sum: two large values from a damaged file must not wrap into "fits".
  if (static_cast<int64_t>(MainListCount(picture)) > static_cast<int64_t>(row) + offset) {
    // The row counts from the first shown item: with 30 items, offset 24 and row 5 point at item
    // 29 and fit, while offset 25 and row 5 do not.
    MainListSetFirstShown(picture, offset);
    if (!fixed) MainListSelectRow(picture, row);
    if (!picture) {
      DebugPrintInt(row);
      DebugPrintInt(offset);
    }
  }
}

void SaveListPos(const std::string& path) { SaveListPosition(path); }
void LoadListPos() { LoadListPosition(); }
