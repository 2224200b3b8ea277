// The configuration record: construction, the partial reset and the unknown-key table.
#include "frontend/config/front_end_config.h"

#include "common/win_text.h"

// Construction runs the full reset but renaming only the partial one, so key codes outlive a
// change of screen file.
FrontEndConfigRecord FrontEndConfig("Ombrix.cfg");

FrontEndConfig::FrontEndConfig(std::string fileName) : FileName(std::move(fileName)) {
  ResetDefaults();
}

void FrontEndConfig::ResetWithName(std::string fileName) {
  FileName = std::move(fileName);
  ResetKeepKeys();
}

std::string FrontEndConfig::LookupExtraKey(std::string_view key) const {
  // Only the argument is upper-cased; Find compares exactly, so a stored lower-case key never
  // matches.
  const std::string* value = ExtraKeys.Find(ombrix::ToUpper1252(key));
  return value ? *value : std::string("NOT_FOUND");
}
