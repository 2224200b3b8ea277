// Key presses from the Linux input devices, for the keyboard hook.
#include "platform/devices/keyboard_hook_evdev.h"

#include "common/virtual_keys.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ombrix::devices {
namespace {

// Reads key presses from Linux event devices on a background thread and hands them to a callback
// as virtual-key codes. Start picks the usable devices and passes their descriptors to StartOn,
// which creates a wake pipe and launches Run. Run polls the pipe and the devices together, and
// feeds what it reads to one InputEventDecoder per device. Stop writes to the pipe, joins the
// thread and only then closes the pipe. Start, StartOn and Stop share thread_ and the pipe
// descriptors without a lock, and must not be called from the callback, because a thread cannot
// join itself.
constexpr size_t kRecord = sizeof(input_event);
constexpr uint16_t kHookKeys[] = {KEY_5, KEY_6, KEY_ESC};

bool HasBit(const unsigned long* bits, unsigned bit) {
  constexpr unsigned kPerLong = 8 * sizeof(unsigned long);
  return (bits[bit / kPerLong] >> (bit % kPerLong)) & 1UL;
}

// True when the open device reports at least one of the hook's keys.
bool ReportsHookKeys(int fd) {
  unsigned long bits[(KEY_MAX + 1) / (8 * sizeof(unsigned long)) + 1] = {};
  if (::ioctl(fd, EVIOCGBIT(EV_KEY, sizeof bits), bits) < 0) return false;
  for (uint16_t key : kHookKeys)
    if (HasBit(bits, key)) return true;
  return false;
}

void CloseAll(const std::vector<int>& fds) {
  for (int fd : fds) ::close(fd);
}

}  // namespace

int HookKeyOfLinuxKey(uint16_t code) {
  switch (code) {
    case KEY_5: return vk::k0 + 5;
    case KEY_6: return vk::k0 + 6;
    case KEY_ESC: return vk::kEscape;
    default: return 0;
  }
}

void InputEventDecoder::Feed(const void* data, size_t size,
                             const std::function<void(int vk)>& onPress) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  partial_.insert(partial_.end(), bytes, bytes + size);
  size_t at = 0;
  // Only whole records are decoded: with 24-byte records, 30 buffered bytes give one event and
  // leave 6 for the next call.
  for (; at + kRecord <= partial_.size(); at += kRecord) {
    input_event e;
    std::memcpy(&e, partial_.data() + at, kRecord);
    if (e.type != EV_KEY || e.value != 1) continue;
    if (const int vk = HookKeyOfLinuxKey(e.code); vk != 0) onPress(vk);
  }
  partial_.erase(partial_.begin(), partial_.begin() + static_cast<std::ptrdiff_t>(at));
}

EvdevKeyboardReader::EvdevKeyboardReader(KeyHandler onPress) : onPress_(std::move(onPress)) {}

EvdevKeyboardReader::~EvdevKeyboardReader() { Stop(); }

int EvdevKeyboardReader::Start(const std::string& folder) {
  Stop();
  std::vector<int> fds;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      // Matches on the first five characters, so "event0" passes while "mouse0" and "js0" do not.
      if (std::strncmp(entry->d_name, "event", 5) != 0) continue;
      const std::string path = folder + "/" + entry->d_name;
      const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) continue;  // not ours to read
      if (ReportsHookKeys(fd)) {
        fds.push_back(fd);
      } else {
        ::close(fd);
      }
    }
    ::closedir(dir);
  }
  // Taken before the move below, after which fds no longer holds the descriptors.
  const int count = static_cast<int>(fds.size());
  if (count > 0) StartOn(std::move(fds));
  return count;
}

void EvdevKeyboardReader::StartOn(std::vector<int> descriptors) {
  Stop();
  if (descriptors.empty()) return;
  int wake[2];
  if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    CloseAll(descriptors);
    return;
  }
  // Run reads each device until it would block, so a blocking descriptor from the caller would
  // hang the thread there and Stop with it.
  for (int fd : descriptors) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  wakeReadFd_ = wake[0];
  wakeWriteFd_ = wake[1];
  // Set before the thread exists, so that a thread ending at once cannot have its own false
  // overwritten.
  running_ = true;
  thread_ = std::thread(&EvdevKeyboardReader::Run, this, std::move(descriptors), wake[0]);
}

void EvdevKeyboardReader::Stop() {
  // A thread that ended by itself is still joinable, so its pipe is cleaned up here too.
  if (!thread_.joinable()) return;
  const char byte = 0;
  [[maybe_unused]] const ssize_t n = ::write(wakeWriteFd_, &byte, 1);
  thread_.join();
  // Both ends are closed only here: the thread may have ended by itself.
  ::close(wakeReadFd_);
  ::close(wakeWriteFd_);
  wakeReadFd_ = wakeWriteFd_ = -1;
}

bool EvdevKeyboardReader::Running() const { return running_.load(); }

void EvdevKeyboardReader::Run(std::vector<int> fds, int wakeFd) {
  std::vector<InputEventDecoder> decoders(fds.size());
  uint8_t buffer[64 * kRecord];
  while (!fds.empty()) {
    std::vector<pollfd> polled;
    polled.push_back({wakeFd, POLLIN, 0});
    // The wake pipe is entry 0, which puts device i at entry i + 1.
    for (int fd : fds) polled.push_back({fd, POLLIN, 0});
    if (::poll(polled.data(), polled.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (polled[0].revents != 0) break;  // Stop
    // Walk backwards so that a dropped device does not shift the ones still to be read.
    for (size_t i = fds.size(); i-- > 0;) {
      const short revents = polled[i + 1].revents;
      if (revents == 0) continue;
      // A hang-up alone does not drop the device yet: a closed pipe may still hold bytes, so the
      // loop below drains them until read returns 0.
      bool drop = (revents & (POLLERR | POLLNVAL)) != 0;
      if (!drop) {
        for (;;) {
          const ssize_t n = ::read(fds[i], buffer, sizeof buffer);
          if (n > 0) {
            decoders[i].Feed(buffer, static_cast<size_t>(n), onPress_);
            continue;
          }
          if (n < 0 && errno == EINTR) continue;
          // End of file, a device unplugged (ENODEV) or any other error ends that device.
          drop = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
          break;
        }
      }
      if (drop) {
        ::close(fds[i]);
        fds.erase(fds.begin() + static_cast<std::ptrdiff_t>(i));
        // Decoders go with their descriptors; otherwise the remaining devices would continue each
        // other's partial records.
        decoders.erase(decoders.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  // Closes what is left after Stop or a failed poll; dropped devices have already left the list.
  CloseAll(fds);
  running_ = false;
}

}  // namespace ombrix::devices
