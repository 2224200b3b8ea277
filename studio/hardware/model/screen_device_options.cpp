// A screen's LED-Wiz and GP-Wiz49 keys.
#include "studio/hardware/model/screen_device_options.h"

#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"

namespace ombrix::hardware {
namespace {

using studio::GetKeyFromFile;
using studio::SetKeyInFile;

// EventKey(3) gives "LEDWIZEVENT3", EventKey(3, "SCRIPT") gives "LEDWIZEVENT3SCRIPT".
std::string EventKey(int k, const char* suffix = "") {
  return "LEDWIZEVENT" + std::to_string(k) + suffix;
}

const char* YesNo(bool value) { return value ? "YES" : "NO"; }

}  // namespace

std::string ModeButtonValue(std::string_view keyText, int buttons) {
  // Texts are compared, not numbers: with 7 buttons "7" is accepted, while "07", "8" and an empty
  // text give an empty result.
  for (int v = 1; v <= buttons; ++v)
    if (keyText == std::to_string(v)) return std::string(keyText);
  return {};
}

void ReadLedWizScreenOptions(std::string_view file, LedWizScreenOptions& o) {
  o.folder = GetKeyFromFile(file, "LEDWIZDIR");
  o.selectMode = ModeButtonValue(GetKeyFromFile(file, "LEDWIZMODESELECT"), 7);
  o.saverMode = ModeButtonValue(GetKeyFromFile(file, "LEDWIZMODESCREENSAVER"), 9);
  o.gameMode = ModeButtonValue(GetKeyFromFile(file, "LEDWIZMODEJEU"), 7);
  o.saverScript = GetKeyFromFile(file, "LEDWIZMODESCREENSAVERSCRIPT");
  for (int k = 1; k <= 5; ++k) {
    o.events[k - 1] = GetKeyFromFile(file, EventKey(k)) == "YES";
    o.eventScripts[k - 1] = GetKeyFromFile(file, EventKey(k, "SCRIPT"));
  }
  o.enabled = GetKeyFromFile(file, "LEDWIZENABLED") == "YES";
  // An empty text is no number and would raise, so it is tested first and the caller's delay
  // stays. The low delay is stored before the high one is read, so a bad high text leaves the low
  // one loaded.
  if (const std::string low = GetKeyFromFile(file, "LEDWIZSCREENSAVERDELAYLOW"); !low.empty())
    o.delayLow = studio::StudioStrToInt(low);
  if (const std::string high = GetKeyFromFile(file, "LEDWIZSCREENSAVERDELAYHIGH"); !high.empty())
    o.delayHigh = studio::StudioStrToInt(high);
}

void WriteLedWizScreenOptions(std::string_view file, const LedWizScreenOptions& o) {
  SetKeyInFile(file, "LEDWIZDIR", o.folder);
  // An empty mode means no button is ticked. It is skipped because writing an empty value would
  // remove the stored key.
  if (!o.selectMode.empty()) SetKeyInFile(file, "LEDWIZMODESELECT", o.selectMode);
  if (!o.saverMode.empty()) SetKeyInFile(file, "LEDWIZMODESCREENSAVER", o.saverMode);
  // Mode "9" is the one that uses a script; with another mode the stored script stays in the file.
  if (o.saverMode == "9") SetKeyInFile(file, "LEDWIZMODESCREENSAVERSCRIPT", o.saverScript);
  if (!o.gameMode.empty()) SetKeyInFile(file, "LEDWIZMODEJEU", o.gameMode);
  for (int k = 1; k <= 5; ++k) {
    // The "NO" is written too, so that unticking replaces an earlier "YES". The script key of an
    // unticked event stays as it was.
    SetKeyInFile(file, EventKey(k), YesNo(o.events[k - 1]));
    if (o.events[k - 1]) SetKeyInFile(file, EventKey(k, "SCRIPT"), o.eventScripts[k - 1]);
  }
  SetKeyInFile(file, "LEDWIZENABLED", YesNo(o.enabled));
  SetKeyInFile(file, "LEDWIZSCREENSAVERDELAYLOW", std::to_string(o.delayLow));
  SetKeyInFile(file, "LEDWIZSCREENSAVERDELAYHIGH", std::to_string(o.delayHigh));
}

const std::vector<std::string>& GpWizFrontEndModes() {
  // "9" is not in the list, so text and index differ after "8": index 9 is "10" and index 17, the
  // last, is "18". Stored indexes depend on this order; inserting an item would change what they
  // select.
  static const std::vector<std::string> modes = {"0",  "1",  "2",  "3",  "4",  "5",
                                                 "6",  "7",  "8",  "10", "11", "12",
                                                 "13", "14", "15", "16", "17", "18"};
  return modes;
}

void ReadGpWizScreenOptions(std::string_view file, GpWizScreenOptions& o) {
  const auto& modes = GpWizFrontEndModes();
  o.enabled = GetKeyFromFile(file, "GPWIZENABLED") == "YES";
  const std::string mode = GetKeyFromFile(file, "GPWIZFRONTENDMODE");
  // A text that is not in the list leaves the caller's index unchanged.
  for (size_t i = 0; i < modes.size(); ++i)
    if (modes[i] == mode) o.modeIndex = static_cast<int>(i);
  // Read after the text, so a valid index wins: mode "5" with index 9 selects "10". An index of -1
  // or 18 is out of range and leaves the choice made so far.
  if (const std::string index = GetKeyFromFile(file, "GPWIZFRONTENDMODEIDX"); !index.empty()) {
    const int i = studio::StudioStrToInt(index);
    if (i >= 0 && i < static_cast<int>(modes.size())) o.modeIndex = i;
  }
}

void WriteGpWizScreenOptions(std::string_view file, const GpWizScreenOptions& o) {
  SetKeyInFile(file, "GPWIZENABLED", YesNo(o.enabled));
  // modeIndex must be from 0 to 17, as the list is indexed without a range check. Text and index
  // are written from the same item, so reading them back agrees.
  SetKeyInFile(file, "GPWIZFRONTENDMODE", GpWizFrontEndModes()[static_cast<size_t>(o.modeIndex)]);
  SetKeyInFile(file, "GPWIZFRONTENDMODEIDX", std::to_string(o.modeIndex));
}

}  // namespace ombrix::hardware
