// The shown list and its switches: the user, custom and filtered lists copied into
// GameNames, and the name filters. Main thread only.
//
// RebuildListFromMemory, ApplyFilter, ApplyFilter2 and FilterDialogKey are declared in
// lists_services.h, ReloadGameList in game_list_cache.h.
#pragma once

#include <cstdint>
#include <string>

// The longest FilterText the filter dialog builds.
inline constexpr size_t kFilterTextMax = 24;

// The row a list switch selects for a source list of `sourceCount` entries:
// ListSelectionPos when the source reaches it, else 0.
int32_t ShownListRow(int32_t sourceCount);

// Resets the main list widget for a source list of `sourceCount` entries (selected row
// ListSelectionPos when the source reaches it, else 0; first shown item 0) and refills it
// from GameNames.
void RefreshShownList(int32_t sourceCount);

// Shows the custom list / the filtered list (with their extensions when MULTIEXTENSION is
// "YES"). No list position is saved or restored; FavoritesShown does not change. An empty
// source gives an empty shown list.
void RebuildListFromFullList();
void RebuildListFromFilter();

// Fills FilteredNames (and, with MULTIEXTENSION = "YES", FilteredExtensions from the same
// index of GameExtensions; empty where it has none) with the GameNames entries whose
// upper-cased TitleDictionary title (the name itself when it has none) starts with /
// contains the upper-cased filter. An empty filter takes every game.
void FilterListByPrefix(std::string filter);
void FilterListByPrefix2(std::string filter);
