/*
 * Supplies the front end's folder and makes the paths given at start absolute by joining relative
 * ones to the current folder, so TakeStartFolder has to run before that folder changes.
 */
#include "editor/model/editor_folders.h"

#include <cstdlib>

#include "editor/model/layout_document.h"
#include "platform/win/program_lookup.h"

namespace ombrix::editor {

std::string FrontEndFolder() { return win::InstallationFolder(); }

std::vector<std::string> TakeStartFolder(const std::vector<std::string>& arguments) {
  if (const char* home = std::getenv("OMBRIX_HOME"); home && *home) {
    ::setenv("OMBRIX_HOME", AbsoluteLayoutPath(home).c_str(), 1);
  }
  std::vector<std::string> absolute;
  for (const std::string& argument : arguments) absolute.push_back(AbsoluteLayoutPath(argument));
  return absolute;
}

}  // namespace ombrix::editor
