// Fuzz target: layout files read by the editor. Any file either stops with an editor error
// or builds objects; a built layout saved, read back and saved again is the same file from
// then on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/layout_scramble.h"
#include "common/text_lines.h"
#include "editor/model/editor_error.h"
#include "editor/model/layout_document.h"

namespace {

// The first byte picks the form: 0 raw, 1 current syntax (rule 2), 2 older scrambled (rule 1).
std::string FileBytes(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int form = data[0] % 3;
  if (form == 0) return body;
  std::string out = form == 1 ? "ZKR=" + std::string(ombrix::kLayoutMarkerValue) : "ZKR=1";
  out += "\r\n";
  uint32_t n = 1;
  for (std::string line : ombrix::SplitTextLines(body)) {
    ombrix::ScrambleLine(line, ombrix::LayoutShift(form == 1 ? ombrix::LayoutScrambleRule::B
                                                             : ombrix::LayoutScrambleRule::A, n++));
    out += line + "\r\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using ombrix::editor::EditorError;
  using ombrix::editor::LayoutDocument;
  LayoutDocument first;
  try {
    first.ReadLayoutBytes(FileBytes(data, size));
    first.BuildObjectsFromLines();
  } catch (const EditorError&) {
    return 0;
  }
  // Saved, read back and saved again twice: the second and third files are the same.
  LayoutDocument second, third;
  second.ReadLayoutBytes(first.LayoutFileBytes());
  second.BuildObjectsFromLines();
  const std::string saved = second.LayoutFileBytes();
  third.ReadLayoutBytes(saved);
  third.BuildObjectsFromLines();
  if (second.LayoutLines.size() != 3828 || third.LayoutFileBytes() != saved) std::abort();
  return 0;
}
