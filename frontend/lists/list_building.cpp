// List building at activation: BuildGameListFixed and BuildGameListLayout.
#include "frontend/lists/list_building.h"

#include "common/win_text.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/program_start.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/display/list_definitions.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/build_notice.h"
#include "frontend/lists/configuration_activation.h"
#include "frontend/lists/game_list_cache.h"
#include "frontend/lists/game_list_file.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_position_file.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/rom_folder_scan.h"
#include "frontend/lists/user_list.h"
#include "platform/fs/fs.h"
#include "platform/video/picture_prefetch.h"

#include <cmath>

// Turns the activated configuration into the game list and the filled list widgets of its screen.
// BuildActivationGameList puts the names into GameListStore, FillMainListWidget copies them with
// their titles into the picture or text list, and the two screen builders set up the widgets
// around those steps. A builder clears a widget before filling it, because filling only appends.
// Settings come from FrontEndConfig, so it must be loaded before any of this runs.
uint8_t NoGamesFound = 0;

std::string UserListPath;
std::array<uint8_t, 7> ZoneVideoPresent{};

namespace {

// The name is lower-cased and searched as a substring, so a folder prefix or different casing
// still matches. Unlike PnpSelectorConfigActive, this test ignores PnpSelectorActive.
bool IsPlugAndPlaySelection() {
  return ombrix::ToLower1252(CurrentConfigName).find("plugnplay.cfg") != std::string::npos;
}

// One folder scan, as the reload chooses it.
void ScanRomFolder(const FrontEndConfigRecord& c) {
  // SORTED is tested first, so it wins when SORTED2 is "YES" as well. The comparisons are exact:
  // "yes" counts as off.
  const bool multi = c.MULTIEXTENSION == "YES";
  if (c.SORTED == "YES") {
    multi ? BuildListSortedMultiExt() : BuildListSortedSingleExt();
  } else if (c.SORTED2 == "YES") {
    multi ? BuildListByTitleMultiExt() : BuildListByTitleSingleExt();
  } else {
    multi ? BuildListMultiExt() : BuildListSingleExt();
  }
}

// The fixed-selection adjustment: a list shorter than the selection position starts that
// many items before its end.
void AdjustFixedSelection(bool picture, const LayoutItem& item) {
  const int32_t count = GameListStore.GameNames.Count();
  // With 3 games and a selectionpos of 5 the first shown item becomes -2. Whenever this branch
  // runs the result is negative; a list of 5 or more would be left alone.
  if (item.fixselection != 0 && count < item.selectionpos)
    MainListSetFirstShown(picture, count - item.selectionpos);
}

// Rounds to the nearest pixel, halves away from zero, where a plain cast would cut off: 101 at a
// scale of 0.5 gives 51, not 50.
int32_t Scaled(int32_t value, float scale) { return static_cast<int32_t>(std::lround(value * scale)); }

}  // namespace

void BuildActivationGameList() {
  auto& c = FrontEndConfig;
  StringArray& names = GameListStore.GameNames;
  names.Clear();
  // These lines go in before any source runs. A single-extension configuration gets two of them;
  // with MULTIEXTENSION each EXT entry adds one more, so three entries give five lines.
  names.Add(std::string(kNoRomsFound));
  names.Add(std::string(kExtensionPlaceholder) + c.ROMEXTENSION);
  if (c.MULTIEXTENSION == "YES")
    for (const auto& ext : c.EXT) names.Add(std::string(kExtensionPlaceholder) + ext);

  if (c.USEENHANCELIST == "YES") LoadEnhancedList();
  if (c.USEGAMELIST == "YES") {
    // With a game-list file the cache is neither read nor written, because the load attempt sits
    // in the else branch.
    BuildGameListSorted();
  } else if (!LoadGameListCache()) {
    if (!PreviewMode) {
      // Cleared before the scan, so a notice drawn for an earlier activation does not count for
      // this one. In preview mode the flag is left as it was and no notice is drawn.
      BuildNoticeShown = 0;
      if (!IsPlugAndPlaySelection() && c.ISSELECTIONSCREEN == "NO" && c.DYNALIST == "YES")
        DrawFirstUseNotice(kFirstUseNoticeLine);
    }
    ScanRomFolder(c);
    if (!(PnpSelectorActive && IsPlugAndPlaySelection())) SaveGameListCache();
  }
  // Runs for each source and after the cache is written, so the cache is saved before the
  // exclusions are applied and they are applied again after a cache load.
  LoadExcludeList();
  if (c.USEUSERLIST == "YES") {
    // For example, ActiveConfigName "a.cfg" with USERLIST "fav" gives "a.cfg.fav".
    UserListPath = ActiveConfigName + "." + c.USERLIST;
    BuildUserList(UserListPath);
    if (c.STARTONFAVORITE == "YES" && FavoritesShown) RebuildListFromMemory();
  }
}

// Appends to what the widget already holds, so callers clear it first. GameNames is only read
// here; the new items follow its order.
void FillMainListWidget(bool picture) {
  const auto& c = FrontEndConfig;
  const auto& lists = GameListStore;
  const bool enhanced = c.USEENHANCELIST == "YES";
  const std::string suffix = "." + c.SNAPEXTENSION;
  const int32_t count = lists.GameNames.Count();
  size_t hint = 0;  // games and titles usually come in the same order
  MainListReserve(picture, count);
  ListItemMap& items = MainListItems(picture);
  const std::vector<std::string>& names = lists.GameNames.Items();
  for (int32_t i = 0; i < count; ++i) {
    const std::string& name = names[static_cast<size_t>(i)];
    // Enhanced titles are taken by position, so they must run parallel to GameNames; dictionary
    // titles are looked up by name. A missing title and the literal "NOT_FOUND" both fall back to
    // the name.
    std::optional<std::string_view> title =
        enhanced ? std::string_view(lists.EnhancedTitles.Get(i)) : TitleDictionary.Find(name, &hint);
    if (!title || *title == "NOT_FOUND") title = name;
    items.AddJoined(name, suffix, *title);
  }
  // Written on both outcomes, so a later fill that finds games clears an earlier 1.
  NoGamesFound = count == 0 ? 1 : 0;
}

// Builds the list first, then the zones that are shown. When both list zones are shown, both are
// set up and cleared but the picture list alone receives the items.
void BuildGameListFixed() {
  auto& c = FrontEndConfig;
  BuildActivationGameList();

  if (FixedZoneShown[kFixedBackground]) SetUpFixedBackground();
  for (int custom : {3, 4, 0})
    if (FixedZoneShown[kFixedCustom0 + custom]) SetUpFixedCustomSprite(custom);
  // The older syntax has no fixed selection; one kept from a previous layout would pin the row.
  MainListSetFixedSelection(true, false);
  MainListSetFixedSelection(false, false);
  const bool picture = FixedZoneShown[kFixedPictureList] != 0;
  if (picture) {
    SetUpFixedPictureList();
    MainListClear(true);
    MainListSelectRow(true, 0);
  }
  if (FixedZoneShown[kFixedTextList]) {
    SetUpFixedTextList();
    MainListClear(false);
    MainListSetFirstShown(false, 0);
    MainListSelectRow(false, 0);
  }
  SetUpFixedSmartText();

  FillMainListWidget(picture);
  // The placeholder is added after the widget was filled, so the widget stays empty while
  // GameNames holds one entry. ListEmpty tells later code that this entry is no game.
  if (GameListStore.GameNames.empty()) {
    ListEmpty = 1;
    GameListStore.GameNames.Add(std::string(kNoRomsFound));
  }
  if (picture) PreloadMarqueeList(c.MARQUEEDIR, c.TEMPLATEDIR, "");
}

// Mode 1 skips the list building and fills the new layout's widgets from the GameNames already in
// memory. Items are handled in LayoutDrawList order.
void BuildGameListLayout(int32_t mode) {
  auto& c = FrontEndConfig;
  if (mode != 1) BuildActivationGameList();

  // The cast keeps the division from being done in integers: a resolution of 1920 on a layout
  // width of 1280 gives 1.5, not 1. A layout size of zero or less means no scaling.
  const float scaleX = c.LayoutWidth > 0 ? static_cast<float>(c.RESOLUTIONX) / c.LayoutWidth : 1.0f;
  const float scaleY = c.LayoutHeight > 0 ? static_cast<float>(c.RESOLUTIONY) / c.LayoutHeight : 1.0f;
  // The flags outlive a layout, so zones the previous one had set must be cleared first.
  ZoneVideoPresent.fill(0);

  for (const LayoutItem& item : c.LayoutDrawList) {
    const int kind = item.index;
    if (kind == kKindSnap || kind == kKindMarquee || kind == kKindCustom0 + 1 ||
        kind == kKindCustom0 + 2) {
      SetUpMediaZoneFlags(item);
    } else if (kind == kKindListTxt) {
      SetUpLayoutTextList(item);
      MainListClear(false);
      MainListSetFixedSelection(false, item.fixselection < 0);
      ListSelectionPos = item.selectionpos;
      FillMainListWidget(false);
      AdjustFixedSelection(false, item);
      // Makes LoadListPosition, called at the end, choose the text list, since it looks at
      // PictureListActive alone.
      PictureListActive = 0;
    } else if (kind == kKindList) {
      SetUpLayoutPictureList(item);
      MainListClear(true);
      MainListSetFixedSelection(true, item.fixselection < 0);
      MainListSelectRow(true, item.selectionpos);
      ListSelectionPos = item.selectionpos;
      FillMainListWidget(true);
      AdjustFixedSelection(true, item);
      PreloadMarqueeList(c.PICTURELISTDIR.empty() ? c.MARQUEEDIR : c.PICTURELISTDIR, c.TEMPLATEDIR,
                         item.imagefilename);
      TextListActive = 0;
    } else if (kind == kKindLayout) {
      SetUpLayoutBackground(item);
      StartLayoutVideo(item.videorunonce == 0);
    } else if (IsZoneSpriteKind(kind)) {
      SetUpZoneSprite(item);
      if (kind >= kKindImage1 && kind < kKindImage1 + 7) {
        const int zone = kind - kKindImage1;
        // Zones count from 0 and file names from 1, so zone 0 looks for "image1.avi".
        const std::string video = c.TEMPLATEDIR + "image" + std::to_string(zone + 1) + ".avi";
        if (ombrix::fs::FileExists(video)) {
          // Taken back when opening returns false or throws, so one bad video costs only its own
          // zone and the rest of the layout is still set up.
          ZoneVideoPresent[zone] = 1;
          try {
            if (!OpenImageZoneVideo(zone, video, item.videorunonce == 0)) ZoneVideoPresent[zone] = 0;
          } catch (...) {
            ZoneVideoPresent[zone] = 0;
          }
        }
      }
    } else if (kind >= kKindScrollText1 && kind < kKindScrollText1 + 7) {
      SetUpScrollText(item);
    } else if (kind >= kKindClickZone1 && kind < kKindClickZone1 + 7) {
      const int zone = kind - kKindClickZone1;
      // The rectangle is set only in orientation 1, the action in any. Position and size are
      // rounded separately: left 10 and width 5 at a scale of 1.5 give the edges 15 and 15 + 8 =
      // 23.
      if (c.LAYOUTORIENTATION == 1) {
        const int32_t left = Scaled(item.left, scaleX);
        const int32_t top = Scaled(item.top, scaleY);
        SetClickZoneRect(zone, left, top, left + Scaled(item.width, scaleX),
                         top + Scaled(item.height, scaleY));
      }
      SetClickZoneAction(zone, item.action);
    }
  }
  ombrix::video::DropPrefetchedPictures();
  // Must come after the loop: the saved position is applied only if the filled widget holds enough
  // items for it.
  LoadListPosition();
}
