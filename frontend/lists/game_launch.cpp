// RunGame: the emulator launch for one game of the list.
#include "frontend/lists/game_launch.h"

#include "frontend/app/list_calls.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/credits.h"
#include "frontend/app/emulator_handoff.h"
#include "frontend/app/joystick_mouse_input.h"
#include "frontend/app/keyboard_hook.h"
#include "frontend/app/music_and_sounds.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/key_value_table.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/lists/command_run.h"
#include "frontend/lists/configured_commands.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/game_watchdog.h"
#include "frontend/lists/gpwiz_modes.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/rom_folder_scan.h"
#include "frontend/lists/run_log.h"
#include "frontend/scripting/plugin_events.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

// Turns a game of the list and the configuration into an emulator command line and starts it.
// RunGame first closes music and videos, saves the list position and runs the pre-run command if
// one is in use. BuildEmulatorCommand then returns the folder to run in and two forms of the line,
// one to log and show and one to start. The start goes through RunWithPipes when the emulator's
// output is wanted, otherwise through StartGameProcess. GameRunning and the tick counts are set
// before the start, and a failed start ends in ShowRunErrorScreen, which clears GameRunning again.
uint32_t LaunchTick = 0;

namespace {

// The extension after "." in the ROM argument.
std::string RomExtension(const FrontEndConfigRecord& c, const std::string& extension) {
  // Only an exact "NO" selects the configured extension; any other value takes the one passed for
  // the game.
  return c.MULTIEXTENSION == "NO" ? c.ROMEXTENSION : extension;
}

}  // namespace

EmulatorCommand BuildEmulatorCommand(const FrontEndConfigRecord& c, const std::string& game,
                                     const std::string& extension, const std::string& launchFolder) {
  EmulatorCommand result;
  const EmulatorPath exe = SplitEmulatorPath(c.MAMEEXE);
  result.folder = exe.folder;
  result.program = exe.program;
  result.folderFound = !exe.folder.empty() && ombrix::fs::IsDirectory(exe.folder);
  result.runFolder = result.folderFound ? ombrix::fs::ResolvePath(exe.folder) : launchFolder;
  const bool multi = c.MULTIEXTENSION == "YES";
  // "emu -window": a name with a blank that is no file of the run folder is the program and
  // its options, as a Windows command line reads the text after MAMEEXE's folder.
  std::string program = QuoteProgramName(result.program);
  // For "emu -window" the blank is at 3, so "emu" is quoted as needed and " -window" is appended
  // untouched. An existing "my emu.exe" is kept whole and quoted, and a name that starts with a
  // blank is not split.
  const size_t blank = result.program.find_first_of(" \t");
  if (blank != std::string::npos && blank > 0 && !ombrix::fs::FileExists(result.runFolder + "/" + result.program))
    program = QuoteProgramName(result.program.substr(0, blank)) + result.program.substr(blank);

  std::string name = game;
  std::string arg;
  const bool withTemplate = !c.COMMANDLINE.empty();
  if (withTemplate) {
    if (c.USETRANSFILE == "YES") {
      name = RomNameMap.Lookup(name);
      if (name == "NOT_FOUND") {
        // The folder fields are already set here but both lines are still empty, so callers must
        // test `translated` before using them.
        result.translated = false;
        return result;
      }
      // The argument block below is skipped with USETRANSFILE "YES", so the translated name is
      // taken here. Without a template the argument stays empty in that mode.
      arg = name;
    }
    // This follows the translation so that the translated name is the one looked up on disk.
    if (c.KEEPROMNAMECASE == "YES") name = FindRomFileName(name);
  }
  bool argIsPath = false;
  if (c.USETRANSFILE != "YES") {
    arg = name;
    if (c.USEROMEXTENSION == "YES") arg = name + "." + RomExtension(c, extension);
    // The path replaces the bare name set above. No separator is put between folder and name, so
    // the folder value must end with one: "roms\" with "pacman" and "zip" gives "roms\pacman.zip".
    if (c.PASSONLYROMNAME == "NO") {
      arg.clear();
      if (c.PASSFULLPATH == "YES") arg = launchFolder + "\\";
      arg += c.USERELATIVEROMDIR == "NO" ? c.ROMDIR : c.RELATIVEROMDIR;
      arg += name;
      if (c.USEROMEXTENSION == "YES") arg += "." + RomExtension(c, extension);
      argIsPath = true;
    }
  }

  // The same shapes twice: the line as the configuration gives it, and the one started.
  const auto shape = [&](const std::string& romDir, const std::string& romArg) {
    std::string line;
    if (withTemplate)
      line = FillCommandTemplate(program + " " + c.COMMANDLINE,
                                 {{"[ROMNAME]", name}, {"[ROMDIR]", romDir}, {"[ROMEXT]", multi ? extension : c.ROMEXTENSION}});
    const bool quote = c.QUOTEPARAMS == "YES";
    const bool emulator = c.NOEMULATOR == "NO";
    // With an emulator a template always decides the line, and QUOTEPARAMS matters only without
    // one. Without an emulator the ROM itself takes the program's place; a template then survives
    // only when QUOTEPARAMS is "YES".
    if (quote && emulator) {
      if (!withTemplate) line = program + " " + QuoteCommandArgument(romArg, true);
    } else if (quote) {
      if (!withTemplate) line = QuoteProgramName(romArg, true);
    } else if (emulator) {
      // An empty ROM argument is left out, because QuoteCommandArgument would turn it into a pair
      // of quotes and pass an empty argument.
      if (!withTemplate)
        line = program + " " + (romArg.empty() ? "" : QuoteCommandArgument(romArg));
    } else {
      line = QuoteProgramName(romArg);
    }
    return line;
  };
  result.line = shape(c.ROMDIR, arg);
  // Only a path built above is converted; a bare ROM name must reach the emulator unchanged.
  result.nativeLine = shape(ombrix::fs::NativePathListForChild(c.ROMDIR, result.runFolder),
                            argIsPath ? ombrix::fs::NativePathForChild(arg, result.runFolder) : arg);
  return result;
}

void RunGame(std::string game) {
  auto& c = FrontEndConfig;
  if (IsPlaceholderGame(game)) return;  // an empty list's line is no game
  if (MusicWindow && IsMusicPlaying()) CloseMusicWindow();
  if (MusicWindow) MusicPaused = 0;
  CloseLayoutVideos();
  SaveListPos(ActiveScreenFile + ".mem");
  if (c.USEPRERUNCOMMAND == "YES") {
    // The pre-run command runs with GameRunning cleared. The old value is put back afterwards,
    // even if the command's error screen cleared the flag.
    const uint8_t wasRunning = GameRunning;
    GameRunning = 0;
    RunPreCommand(game);
    GameRunning = wasRunning;
    // DISABLEDEFAULTRUN takes effect only together with a pre-run command. This return comes
    // before the watchdog is started, so there is nothing to end.
    if (c.DISABLEDEFAULTRUN == "YES") return;
  }
  // From here on each way out must pass EndGameWatchdogLaunch, as the untranslated return and both
  // start branches do.
  StartGameWatchdog();
  LastGameName = game;
  if (c.LEDWIZMODEJEU == 7) LoadGameLedFile(game);
  if (c.GPWIZENABLED == "YES") ApplyGpWizGameMode(game);
  std::string extension;
  if (c.MULTIEXTENSION == "YES") {
    const int32_t index = GameListStore.GameNames.Find(game);
    if (index >= 0 && index < GameListStore.GameExtensions.Count()) extension = GameListStore.GameExtensions.Get(index);
  }
  UnacquireMouseDevice();
  ombrix::win::StartOptions options;
  options.hidden = c.HIDEEMULATORRUN == "YES";

  // The emulator runs in its own folder; the front end's current folder stays where it is.
  const std::string launchFolder = ombrix::fs::GetCurrentFolder();
  // ShowRunErrorScreen makes this folder current again, so it has to be set before anything below
  // can fail.
  FrontEndDirectory = launchFolder;
  const EmulatorCommand command = BuildEmulatorCommand(c, game, extension, launchFolder);
  if (!command.translated) {
    EndGameWatchdogLaunch();
    return;
  }
  const std::string& runFolder = command.runFolder;
  // When MAMEEXE names no existing folder, the options keep their defaults and runFolder is the
  // launch folder.
  if (command.folderFound) {
    options.workingFolder = runFolder;
    options.searchFolders = {runFolder};
  }
  if (c.CREDITS == "YES") WriteEmulatorHandoffFileIn(runFolder);

  GameRunning = 1;
  LastInputTick = ombrix::win::GetTickCount();
  if (AttractMode && c.AUTORUN == "YES") {
    LastInputTick = ombrix::win::GetTickCount();
    ResetKeyCount();
    DebugPrint("TIMER INIT");
    SetTimer(DemoTimerId, static_cast<uint32_t>(c.GAMEDEMODELAY));
  }
  LaunchTick = ombrix::win::GetTickCount();
  DebugPrint(command.line);
  DebugPrint(runFolder);
  FirePluginRunGame();
  AddRunLogLine("CurrDir:" + runFolder);
  AddRunLogLine("RUNGAME:" + command.line);
  // Cleared so that a failed piped start does not show or log output left from an earlier game.
  EmulatorOutput.clear();

  const bool piped = c.CONTROLEMUOUTPUT == "YES";
  bool started = false;
  if (piped) {
    EndGameWatchdogLaunch();
    started = RunWithPipes(command.nativeLine, options, EmulatorOutput);
  } else {
    started = StartGameProcess(command.nativeLine, options);
    EndGameWatchdogLaunch();
  }
  if (started) return;

  DebugPrint("Error running game");
  // Rows 30 and 40 lie below the command line, which the error screen draws at 20.
  std::vector<RunErrorLine> lines = {{30, GameProcess.Process.ErrorText(), 8}};
  if (piped) {
    lines.push_back({40, EmulatorOutput, 6});
    AddRunLogLine(EmulatorOutput);
  }
  ShowRunErrorScreen(command.line, lines);
}
