// The global overlay, read over a screen configuration file.
#include "frontend/config/config_fields.h"
#include "frontend/config/config_text.h"
#include "frontend/config/front_end_config.h"
#include "platform/fs/fs.h"

int FrontEndConfig::ReadGlobalConfigFile(std::string_view path) {
  std::string bytes;
  if (!ombrix::fs::IsFileReadable(path) || !config_text::ReadWholeFile(path, bytes)) {
    config_text::ReportMissingConfigFile(path);
    return 0;
  }
  // EXT and ExtraKeys are not emptied: unknown keys follow the screen's entries.
  ApplyConfigText(*this, bytes, kOverlay);
  return 1;
}
