// The user list (favourites) file and the smaller lists gathered from folders and files:
// screen-saver pictures and videos, plug'n'play modules, ".cfg" and ".dat" names and the
// vertical games. Main thread only.
//
// WriteRomFileList, ScanPlugAndPlayFolder, ScanConfigFolder, ScanDatFolder,
// LoadVerticalList, ScanAviFolder and BuildScreenSaverPictureList are declared in
// lists_services.h.
#pragma once

#include <string>

// Reads the user list: each line's part up to its last "." (the whole line without ".") to
// UserNames, the part after it to UserExtensions (empty without "."), both as written. An
// empty file gives the one entry "NO ROMS IN USER LIST!" (no extension). A missing file
// changes nothing.
void BuildUserList(const std::string& path);

// The screen-saver pictures (SCREENSAVERDIR "*." SCREENSAVEREXTENSION, or SNAPDIR "*."
// SNAPEXTENSION with SCREENSAVERSNAP = "YES") into SaverPictures, file names in folder
// order; when nothing matches, "No Image found." and SaverPictures stays as it was.
// BuildScreenSaverPictureList is the same operation.
void LoadSaverPictures();
