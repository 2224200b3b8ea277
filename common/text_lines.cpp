// 8-bit text line reading and writing.
#include "common/text_lines.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrix {

size_t CountLineFeeds(std::string_view text) {
  // Eight bytes at a time: a byte's top bit is set in `other` unless the byte is an LF.
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL, kTop = 0x8080808080808080ULL;
  constexpr uint64_t kLineFeeds = 0x0A0A0A0A0A0A0A0AULL, kOnes = 0x0101010101010101ULL;
  size_t count = 0, i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    const uint64_t x = word ^ kLineFeeds;
    // For each byte, adding 0x7F to its low seven bits sets the top bit unless those bits are
    // zero, and the sum is at most 0xFE, so nothing carries into the next byte. Or-ing x covers
    // bytes whose own top bit is set.
    const uint64_t other = (((x & kLow7) + kLow7) | x) & kTop;
    // The shift leaves a 1 in each byte that is not an LF, and the multiplication adds these up in
    // the top byte. "ab\ncd\nef" gives 6, so 8 - 6 = 2 is added.
    count += 8 - static_cast<size_t>(((other >> 7) * kOnes) >> 56);
  }
  for (; i < text.size(); ++i) count += text[i] == '\n' ? 1 : 0;
  return count;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  lines.reserve(CountLineFeeds(text) + 1);
  ForEachTextLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::vector<std::string> SplitLinesAnyEnd(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    // CR LF is one end, but a lone CR ends a line too: "a\r\n\rb" gives "a", "" and "b".
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

bool ReadFileBytes(const std::string& path, std::string& out) {
  out.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  // Sized once for a regular file (a large list is not grown chunk by chunk).
  struct stat info {};
  // The size is only a hint: the loop below reads until fread returns nothing, so a file whose
  // size changes meanwhile is still read to its end.
  if (::fstat(::fileno(f), &info) == 0 && S_ISREG(info.st_mode)) out.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, got);
  // A folder opens on Linux but cannot be read: it counts as unreadable, as on Windows.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  // Bytes read before the error are dropped, so a caller does not take part of a file for the
  // whole.
  if (failed) out.clear();
  return !failed;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  std::string bytes;
  lines.clear();
  if (!ReadFileBytes(path, bytes)) return false;
  lines = SplitTextLines(bytes);
  return true;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::string WriteTarget(const std::string& path) {
  std::string target = path;
  // The limit ends the walk when links form a circle.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    // One byte more than the expected length: a result that fills the buffer may have been cut
    // short and is refused below. A link that reports size 0 gets room for 255.
    std::string link(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<size_t>(n) >= link.size()) break;
    link.resize(static_cast<size_t>(n));
    if (link.front() != '/') {
      // A relative target counts from the link's folder: "/a/b/x" pointing to "../c" becomes
      // "/a/b/../c".
      const size_t slash = target.rfind('/');
      if (slash != std::string::npos) link = target.substr(0, slash + 1) + link;
    }
    target = std::move(link);
  }
  return target;
}

bool WriteFileAtomically(const std::string& linkOrPath, std::string_view bytes) {
  const std::string path = WriteTarget(linkOrPath);
  // It must lie in the target's folder because rename cannot cross file systems. The process id
  // keeps two processes writing the same file from sharing a temporary file.
  const std::string tmp = path + ".tmp" + std::to_string(::getpid());
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The order matters: the data must be on disk before rename makes it visible under the real
  // name. `ok` stands last in these conditions so that the calls, fclose above all, run even after
  // an earlier failure.
  ok = (std::fflush(f) == 0) && ok;
  ok = (::fsync(::fileno(f)) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
  std::remove(tmp.c_str());
  return false;
}

}  // namespace ombrix
