/*
 * Edits a list file by reading it whole, changing the lines in memory and writing them all back,
 * which keeps the other lines in their order.
 */
#include "studio/model/conf_list.h"

#include <algorithm>

#include "common/win_text.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {
namespace {

// The returned predicate holds a view, not a copy, so the text of screenFile must outlive it; both
// callers use it within their own call.
auto EqualTo(std::string_view screenFile) {
  return [screenFile](const std::string& line) { return EqualsNoCase(line, screenFile); };
}

}  // namespace

void AddToConfList(std::string_view listFile, std::string_view screenFile) {
  KeyLines lines = ReadKeyLines(listFile);
  if (std::none_of(lines.begin(), lines.end(), EqualTo(screenFile)))
    lines.emplace_back(screenFile);
  WriteKeyLines(listFile, lines);
}

void RemoveFromConfList(std::string_view listFile, std::string_view screenFile) {
  KeyLines lines = ReadKeyLines(listFile);
  const auto found = std::find_if(lines.begin(), lines.end(), EqualTo(screenFile));
  if (found != lines.end()) lines.erase(found);
  WriteKeyLines(listFile, lines);
}

}  // namespace ombrix::studio
