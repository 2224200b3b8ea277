// The tools palette's model: the pages and controls per kind, the tables that fill the
// controls and write at once, Apply and the per-row tables of the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/win_text.h"
#include "editor/model/editor_error.h"
#include "editor/model/layout_keys.h"
#include "editor/model/palette_controls.h"
#include "editor/model/palette_editing.h"
#include "editor/model/palette_pages.h"
#include "tests/editor/palette_test_support.h"

namespace ombrix::editor {
namespace {

// The pages shown, one letter per page in tab order (G E I F M L A D S T R C), "." hidden.
std::string PagesOf(int kind) {
  static const char letters[] = "GEIFMLADSTRC";
  std::string shown;
  for (int page = 0; page < kPageCount; ++page) {
    shown += PageShownForKind(static_cast<PalettePage>(page), kind) ? letters[page] : '.';
  }
  return shown;
}

TEST(PalettePages, EveryKindShowsThePagesOfItsColumn) {
  const struct {
    std::vector<int> kinds;
    const char* pages;
  } columns[] = {
      {{kSnap, kMarquee, kCustom0, kCustom1, kCustom2, kCustom3, kCustom4, kLayout, kImage1, kImage1 + 6},
       "GEI.M..D.T.C"},
      {{kListTxt}, "GEIFML......"},
      {{kList}, "GEI.ML......"},
      {{kInfo}, "G..F........"},
      {{kClickZone1, kClickZone1 + 2, kClickZone1 + 6}, "G.....A....."},
      {{kScrollText1, kScrollText1 + 6}, "GEI.M..DST.C"},
      {{kReflection1, kReflection1 + 1, kReflection1 + 6}, "GEI.M....TRC"},
  };
  for (const auto& column : columns) {
    for (int kind : column.kinds) {
      EXPECT_EQ(PagesOf(kind), column.pages) << KindName(kind);
    }
  }
  // Every kind of each range of seven lies in the column of the range's first kind.
  for (int first : {int(kClickZone1), int(kImage1), int(kScrollText1), int(kReflection1)}) {
    for (int kind = first; kind < first + 7; ++kind) EXPECT_EQ(PagesOf(kind), PagesOf(first)) << KindName(kind);
  }
}

TEST(PalettePages, KindDependentControlsFollowTheirKinds) {
  using F = PaletteFeature;
  // For each kind: the groups of controls shown (or enabled) for it.
  const struct {
    int kind;
    std::vector<F> features;
  } cases[] = {
      {kSnap, {F::Transform, F::Frame}},
      {kListTxt, {F::ListRows, F::Alignment, F::TextListFonts}},
      {kList, {F::ListRows, F::RowAlphas}},
      {kInfo, {F::Alignment}},
      {kCustom0, {F::Scrolling, F::Transform, F::Frame}},
      {kCustom1, {F::ConfigText, F::Transform, F::Frame}},
      {kCustom2, {F::ConfigText, F::Transform, F::Frame}},
      {kCustom4, {F::Scrolling, F::Transform, F::Frame}},
      {kLayout, {F::Transform, F::Frame, F::Video}},
      {kClickZone1 + 2, {}},
      {kImage1 + 3, {F::Scrolling, F::Transform, F::Frame, F::Video}},
      {kScrollText1, {F::Transform, F::Frame}},
      {kReflection1 + 1, {F::Transform}},  // no frame controls
  };
  const F all[] = {F::ConfigText, F::ListRows, F::Alignment, F::TextListFonts, F::RowAlphas,
                   F::Scrolling,  F::Transform, F::Frame, F::Video};
  for (const auto& c : cases) {
    for (F feature : all) {
      const bool expected = std::find(c.features.begin(), c.features.end(), feature) != c.features.end();
      EXPECT_EQ(FeatureForKind(feature, c.kind), expected) << KindName(c.kind) << " feature " << int(feature);
    }
  }
}

TEST(PalettePages, TheRememberedPageOrGeneral) {
  std::array<bool, kPageCount> shown{};
  shown[kPageGeneral] = shown[kPageFont] = true;  // info
  EXPECT_EQ(PageToShow(kPageFont, shown), kPageFont);
  EXPECT_EQ(PageToShow(kPageAction, shown), kPageGeneral);  // hidden for the new kind
  EXPECT_EQ(PageToShow(-1, shown), kPageGeneral);
}

TEST(PalettePages, VideoFilesOfTheKindsThatHaveOne) {
  EXPECT_EQ(VideoFileOfKind(kLayout), "layout.avi");
  EXPECT_EQ(VideoFileOfKind(kImage1), "image1.avi");
  EXPECT_EQ(VideoFileOfKind(kImage1 + 6), "image7.avi");
  EXPECT_EQ(VideoFileOfKind(kSnap), "");
  EXPECT_EQ(VideoFileOfKind(kScrollText1), "");
}

// Every key the tables name is a layout key of the form the control shows.
TEST(PaletteControls, TheTablesNameLayoutKeysOfTheRightForm) {
  for (const FillStep& step : FillOrder()) {
    const LayoutKey* key = FindLayoutKey(ToLower1252(step.key));
    ASSERT_NE(key, nullptr) << step.key;
    EXPECT_EQ(key->name, step.key);
    switch (step.form) {
      case FillForm::Opposite: EXPECT_NE(key->flag, nullptr) << step.key; break;
      case FillForm::AlignEntry:
      case FillForm::ActionEntry:
      case FillForm::Preview:
      case FillForm::FontFace: EXPECT_NE(key->text, nullptr) << step.key; break;
      case FillForm::FontColor:
      case FillForm::FontPoints:
      case FillForm::FontPixels:
      case FillForm::Background:
      case FillForm::TextColor: EXPECT_NE(key->integer, nullptr) << step.key; break;
      case FillForm::Value: break;
    }
  }
  for (const ImmediateWrite& write : ImmediateWrites()) {
    const std::string_view name = KeyOfControl(write.control);
    const LayoutKey* key = FindLayoutKey(ToLower1252(name));
    ASSERT_NE(key, nullptr) << int(write.control);
    EXPECT_TRUE(key->integer != nullptr || key->flag != nullptr) << name;
  }
  EXPECT_EQ(KeyOfControl(Ctl::SpinEditFrameWidth), "frame_width");  // not its colour step
  EXPECT_EQ(KeyOfControl(Ctl::RadioOffsetMode), "");  // it shows the opposite of a key
}

TEST(PaletteControls, RangesAndEntries) {
  EXPECT_EQ(SpinRangeOf(Ctl::SpinEditNbItems).max, 100);
  EXPECT_EQ(SpinRangeOf(Ctl::SpinEditFrameWidth).max, 50);
  EXPECT_EQ(SpinRangeOf(Ctl::SpinEditBselOffset).min, -1280);
  // A box without a range keeps 255 and any other 32-bit value.
  EXPECT_EQ(SpinRangeOf(Ctl::SpinEditAlpha).min, INT32_MIN);
  EXPECT_EQ(SpinRangeOf(Ctl::SpinEditAlpha).max, INT32_MAX);

  EXPECT_EQ(AlignEntryOf("center"), 2);
  EXPECT_EQ(AlignEntryOf("RIGHT"), 1);
  EXPECT_EQ(AlignEntryOf("JUSTIFY"), -1);
  EXPECT_EQ(ActionEntryOf("EXIT"), 6);
  EXPECT_EQ(ActionEntryOf(""), -1);  // not the empty eighth entry
  EXPECT_EQ(ActionEntryOf("JUMP"), -1);
  EXPECT_EQ(kActionKeys[7], "");
  EXPECT_EQ(RowEntryText(3), "Game Name 3");
}

TEST(PaletteApply, PerRowOpacityWritesOneEntryPerRow) {
  TLayoutObject list;
  list.nbitems = 3;
  PaletteApply v = editor_test::ControlsOf(list);
  v.useSpecificAlpha = true;
  v.alphaRow = 2;
  v.alpha = 128;
  ApplyPalette(list, v);
  EXPECT_TRUE(list.listalphadef);
  EXPECT_EQ(list.listalphadefinitions, "255,0;255,0;128,0;255,0;");
  EXPECT_EQ(list.alpha, 255);  // the box went to the row, not to the object

  // No row chosen: row 0.
  v.alphaRow = -1;
  v.alpha = 40;
  ApplyPalette(list, v);
  EXPECT_EQ(list.listalphadefinitions, "40,0;255,0;128,0;255,0;");

  // The rows are the object's, whatever the row combo held when Apply ran: none at all
  // (its page never shown) or the rows of another object.
  v.nbitems = 1;
  v.alphaRow = 5;
  ApplyPalette(list, v);
  EXPECT_EQ(list.listalphadefinitions, "40,0;255,0;");

  v.useSpecificAlpha = false;
  v.alpha = 77;
  ApplyPalette(list, v);
  EXPECT_FALSE(list.listalphadef);
  EXPECT_EQ(list.alpha, 77);
}

TEST(PaletteApply, WritesInOrderAndStopsAtATextThatIsNoNumber) {
  TLayoutObject o;
  PaletteApply v = editor_test::ControlsOf(o);
  v.angle = 0;
  v.nbitems = 4;
  v.x = "12";
  v.y = "1O";  // a letter O
  v.w = "99";
  v.textalign = "RIGHT";
  o.angle = 90;
  EXPECT_THROW(ApplyPalette(o, v), EditorError);
  EXPECT_EQ(o.angle, 0);   // Apply writes an angle of 0
  EXPECT_EQ(o.nbitems, 4);
  EXPECT_EQ(o.left, 12);   // before the failing box
  EXPECT_EQ(o.top, 0);     // from it on nothing
  EXPECT_EQ(o.width, 320);
  EXPECT_EQ(o.textalign, "LEFT");
}

TEST(PaletteApply, ListTextsAreCompletedAndParsed) {
  TLayoutObject o;
  PaletteApply v = editor_test::ControlsOf(o);
  v.dynamicoffset = "10,20";
  v.positionLines = {"0,0,200,50;", "0,50,200,50"};  // the memo's lines, joined
  v.listfreemode = true;
  ApplyPalette(o, v);
  EXPECT_EQ(o.dynamicoffset, "10,20,");
  EXPECT_EQ(o.itemOffsets[1], 20);
  EXPECT_EQ(o.listitemspositions, "0,0,200,50;0,50,200,50;");
  EXPECT_EQ(o.itemRects[1], (ItemRect{0, 50, 200, 100}));
  EXPECT_TRUE(o.listfreemode);
}

TEST(PaletteFonts, RowFontsAndTheirText) {
  TLayoutObject o;
  o.nbitems = 2;
  o.font_sizey = -30;
  EXPECT_EQ(ObjectFont(o).pixels, 30);
  StoreRowFont(o, 1, {"Times New Roman", 255, 12, -16, kBold});
  RebuildFontDefinitions(o, 0);  // a row list not filled yet: the object's own rows
  EXPECT_EQ(o.listfontdefinitions, "24,24,16777215,Arial;12,16,255,Times New Roman;24,24,16777215,Arial;");
  // The rows the user picks from: more than the object holds before Apply, never fewer.
  StoreRowFont(o, 4, {"Courier", 0xFF00, 10, 13, 0});
  RebuildFontDefinitions(o, 5);
  EXPECT_EQ(o.listfontdefinitions.substr(o.listfontdefinitions.rfind(";", o.listfontdefinitions.size() - 2) + 1),
            "10,13,65280,Courier;");
  RebuildFontDefinitions(o, 2);
  EXPECT_EQ(std::count(o.listfontdefinitions.begin(), o.listfontdefinitions.end(), ';'), 3);
  EXPECT_EQ(o.fontStyle, 0);  // a row has no style of its own
  StoreObjectFont(o, {"Courier", 0xFF, 10, -13, kItalic});
  EXPECT_EQ(o.font_sizey, 13);
  EXPECT_EQ(o.fontStyle, kItalic);
  // A row outside the tables is the last one.
  EXPECT_EQ(RowFont(o, 999).face, "Arial");
  EXPECT_EQ(ChosenRow(-1), 0);
  EXPECT_EQ(ChosenRow(300), kRowCount - 1);
}

}  // namespace
}  // namespace ombrix::editor
