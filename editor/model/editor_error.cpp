// Conversions and error texts of the editor's commands.
#include "editor/model/editor_error.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/win_text.h"

namespace ombrix::editor {
namespace {

// Leaves `out` untouched unless the whole text converts; an empty text or a lone sign has no digit
// and fails.
bool ParseWhole(std::string_view text, int32_t& out) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Checked after each digit, so the int64 cannot overflow however long the text is. 2147483648
    // still passes here because "-2147483648" needs it; without the minus it fails the range check
    // below.
    if (value > int64_t(INT32_MAX) + 1) return false;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return false;
  out = static_cast<int32_t>(value);
  return true;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

int32_t StrToInt(std::string_view text) {
  int32_t value = 0;
  if (!ParseWhole(text, value)) throw EditorError(Quoted(text) + " is not a valid integer value");
  return value;
}

bool StrToBool(std::string_view text) {
  int32_t value = 0;
  // Numbers come first: "-3" gives true, "00" false. A number beyond 32 bits fails ParseWhole,
  // matches neither word and throws.
  if (ParseWhole(text, value)) return value != 0;
  if (EqualsNoCase(text, "true")) return true;
  if (EqualsNoCase(text, "false")) return false;
  throw EditorError(Quoted(text) + " is not a valid boolean value");
}

double StrToFloat(std::string_view text) {
  std::string_view number = text;
  while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
  while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
  // One separator of either kind; the digits before or after it may be missing, not both.
  std::string plain(number);
  const std::size_t comma = plain.find(',');
  // "0,75" becomes "0.75". With a point present the comma stays, so "1,234.5" stops the conversion
  // at the comma and is refused; "1,2,3" becomes "1.2,3" and stops at the second comma.
  if (comma != std::string::npos && plain.find('.') == std::string::npos) plain[comma] = '.';
  double value = 0;
  const char* end = plain.data() + plain.size();
  const bool plus = !plain.empty() && plain[0] == '+';
  const char* first = plain.data() + plus;
  // std::from_chars takes no leading plus, so `first` steps over it, and "+-2" has to be refused
  // here. The test also keeps out "inf" and "nan", which from_chars accepts; "-inf" gets through
  // to the isfinite test.
  const bool startsAsNumber = first != end && (std::isdigit(static_cast<unsigned char>(*first)) ||
                                               *first == '.' || (*first == '-' && !plus));
  const auto [stop, error] = std::from_chars(first, end, value);
  if (!startsAsNumber || error != std::errc() || stop != end || !std::isfinite(value)) {
    throw EditorError(Quoted(text) + " is not a valid floating point value");
  }
  return value;
}

std::string CannotOpenFileText(std::string_view path, int error) {
  return "Cannot open file \"" + std::string(path) + "\". " + std::strerror(error);
}

std::string CannotCreateFileText(std::string_view path, int error) {
  return "Cannot create file \"" + std::string(path) + "\". " + std::strerror(error);
}

std::string CannotDeleteFileText(std::string_view path, int error) {
  return "Cannot delete file \"" + std::string(path) + "\". " + std::strerror(error);
}

}  // namespace ombrix::editor
