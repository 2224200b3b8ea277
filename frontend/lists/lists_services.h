// What the front end calls in configuration activation, game lists and launching: the
// screen switch, the list builders and scans, game and command runs and the return from a
// game. Main thread only, except where a declaration says otherwise.
#pragma once

#include <cstdint>
#include <string>

// Switches to a screen configuration file. Nonzero when the screen was entered; 0 when it was
// not (configuration or layout file missing, after the reader's message box; parental
// password refused; a command entry run instead).
int ActivateConfiguration(std::string screenFile);

// Loads the layout's main script, builds the game list and restores the list position.
void LoadConfigScriptAndListPosition();

// Builds the list screen of a current-syntax layout (mode 1 after a sub-layout switch) /
// without one.
void BuildGameListLayout(int32_t mode);
void BuildGameListFixed();

// Rebuilds the full list with the filter text applied / shows the user list / filters.
void ReloadGameList();
void RebuildListFromMemory();
void ApplyFilter();
void ApplyFilter2();
// Performs the filter dialog's cell under its cursor.
void FilterDialogKey();
// Writes the user list, one "name.extension" line per entry.
void WriteRomFileList(std::string filePath);

// True when a "PLUGNPLAY\*.pnp" module exists.
bool ScanPlugAndPlayFolder();
// Fill the ".cfg" / ".dat" name lists of the configuration-selection list.
void ScanConfigFolder();
void ScanDatFolder();
// Fills the vertical list.
void LoadVerticalList();
// The screen-saver videos (SCREENSAVERVIDEODIR "\*.AVI") and pictures.
void ScanAviFolder();
void BuildScreenSaverPictureList();

// Start the emulator for a game / a command line, without waiting. Failures are drawn on
// the screen by the operation itself.
void RunGame(std::string gameName);
void RunCommand(std::string commandLine);
// The screen's custom commands for a game's base name.
void RunCustom1Command(std::string gameBaseName);
void RunCustom2Command(std::string gameBaseName);
void RunCustom3Command(std::string gameBaseName);
// The EXIT click-zone action: powers off when SHUTDOWN is "YES", then posts the quit message.
void ExitAction();

// WM_ACTIVATEAPP: 0 when a game or command took over, nonzero when it has ended.
void ReturnFromGame(int32_t active);

// GP-Wiz49 game mode before a run; runs the mode tool ("Success" or an error text).
void ApplyGpWizGameMode();
std::string RunGpWizModeTool(int32_t board, int32_t mode);

// GP-Wiz49 game mode of `game` from "control.gpwiz" (the no-argument form uses LastGameName).
void ApplyGpWizGameMode(const std::string& game);

// The worker that watches a running game (its own thread).
void GameWatchdogThread();
// Starts GameWatchdogThread for the launch under way (RunGame, RunCommand); it watches until
// EndGameWatchdogLaunch has been called and GameRunning is clear (game_watchdog.h).
void StartGameWatchdog();
// The launch has got as far as it goes (game started or launch given up), on every way out.
void EndGameWatchdogLaunch();

// Set when the clone table was loaded at the last activation.
extern uint8_t CloneListLoaded;
// Set when building the list found no game.
extern uint8_t NoGamesFound;
// Counts returns from games; ApplyGpWizGameMode sets it to 0.
extern int32_t ActivationCount;
