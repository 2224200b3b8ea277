// The front end's log channel. Everything goes to the file named by OMBRIX_DEBUG_LOG as it
// is written (appended, unbuffered); without that variable debug output goes nowhere.
// Safe to call from any thread.
#pragma once

#include <cstdint>
#include <string_view>

// Writes text as it is, with no line end.
void OutputDebugString(std::string_view text);

// The text, then "\r\n".
void DebugPrint(std::string_view text);

// The 32-bit value as an unsigned decimal number (-1 is written as 4294967295), then "\r\n".
void DebugPrintInt(int32_t value);

// "%f" of the value widened to double, then "\r\n".
void DebugPrintFloat(float value);
