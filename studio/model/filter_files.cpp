// Filter files and the ini conversion.
#include "studio/model/filter_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "studio/model/file_utilities.h"
#include "studio/model/front_end_path.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {
namespace {

// The filter being collected by the conversion.
struct OpenFilter {
  std::string fileName;  // empty while none is open
  std::vector<std::string> lines;
};

// Writes the collected lines as one filter file and empties the collection. The file name stays
// set, so the caller must give a new one before it collects for another section.
void CloseFilter(std::string_view studioFolder, OpenFilter& filter) {
  // Lines before the first header of the conversion wait for the first filter that opens.
  if (filter.fileName.empty()) return;
  std::vector<std::string> kept;
  for (auto& line : filter.lines)
    if (!TrimBlanks(line).empty()) kept.push_back(std::move(line));
  // Cleared before the return below, so a section without game lines hands nothing on to the next
  // one.
  filter.lines.clear();
  if (kept.empty()) return;
  // A studio without its filters folder gets it with its first filter.
  const std::string folder = FilterFolder(studioFolder);
  if (!fs::IsDirectory(folder)) {
    std::error_code ec;
    // The error is not examined here, since the write below raises when the folder is still
    // missing.
    std::filesystem::create_directories(fs::ResolvePath(folder), ec);
  }
  WriteKeyLines(JoinPathText(folder, filter.fileName), kept);
}

}  // namespace

std::string FilterFolder(std::string_view studioFolder) {
  return JoinPathText(JoinPathText(studioFolder, "Projects"), "Filters");
}

std::vector<std::string> FilterNames(std::string_view studioFolder) {
  std::vector<std::string> names;
  for (const auto& found : fs::FindFiles(JoinPathText(FilterFolder(studioFolder), "*.Fil")))
    if (!found.isDirectory) names.push_back(StripLastExtension(found.name));
  return names;
}

// The strict reader makes a missing filter raise instead of passing for an empty one.
std::vector<std::string> ReadFilter(std::string_view studioFolder, std::string_view name) {
  return ReadKeyLinesStrict(JoinPathText(FilterFolder(studioFolder), std::string(name) + ".fil"));
}

std::string FilterFileNameFor(std::string_view iniFileName, std::string_view headerLine) {
  std::string name = "(" + StripLastExtension(iniFileName) + ")" + std::string(headerLine) + ".fil";
  // A header may hold characters that would split the path or act as wildcards: "[Action/Fight]"
  // in "Genre.ini" gives "(Genre)[Action-Fight].fil".
  std::replace_if(name.begin(), name.end(),
                  [](char c) { return c == '*' || c == '\\' || c == '/' || c == '?'; }, '-');
  return name;
}

std::string IniFolder(std::string_view studioFolder, std::string_view folderField) {
  return FrontEndPath(studioFolder, folderField);
}

std::vector<std::string> IniFiles(std::string_view folder) {
  std::vector<std::string> names;
  for (const auto& found : fs::FindFiles(JoinPathText(folder, "*.ini")))
    if (!found.isDirectory) names.push_back(found.name);
  return names;
}

// For example, a "Genre.ini" with the lines "[Shooter]", "r1", "x=1", "r2" and "[Puzzle]" gives
// the single file "(Genre)[Shooter].fil" holding r1 and r2.
bool ConvertIniFiles(std::string_view studioFolder, std::string_view iniFolder,
                     const std::vector<std::string>& selected, UserPrompts& prompts, Gauge& gauge) {
  gauge.Start(0);
  if (selected.empty()) {
    prompts.ShowMessage("You must select some ini files!");
    return false;
  }
  // The empty selection has already returned, so the subtraction cannot wrap around.
  gauge.Start(selected.size() - 1);
  // Lives outside the file loop, so game lines at the head of one file still join the section left
  // open by the file before.
  OpenFilter filter;
  size_t position = 0;
  for (const std::string& iniFile : selected) {
    gauge.Step(++position);
    for (std::string& line : ReadKeyLinesStrict(JoinPathText(iniFolder, iniFile))) {
      // The bracket may stand anywhere, and it is tested before "=", so a line such as "a[b]=1"
      // opens a section too.
      if (line.find('[') != std::string::npos) {
        CloseFilter(studioFolder, filter);
        // Must follow CloseFilter, which still needs the previous name to write the section that
        // ends here.
        filter.fileName = FilterFileNameFor(iniFile, line);
      } else if (line.find('=') == std::string::npos) {
        filter.lines.push_back(std::move(line));
      }
    }
  }
  // No header follows the last section, so it is written here.
  CloseFilter(studioFolder, filter);
  gauge.Finish();
  prompts.ShowMessage("Done!");
  return true;
}

}  // namespace ombrix::studio
