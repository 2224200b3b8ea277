// The sections of a layout's main script ("Ombrix.vbs"), as the editor's Script page shows
// them. The editor never writes the script.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::editor {

// The main script's file name in the layout folder.
inline constexpr std::string_view kMainScriptName = "Ombrix.vbs";

// The seven sections in the order of the Script page's memos.
enum ScriptSection : int {
  kGlobalVariables, kCommonFunctions, kOnInitConfig, kOnFrameDisplay, kOnInputTest,
  kOnControlAction, kOnLayerDisplay, kScriptSectionCount
};

// The memo caption of each section.
extern const std::array<std::string_view, kScriptSectionCount> kScriptSectionCaptions;

using ScriptSectionLines = std::array<std::vector<std::string>, kScriptSectionCount>;

// The lines of each section: a line holding a section's header ("OmbrixDef GlobalVariables",
// "OmbrixEvent OnInputTest", ...; letter case as written, anywhere in the line) starts that
// section, a line holding "end OmbrixEvent" or "end OmbrixDef" ends it; marker lines are not
// kept, and lines outside every section are dropped.
ScriptSectionLines SplitScriptSections(const std::vector<std::string>& scriptLines);

// The sections of the main script in `folder` (found without regard to case); false, with
// `sections` untouched, when there is no such readable file.
bool ReadScriptSections(std::string_view folder, ScriptSectionLines& sections);

}  // namespace ombrix::editor
