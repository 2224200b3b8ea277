// Placeholder bodies of the actions and screens that later work fills in: each does the
// least its callers rely on and names itself in the debug output.
#include "frontend/app/app_actions.h"
#include "frontend/app/key_input.h"
#include "frontend/app/run_state.h"
#include "frontend/lists/list_position_file.h"
#include "frontend/display/compositor_services.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

void SaveListPos(const std::string& path) { SaveListPosition(path); }


void ToggleMusicPause() { DebugPrint("ToggleMusicPause"); }

void SaveScreenPreview() { DebugPrint("SaveScreenPreview"); }


void TerminateGameProcess() {
  if (!GameProcess.Process.HasProcess()) return;
  GameProcess.Process.Terminate(0);
  GameProcess.Process.Close();
}
