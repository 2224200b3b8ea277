// LED modes of the game list, the game and the screen saver; LED events; the light show.
#include "frontend/scripting/led_modes.h"

#include "frontend/app/run_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/scripting/led_animation_script.h"
#include "frontend/scripting/led_worker.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/devices/ledwiz.h"

namespace {

bool LedWizEnabled() { return FrontEndConfig.LEDWIZENABLED == "YES"; }

// Modes 1 to 6; true when the mode was one of them.
bool ApplyWholeBoardMode(int32_t mode) {
  // Blink modes are shifted down by two, so mode 5 asks for blink mode 3. The false result lets
  // ApplyEventLedMode go on to modes 8 and 9.
  if (mode == 1) ombrix::devices::LedWiz_AllLedOn();
  else if (mode == 2) ombrix::devices::LedWiz_AllLedOff();
  else if (mode >= 3 && mode <= 6) ombrix::devices::LedWiz_AllLedBlinkMode(static_cast<uint8_t>(mode - 2));
  else return false;
  return true;
}

uint8_t RandomByte(int32_t low, int32_t high) {
  return static_cast<uint8_t>(DisplayEngine.RandomInRange(low, high));
}

// One delay of the light show: equal bounds give that delay (no remainder by zero); a
// negative delay waits nothing.
uint32_t LightShowDelay() {
  // The bounds are read again for each board, so a changed configuration counts from the next
  // delay on.
  const int32_t low = FrontEndConfig.LEDWIZSCREENSAVERDELAYLOW;
  const int32_t high = FrontEndConfig.LEDWIZSCREENSAVERDELAYHIGH;
  const int32_t delay = low == high ? low : DisplayEngine.RandomInRange(low, high);
  return delay > 0 ? static_cast<uint32_t>(delay) : 0;
}

// The worker's body; LedThreadBusy is claimed.
void PlayLightShow() {
  bool stopped = false;
  // The test comes last, so one pass is started even when AttractMode is already clear.
  do {
    for (int device = ombrix::devices::kFirstLedWizDevice;
         device <= ombrix::devices::kLastLedWizDevice && !stopped; ++device) {
      // The wait is where a stop is noticed; it ends both loops before this board is sent
      // anything.
      if (!LedWait(LightShowDelay())) {
        stopped = true;
        break;
      }
      ombrix::devices::ProfileValues values;
      for (auto& value : values) value = RandomByte(0, 48);
      ombrix::devices::PBA(static_cast<uint8_t>(device), values);
      // Separate declarators are evaluated left to right, which fixes the order of the random
      // draws; as call arguments their order would be unspecified.
      const uint8_t b0 = RandomByte(0, 255), b1 = RandomByte(0, 255), b2 = RandomByte(0, 255),
                    b3 = RandomByte(0, 255);
      ombrix::devices::SBA(static_cast<uint8_t>(device), b0, b1, b2, b3, RandomByte(1, 7));
    }
  } while (!stopped && AttractMode);
  // The claim is released after a stop too, otherwise ClaimLedThread would keep failing. A new
  // worker may be claimed while APPLY still runs, but StartLedWorker first waits for this thread,
  // up to a second.
  LedThreadBusy = 0;
  ombrix::devices::APPLY();
}

}  // namespace

void ApplyLedBoardMode() {
  if (LedWizEnabled()) ApplyWholeBoardMode(FrontEndConfig.LEDWIZMODESELECT);
}

void ApplyLedBoardModeAlt() {
  if (LedWizEnabled()) ApplyWholeBoardMode(FrontEndConfig.LEDWIZMODEJEU);
}

void ApplyEventLedMode() {
  if (!LedWizEnabled()) return;
  const int32_t mode = FrontEndConfig.LEDWIZMODESCREENSAVER;
  if (ApplyWholeBoardMode(mode)) return;
  if (mode == 8) {
    // The claim must come first because PlayLightShow clears it at its end; if another worker
    // holds it, no show starts.
    if (ClaimLedThread()) StartLedWorker(PlayLightShow);
  } else if (mode == 9) {
    // No claim here: LoadLedAnimation takes its own and would return at once if the flag were
    // already set.
    LoadLedAnimation(FrontEndConfig.LEDWIZMODESCREENSAVERSCRIPT);
  }
}

bool PlayLedEvent(int event) {
  const FrontEndConfigRecord& c = FrontEndConfig;
  const std::string* flags[] = {&c.LEDWIZEVENT1, &c.LEDWIZEVENT2, &c.LEDWIZEVENT3, &c.LEDWIZEVENT4,
                                &c.LEDWIZEVENT5};
  const std::string* scripts[] = {&c.LEDWIZEVENT1SCRIPT, &c.LEDWIZEVENT2SCRIPT, &c.LEDWIZEVENT3SCRIPT,
                                  &c.LEDWIZEVENT4SCRIPT, &c.LEDWIZEVENT5SCRIPT};
  // The range test comes first, so event 0 or 6 never indexes the arrays.
  if (event < 1 || event > 5 || *flags[event - 1] != "YES") return false;
  // True means the event is switched on, not that its script plays: the load may still decline,
  // for example while a worker is busy.
  LoadLedAnimation(*scripts[event - 1]);
  return true;
}

void RandomLightShowThread() {
  if (!ClaimLedThread()) return;
  PlayLightShow();
}
