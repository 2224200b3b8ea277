// The six-key sequence that the password dialog captures for the exit password and the
// parental code.
//
// Each key is taken as its Windows virtual-key code, stored as one byte: the front end
// compares the sequence byte for byte with the codes of the keys held down on its password
// screen, so the letters are their capitals ("A" is 65) and the digits their characters,
// and a key such as Left (37) is stored as the byte 37. Callers put the sequence into their
// field as it is: upper-casing it would change other keys (numpad 1 is 97, the byte "a").
#pragma once

#include <string>
#include <string_view>

namespace ombrix::studio {

class PasswordCapture {
 public:
  static constexpr int kLength = 6;

  PasswordCapture() { Reset(); }

  // Back to "XXXXXX" with no key taken.
  void Reset();

  // Takes one key press. Refused (false, nothing changes): a code outside 1..254 (a key
  // without a code), Return (13, which would end the line in the files), and any key once
  // six are taken.
  bool AddKey(int virtualKey);

  bool Complete() const { return count_ == kLength; }
  int Count() const { return count_; }
  // Six bytes: the keys taken so far, then "X" for the rest.
  const std::string& Sequence() const { return sequence_; }
  // What the dialog shows: the mask character per key taken, "X" for the rest.
  std::string ShownText() const;

 private:
  std::string sequence_;
  int count_ = 0;
};

// The mask character of password fields.
inline constexpr char kPasswordMask = '*';

// One mask character per byte of `secret`.
std::string MaskedText(std::string_view secret);

}  // namespace ombrix::studio
