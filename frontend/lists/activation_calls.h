// What configuration activation, the list builders and the list positions call of the
// front-end application, the list widgets, the zone sprites and the scripting services,
// where no header of theirs offers it yet. Main thread only.
//
// The bodies in activation_calls_standin.cpp do the least their callers rely on and name
// themselves in the debug output ("~" and the name); each is replaced by a call of the real
// service once it exists. The main-list calls (main_list_calls.cpp), the list set-ups
// (list_widget_setup.cpp) and the zone set-ups (zone_setup.cpp) use the real objects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/config/layout_item.h"

struct ListItemMap;

// ---- Application (screens, sounds, layout media) ----
// Set while GoBack re-activates the previous screen (no parental password then).
extern uint8_t GoBackInProgress;
// The parental-password screen: true when `password` was typed (or nothing can be asked).
bool AskParentalPassword(const std::string& password);
// The please-wait picture on the back surface (the caller presents it).
void ShowPleaseWait();
// Checks the files of an older-syntax layout; 0 after its message box when one is missing.
int CheckConfigFiles();
// Converts the scrambled pictures of a current-syntax layout.
void ResolveLayoutPictures();
// Starts TEMPLATEDIR "Layout.avi" into the layout sprite; true when it plays.
bool StartLayoutVideo(bool loop);
// Deletes the four per-game media sprites (snapshot, marquee, custom 1, custom 2).
void DeleteMediaZoneSprites();
// The seven click zones: all rectangles -1; one zone's rectangle; one zone's action.
void ClearClickZones();
void SetClickZoneRect(int zone, int32_t left, int32_t top, int32_t right, int32_t bottom);
void SetClickZoneAction(int zone, const std::string& action);

// ---- Scripting and devices ----
// Finds the plug-in scripts of CurrentConfigName.
void ScanPlugins();
// Releases a plug-in slot's engine and site references and clears its loaded flag.
void ReleasePluginScriptEngine(int slot);
// Creates the slot's engine; the slot is loaded afterwards when its plug-in started.
void CreatePluginScriptEngine(int slot);
// The plug-in LoadConfig event.
void FirePluginLoadConfig();
// Appends a line to the device log.
void AddDeviceLogLine(const std::string& line);
// Runs the LOADCONFIGCOMMAND for the screen `name`.
void RunLoadConfigCommand(const std::string& name);

// ---- Widgets of the list screen ----
// Older-syntax pieces from the flat layout block: background sprite (then the layout video),
// custom sprite 3, 4 or 0, picture list and text list set-up, smart-text settings.
void SetUpFixedBackground();
void SetUpFixedCustomSprite(int custom);
void SetUpFixedPictureList();
void SetUpFixedTextList();
void SetUpFixedSmartText();
// Current-syntax pieces from one layout item: media-zone flags (snap, marquee, custom1,
// custom2), the text list, the picture list, the layout background, a zone sprite (custom0,
// custom3, custom4, image, reflection), a scroll text.
void SetUpMediaZoneFlags(const LayoutItem& item);
void SetUpLayoutTextList(const LayoutItem& item);
void SetUpLayoutPictureList(const LayoutItem& item);
void SetUpLayoutBackground(const LayoutItem& item);
void SetUpZoneSprite(const LayoutItem& item);
void SetUpScrollText(const LayoutItem& item);
// Whether an item of this kind is set up by SetUpZoneSprite.
bool IsZoneSpriteKind(int kind);
// The picture files those set-ups of the layout's items load, in the draw list's order.
std::vector<std::string> LayoutPictureFiles();
// Opens `path` in image zone `zone`'s (0..6) video player; false (or an exception) when it
// cannot be opened.
bool OpenImageZoneVideo(int zone, const std::string& path, bool loop);
// MarqueeList::Preload of the picture list.
void PreloadMarqueeList(const std::string& folder, const std::string& templateDir,
                        const std::string& missingName);

// The two main list widgets: `picture` names the picture list, else the text list.
void MainListClear(bool picture);
void MainListAddItem(bool picture, std::string key, std::string text);
// Room for `count` more items, before adding them.
void MainListReserve(bool picture, int32_t count);
// The widget's items, for a builder that fills many at once.
ListItemMap& MainListItems(bool picture);
int32_t MainListCount(bool picture);
// The key of item `index` (empty outside the list).
std::string MainListItemKey(bool picture, int32_t index);
bool MainListFixedSelection(bool picture);
void MainListSetFixedSelection(bool picture, bool fixed);
int32_t MainListFirstShown(bool picture);
void MainListSetFirstShown(bool picture, int32_t first);
// The selected visible row (PictureList::SetSelection / TextListView::SelectRow).
int32_t MainListSelectedRow(bool picture);
void MainListSelectRow(bool picture, int32_t row);
