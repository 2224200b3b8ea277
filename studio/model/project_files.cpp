/*
 * Turns screen records into text lines and back, and completes the display-name lines that go with
 * them. AppendRecordLines writes five lines for a record and ForEachRecord reads them back by
 * position, so the order of the lines is the format and the two must change together.
 * AddMissingDisplayNames forms a key for each record with DisplayNameKey and appends a line only
 * when HasKey finds none. All of it works on line vectors held by the caller.
 */
#include "studio/model/project_files.h"

#include "common/win_text.h"
#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {
namespace {

std::string ValueOf(const std::vector<std::string>& lines, size_t index) {
  // ForEachRecord asks for up to four lines after a name without checking the end of the list, so
  // an index past it must give an empty text here.
  if (index >= lines.size()) return {};
  const size_t eq = lines[index].find('=');
  return eq == std::string::npos ? std::string() : lines[index].substr(eq + 1);
}

bool StudioStrToBool(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  if (EqualsNoCase(trimmed, "true")) return true;
  if (EqualsNoCase(trimmed, "false")) return false;
  try {
    return StudioStrToInt(trimmed) != 0;
  } catch (const ConversionError&) {
    // Raised anew so that the message speaks of a boolean and quotes the text as it was before
    // trimming.
    throw ConversionError("'" + text + "' is not a valid boolean value");
  }
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The key of a display-name line: its last character dropped, the text before its first
// blank followed by a double quote.
std::string_view PairKey(std::string_view line) {
  // With the closing quote dropped, KEY "" still yields KEY, while a line ending in a lone blank
  // and quote yields no key.
  if (!line.empty()) line.remove_suffix(1);
  const size_t mark = line.find(" \"");
  return mark == std::string_view::npos ? std::string_view() : line.substr(0, mark);
}

bool HasKey(const std::vector<std::string>& lines, std::string_view key) {
  for (const auto& line : lines)
    if (EqualsNoCase(PairKey(line), key)) return true;
  return false;
}

}  // namespace

void AppendRecordLines(const TScreenObject& record, int32_t icon, std::vector<std::string>& out) {
  out.push_back("name=" + record.Name);
  out.push_back("config=" + record.Config);
  out.push_back("type=" + std::to_string(record.Type));
  out.push_back(std::string("actif=") + (record.Active ? "-1" : "0"));
  out.push_back("icone=" + std::to_string(icon));
}

void ForEachRecord(const std::vector<std::string>& lines,
                   const std::function<bool(const TScreenObject&)>& take) {
  for (size_t i = 0; i < lines.size(); ++i) {
    // The scan resumes at the very next line, so one of the four value lines that itself begins
    // with "name" starts a further record.
    if (!lines[i].starts_with("name")) continue;
    TScreenObject record;
    record.Name = ValueOf(lines, i);
    record.Config = ValueOf(lines, i + 1);
    record.Type = StudioStrToInt(ValueOf(lines, i + 2));
    record.Active = StudioStrToBool(ValueOf(lines, i + 3));
    record.Icon = StudioStrToInt(ValueOf(lines, i + 4));
    if (!take(record)) return;
  }
}

std::string DisplayNameKey(const TScreenObject& record) {
  const std::string config = ToLower1252(record.Config);
  if (record.Type != 0)
    return record.Name + (Contains(config, ".pnpselector.") ? ".PNPSELECTOR" : ".SELECTOR");
  if (Contains(config, ".pnplist.")) return record.Name + ".PNPLIST";
  if (Contains(config, ".juke.")) return record.Name + ".JUKE";
  if (Contains(config, ".jukevid.")) return record.Name + ".JUKEVID";
  return record.Name + ".LIST";
}

void AddMissingDisplayNames(std::vector<std::string>& lines,
                            const std::vector<TScreenObject>& records) {
  for (const auto& record : records) {
    const std::string key = DisplayNameKey(record);
    // The search covers lines appended earlier in this loop, so two records with the same key get
    // one line.
    if (HasKey(lines, key)) continue;
    if (!Contains(ToLower1252(record.Config), kLauncherPrefix)) {
      lines.push_back(QuotedLine(key, record.Name));
    } else {
      const std::string launcherKey = std::string(kLauncherPrefix) + key;
      if (!HasKey(lines, launcherKey)) lines.push_back(QuotedLine(launcherKey, record.Name));
    }
  }
}

}  // namespace ombrix::studio
