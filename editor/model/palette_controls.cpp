// The palette's fill order, its immediate writes, ranges and list entries.
#include "editor/model/palette_controls.h"

#include "common/win_text.h"

namespace ombrix::editor {
namespace {

using F = FillForm;

// The rows run top to bottom as the fill's steps, and KeyOfControl searches the same table, so a
// new row affects both. A control may stand in several rows: SpinEditFrameWidth takes its number
// from "frame_width" and its background from "frame_color". Only one of its rows may have the form
// Value, because the lookup stops at the first. The keys are spelled as the layout writes them, so
// "bitmapfontwitdth" and "defaultext" must stay as they are.
constexpr FillStep kFillOrder[] = {
    // Position and size; the reflection's source.
    {Ctl::EditX, "left"}, {Ctl::EditY, "top"}, {Ctl::EditW, "width"}, {Ctl::EditH, "height"},
    {Ctl::Editsrcx, "srcleft"}, {Ctl::Editsrcy, "srctop"}, {Ctl::Editsrcw, "srcwidth"},
    {Ctl::Editsrch, "srcheight"},
    {Ctl::SpinEditAngle, "angle"}, {Ctl::SpinEditAlpha, "alpha"},
    {Ctl::SpinEditSelectionAlpha, "alphaselection"},
    // The font sample: the height in pixels set last is what counts.
    {Ctl::LabelFont, "fontname", F::FontFace}, {Ctl::LabelFont, "font_color", F::FontColor},
    {Ctl::LabelFont, "font_sizex", F::FontPoints}, {Ctl::LabelFont, "font_sizey", F::FontPixels},
    {Ctl::ComboBoxScroll, "scroll"}, {Ctl::SpinEditSpeed, "speed"}, {Ctl::EditText, "text"},
    {Ctl::SpinEditNbItems, "nbitems"}, {Ctl::SpinEditSelectionPos, "selectionpos"},
    {Ctl::CheckBoxFixSelection, "fixselection"}, {Ctl::SpinEditSpace, "offset"},
    {Ctl::CheckBoxIncludeOffset, "includeoffset"},
    {Ctl::CheckBoxSelectionForeGround, "selectionforeground"},
    {Ctl::CheckBoxUseSelectionMask, "useselectionmask"},
    {Ctl::CheckBoxUseImageMask, "useimagemask"}, {Ctl::EditDynamicOffset, "dynamicoffset"},
    {Ctl::MemoListItemPosition, "listitemspositions"}, {Ctl::RadioFreeMode, "listfreemode"},
    {Ctl::RadioOffsetMode, "listfreemode", F::Opposite}, {Ctl::CheckBoxFontdef, "listfontdef"},
    {Ctl::CheckBoxUseSpecificAlpha, "listalphadef"},
    {Ctl::CheckBoxIncludeHoffset, "includehorizontaloffset"},
    {Ctl::ComboBoAlign, "textalign", F::AlignEntry},
    {Ctl::ImageMain, "imagefilename", F::Preview},
    {Ctl::ImageSelection, "selectionfilename", F::Preview},
    {Ctl::ImageMask, "imagemaskfilename", F::Preview},
    {Ctl::SelectionMask, "selectionmaskfilename", F::Preview},
    {Ctl::ComboBoxAction, "action", F::ActionEntry},
    {Ctl::ComboBoxDisplayEvent, "displayevent"}, {Ctl::SpinEditCharbyRow, "nbcharbyrow"},
    {Ctl::SpinEditFontWidth, "bitmapfontwitdth"}, {Ctl::SpinEditFontHeight, "bitmapfontheight"},
    {Ctl::EditScrollText, "defaultext"}, {Ctl::SpinEditScrollSpeed, "txtscrollspeed"},
    {Ctl::SpinEditvisibleblink, "visibleblink"}, {Ctl::SpinEdithiddenblink, "hiddenblink"},
    {Ctl::CheckBoxBlink, "blink"},
    // The main trajectory, then the four contextual groups.
    {Ctl::CheckBoxTrajectory, "usetrajectory"},
    {Ctl::CheckBoxIgnoreResizing, "trajectoryignoreresize"},
    {Ctl::CheckBoxTrajectoryOnlyOnePass, "trajectoryonepass"},
    {Ctl::SpinEditStartIndex, "trajectorystartindex"},
    {Ctl::SpinEditReplicated, "trajectoryreplication"},
    {Ctl::SpinEditReplicIndex, "trajectoryreplicationIndex"},
    {Ctl::EditTrajectoryFile, "trajectoryFile"}, {Ctl::SpinEditTrajTime, "trajectorydelay"},
    {Ctl::SpinEditTrajXtoAdd, "trajectoryxtoadd"}, {Ctl::SpinEditTrajYtoAdd, "trajectoryytoadd"},
    {Ctl::CheckBoxTrajectoryenteritem, "usetrajectoryenteritem"},
    {Ctl::CheckBoxIgnoreResizingEnterItem, "trajectoryignoreresizeenteritem"},
    {Ctl::EditTrajectoryFileEnterItem, "trajectoryFileenteritem"},
    {Ctl::SpinEditTrajTimeEnterItem, "trajectorydelayenteritem"},
    {Ctl::CheckBoxTrajectoryexititem, "usetrajectoryexititem"},
    {Ctl::CheckBoxIgnoreResizingExitItem, "trajectoryignoreresizeexititem"},
    {Ctl::EditTrajectoryFileExitItem, "trajectoryFileexititem"},
    {Ctl::SpinEditTrajTimeExitItem, "trajectorydelayexititem"},
    {Ctl::CheckBoxTrajectoryenteritem2, "usetrajectoryenteritem2"},
    {Ctl::CheckBoxIgnoreResizingEnterItem2, "trajectoryignoreresizeenteritem2"},
    {Ctl::EditTrajectoryFileEnterItem2, "trajectoryFileenteritem2"},
    {Ctl::SpinEditTrajTimeEnterItem2, "trajectorydelayenteritem2"},
    {Ctl::CheckBoxTrajectoryexititem2, "usetrajectoryexititem2"},
    {Ctl::CheckBoxIgnoreResizingExitItem2, "trajectoryignoreresizeexititem2"},
    {Ctl::EditTrajectoryFileExitItem2, "trajectoryFileexititem2"},
    {Ctl::SpinEditTrajTimeExitItem2, "trajectorydelayexititem2"},
    {Ctl::CheckBoxVideoSound, "videosound"},
    {Ctl::CheckBoxusetransparentcolor, "usetransparentcolor"},
    {Ctl::CheckBoxMirrored, "mirrored"}, {Ctl::CheckBoxFlipped, "flipped"},
    {Ctl::CheckBoxGradualMask, "gradualmask"}, {Ctl::CheckBoxvideorunonce, "videorunonce"},
    {Ctl::CheckBoxFrameAround, "frame_around"}, {Ctl::SpinEditFrameWidth, "frame_width"},
    {Ctl::SpinEditFrameWidth, "frame_color", F::Background},
    {Ctl::SpinEditScrollTextDelay, "txtscrolldelay"}, {Ctl::SpinEditscrolldelay, "scrolldelay"},
    {Ctl::SpinEditHselOffset, "listhseloffset"}, {Ctl::SpinEditVSelOffset, "listvseloffset"},
    {Ctl::SpinEditRselOffset, "listrseloffset"}, {Ctl::SpinEditBselOffset, "listbseloffset"},
    {Ctl::CheckBoxHighlightSelection, "usedifffontsizeforsel"},
    {Ctl::SpinEditFontSelectionDifSize, "sel_font_size_diff"},
    // The selection's font colour, where Apply reads it back.
    {Ctl::ButtonColorSel, "sel_font_color", F::TextColor},
    {Ctl::SpinEditFontSelectionDifSize, "sel_font_color", F::Background},
};

// Every box but the first four writes whatever it holds and draws nothing.
constexpr ImmediateWrite kImmediateWrites[] = {
    {Ctl::SpinEditAlpha, false, true}, {Ctl::SpinEditSelectionAlpha, false, true},
    {Ctl::SpinEditAngle, true, false}, {Ctl::SpinEditFrameWidth, true, true},
    {Ctl::CheckBoxFrameAround, false, true},
    {Ctl::CheckBoxusetransparentcolor}, {Ctl::CheckBoxMirrored}, {Ctl::CheckBoxFlipped},
    {Ctl::CheckBoxGradualMask}, {Ctl::CheckBoxVideoSound}, {Ctl::CheckBoxvideorunonce},
    {Ctl::CheckBoxBlink}, {Ctl::SpinEditvisibleblink}, {Ctl::SpinEdithiddenblink},
    {Ctl::SpinEditscrolldelay}, {Ctl::SpinEditScrollTextDelay},
    {Ctl::SpinEditHselOffset}, {Ctl::SpinEditVSelOffset}, {Ctl::SpinEditRselOffset},
    {Ctl::SpinEditBselOffset},
    {Ctl::CheckBoxTrajectory}, {Ctl::CheckBoxIgnoreResizing}, {Ctl::CheckBoxTrajectoryOnlyOnePass},
    {Ctl::SpinEditStartIndex}, {Ctl::SpinEditReplicated}, {Ctl::SpinEditReplicIndex},
    {Ctl::SpinEditTrajTime}, {Ctl::SpinEditTrajXtoAdd}, {Ctl::SpinEditTrajYtoAdd},
    {Ctl::CheckBoxTrajectoryenteritem}, {Ctl::CheckBoxIgnoreResizingEnterItem}, {Ctl::SpinEditTrajTimeEnterItem},
    {Ctl::CheckBoxTrajectoryexititem}, {Ctl::CheckBoxIgnoreResizingExitItem}, {Ctl::SpinEditTrajTimeExitItem},
    {Ctl::CheckBoxTrajectoryenteritem2}, {Ctl::CheckBoxIgnoreResizingEnterItem2},
    {Ctl::SpinEditTrajTimeEnterItem2},
    {Ctl::CheckBoxTrajectoryexititem2}, {Ctl::CheckBoxIgnoreResizingExitItem2},
    {Ctl::SpinEditTrajTimeExitItem2},
    {Ctl::ComboBoxDisplayEvent},
};

}  // namespace

// Limits are inclusive at both ends. A spin box that needs its own limits gets a case here; the
// rest fall through to the default.
SpinRange SpinRangeOf(Ctl control) {
  switch (control) {
    case Ctl::SpinEditNbItems: return {0, 100};
    case Ctl::SpinEditSpeed: return {0, 255};
    // Both 0 and 360 can be entered, although the immediate write of this box skips 0.
    case Ctl::SpinEditAngle: return {0, 360};
    case Ctl::SpinEditFrameWidth: return {0, 50};
    // The four selection offsets share one signed range, since an edge may be shifted either way.
    case Ctl::SpinEditHselOffset:
    case Ctl::SpinEditVSelOffset:
    case Ctl::SpinEditRselOffset:
    case Ctl::SpinEditBselOffset: return {-1280, 1280};
    // The empty braces take the member defaults of SpinRange, INT32_MIN to INT32_MAX. Controls
    // that are no spin boxes get this answer too.
    default: return {};
  }
}

// The span takes its length from the array, so a row added to the table needs no count changed. It
// views static storage and stays valid for the whole run.
std::span<const FillStep> FillOrder() { return kFillOrder; }

// Each control listed here also has a Value row in kFillOrder, which is where its key comes from;
// one added without such a row would get an empty key. An angle of 0 is held back by aboveZeroOnly
// and reaches the object through ApplyPalette, which assigns the angle without that test.
std::span<const ImmediateWrite> ImmediateWrites() { return kImmediateWrites; }

// A linear search through the fill table, so the key that fills a control and the key its handler
// writes cannot drift apart. SpinEditFrameWidth gives "frame_width"; LabelFont, with four font
// steps and no Value step, gives an empty view.
std::string_view KeyOfControl(Ctl control) {
  for (const FillStep& step : kFillOrder) {
    // The form has to be tested as well as the control. RadioOffsetMode shows the opposite of
    // "listfreemode", so returning that key would let its state be written the wrong way round.
    if (step.control == control && step.form == FillForm::Value) return step.key;
  }
  return {};
}

// The keys repeat those of the same five edits in kFillOrder and must change together with them.
// These edits are absent from kImmediateWrites, so that table does not cover their texts.
const std::array<TrajectoryFileControl, 5> kTrajectoryFileControls = {{
    {Ctl::EditTrajectoryFile, "trajectoryFile"},
    {Ctl::EditTrajectoryFileEnterItem, "trajectoryFileenteritem"},
    {Ctl::EditTrajectoryFileExitItem, "trajectoryFileexititem"},
    {Ctl::EditTrajectoryFileEnterItem2, "trajectoryFileenteritem2"},
    {Ctl::EditTrajectoryFileExitItem2, "trajectoryFileexititem2"},
}};

// AlignEntryOf returns positions in this array and compares them with upper-case text, so an entry
// holding a small letter would never match.
const std::array<std::string_view, 3> kAlignEntries = {"LEFT", "RIGHT", "CENTER"};

const std::array<std::string_view, 9> kScrollEntries = {
    "Up", "Down", "Left", "Right", "Up/Right", "Down/Right", "Up/Left", "Down/Left", "<none>"};

// Runs parallel to kActionKeys: entry 4, "Run Game / Enter config", belongs to "RUNGAME". An entry
// inserted or moved here needs the same change there. The blank that ends "Go Next Game " is part
// of the text.
const std::array<std::string_view, 8> kActionEntries = {
    "Go Next Game ",           "Go Previous Game",       "Go Next Page", "Go Previous Page",
    "Run Game / Enter config", "Go Back in config tree", "Exit Ombrix",  ""};

// The empty key must stay last, because ActionEntryOf leaves the last element out of its search.
const std::array<std::string_view, 8> kActionKeys = {"NEXTGAME", "PREVGAME", "NEXTPAGE", "PREVPAGE",
                                                     "RUNGAME",  "GOBACK",   "EXIT",     ""};

// The combo writes its entry index at once, so the order fixes the stored numbers: "User is on the
// last game in the list" is 3, and the empty entry is 8.
const std::array<std::string_view, 9> kDisplayEventEntries = {
    "Always displayed.",
    "User move to a next game in the list",
    "User move to a previous game in the list",
    "User is on the last game in the list",
    "User is on the first game in the list",
    "No user action is performed ",
    "Always except when the User is on the last game in the list",
    "Always except when the User is on the first game in the list",
    "",
};

int AlignEntryOf(std::string_view textalign) {
  // Only the copy is raised to upper case, so "Center" becomes "CENTER" and gives 2 while the
  // caller's text keeps its spelling.
  const std::string upper = ToUpper1252(textalign);
  for (std::size_t i = 0; i < kAlignEntries.size(); ++i) {
    if (upper == kAlignEntries[i]) return int(i);
  }
  // An empty text ends here too, as the list has no empty entry. Surrounding blanks are not
  // trimmed, so " LEFT" is also -1.
  return -1;
}

// Unlike the alignment, the action is compared exactly as written: "RUNGAME" gives 4, "rungame"
// gives -1.
int ActionEntryOf(std::string_view action) {
  if (action.empty()) return -1;
  // The bound i + 1 stops before the empty key at index 7, so the results end at 6, "EXIT".
  for (std::size_t i = 0; i + 1 < kActionKeys.size(); ++i) {
    if (action == kActionKeys[i]) return int(i);
  }
  return -1;
}

// The number is used as given, with nothing added: row 0 reads "Game Name 0".
std::string RowEntryText(int row) { return "Game Name " + std::to_string(row); }

}  // namespace ombrix::editor
