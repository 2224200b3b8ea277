// Reading the main script's sections.
#include "editor/model/script_sections.h"

#include "common/path_text.h"
#include "common/text_lines.h"
#include "platform/fs/fs.h"

namespace ombrix::editor {
namespace {

// The section headers of the main script, tested in this order.
constexpr std::array<std::string_view, kScriptSectionCount> kHeaders = {
    "OmbrixDef GlobalVariables", "OmbrixDef CommonFunctions", "OmbrixEvent OnInitConfig",
    "OmbrixEvent OnFrameDisplay", "OmbrixEvent OnInputTest", "OmbrixEvent OnControlAction",
    "OmbrixEvent OnLayerDisplay",
};

}  // namespace

const std::array<std::string_view, kScriptSectionCount> kScriptSectionCaptions = {
    "Global Variables", "Common Functions", "OnInitConfig", "OnFrameDisplay", "OnInputTest",
    "OnControlAction", "OnLayerDisplay",
};

ScriptSectionLines SplitScriptSections(const std::vector<std::string>& scriptLines) {
  ScriptSectionLines sections;
  // The index of the section being filled, or -1 while outside every section.
  int current = -1;
  for (const std::string& line : scriptLines) {
    int header = -1;
    for (int s = 0; s < kScriptSectionCount && header < 0; ++s) {
      // The first header in table order wins when a line holds several; a line with "OmbrixEvent
      // OnInputTest" gives 4.
      if (line.find(kHeaders[s]) != std::string::npos) header = s;
    }
    if (header >= 0) {
      // A header switches sections even when the previous one had no end line. If a section
      // appears twice, its later lines are appended to the earlier ones.
      current = header;
    } else if (line.find("end OmbrixEvent") != std::string::npos ||
               line.find("end OmbrixDef") != std::string::npos) {
      current = -1;
    } else if (current >= 0) {
      sections[current].push_back(line);
    }
  }
  return sections;
}

bool ReadScriptSections(std::string_view folder, ScriptSectionLines& sections) {
  std::string bytes;
  if (!ReadFileBytes(fs::ResolvePath(JoinPathText(folder, kMainScriptName)), bytes)) return false;
  // The result is assigned after the read has succeeded, which is what leaves the caller's
  // sections alone on failure. Splitting at any line ending lets scripts with mixed endings work.
  sections = SplitScriptSections(SplitLinesAnyEnd(bytes));
  return true;
}

}  // namespace ombrix::editor
