// The error that a file operation of the studio's models raises, carrying the message the
// user is shown ("Cannot open file ..."). The forms catch it at the end of a handler and
// show its text in an error box; what the handler had written before stays written.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ombrix::studio {

class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& message) : std::runtime_error(message) {}
};

// A text that is not a decimal integer where one is expected ("'x' is not a valid integer
// value"); raised by StudioStrToInt and the readers that convert numbers.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& message) : std::runtime_error(message) {}
};

// "Cannot open file \"PATH\". REASON" for the last errno.
[[noreturn]] void ThrowCannotOpen(std::string_view path);
// "Cannot create file \"PATH\". REASON" for the last errno.
[[noreturn]] void ThrowCannotCreate(std::string_view path);

// A decimal integer (optional sign, digits, optional blanks around); anything else, an
// empty text included, raises ConversionError. Past the 32-bit range raises too.
int StudioStrToInt(std::string_view text);

}  // namespace ombrix::studio
