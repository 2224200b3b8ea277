// The game-list cache of a configuration and the reload of the shown game list.
//
// Two files named after CurrentConfigName: ".dynagamelst" holds ROMDIR, SORTED, SORTED2,
// the ROM folder's last-write time as two lower-case hexadecimal lines (high and low 32
// bits of the Windows file time; empty when unreadable), then one GameNames entry a line;
// ".dynaextlst" holds one GameExtensions entry a line. Lines end in CR LF; both are written
// whole to a temporary file and renamed. Main thread only.
#pragma once

#include <string>

// True when the list now comes from the cache (or, with USEENHANCELIST = "YES", needs no
// build). The cache is used only when its five header lines match ROMDIR, SORTED, SORTED2
// and, with TESTFOLDERTIME = "YES", the folder time; names are lower-cased on reading. Never
// for the plug'n'play selection, a selection screen or DYNALIST = "NO". A cache that does
// not match (or, with MULTIEXTENSION = "YES", whose extension file is missing or of another
// length) leaves GameNames and GameExtensions as they were and gives false.
bool LoadGameListCache();

// Writes both files from GameNames and GameExtensions; nothing for a selection screen or
// DYNALIST = "NO", nor when a file cannot be written.
void SaveGameListCache();

// The ROM folder's last-write time as the cache's two hexadecimal strings; false (both
// empty) when the folder's time cannot be read.
bool ReadRomFolderTime(const std::string& romDir, std::string& high, std::string& low);

// Rebuilds the shown list from the configuration's source (enhanced list, cache, game-list
// file or folder scan), refreshes the shown names, clears FavoritesShown and restores the
// list position. Neither the exclusion list nor the user list is applied, and it writes no
// cache itself (the sorted game-list source does).
void ReloadGameList();
