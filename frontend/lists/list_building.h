// List building at activation: the game list of the configuration and the list screen's
// widgets. BuildGameListLayout and BuildGameListFixed are declared in lists_services.h.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The user list file: ActiveConfigName "." USERLIST.
extern std::string UserListPath;
// Image zone n's (0..6) video "image<n+1>.avi" was opened.
extern std::array<uint8_t, 7> ZoneVideoPresent;

// The first line of the first-use notice.
inline constexpr const char* kFirstUseNoticeLine =
    "OmbrixFE is building a GameList for the first use of this config.";

// The game list of the configuration, in order: placeholder lines, enhanced list, then the
// game-list file, the cache or one folder scan (with the first-use notice, then the cache
// written), the exclusion list, the user list (and the favourites start).
void BuildActivationGameList();

// Fills the main list widget (`picture`: the picture list, else the text list) with one item
// per GameNames entry: key name "." SNAPEXTENSION, text its title (the enhanced list's, else
// the dictionary's, else the name).
void FillMainListWidget(bool picture);
