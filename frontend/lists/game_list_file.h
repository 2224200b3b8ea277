// Game lists from the files GAMELIST and EXCLUDELIST name: the game-list file (".GAMELIST",
// ".CONFLIST"), the exclusion file (".EXCLUDELIST") and the enhanced multi-emulator list
// (".MULTILIST"). Paths are taken as written (relative to the current folder or absolute).
// Main thread only.
#pragma once

// Reads the game-list file into GameNames (each line up to its last ".", lower-cased) and
// GameExtensions (after the last "."; the whole line without "."). With CHECKGAME = "YES"
// only lines whose file ROMDIR + line exists are kept. An empty result gives the lines
// "NO ROMS FOUND!" and "Extension:." + ROMEXTENSION. A missing file changes nothing.
void BuildListFromGameList();

// The USEGAMELIST = "YES" source: clears ListEmpty; with SORTED2 = "YES" the cache is used
// when valid, else the file is read, ordered by title and cached; otherwise the file's order.
void BuildGameListSorted();

// Removes from GameNames (and GameExtensions at the same index, when it has one) the first
// entry equal to each line of the exclusion file up to its last "." (case-sensitive), and
// lists the removed entries in ExcludedNames. A missing file changes nothing.
void LoadExcludeList();

// Reads the enhanced list: each line "title[:]screen file[/]reserved[;]ROM file" gives one
// entry of GameNames (the ROM file up to its last ".", lower-cased), GameExtensions and the
// four enhanced arrays, all at one index. Lines without the three separators in that order
// are skipped. An empty result gives the two placeholder lines. A missing file changes
// nothing.
void LoadEnhancedList();
