// The keyboard hook's reader of the Linux input devices: key presses of the keyboards under
// /dev/input that the user may read, decoded from their input_event records.
//
// It never needs root and never grabs a device (the game still gets every key): a folder or
// device that cannot be opened or read is skipped without a word, and then the reader
// simply reports nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <atomic>
#include <thread>
#include <vector>

namespace ombrix::devices {

// The virtual-key code the hook watches for a Linux key code (KEY_5, KEY_6, KEY_ESC);
// 0 for every other key.
int HookKeyOfLinuxKey(uint16_t code);

// Turns the bytes read from one event device into key presses. Bytes may arrive split
// anywhere; an incomplete record is kept for the next Feed.
class InputEventDecoder {
 public:
  // Calls `onPress` with the virtual-key code of each key press (EV_KEY with value 1) of a
  // key HookKeyOfLinuxKey knows; releases, auto-repeats and other events are skipped.
  void Feed(const void* data, size_t size, const std::function<void(int vk)>& onPress);

 private:
  std::vector<uint8_t> partial_;
};

class EvdevKeyboardReader {
 public:
  using KeyHandler = std::function<void(int vk)>;

  // `onPress` is called on the reader's thread for every key press it decodes.
  explicit EvdevKeyboardReader(KeyHandler onPress);
  ~EvdevKeyboardReader();
  EvdevKeyboardReader(const EvdevKeyboardReader&) = delete;
  EvdevKeyboardReader& operator=(const EvdevKeyboardReader&) = delete;

  // Opens, read-only, every "event*" device of `folder` that can be opened and reports one
  // of the hook's keys, and reads them on a thread of its own. Returns how many it reads
  // (0: nothing could be read; no thread then). A reader already running is stopped first.
  int Start(const std::string& folder = "/dev/input");

  // Reads from descriptors already opened (for instance pipes), which it owns from now on.
  void StartOn(std::vector<int> descriptors);

  // Ends the thread and closes the devices. Safe to call when nothing runs.
  void Stop();

  // True while the thread reads at least one device.
  bool Running() const;

 private:
  void Run(std::vector<int> descriptors, int wakeFd);

  KeyHandler onPress_;
  std::thread thread_;
  int wakeReadFd_ = -1;  // Stop writes a byte to end the thread
  int wakeWriteFd_ = -1;
  std::atomic<bool> running_{false};
};

}  // namespace ombrix::devices
