// The palette's pages per kind and the kinds of its kind-dependent controls.
#include "editor/model/palette_pages.h"

#include "editor/model/layout_object.h"

namespace ombrix::editor {
namespace {

// Decides, for an object kind, which palette pages appear, which kind-dependent controls apply and
// which video file belongs to it. Page visibility goes through two steps: ColumnOfKind folds the
// kind into a column, then PageShownForKind reads that column's mark in the page table. Control
// groups bypass the table and test the kind directly in FeatureForKind. PageToShow then takes the
// resulting visibility flags and picks the tab to open. Nothing here keeps state, so the functions
// can be called in any order.
constexpr int kColumnCount = 7;

// An x marks a page shown for the kinds of a column.
struct PageRow {
  PalettePage page;
  char marks[kColumnCount + 1];  // one character per column, in PaletteColumn order
};
//                                         Pic TxtL PicL Info Zone Scrl Refl
constexpr PageRow kPageTable[kPageCount] = {
    {kPageGeneral, /*                   */ "x" "x" "x" "x" "x" "x" "x"},
    {kPageEffect, /*                    */ "x" "x" "x" "." "." "x" "x"},
    {kPageImage, /*                     */ "x" "x" "x" "." "." "x" "x"},
    {kPageFont, /*                      */ "." "x" "." "x" "." "." "."},
    {kPageMask, /*                      */ "x" "x" "x" "." "." "x" "x"},
    {kPageListEditor, /*                */ "." "x" "x" "." "." "." "."},
    {kPageAction, /*                    */ "." "." "." "." "x" "." "."},
    {kPageDisplayEvent, /*              */ "x" "." "." "." "." "x" "."},
    {kPageScrollText, /*                */ "." "." "." "." "." "x" "."},
    {kPageTrajectory, /*                */ "x" "." "." "." "." "x" "x"},
    {kPageReflection, /*                */ "." "." "." "." "." "." "x"},
    {kPageTrajectoryContext, /*         */ "x" "." "." "." "." "x" "x"},
};

bool IsList(int kind) { return kind == kListTxt || kind == kList; }

}  // namespace

// The position in this array is the PalettePage value, so a page added to the enum needs its
// caption at the same place.
const std::array<std::string_view, kPageCount> kPageCaptions = {
    "General", "Effects",      "Images",      "Font",       "Mask",       "List Editor",
    "Action",  "Display Event", "Scroll Text", "Trajectory", "Reflection", "Trajectory contextual",
};

PaletteColumn ColumnOfKind(int kind) {
  if (kind == kListTxt) return PaletteColumn::TextList;
  if (kind == kList) return PaletteColumn::PictureList;
  if (kind == kInfo) return PaletteColumn::Info;
  if (IsClickZone(kind)) return PaletteColumn::ClickZone;
  // The range test relies on the scroll text kinds lying together directly before kReflection1.
  if (kind >= kScrollText1 && kind < kReflection1) return PaletteColumn::ScrollText;
  if (IsReflection(kind)) return PaletteColumn::Reflection;
  // Any kind not matched above, even an unknown number, gets the Picture column.
  return PaletteColumn::Picture;
}

bool PageShownForKind(PalettePage page, int kind) {
  if (page < 0 || page >= kPageCount) return false;
  // The page and the column are used directly as indexes, so rows must stay in PalettePage order.
  // For kPageFont (row 3) and kListTxt (column 1) the mark is "x".
  return kPageTable[page].marks[static_cast<int>(ColumnOfKind(kind))] == 'x';
}

bool FeatureForKind(PaletteFeature feature, int kind) {
  switch (feature) {
    case PaletteFeature::ConfigText: return kind == kCustom1 || kind == kCustom2;
    case PaletteFeature::ListRows: return IsList(kind);
    case PaletteFeature::Alignment: return kind == kListTxt || kind == kInfo;
    case PaletteFeature::TextListFonts: return kind == kListTxt;
    case PaletteFeature::RowAlphas: return kind == kList;
    case PaletteFeature::Scrolling:
      return kind == kCustom0 || kind == kCustom3 || kind == kCustom4 || IsImage(kind);
    case PaletteFeature::Transform: return !IsList(kind) && kind != kInfo && !IsClickZone(kind);
    case PaletteFeature::Frame:
      return !IsList(kind) && kind != kInfo && !IsClickZone(kind) && !IsReflection(kind);
    case PaletteFeature::Video: return kind == kLayout || IsImage(kind);
  }
  return false;
}

int PageToShow(int remembered, const std::array<bool, kPageCount>& shown) {
  const int page = remembered < 0 ? 0 : remembered;
  // The upper bound is tested before the array is read. A remembered page 3 that is now hidden
  // gives kPageGeneral, which is returned without looking at its own flag.
  if (page >= kPageCount || !shown[page]) return kPageGeneral;
  return page;
}

std::string_view VideoFileOfKind(int kind) {
  static constexpr std::string_view kImageVideos[] = {"image1.avi", "image2.avi", "image3.avi",
                                                      "image4.avi", "image5.avi", "image6.avi",
                                                      "image7.avi"};
  if (kind == kLayout) return "layout.avi";
  // The subtraction needs IsImage to accept just the seven consecutive kinds from kImage1; kImage1
  // + 6 gives "image7.avi".
  if (IsImage(kind)) return kImageVideos[kind - kImage1];
  return {};
}

}  // namespace ombrix::editor
