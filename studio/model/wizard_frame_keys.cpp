// The key list of option frames.
#include "studio/model/wizard_frame_keys.h"

#include "platform/fs/fs.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {

KeyLines PrepareKeyList(std::string_view fileName) {
  // An existing file is never rewritten here, so a failed read cannot cost the user its lines.
  if (KeyFileExists(fileName)) return ReadKeyLines(fileName);
  WriteKeyLines(fileName, {});
  return {};
}

void LeaveOutUntouchedNewKeys(const KeyLines& original, const KeyLines& untouched, KeyLines& saved,
                              const std::function<bool(std::string_view key)>& applies) {
  // `keep` needs a reference to an element of `saved` itself, not a copy, because the line's index
  // is computed from its address.
  const auto keep = [&](const std::string& line) {
    if (line.find('=') == std::string::npos) return true;
    const std::string_view key = SplitAtEquals(line).key;
    if (FindKeyLine(original, key) || !applies(key)) return true;
    // Only the first line of a key is ever the frames'.
    if (FindKeyLine(saved, key) != static_cast<size_t>(&line - saved.data())) return true;
    // With "A=1" in `untouched` and no A in `original`, a saved "A=1" is dropped while "A=2"
    // stays; a key missing from `untouched` stays too.
    const auto before = FindKeyLine(untouched, key);
    return !before || untouched[*before] != line;
  };
  // The survivors go to a second list because `keep` searches `saved` by position, so erasing in
  // place would shift the lines under it.
  KeyLines kept;
  kept.reserve(saved.size());
  for (const std::string& line : saved)
    if (keep(line)) kept.push_back(line);
  saved = std::move(kept);
}

void LeaveOutNewEmptyKeys(const KeyLines& original, KeyLines& saved) {
  std::erase_if(saved, [&original](const std::string& line) {
    // The first "=" must also be the last character and have a name before it: "KEY=" can go,
    // while "A=B=" and a bare "=" stay.
    return line.size() >= 2 && line.back() == '=' && line.find('=') == line.size() - 1 &&
           !FindKeyLine(original, std::string_view(line).substr(0, line.size() - 1));
  });
}

KeyLines SavedWithoutChange(KeyLines& keys, const std::function<void()>& saveFrames) {
  const KeyLines loaded = keys;
  saveFrames();
  // Moving out leaves `keys` in an unspecified state until the next line restores it. The same
  // list object is refilled, so frames attached to it keep a valid pointer.
  KeyLines saved = std::move(keys);
  keys = loaded;
  return saved;
}

void WizardFrameKeys::Attach(std::string fileName, KeyLines& keyList) {
  fileName_ = std::move(fileName);
  keys_ = &keyList;
}

void WizardFrameKeys::SaveFile() const { WriteKeyLines(fileName_, keys_ ? *keys_ : KeyLines{}); }

std::string WizardFrameKeys::GetValue(std::string_view key) const {
  return keys_ ? GetKeyValue(*keys_, key) : std::string();
}

void WizardFrameKeys::SetValue(std::string_view key, std::string_view value) {
  if (keys_) SetKeyValue(*keys_, key, value);
}

}  // namespace ombrix::studio
