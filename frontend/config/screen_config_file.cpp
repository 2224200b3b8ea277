// The screen configuration file and its exception file.
#include "frontend/config/config_fields.h"
#include "frontend/config/config_text.h"
#include "frontend/config/front_end_config.h"
#include "platform/fs/fs.h"

// Turns screen configuration text into record fields, with ExtraKeys taking the lines that no
// field of the given reader claims. ReadConfigFile empties the lists, applies the screen file
// through this function, then adds the exception file's lines to the same ExtraKeys.
void ApplyConfigText(FrontEndConfigRecord& record, std::string_view text, uint8_t reader) {
  std::string key;
  config_text::ForEachLine(text, [&](std::string_view line) {
    if (config_text::IsComment(line)) return;
    const config_text::KeyValue kv = config_text::SplitAtEquals(line);
    config_text::UpperInto(key, kv.key);
    const ConfigField* field = FindConfigField(key);
    // A known key that is not meant for this reader is kept in ExtraKeys too, exactly like an
    // unknown one.
    if (field && (field->readers & reader)) {
      StoreConfigValue(record, *field, kv.value);
      if (field->text == &FrontEndConfigRecord::TEMPLATEDIR)
        record.BaseTemplateDir = record.TEMPLATEDIR;
    } else {
      record.ExtraKeys.Add(key, std::string(kv.value));
    }
  });
}

int FrontEndConfig::ReadConfigFile() {
  // Cleared before the file is tested, so a failed read leaves both empty while the other fields
  // keep their values.
  EXT.clear();
  ExtraKeys.clear();
  std::string bytes;
  if (!ombrix::fs::IsFileReadable(FileName) || !config_text::ReadWholeFile(FileName, bytes)) {
    config_text::ReportMissingConfigFile(FileName);
    return 0;
  }
  ApplyConfigText(*this, bytes, kScreen);

  // Each exception line gives a game its own command line; every line goes to ExtraKeys.
  if (EXCEPTIONFILE.size() >= 3 && ombrix::fs::IsFileReadable(EXCEPTIONFILE) &&
      config_text::ReadWholeFile(EXCEPTIONFILE, bytes)) {
    std::string key;
    config_text::ForEachLine(bytes, [&](std::string_view line) {
      if (config_text::IsComment(line)) return;
      const config_text::KeyValue kv = config_text::SplitAtEquals(line);
      config_text::UpperInto(key, kv.key);
      // No field lookup here: a key that equals a field name does not change that field.
      ExtraKeys.Add(key, std::string(kv.value));
    });
  }
  return 1;
}
