// List navigation of a list screen: the current item, moves by item, page and initial
// letter, the configuration-selection list's cursor keys, the random game, and the selected
// item's own screen file. NextGame, PrevGame, PageDown, PageUp, NavigateList, RunRandomGame
// and CurrentItemName are declared in app_actions.h. Main thread only.
#pragma once

#include <string>

// `key` up to, not including, its last "." (the whole key when it has none).
std::string ItemBaseName(const std::string& key);
// The base name of the main list's current item.
std::string CurrentItemBase();

// Before a run: SavedScreenFileName := FrontEndConfig's file name; with USEENHANCELIST "YES"
// the current item's screen file (from EnhancedScreenFiles) is read over the record (and its
// TRANSFILE into RomNameMap when USETRANSFILE is "YES") and ItemConfigLoaded is set, until
// ReloadConfigWithOverlay puts the screen's own configuration back.
void LoadSelectedItemConfig();
