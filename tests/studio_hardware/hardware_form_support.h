// The hardware manager's window on a scratch installation, with a scripted user and the
// simulated boards logging their calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/devices/sim_ledwiz.h"
#include "studio/hardware/forms/ledwiz_dlg.h"
#include "tests/studio/studio_test_support.h"

namespace hardware_test {

class HardwareWindow {
 public:
  HardwareWindow();
  ~HardwareWindow();

  // The installation folder (OMBRIX_HOME) and its LED-Wiz folder, which exists.
  const std::string& Home() const { return dir_.Path(); }
  std::string LedFolder() const { return dir_ / "LedWiz"; }
  std::string operator/(const std::string& relative) const { return dir_ / relative; }

  // Shows the window on the folder page with the LED-Wiz folder in its field.
  void Open();
  // Shows page `index` (0 folder ... 4 GP-Wiz49).
  void ShowPage(int index);
  // The boards' calls since the last look.
  std::vector<std::string> Calls();

  TLedWizDlg& dialog() { return *dialog_; }
  studio_test::RecordingPrompts prompts;

 private:
  studio_test::ScratchFolder dir_;
  std::string oldHome_;
  std::unique_ptr<ombrix::devices::SimLedWiz> boards_;
  std::unique_ptr<TLedWizDlg> dialog_;
};

}  // namespace hardware_test
