// Stand-in bodies of the application, widget and scripting calls of configuration
// activation: each does the least its callers rely on and names itself in the debug output.
#include "frontend/lists/activation_calls.h"

#include <string>

#include "frontend/scripting/scripting_services.h"
#include "platform/win/debug_output.h"

uint8_t GoBackInProgress = 0;

namespace {

void Log(const std::string& text) { DebugPrint("~" + text); }

}  // namespace

bool AskParentalPassword(const std::string& password) {
  Log("AskParentalPassword " + password);
  return true;
}
void ShowPleaseWait() { Log("ShowPleaseWait"); }
int CheckConfigFiles() {
  Log("CheckConfigFiles");
  return 1;
}
void ResolveLayoutPictures() { Log("ResolveLayoutPictures"); }
void ClearClickZones() { Log("ClearClickZones"); }
void SetClickZoneRect(int zone, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Log("SetClickZoneRect " + std::to_string(zone) + " " + std::to_string(left) + " " +
      std::to_string(top) + " " + std::to_string(right) + " " + std::to_string(bottom));
}
void SetClickZoneAction(int zone, const std::string& action) {
  Log("SetClickZoneAction " + std::to_string(zone) + " " + action);
}

void ScanPlugins() { Log("ScanPlugins"); }
void ReleasePluginScriptEngine(int slot) {
  PluginSlots[static_cast<size_t>(slot)].Loaded = 0;
}
void CreatePluginScriptEngine(int) {}
void FirePluginLoadConfig() { Log("FirePluginLoadConfig"); }
void AddDeviceLogLine(const std::string& line) { Log("DeviceLog " + line); }
void RunLoadConfigCommand(const std::string& name) { Log("RunLoadConfigCommand " + name); }
