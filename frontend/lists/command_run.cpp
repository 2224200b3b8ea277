// RunCommand, the EXIT action and the piped run.
#include "frontend/lists/command_run.h"

#include <atomic>
#include <memory>
#include <thread>

#include "frontend/app/list_calls.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/emulator_handoff.h"
#include "frontend/app/joystick_mouse_input.h"
#include "frontend/app/keyboard_hook.h"
#include "frontend/app/music_and_sounds.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/app/window_messages.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/lists/configured_commands.h"
#include "frontend/lists/game_launch.h"
#include "frontend/lists/game_watchdog.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/run_log.h"
#include "frontend/scripting/plugin_events.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

std::string EmulatorOutput;

namespace {

constexpr size_t kMaxOutputBytes = 4095;

}  // namespace

// Returns without waiting for the game; the end is reported later through onEnded, which replaces
// any callback the caller put in `options`.
bool StartGameProcess(const std::string& commandLine, ombrix::win::StartOptions options) {
  // The return from a game follows its process, not the window focus: the activation is
  // posted once the process has ended, never before the deactivation.
  auto deactivationPosted = std::make_shared<std::atomic<bool>>(false);
  options.captureOutput = false;
  // The flag is held by shared pointer because the callback can run after this function has
  // returned.
  options.onEnded = [deactivationPosted] {
    while (!deactivationPosted->load()) std::this_thread::yield();
    PostMessage(WM_ACTIVATEAPP, 1, 0);
  };
  // A failed start leaves before the deactivation is posted, so the caller has to handle the error
  // itself.
  if (!GameProcess.Process.Start(commandLine, options)) return false;
  PostMessage(WM_ACTIVATEAPP, 0, 0);
  // Set only after the post: a game that ends at once waits in onEnded until message 0 is queued,
  // which keeps the order 0, then 1.
  deactivationPosted->store(true);
  return true;
}

bool RunWithPipes(const std::string& commandLine, ombrix::win::StartOptions options, std::string& output) {
  options.captureOutput = true;
  // This function waits for the end and calls ReturnFromGame itself, so no activation message is
  // wanted.
  options.onEnded = nullptr;
  ombrix::win::Process& process = GameProcess.Process;
  if (!process.Start(commandLine, options)) {
    // Emptied so that the output of an earlier run is not taken for this one.
    output.clear();
    return false;
  }
  // Read to the end, so the child never blocks on a full pipe; the watchdog's kill ends
  // the read as well.
  std::string captured = process.ReadOutput(kMaxOutputBytes);
  process.Wait();
  process.Close();
  ReturnFromGame(1);
  // Output of "ab", a zero byte and "cd" is kept as "ab".
  if (const size_t zero = captured.find('\0'); zero != std::string::npos) captured.resize(zero);
  output = std::move(captured);
  // Cleared after ReturnFromGame, which therefore starts with the flag as the caller left it.
  GameRunning = 0;
  return true;
}

// Music, layout videos and the mouse are dealt with before the process starts; the function then
// returns while the command is still running.
void RunCommand(std::string command) {
  auto& c = FrontEndConfig;
  if (MusicWindow && IsMusicPlaying()) CloseMusicWindow();
  if (MusicWindow) MusicPaused = 0;
  CloseLayoutVideos();
  UnacquireMouseDevice();
  StartGameWatchdog();
  ombrix::win::StartOptions options;
  options.hidden = c.HIDEEMULATORRUN == "YES";
  DebugPrint(command);
  if (c.CREDITS == "YES") {
    FrontEndDirectory = ombrix::fs::GetCurrentFolder();
    WriteEmulatorHandoffFileIn(EmulatorRunFolder());
  }
  // Set before the start, so the posted activation messages are handled with the flag already up.
  GameRunning = 1;
  LaunchTick = ombrix::win::GetTickCount();
  FirePluginRunGame();
  AddRunLogLine("RUNCOMMAND:" + command);
  const bool started = StartGameProcess(command, options);
  // Called before the result is tested, so the watchdog's launch phase ends after a failed start
  // too.
  EndGameWatchdogLaunch();
  if (!started) {
    DebugPrint(GameProcess.Process.ErrorText());
    ShowRunErrorScreen(command);
    return;
  }
  // The demo timer is armed only for a process that did start.
  if (c.AUTORUN == "YES") {
    ResetKeyCount();
    DebugPrint("TIMER INIT");
    SetTimer(DemoTimerId, static_cast<uint32_t>(c.GAMEDEMODELAY));
  }
}

void ExitAction() {
  // The command is the fallback for when ShutdownPc returns false; the quit message is posted in
  // either case.
  if (FrontEndConfig.SHUTDOWN == "YES" && !ShutdownPc()) RunCommand("Shutdown -s -t 0");
  PostQuitMessage(0);
}
