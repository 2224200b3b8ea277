// The password dialog's key sequence.
#include "studio/model/password_capture.h"

#include "common/virtual_keys.h"

namespace ombrix::studio {

// Keys overwrite a row of six "X" bytes from the left, with count_ marking the next free place.
void PasswordCapture::Reset() {
  sequence_.assign(kLength, 'X');
  count_ = 0;
}

bool PasswordCapture::AddKey(int virtualKey) {
  // Complete() guards the store below: with six keys taken, count_ would index past the last byte.
  if (Complete() || virtualKey <= 0 || virtualKey >= vk::kCount - 1 || virtualKey == vk::kReturn)
    return false;
  sequence_[static_cast<size_t>(count_++)] = static_cast<char>(virtualKey);
  return true;
}

std::string PasswordCapture::ShownText() const {
  return std::string(static_cast<size_t>(count_), kPasswordMask) +
         std::string(static_cast<size_t>(kLength - count_), 'X');
}

std::string MaskedText(std::string_view secret) { return std::string(secret.size(), kPasswordMask); }

}  // namespace ombrix::studio
