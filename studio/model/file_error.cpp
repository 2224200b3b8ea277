// File and conversion errors of the studio's models.
#include "studio/model/file_error.h"

#include <cerrno>
#include <charconv>
#include <cstring>

namespace ombrix::studio {
namespace {

// Turns failed file operations and bad number texts into exceptions whose message can be shown as
// it is. Both file errors take their reason from errno, so it must still hold the failure when
// they are called.
[[noreturn]] void ThrowWith(const char* what, std::string_view path, int error) {
  std::string text = what;
  text += " \"";
  text.append(path);
  text += "\". ";
  // An errno of 0 would read as success, so a general input/output error stands in for it.
  text += std::strerror(error != 0 ? error : EIO);
  throw FileError(text);
}

}  // namespace

void ThrowCannotOpen(std::string_view path) { ThrowWith("Cannot open file", path, errno); }
void ThrowCannotCreate(std::string_view path) { ThrowWith("Cannot create file", path, errno); }

int StudioStrToInt(std::string_view text) {
  std::string_view digits = text;
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Stopping short of the end means trailing text, so "12x" raises.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

}  // namespace ombrix::studio
