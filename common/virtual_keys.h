// Windows virtual-key codes, the numbers the key bindings file stores.
#pragma once

namespace ombrix::vk {

inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kClear = 12;
inline constexpr int kReturn = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kMenu = 18;  // Alt
inline constexpr int kPause = 19;
inline constexpr int kCapital = 20;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPrior = 33;  // Page Up
inline constexpr int kNext = 34;   // Page Down
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kSnapshot = 44;  // Print Screen
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int k0 = 48;  // '0'..'9' are 48..57
inline constexpr int kA = 65;  // 'A'..'Z' are 65..90
inline constexpr int kLWin = 91;
inline constexpr int kRWin = 92;
inline constexpr int kApps = 93;
inline constexpr int kNumpad0 = 96;  // numpad 0..9 are 96..105
inline constexpr int kMultiply = 106;
inline constexpr int kAdd = 107;
inline constexpr int kSeparator = 108;
inline constexpr int kSubtract = 109;
inline constexpr int kDecimal = 110;
inline constexpr int kDivide = 111;
inline constexpr int kF1 = 112;  // F1..F24 are 112..135
inline constexpr int kF6 = 117;
inline constexpr int kF11 = 122;
inline constexpr int kF12 = 123;
inline constexpr int kNumLock = 144;
inline constexpr int kScroll = 145;
inline constexpr int kLShift = 160;
inline constexpr int kRShift = 161;
inline constexpr int kLControl = 162;
inline constexpr int kRControl = 163;
inline constexpr int kLMenu = 164;
inline constexpr int kRMenu = 165;
inline constexpr int kOem1 = 186;       // ;:
inline constexpr int kOemPlus = 187;    // =+
inline constexpr int kOemComma = 188;   // ,<
inline constexpr int kOemMinus = 189;   // -_
inline constexpr int kOemPeriod = 190;  // .>
inline constexpr int kOem2 = 191;       // /?
inline constexpr int kOem3 = 192;       // `~
inline constexpr int kOem4 = 219;       // [{
inline constexpr int kOem5 = 220;       // \|
inline constexpr int kOem6 = 221;       // ]}
inline constexpr int kOem7 = 222;       // '"

// The letter or digit key for an ASCII character ('a' and 'A' give 65); 0 for others.
constexpr int ForChar(char c) {
  if (c >= 'a' && c <= 'z') return kA + (c - 'a');
  if (c >= 'A' && c <= 'Z') return kA + (c - 'A');
  if (c >= '0' && c <= '9') return k0 + (c - '0');
  return 0;
}

// Function key n (1..24).
constexpr int ForFunctionKey(int n) { return kF1 + n - 1; }

// Key state tables are indexed 0..kCount-1.
inline constexpr int kCount = 256;

}  // namespace ombrix::vk
