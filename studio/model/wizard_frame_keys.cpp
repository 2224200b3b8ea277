// The key list of option frames.
#include "studio/model/wizard_frame_keys.h"

#include "platform/fs/fs.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {

KeyLines PrepareKeyList(std::string_view fileName) {
  if (KeyFileExists(fileName)) return ReadKeyLines(fileName);
  WriteKeyLines(fileName, {});
  return {};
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
