// What the hardware manager sends to the LED-Wiz boards: the board page's live sends, the
// board tests and the animation script player.
//
// The board test and the player pause between their calls (a 10-second test, WAIT lines,
// fade steps). They are runs played a step at a time: Step makes the calls up to the next
// pause and returns it, so a window can wait on a timer and keep handling input, and a test
// can play a run to its end at once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/devices/ledwiz.h"
#include "studio/hardware/model/led_script_lines.h"

namespace ombrix::hardware {

// The device of board 1..16 (240..255).
inline uint8_t BoardDevice(int board) { return devices::LedWizDevice(board); }

// An intensity field's change: PB (device, output, value), SB (device, output), APPLY.
void SendOutputIntensity(devices::LedWizLibrary& boards, uint8_t device, int output, int value);
// The real-time view switched on: Init (result ignored), PB and SB for the 32 outputs in
// order, APPLY.
void ShowBoardIntensities(devices::LedWizLibrary& boards, uint8_t device, const OutputValues& values);
// The real-time view switched off: PBCLEAR, SBCLEAR, APPLY, FreeAll.
void ReleaseBoards(devices::LedWizLibrary& boards);
// A simple test: Init of every device 240..255 (results ignored), then each line's SBA or
// PBA (other lines do nothing), then FreeAll. Raises ConversionError for a bad number.
void RunSimpleTest(devices::LedWizLibrary& boards, const std::vector<std::string>& lines);

class LedRun {
 public:
  virtual ~LedRun() = default;
  // Makes the calls up to the next pause and returns it in milliseconds; nullopt when the
  // run has ended with this step. May raise ConversionError, which ends the run.
  virtual std::optional<uint32_t> Step() = 0;
  // Ends the run before its end, making the calls that release the boards.
  virtual void Stop() = 0;
  virtual bool Ended() const = 0;
};

// Plays the run to its end, handing each pause to `sleep`.
void PlayToEnd(LedRun& run, const std::function<void(uint32_t)>& sleep);

// "Test All Led" of one board: Init (device); when it fails, nothing more (InitFailed).
// Otherwise PBCLEAR, SBCLEAR, PULSE (device, 2), PB and SB for each output with its
// intensity, APPLY; a pause of 10,000 ms; then PBCLEAR, SBCLEAR, APPLY, FreeAll (also on
// Stop during the pause).
class BoardTest : public LedRun {
 public:
  static constexpr uint32_t kTestMs = 10000;
  BoardTest(devices::LedWizLibrary& boards, uint8_t device, const OutputValues& intensities);
  std::optional<uint32_t> Step() override;
  void Stop() override;
  bool Ended() const override { return phase_ == Phase::Ended; }
  bool InitFailed() const { return initFailed_; }

 private:
  enum class Phase { Start, Lit, Ended };
  void End();
  devices::LedWizLibrary& boards_;
  uint8_t device_;
  OutputValues intensities_;
  Phase phase_ = Phase::Start;
  bool initFailed_ = false;
};

// What the player keeps from one play to the next: the fade step delay and the 32 profile
// values last sent by PBA or FAD (one state for all boards).
struct PlayerState {
  uint32_t fadeDelay = 0;
  devices::ProfileValues profile{};
};

// "Test Anim": Init of every device 240..255 (results ignored), then each line in order
// (`onLine` is told its index first): WAIT pauses its milliseconds; FDEL sets the fade
// delay; SBA and PBA are sent (PBA also becomes the profile state); FAD fades from the
// profile state to its values in 53 steps, each moving every output one unit towards its
// target, sending PBA and pausing the fade delay, then sends PBA of the targets, which
// become the state. After the last line FreeAll. A line with a bad number ends the play
// there (ConversionError) without FreeAll; Stop sends FreeAll.
class ScriptPlay : public LedRun {
 public:
  static constexpr int kFadeSteps = 53;
  ScriptPlay(devices::LedWizLibrary& boards, std::vector<std::string> lines, PlayerState& state,
             std::function<void(size_t)> onLine = {});
  std::optional<uint32_t> Step() override;
  void Stop() override;
  bool Ended() const override { return ended_; }

 private:
  // One fade step; true when the fade has ended (its final PBA sent).
  bool FadeStep();

  devices::LedWizLibrary& boards_;
  std::vector<std::string> lines_;
  PlayerState& state_;
  std::function<void(size_t)> onLine_;
  bool started_ = false;
  bool ended_ = false;
  size_t next_ = 0;  // the next line to play
  // The fade in progress, when fadeStep_ >= 0.
  int fadeStep_ = -1;
  uint8_t fadeDevice_ = 0;
  devices::ProfileValues fadeTarget_{};
};

}  // namespace ombrix::hardware
