// The screen's six side commands (pre-run, post-run, load-configuration, three custom
// commands), the placeholder filling of command templates, and the run-error screen.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/app/run_state.h"

// The pre-run command's process; ReturnFromGame may end it (KILLPRERUNCOMMAND).
extern ProcessRecord PreRunProcess;

// One placeholder and the text that replaces it.
using Placeholder = std::pair<std::string, std::string>;

// Every occurrence of `placeholder` in `text` becomes `value`, left to right, case-sensitive,
// without re-scanning inserted text.
std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);

// The word as one argument of a Windows command line: unchanged when it needs no quotes;
// otherwise in double quotes with inner quotes and the backslashes before them escaped.
// `force` quotes it even when it needs none. SplitCommandLine gives the word back exactly.
std::string QuoteCommandArgument(std::string_view word, bool force = false);
// The program word of a command line (quotes cannot be part of a program name and are
// dropped): in double quotes when it holds a blank or a tab, or when `force` is set.
std::string QuoteProgramName(std::string_view program, bool force = false);

// Fills a command-line template: the template is split into words by the Windows rules
// first, the placeholders are replaced inside each word in the order given, and the words
// are joined again, each quoted as needed. A value thus never adds, splits or joins words,
// whatever blanks, quotes or other characters it holds. An empty template gives "".
std::string FillCommandTemplate(std::string_view commandTemplate,
                                const std::vector<Placeholder>& placeholders);

// The game set ("[ROMNAME]", "[ROMDIR]", "[ROMEXT]", "[CLONEOF]") for `game`, and the
// configuration set ("[CONFIG]", "[ROMEXT]", "[ROMDIR]"), from FrontEndConfig.
std::vector<Placeholder> GamePlaceholders(const std::string& game);
std::vector<Placeholder> ConfigPlaceholders(const std::string& configuration);

// The run-error screen: "Run Error:" at (0, 0) and `commandLine` at (0, 20) in white, 8 x 8,
// then `extraLines` (y, text, font size) below; presents the frame, sleeps 2000 ms, clears
// GameRunning and makes FrontEndDirectory current again. Main thread.
struct RunErrorLine {
  int32_t y = 0;
  std::string text;
  int32_t fontSize = 8;
};
void ShowRunErrorScreen(const std::string& commandLine, const std::vector<RunErrorLine>& extraLines = {});

// The six runners (the use keys are tested by the callers): fill the template, log it
// with its tag, start it (hidden by its hide key), wait for its end when its wait key is
// "YES"; a failed start shows the run-error screen. Main thread.
void RunPreCommand(std::string game);
void RunPostCommand(std::string game);
// RunCustom1Command..3 and RunLoadConfigCommand are declared in lists_services.h and
// activation_calls.h.
