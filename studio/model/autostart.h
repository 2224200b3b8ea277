// The front end's start at login: a per-user XDG autostart entry stands for the Windows
// Run value. The entry of value name N is "N.desktop" in "$XDG_CONFIG_HOME/autostart"
// ("$HOME/.config/autostart" when XDG_CONFIG_HOME is not set); its Exec line holds the
// command's words, each quoted by the desktop-entry rules.
#pragma once

#include <string>
#include <string_view>

#include "studio/model/user_prompts.h"

namespace ombrix::studio {

// The autostart folder ("$XDG_CONFIG_HOME/autostart" or "$HOME/.config/autostart").
std::string AutostartFolder();

// The Exec value for a command line (split by the Windows rules into words): every word in
// double quotes, with '"', '`', '$' and '\' escaped by a backslash, '%' doubled, and the
// backslashes of the result escaped again as the desktop-entry string rules ask.
std::string AutostartExecLine(std::string_view commandLine);

// Writes the entry for `valueName` running `commandLine`, creating the folder when missing,
// and then shows "OmbrixFe will start automatically at your next boot.". With `runOnce`
// the entry is named "N.RunOnce.desktop" (the desktop has no run-once start: it starts at
// every login until removed). When it cannot be written the file system's message is shown
// instead of the confirmation.
void AddToAutostart(std::string_view valueName, std::string_view commandLine, bool runOnce,
                    UserPrompts& prompts);

// Removes the entry: shows "Key not found" when the autostart folder does not exist;
// otherwise deletes the entry and, when it was deleted, shows "OmbrixFe has been removed
// from Start up sequence."; an entry that was not there is passed over without a message.
void RemoveFromAutostart(std::string_view valueName, UserPrompts& prompts);

// True when the entry exists and its Exec value is not empty.
bool ReadAutostart(std::string_view valueName);

}  // namespace ombrix::studio
