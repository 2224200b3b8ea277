// The small configuration files: configuration selector, key bindings, credit settings,
// command entries, parental-control files and single values of another screen file.
#include "frontend/config/config_fields.h"
#include "frontend/config/config_text.h"
#include "frontend/config/front_end_config.h"
#include "platform/fs/fs.h"
#include "platform/win/debug_output.h"

namespace {

// Reads a readable file whole; false when it cannot be read.
bool ReadIfReadable(std::string_view path, std::string& bytes) {
  // The test comes first, so a path that fails it never reaches ReadWholeFile.
  return ombrix::fs::IsFileReadable(path) && config_text::ReadWholeFile(path, bytes);
}

// Calls f(upperKey, value) for every non-comment line, in file order.
template <typename F>
void ForEachKeyValue(std::string_view text, F&& f) {
  // One buffer serves all lines, so the key view handed to f holds only during that call; a
  // callback that keeps the key must copy it.
  std::string key;
  config_text::ForEachLine(text, [&](std::string_view line) {
    if (config_text::IsComment(line)) return;
    const config_text::KeyValue kv = config_text::SplitAtEquals(line);
    config_text::UpperInto(key, kv.key);
    f(std::string_view(key), kv.value);
  });
}

// Applies the int keys known to `reader`; unknown keys are ignored.
void ApplyNumberKeys(FrontEndConfigRecord& record, std::string_view text, uint8_t reader) {
  ForEachKeyValue(text, [&](std::string_view key, std::string_view value) {
    const ConfigField* field = FindConfigField(key);
    // Unlike ApplyConfigText, a key of another reader is dropped here and does not go to
    // ExtraKeys.
    if (field && (field->readers & reader)) StoreConfigValue(record, *field, value);
  });
}

}  // namespace

int FrontEndConfig::ReadConfigSelector(std::string_view path) {
  std::string bytes;
  if (!ReadIfReadable(path, bytes)) {
    // The default name is set only when the file cannot be read. A readable file without a
    // CONFIGNAME line leaves the earlier name in place.
    SelectorConfigName = "Ombrix.cfg";
    return 0;
  }
  ForEachKeyValue(bytes, [&](std::string_view key, std::string_view value) {
    // The scan does not stop at a match, so with several such lines the last one wins.
    if (key == "CONFIGNAME") SelectorConfigName.assign(value);
  });
  return 1;
}

int FrontEndConfig::ReadKeyBindings(std::string_view path) {
  std::string bytes;
  // Returns before any field is written, so the bindings in force stay as they are.
  if (!ReadIfReadable(path, bytes)) return 0;
  ApplyNumberKeys(*this, bytes, kKeyBindings);
  return 1;
}

int FrontEndConfig::ReadCreditSettings(std::string_view path) {
  std::string bytes;
  if (!ReadIfReadable(path, bytes)) return 0;
  OutputDebugString("$$$:");
  OutputDebugString(path);
  // Fields whose keys are absent from the file keep their current values.
  ApplyNumberKeys(*this, bytes, kCreditSettings);
  return 1;
}

std::string FrontEndConfig::ReadRunValue(std::string_view path) {
  std::string bytes, run;
  if (!ReadIfReadable(path, bytes)) return run;
  ForEachKeyValue(bytes, [&](std::string_view key, std::string_view value) {
    // The last RUN line wins; without one the result is the empty string, the same as for an
    // unreadable file.
    if (key == "RUN") run.assign(value);
  });
  return run;
}

std::string FrontEndConfig::ReadLastLine(std::string_view path) {
  std::string bytes, last;
  if (!ReadIfReadable(path, bytes)) return last;
  std::string_view lastLine;
  // Comment lines count as well, because no filter is applied. The view points into `bytes`, so it
  // is copied to a string before that buffer goes away.
  config_text::ForEachLine(bytes, [&](std::string_view line) { lastLine = line; });
  last.assign(lastLine);
  return last;
}

std::string FrontEndConfig::GetConfigFileValue(std::string_view path, std::string_view key) {
  std::string bytes, found;
  if (!ReadIfReadable(path, bytes)) return found;
  bool matched = false;
  ForEachKeyValue(bytes, [&](std::string_view lineKey, std::string_view value) {
    // The first match wins, unlike in ReadRunValue. Line keys are upper-cased but `key` is
    // compared as given, so callers must pass it in upper case: "PATH" finds a line "Path=a",
    // "Path" does not.
    if (matched || lineKey != key) return;
    found.assign(value);
    // A flag and not a test for an empty `found`, so a first match with an empty value still hides
    // later ones.
    matched = true;
  });
  return found;
}
