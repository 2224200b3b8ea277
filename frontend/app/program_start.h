// Program start: the command line, the start-up sequence and the globals they set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Start-up globals.
extern uint8_t TestScreenMode;          // "testscreen:" or "preview:" was given
extern uint8_t PreviewMode;             // "preview:" was given (layout preview)
extern std::string StartConfigName;     // screen file to open in test-screen / preview mode
extern std::string PreviewLayoutPath;   // the layout named after "preview:"
extern int32_t PreviewOrientation;      // 1, or 2 / 3 for "O:2" / "O:3"
extern std::vector<std::string> ConfigHistory;  // screen files opened so far, newest last
extern uint8_t PlugAndPlayStart;        // the start-up configuration is the plug'n'play one
extern uint8_t PlugAndPlayActive;       // the active configuration is the plug'n'play one
extern uint8_t CursorShown;             // the system mouse cursor is shown
extern uint8_t CommandEntryRun;         // activation ran a command entry instead of a screen
extern uint8_t DisplayStarted;          // the display was brought up at start-up
extern uint8_t StartupShowing;          // the window is being cleared and shown for the first time
extern int32_t ExclusiveDisplay;        // the display runs in exclusive full screen
extern uint8_t LoadingVideoReady;       // the loading screen's video was opened at start-up
extern std::string FrontEndDirectory;   // the front end's folder, current after start-up

// Reads the command line (the arguments after the program name, joined by single blanks)
// into TestScreenMode, PreviewMode, StartConfigName, PreviewLayoutPath, PreviewOrientation.
void ParseCommandLine(const std::string& commandLine);

// Brings every subsystem up in order. 1 when the front end is ready; 0 when the start-up
// configuration cannot be activated (its message was already shown).
int InitFrontEnd();

// The installation folder: OMBRIX_HOME, else the folder of the running executable.
std::string ProgramFolder();
