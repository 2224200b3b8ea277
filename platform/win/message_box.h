// Message boxes. Every box's caption and text are appended as one line to the file named by
// OMBRIX_MESSAGE_LOG and written to stderr. With OMBRIX_VIDEO=headless (or when no dialog
// can be shown) nothing is shown and the box answers its default button at once.
#pragma once

#include <string>
#include <string_view>

namespace ombrix::win {

enum class MessageBoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageBoxAnswer { Ok, Cancel, Yes, No };

// Shows a modal box; the first button is the default. Returns the button chosen.
MessageBoxAnswer ShowMessageBox(std::string_view caption, std::string_view text,
                                MessageBoxButtons buttons = MessageBoxButtons::Ok);

// True when OMBRIX_VIDEO asks for the headless backend.
bool IsHeadless();

}  // namespace ombrix::win
