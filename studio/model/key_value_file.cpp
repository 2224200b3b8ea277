// Whole-file reads and writes of key/value files.
#include "studio/model/key_value_file.h"

#include <cerrno>

#include "common/text_lines.h"
#include "platform/fs/fs.h"
#include "studio/model/file_error.h"

namespace ombrix::studio {
namespace {

bool ReadLines(std::string_view path, KeyLines& lines) {
  lines.clear();
  std::string bytes;
  if (path.empty() || !ReadFileBytes(fs::ResolvePath(path), bytes)) return false;
  lines = SplitLinesAnyEnd(bytes);
  return true;
}

}  // namespace

KeyLines ReadKeyLines(std::string_view path) {
  KeyLines lines;
  ReadLines(path, lines);
  return lines;
}

KeyLines ReadKeyLinesStrict(std::string_view path) {
  KeyLines lines;
  errno = ENOENT;
  if (!ReadLines(path, lines)) ThrowCannotOpen(path);
  return lines;
}

void WriteKeyLines(std::string_view path, const KeyLines& lines) {
  errno = 0;
  if (path.empty() || !WriteFileAtomically(fs::ResolvePath(path), JoinTextLines(lines))) {
    if (errno == 0) errno = ENOENT;
    ThrowCannotCreate(path);
  }
}

std::string GetKeyFromFile(std::string_view path, std::string_view key) {
  return GetKeyValue(ReadKeyLines(path), key);
}

void SetKeyInFile(std::string_view path, std::string_view key, std::string_view value) {
  KeyLines lines = ReadKeyLines(path);
  SetKeyValue(lines, key, value);
  WriteKeyLines(path, lines);
}

void SetKeysInFile(std::string_view path,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> keys) {
  KeyLines lines = ReadKeyLines(path);
  for (const auto& [key, value] : keys) SetKeyValue(lines, key, value);
  WriteKeyLines(path, lines);
}

std::string ReadConfigValue(std::string_view path, std::string_view key) {
  return GetKeyValue(ReadKeyLinesStrict(path), key);
}

void WriteConfigValue(std::string_view path, std::string_view key, std::string_view value) {
  KeyLines lines = ReadKeyLinesStrict(path);
  SetKeyValue(lines, key, value);
  WriteKeyLines(path, lines);
}

std::string TrimBlanks(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return std::string(text.substr(first, last - first));
}

bool IsSelectionScreenFile(std::string_view path) {
  return TrimBlanks(ReadConfigValue(path, "IsSelectionScreen")) == "YES";
}

std::vector<std::string> GetExtLines(std::string_view path) {
  std::vector<std::string> out;
  for (auto& line : ReadKeyLines(path))
    if (line.starts_with("EXT=")) out.push_back(std::move(line));
  return out;
}

}  // namespace ombrix::studio
