// The errors that stop an editor command: a value that does not convert, a file that cannot
// be read or written, a picture that cannot be decoded. The form that ran the command shows
// the text in the error box and the command ends there.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ombrix::editor {

class EditorError : public std::runtime_error {
 public:
  explicit EditorError(const std::string& text) : std::runtime_error(text) {}
};

// Whole numbers as the editor reads them from files and fields: an optional sign and
// decimal digits, nothing else, within the signed 32-bit range. Anything else throws
// EditorError "'TEXT' is not a valid integer value".
int32_t StrToInt(std::string_view text);

// A number (zero false, any other true) or "true" / "false" in any case. Anything else
// throws EditorError "'TEXT' is not a valid boolean value".
bool StrToBool(std::string_view text);

// A decimal number with "," or "." before its fraction ("0,75", "1.333333", "-2", "1e3"),
// blanks around it allowed. Anything else throws EditorError "'TEXT' is not a valid floating
// point value".
double StrToFloat(std::string_view text);

// The system's text for a file that cannot be opened or created, with errno's reason.
std::string CannotOpenFileText(std::string_view path, int error);
std::string CannotCreateFileText(std::string_view path, int error);
std::string CannotDeleteFileText(std::string_view path, int error);

}  // namespace ombrix::editor
