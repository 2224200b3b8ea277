// Whole-file reads and writes of key/value files.
#include "studio/model/key_value_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/text_lines.h"
#include "platform/fs/fs.h"
#include "studio/model/file_error.h"

namespace ombrix::studio {
namespace {

// Reads the file into `lines`; false when there is no file of that name. A file that is
// there but cannot be read (no right to read it, a folder in its place) raises FileError
// with the reason: taking it as empty would let the next write replace it.
bool ReadLines(std::string_view path, KeyLines& lines) {
  lines.clear();
  if (path.empty()) return false;
  const std::string native = fs::ResolvePath(path);
  std::string bytes;
  errno = 0;
  if (ReadFileBytes(native, bytes)) {
    lines = SplitLinesAnyEnd(bytes);
    return true;
  }
  const int error = errno;
  if (!KeyFileExists(path)) return false;
  errno = error != 0 ? error : EIO;
  ThrowCannotOpen(path);
}

}  // namespace

bool KeyFileExists(std::string_view path) {
  if (path.empty()) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(fs::ResolvePath(path), ec);
  // A folder on the way that cannot be searched does not say the file is missing.
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) return true;
  return std::filesystem::exists(status);
}

KeyLines ReadKeyLines(std::string_view path) {
  KeyLines lines;
  ReadLines(path, lines);
  return lines;
}

KeyLines ReadKeyLinesStrict(std::string_view path) {
  KeyLines lines;
  if (!ReadLines(path, lines)) {
    errno = ENOENT;
    ThrowCannotOpen(path);
  }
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
