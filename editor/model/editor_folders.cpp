#include "editor/model/editor_folders.h"

#include "platform/win/program_lookup.h"

namespace ombrix::editor {

std::string FrontEndFolder() { return win::InstallationFolder(); }

}  // namespace ombrix::editor
