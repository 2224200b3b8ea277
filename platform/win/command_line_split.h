// Splitting a Windows command line into a program and its arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::win {

// The words of a Windows command line, as the Windows C runtime hands them to a program.
//
// Element 0 is the program: the text up to the first blank or tab outside double quotes,
// with the quotes removed; backslashes are kept as they are (a program name cannot hold a
// quote). The arguments follow the runtime's rules: blanks and tabs outside quotes separate
// them; 2N backslashes before a quote give N backslashes and the quote opens or closes a
// quoted part; 2N+1 backslashes before a quote give N backslashes and a literal quote;
// backslashes not before a quote are kept; "" inside a quoted part is a literal quote and
// the part stays open; a quote left open runs to the end. `""` alone is an empty argument.
// Leading blanks are skipped; an empty or blank line gives no words. Bytes are kept as
// they are (8-bit text).
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// The command line that SplitCommandLine splits into exactly `words`: the program (its
// quotes dropped, as a program name cannot hold one) in double quotes when it holds a
// blank or a tab or is empty; each argument as it is when it holds no blank, tab or quote
// and is not empty, otherwise in double quotes with its quotes, and the backslashes before
// them and before the closing quote, escaped.
std::string JoinCommandLine(const std::vector<std::string>& words);

}  // namespace ombrix::win
