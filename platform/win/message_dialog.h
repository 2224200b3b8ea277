// The dialog backend of message boxes (internal to platform/win).
#pragma once

#include "platform/win/message_box.h"

namespace ombrix::win {

// Shows the box as a real dialog. False when no dialog could be shown.
bool ShowMessageDialog(std::string_view caption, std::string_view text,
                       MessageBoxButtons buttons, MessageBoxAnswer& answer);

}  // namespace ombrix::win
