// The model of an option frame: the configuration file it is bound to and the key list it
// shares with the other frames of its host dialog.
//
// Hosting protocol (every dialog that carries frames): each time it is about to be shown,
// the host makes a new key list with PrepareKeyList, attaches every frame to the file name
// and that one list, loads every frame in its fixed order and shows the dialog; on OK it
// saves every frame in the same order and writes the list once (SaveFile of one frame); on
// Cancel it writes nothing. Because the frames share the list, a key that two frames write
// ends with the value of the frame saved last.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/key_value_lines.h"

namespace ombrix::studio {

// Step 1 of the protocol: the lines of the file when it exists; otherwise no lines, and the
// empty list is written at once, creating an empty file. Raises FileError when the file
// cannot be created, or when it is there but cannot be read (nothing is written then).
KeyLines PrepareKeyList(std::string_view fileName);

// What an "OK" on controls left as they were loaded must not add: every key of `saved` that
// `original` (the lines as read) has no line for, that `applies` selects, and that
// `untouched` (the same frames saved right after loading) holds with the same value, has its
// line taken out of `saved` again. Keys `original` holds and keys set to another value stay.
void LeaveOutUntouchedNewKeys(const KeyLines& original, const KeyLines& untouched, KeyLines& saved,
                              const std::function<bool(std::string_view key)>& applies);

// Every line of `saved` that appends an empty value ("KEY=") for a key that `original` has
// no line for is taken out again.
void LeaveOutNewEmptyKeys(const KeyLines& original, KeyLines& saved);

// The frames of a host saved into a copy of its list: the lines an "OK" right after the
// set-up would write. `saveFrames` saves every frame in order into `keys`, which is given
// back as it was.
KeyLines SavedWithoutChange(KeyLines& keys, const std::function<void()>& saveFrames);

class WizardFrameKeys {
 public:
  // Remembers the file name and the list (not owned: the host keeps it alive while its
  // frames are attached). Nothing is read.
  void Attach(std::string fileName, KeyLines& keyList);

  // Writes the whole list to the file, replacing it: every line followed by CR LF, bytes as
  // they are. Raises FileError when it cannot be written.
  void SaveFile() const;

  // The value of the first line whose name (text before its first "=") equals the key
  // without regard to case; empty when none (a present empty value reads the same).
  std::string GetValue(std::string_view key) const;

  // First match replaced in place by key "=" value (the frame's spelling of the key); an
  // empty value removes the matching line; no match appends key "=" value, also when the
  // value is empty. Lines that are not key lines are never touched.
  void SetValue(std::string_view key, std::string_view value);

  const std::string& FileName() const { return fileName_; }
  bool IsAttached() const { return keys_ != nullptr; }
  // The attached list itself, for frames that edit whole lines; nullptr before Attach.
  KeyLines* Lines() const { return keys_; }

 private:
  std::string fileName_;
  KeyLines* keys_ = nullptr;
};

}  // namespace ombrix::studio
