// The tools palette's twelve pages and the rules that choose, per object kind, the pages
// shown and the controls shown or enabled on them.
#pragma once

#include <array>
#include <string_view>

namespace ombrix::editor {

// The pages in tab order.
enum PalettePage : int {
  kPageGeneral,
  kPageEffect,
  kPageImage,
  kPageFont,
  kPageMask,
  kPageListEditor,
  kPageAction,
  kPageDisplayEvent,
  kPageScrollText,
  kPageTrajectory,
  kPageReflection,
  kPageTrajectoryContext,
  kPageCount,
};

// The tab captions, by page.
extern const std::array<std::string_view, kPageCount> kPageCaptions;

// The columns of the pages-per-kind table: the kinds that show the same pages.
enum class PaletteColumn : int {
  Picture,      // snap, marquee, custom0 to custom4, layout, image1 to image7
  TextList,     // listtxt
  PictureList,  // list
  Info,         // info
  ClickZone,    // clickzone1 to clickzone7
  ScrollText,   // scrolltext1 to scrolltext7
  Reflection,   // reflection1 to reflection7
};
PaletteColumn ColumnOfKind(int kind);

// The pages shown for a visible object of `kind` (a kind 0 to 38).
bool PageShownForKind(PalettePage page, int kind);

// Controls that are shown (or enabled) for some kinds only, grouped by the kinds they
// follow. Which control belongs to which group is the form's list; the group's kinds are
// here.
enum class PaletteFeature : int {
  ConfigText,      // the text for the configuration tool: custom1, custom2
  ListRows,        // rows, selection and selection pictures: listtxt, list
  Alignment,       // listtxt, info
  TextListFonts,   // selection font and per-row fonts: listtxt
  RowAlphas,       // per-row opacity: list
  Scrolling,       // direction and speed (enabled): custom0, custom3, custom4, image1 to image7
  Transform,       // angle (enabled), mirror, flip, gradual mask: all but lists, info, click zones
  Frame,           // frame around: all but lists, info, click zones, reflections
  Video,           // the object's video: layout, image1 to image7
};
bool FeatureForKind(PaletteFeature feature, int kind);

// The page shown after the pages of a new object were chosen: the page shown before
// (`remembered`, 0 when negative), or the first page when that one is now hidden.
int PageToShow(int remembered, const std::array<bool, kPageCount>& shown);

// The video file an object imports and deletes: "layout.avi" for the layout, "image1.avi"
// to "image7.avi" for image1 to image7; empty for every other kind.
std::string_view VideoFileOfKind(int kind);

// The selection video of the lists.
inline constexpr std::string_view kSelectionVideoFile = "selection.avi";

}  // namespace ombrix::editor
