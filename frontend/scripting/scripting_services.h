// What the front end calls in scripting, plug-ins and LED effects: the main script engine,
// the plug-in slots and their events, the script objects' hand-offs and the LED-Wiz calls.
// Main thread only, except where a declaration says otherwise.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/config/front_end_config.h"
#include "frontend/lists/game_list_store.h"

class DisplayEngine;

#include "frontend/scripting/plugin_scripts.h"
#include "frontend/scripting/script_object.h"
#include "frontend/scripting/script_site.h"

inline constexpr int kPluginSlotCount = 32;

// One plug-in slot: its loaded flag (start-up clears all 32) and its script object; its
// site with the engine, the plug-in's file name and its prepared texts.
struct PluginSlot {
  uint8_t Loaded = 0;
  CScriptObject Object;
  CScriptSite Site;
  std::string FileName;
  PluginScriptTexts Texts;
};

// The 32 plug-in slots; loops over them visit the loaded ones, first to last.
extern std::array<PluginSlot, kPluginSlotCount> PluginSlots;

// The main script's object.
extern CScriptObject MainScriptObject;

// Set once the main script's engine exists.
extern uint8_t MainScriptEngineReady;

// The main-script sections the front end runs through RunMainScript.
struct MainScriptSectionTexts {
  std::string OnInitConfig;     // "OmbrixEvent OnInitConfig"
  std::string OnInputTest;      // "OmbrixEvent OnInputTest"
  std::string OnControlAction;  // "OmbrixEvent OnControlAction"
  std::string OnFrameDisplay;   // "OmbrixEvent OnFrameDisplay"
  std::string OnLayerDisplay;   // "OmbrixEvent OnLayerDisplay"
};
extern MainScriptSectionTexts MainScriptSections;

// Creates the main script engine: on success MainScriptEngineReady is set and
// ScriptEngineStarted becomes "YES"; on failure it shows its own message box and the front
// end runs on without scripts.
void CreateMainScriptEngine();

// Parses and runs `scriptText` on the main engine; nothing before the engine exists or while
// it runs a script. A script error (when shown) opens the script error dialog and posts quit.
void RunMainScript(std::string scriptText);

// The main script's preprocessor: keeps its sections and sets FRAMESCRIPT, CONTROLSCRIPT,
// LAYERSCRIPT and INPUTSCRIPT to "YES" when the text holds "FRAMESCRIPT=YES;" (and so on),
// else "NO".
void PreprocessScript(const std::string& scriptText);

// Plug-in events.
// Runs the key section of the loaded plug-ins listening to the key just stored in their
// objects; true when one of them took the key (the front end then ignores it).
bool FirePluginKeyPressed();
void FirePluginRender();
void FirePluginChangeListItem();
void FirePluginScreenSaverStart();
void FirePluginScreenSaverStop();
void FirePluginExit();
// Writes the game variables of one loaded slot's object / of every loaded slot.
void UpdatePluginGameVariables(int slot);
void UpdateAllPluginGameVariables();

// LED-Wiz.
// Lights the outputs of the game's controls from its ".led" file (or "_Default.led").
void LoadGameLedFile(const std::string& gameBaseName);
// Starts an LED animation script on the LED thread (nothing unless LEDWIZENABLED is "YES",
// the thread is idle and the file exists). Also called from the game watchdog thread.
void LoadLedAnimation(const std::string& scriptFileName);
// The screen-saver LED mode / the select LED mode.
void ApplyEventLedMode();
void ApplyLedBoardMode();
// Worker of the random light show.
void RandomLightShowThread();

// Set while an LED worker thread runs (cleared by that thread).
extern std::atomic<uint8_t> LedThreadBusy;
