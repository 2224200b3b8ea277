// The exit password and the parental password: key sequences collected from the key presses.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/display/sprite.h"

extern int32_t ExitPasswordKeyCount;  // keys collected on the exit password screen
extern Sprite PasswordSprite;         // "askpassword.png" / "parentalcontrol.png"

// Takes the waiting input events for a modal screen (the key state follows them, "snap"
// frames are saved, each key press is noted for the password). False when a quit arrived;
// it is posted again for the message loop.
bool TakeModalInput();

// Notes a key press for the password being entered: the key steps take the presses noted
// since the last step, in the order they came, so a short tap between two steps counts and
// a key held over several steps counts once. Auto-repeated key-downs are no presses: callers
// pass only the first key-down of a press. The window procedure notes the presses while the
// exit password screen is open.
void NotePasswordKeyPress(int vk);

// Opens the exit password screen: entry "XXXXXX", PasswordScreenOpen set, then 1000 ms.
void OpenExitPasswordScreen();

// One key step of the parental password: stamps LastPollTick, then every key press noted
// since the last step (in the order pressed) overwrites entry[count] with its code and
// shown[count] with "*" and counts up. Keys past the end of entry or shown are not stored.
// True when entry equals `expected` byte for byte.
bool PasswordKeyScan(std::string expected, std::string& entry, std::string& shown, int32_t& count);

// The exit password's key step and drawing live in app_actions.h (PasswordEntryStep,
// AskExitPassword); the parental one in activation_calls.h (AskParentalPassword).
