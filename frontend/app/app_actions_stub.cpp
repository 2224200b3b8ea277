// Placeholder bodies of the actions and screens that later work fills in: each does the
// least its callers rely on and names itself in the debug output.
#include "frontend/app/app_actions.h"
#include "frontend/app/key_input.h"
#include "frontend/app/run_state.h"
#include "frontend/lists/list_position_file.h"
#include "frontend/display/compositor_services.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

void NextGame() { DebugPrint("NextGame"); }
void PrevGame() { DebugPrint("PrevGame"); }
void PageDown() { DebugPrint("PageDown"); }
void PageUp() { DebugPrint("PageUp"); }
void RunRandomGame() { DebugPrint("RunRandomGame"); }
void AddToList() { DebugPrint("AddToList"); }
void RemoveFromList() { DebugPrint("RemoveFromList"); }
void RunGameAction() { DebugPrint("RunGameAction"); }
void GoBack() { DebugPrint("GoBack"); }

void OpenSelectedEntry(uint32_t vk) {
  DebugPrint("OpenSelectedEntry " + std::to_string(vk));
  ConfigSelectionOpen = 0;
}

void NavigateList(uint32_t vk) {
  DebugPrint("NavigateList " + std::to_string(vk));
  ConfigSelectionOpen = 0;
  SubListOpen = 0;
}

void ReloadList(const std::string& itemName) { DebugPrint("ReloadList " + itemName); }
void ApplySelectionLedAndReload() { DebugPrint("ApplySelectionLedAndReload"); }
std::string CurrentItemName() { return CurrentMainListItem().name; }

void SaveListPos(const std::string& path) { SaveListPosition(path); }

void JoystickInput() {}
void InitDirectInputMouse() { DebugPrint("InitDirectInputMouse"); }
void MouseClick(int32_t x, int32_t y) { DebugPrint("MouseClick " + std::to_string(x) + " " + std::to_string(y)); }

void PasswordEntryStep() {
  DebugPrint("PasswordEntryStep");
  PasswordScreenOpen = 0;
}
void AskExitPassword() {}
void DrawConfigSelection() {}
void DrawSubListScreen() {}
void ShowDeviceStatusScreen() {}

void ToggleMusicPause() { DebugPrint("ToggleMusicPause"); }

void ScreenSaverStep() {}
void DeleteConvertedLayoutPictures() { DebugPrint("DeleteConvertedLayoutPictures"); }
bool PrepareLoadingVideo() { return false; }
void ShowLoadingScreen() {}
void ShowGreetingsAndExit() { DebugPrint("ShowGreetingsAndExit"); }
bool ShutdownPc() {
  DebugPrint("ShutdownPc");
  return false;
}
void SaveScreenPreview() { DebugPrint("SaveScreenPreview"); }

void InsertCoinSlot1() {
  DebugPrint("InsertCoinSlot1");
  LastCoinTick = ombrix::win::GetTickCount();
}
void InsertCoinSlot2() {
  DebugPrint("InsertCoinSlot2");
  LastCoinTick = ombrix::win::GetTickCount();
}

void TerminateGameProcess() {
  if (!GameProcess.Process.HasProcess()) return;
  GameProcess.Process.Terminate(0);
  GameProcess.Process.Close();
}
