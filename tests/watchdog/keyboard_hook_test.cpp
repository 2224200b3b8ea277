// The keyboard hook's counters and its reader of the input devices, on records and pipes
// the tests make (never on real devices).
#include "platform/devices/keyboard_hook.h"
#include "platform/devices/keyboard_hook_evdev.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dev = ombrix::devices;

namespace {

// The hook's own key numbers, which differ from Linux key codes: '5' is 53 here, whereas KEY_5 is
// 6. The decoder translates between them.
constexpr int kVk5 = '5', kVk6 = '6', kVkEscape = 27;

// Copies a whole input_event, so the bytes have the size and layout that a read from a device
// gives on this machine. The time stays zero.
std::vector<uint8_t> Record(uint16_t type, uint16_t code, int32_t value) {
  input_event e{};
  e.type = type;
  e.code = code;
  e.value = value;
  std::vector<uint8_t> bytes(sizeof e);
  std::memcpy(bytes.data(), &e, sizeof e);
  return bytes;
}

std::vector<uint8_t> Join(const std::vector<std::vector<uint8_t>>& records) {
  std::vector<uint8_t> all;
  for (const auto& r : records) all.insert(all.end(), r.begin(), r.end());
  return all;
}

// A key typed on a keyboard: scan code, press, sync, release, sync.
std::vector<uint8_t> Typed(uint16_t key) {
  // In an EV_KEY record the value 1 is a press and 0 a release, so these five records hold one
  // press. The scan code and sync records are there to be passed over.
  return Join({Record(EV_MSC, MSC_SCAN, 458782), Record(EV_KEY, key, 1), Record(EV_SYN, 0, 0),
               Record(EV_KEY, key, 0), Record(EV_SYN, 0, 0)});
}

// The process id keeps test programs running side by side apart, and anything left under the same
// name is removed first.
std::string TempFolder(const char* name) {
  const auto path = std::filesystem::temp_directory_path() /
                    (std::string("ombrix_hook_") + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path.string();
}

}  // namespace

TEST(KeyboardHookTest, CountsCoinsAndReportsEachPressOnce) {
  dev::KeyboardHook hook;
  // Two 5s and one 6 make three credits; 'A' and 13 must count as nothing.
  for (int vk : {kVk5, kVk5, kVk6, int{'A'}, kVkEscape, 13}) hook.KeyPressed(vk);
  EXPECT_EQ(hook.Key5Count(), 2);
  EXPECT_EQ(hook.Key6Count(), 1);
  // Three coin presses are three reports, then none; the counters stay.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(hook.CreditKeyPressed()) << i;
  EXPECT_FALSE(hook.CreditKeyPressed());
  EXPECT_EQ(hook.Key5Count(), 2);
  EXPECT_TRUE(hook.EscapePressed());
  EXPECT_FALSE(hook.EscapePressed());

  hook.KeyPressed(kVk6);
  hook.KeyPressed(kVkEscape);
  // The 6 pressed just before has not been reported yet; the reset drops that waiting report along
  // with the counters, but keeps the waiting Escape.
  hook.ResetKeyCount();
  EXPECT_EQ(hook.Key5Count(), 0);
  EXPECT_EQ(hook.Key6Count(), 0);
  EXPECT_FALSE(hook.CreditKeyPressed());
  EXPECT_TRUE(hook.EscapePressed());  // Escape is not a counter
}

TEST(KeyboardHookTest, ReportsFromManyThreadsAddUp) {
  dev::KeyboardHook hook;
  constexpr int kPresses = 2000;
  std::thread typist([&] {
    // Odd turns press 5 and even ones Escape, which makes 1000 of each.
    for (int i = 0; i < kPresses; ++i) hook.KeyPressed(i % 2 ? kVk5 : kVkEscape);
  });
  int credits = 0, escapes = 0;
  // Reads while the other thread is still pressing. Each call adds 0 or 1, so the loop ends only
  // when every press has been reported; a lost one would show as a hang, not as a failed check.
  while (credits + escapes < kPresses) {
    credits += hook.CreditKeyPressed();
    escapes += hook.EscapePressed();
  }
  typist.join();
  EXPECT_EQ(credits, kPresses / 2);
  EXPECT_EQ(escapes, kPresses / 2);
  EXPECT_EQ(hook.Key5Count(), kPresses / 2);
}

TEST(InputEventDecoderTest, KeepsOnlyPressesOfTheHookKeys) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::vector<int> presses;
  };
  // The record type decides before the code does: KEY_5 in an EV_REL record is no press. The 5 of
  // the number pad is no hook key, and the value 2, auto-repeat, adds no coin.
  const Case cases[] = {
      {"coins and Escape", Join({Typed(KEY_5), Typed(KEY_6), Typed(KEY_ESC)}), {kVk5, kVk6, kVkEscape}},
      {"other keys", Join({Typed(KEY_A), Typed(KEY_ENTER), Typed(KEY_KP5)}), {}},
      {"auto-repeat and release", Join({Record(EV_KEY, KEY_5, 2), Record(EV_KEY, KEY_5, 0)}), {}},
      {"not a key event", Join({Record(EV_REL, KEY_5, 1), Record(EV_ABS, KEY_ESC, 1)}), {}},
      {"held key pressed again", Join({Typed(KEY_5), Record(EV_KEY, KEY_5, 1)}), {kVk5, kVk5}},
  };
  for (const Case& c : cases) {
    // A new decoder for each case, so that no state passes from one to the next.
    dev::InputEventDecoder decoder;
    std::vector<int> seen;
    decoder.Feed(c.bytes.data(), c.bytes.size(), [&](int vk) { seen.push_back(vk); });
    EXPECT_EQ(seen, c.presses) << c.what;
  }
}

TEST(InputEventDecoderTest, JoinsRecordsSplitAnywhere) {
  const std::vector<uint8_t> bytes = Join({Typed(KEY_ESC), Typed(KEY_6), Typed(KEY_5)});
  // The sizes cut records at different places: within every record, one byte before its end so
  // that the cut moves along, and past its end so that one call carries a whole record and the
  // start of the next.
  for (size_t chunk : {size_t{1}, size_t{5}, sizeof(input_event) - 1, sizeof(input_event) + 3}) {
    dev::InputEventDecoder decoder;
    std::vector<int> seen;
    for (size_t at = 0; at < bytes.size(); at += chunk)
      decoder.Feed(bytes.data() + at, std::min(chunk, bytes.size() - at),
                   [&](int vk) { seen.push_back(vk); });
    EXPECT_EQ(seen, (std::vector<int>{kVkEscape, kVk6, kVk5})) << chunk;
  }
  EXPECT_EQ(dev::HookKeyOfLinuxKey(KEY_5), kVk5);
  // 0 stands for a key the hook does not watch.
  EXPECT_EQ(dev::HookKeyOfLinuxKey(KEY_0), 0);
}

TEST(EvdevKeyboardReaderTest, ReadsPressesFromEveryDeviceUntilTheyEnd) {
  std::mutex mutex;
  std::vector<int> seen;
  // The reader may call this while the test thread looks at the list, so both take the mutex.
  dev::EvdevKeyboardReader reader([&](int vk) {
    std::lock_guard lock(mutex);
    seen.push_back(vk);
  });
  // Pipes take the place of devices: the reader gets the read ends, and the test writes records to
  // the other ends.
  int a[2], b[2];
  ASSERT_EQ(::pipe(a), 0);
  ASSERT_EQ(::pipe(b), 0);
  reader.StartOn({a[0], b[0]});
  ASSERT_TRUE(reader.Running());
  // The first 10 bytes of the coin are less than one input_event, so the reader has to keep them
  // apart from the Escape that arrives on the other pipe in between.
  const auto coin = Typed(KEY_5), escape = Typed(KEY_ESC);
  // Half a record first: nothing is reported until the rest arrives.
  ASSERT_EQ(::write(a[1], coin.data(), 10), 10);
  ASSERT_EQ(::write(b[1], escape.data(), escape.size()), static_cast<ssize_t>(escape.size()));
  ASSERT_EQ(::write(a[1], coin.data() + 10, coin.size() - 10), static_cast<ssize_t>(coin.size() - 10));
  const auto count = [&] {
    std::lock_guard lock(mutex);
    return seen.size();
  };
  // Gives the reader up to 500 x 2 ms = 1 s and goes on as soon as both presses are in.
  for (int i = 0; i < 500 && count() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  {
    std::lock_guard lock(mutex);
    // Which pipe is reported first is not fixed, so the list is sorted: Escape (27) comes before
    // '5' (53).
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{kVkEscape, kVk5}));
  }
  // A device that goes away is dropped; the other one is still read.
  ::close(a[1]);
  // The coin now comes through the second pipe, which shows that the end of the first did not stop
  // the reader.
  ASSERT_EQ(::write(b[1], coin.data(), coin.size()), static_cast<ssize_t>(coin.size()));
  for (int i = 0; i < 500 && count() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(count(), 3u);
  EXPECT_TRUE(reader.Running());
  ::close(b[1]);
  // With its last device gone the reader ends by itself; Stop is called only afterwards and must
  // accept that.
  for (int i = 0; i < 500 && reader.Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_FALSE(reader.Running());
  reader.Stop();
}

TEST(EvdevKeyboardReaderTest, StopEndsAReaderThatWaits) {
  dev::EvdevKeyboardReader reader([](int) {});
  int p[2];
  ASSERT_EQ(::pipe(p), 0);
  reader.StartOn({p[0]});
  // The pipe is empty and its write end still open, so neither data nor an end of file can wake
  // the reader; only Stop can.
  reader.Stop();
  EXPECT_FALSE(reader.Running());
  ::close(p[1]);
  reader.Stop();  // twice is fine
}

TEST(EvdevKeyboardReaderTest, FindsNothingQuietlyWhereNothingCanBeRead) {
  dev::EvdevKeyboardReader reader([](int) { ADD_FAILURE() << "no key expected"; });
  const std::string folder = TempFolder("devices");
  // Files named like devices that are not input devices, one of them unreadable.
  for (const char* name : {"event0", "event1", "mouse0"}) {
    std::FILE* f = std::fopen((folder + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The files hold valid presses of 5, so a reader that went by the name alone would report a
    // key and fail the test through the callback.
    const auto bytes = Typed(KEY_5);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  ::chmod((folder + "/event1").c_str(), 0);
  EXPECT_EQ(reader.Start(folder), 0);
  EXPECT_FALSE(reader.Running());
  // A missing folder gives the same quiet 0 as a folder without input devices.
  EXPECT_EQ(reader.Start(folder + "/missing"), 0);
  EXPECT_FALSE(reader.Running());
  std::filesystem::remove_all(folder);
}
