// The parental control of a screen behind TControlParentDlg: the ".access" file next to the
// screen file, one line holding the six-key sequence the front end asks for before it opens
// the screen. The sequence is a secret: it is shown masked and never logged.
#pragma once

#include <string>
#include <string_view>

namespace ombrix::studio {

// The refusal of an empty code (an empty line never matches on the cabinet).
inline constexpr std::string_view kParentalCodeMustHaveSixKeys = "The code must have six keys.";

struct ParentalControl {
  bool enabled = false;  // the ".access" file exists
  std::string code;      // its first line (empty when it has none)
};

// The ".access" file of a screen file's full path.
std::string ParentalControlFile(std::string_view screenPath);

// The state shown when the dialog opens. A file that is there but cannot be read (no right
// to read it, a folder in its place) raises FileError ("Cannot open file "PATH". REASON").
ParentalControl ReadParentalControl(std::string_view screenPath);

// "Ok": enabled writes the file anew with the one line `code` (CR LF after it); disabled
// deletes the file when it exists. False, with nothing written, when enabled with an empty
// code. Raises FileError when the file cannot be written.
bool WriteParentalControl(std::string_view screenPath, const ParentalControl& state);

}  // namespace ombrix::studio
