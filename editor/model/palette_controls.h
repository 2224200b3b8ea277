// The tools palette's controls as the model knows them: their ranges, the entries of their
// lists, the order in which a selection fills them from the object's keys, and the
// controls that write their key as soon as they change.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ombrix::editor {

// The controls the tables below name (the palette's names for them).
enum class Ctl : uint8_t {
  // General
  EditX, EditY, EditW, EditH, EditText, SpinEditNbItems, SpinEditSpace, SpinEditSelectionPos,
  CheckBoxFixSelection, CheckBoxSelectionForeGround, CheckBoxIncludeOffset, ComboBoAlign,
  CheckBoxHighlightSelection, SpinEditFontSelectionDifSize, ButtonColorSel,
  // Effects
  SpinEditAlpha, SpinEditSelectionAlpha, SpinEditSpeed, ComboBoxScroll, SpinEditscrolldelay,
  CheckBoxusetransparentcolor, CheckBoxMirrored, CheckBoxFlipped, SpinEditAngle,
  CheckBoxUseSpecificAlpha,
  // Images
  ImageMain, ImageSelection, CheckBoxVideoSound, CheckBoxvideorunonce, CheckBoxFrameAround,
  SpinEditFrameWidth,
  // Font
  LabelFont, CheckBoxFontdef,
  // Mask
  ImageMask, SelectionMask, CheckBoxUseImageMask, CheckBoxUseSelectionMask, CheckBoxGradualMask,
  // List Editor
  RadioFreeMode, MemoListItemPosition, RadioOffsetMode, EditDynamicOffset, CheckBoxIncludeHoffset,
  SpinEditHselOffset, SpinEditVSelOffset, SpinEditRselOffset, SpinEditBselOffset,
  // Action, Display Event
  ComboBoxAction, ComboBoxDisplayEvent, CheckBoxBlink, SpinEditvisibleblink, SpinEdithiddenblink,
  // Scroll Text
  SpinEditCharbyRow, SpinEditFontWidth, SpinEditFontHeight, EditScrollText, SpinEditScrollSpeed,
  SpinEditScrollTextDelay,
  // Trajectory
  CheckBoxTrajectory, CheckBoxIgnoreResizing, CheckBoxTrajectoryOnlyOnePass, SpinEditStartIndex,
  SpinEditReplicated, SpinEditReplicIndex, EditTrajectoryFile, SpinEditTrajTime,
  SpinEditTrajXtoAdd, SpinEditTrajYtoAdd,
  // Reflection
  Editsrcx, Editsrcy, Editsrcw, Editsrch,
  // Trajectory contextual: the groups "enteritem", "exititem", "enteritem2", "exititem2"
  CheckBoxTrajectoryenteritem, CheckBoxIgnoreResizingEnterItem, EditTrajectoryFileEnterItem,
  SpinEditTrajTimeEnterItem,
  CheckBoxTrajectoryexititem, CheckBoxIgnoreResizingExitItem, EditTrajectoryFileExitItem,
  SpinEditTrajTimeExitItem,
  CheckBoxTrajectoryenteritem2, CheckBoxIgnoreResizingEnterItem2, EditTrajectoryFileEnterItem2,
  SpinEditTrajTimeEnterItem2,
  CheckBoxTrajectoryexititem2, CheckBoxIgnoreResizingExitItem2, EditTrajectoryFileExitItem2,
  SpinEditTrajTimeExitItem2,
  Count,
};
inline constexpr int kCtlCount = static_cast<int>(Ctl::Count);

// The range of a spin box: the Part's where it gives one, else every 32-bit integer (a box
// without a range must keep any value it is given, 255 included).
struct SpinRange {
  int32_t min = INT32_MIN;
  int32_t max = INT32_MAX;
};
SpinRange SpinRangeOf(Ctl control);

// How one fill step turns the object's key into the control's state.
enum class FillForm : uint8_t {
  Value,        // the key's value: a number, a flag, a text (a number in an edit as decimal)
  Opposite,     // the opposite of the key's flag
  AlignEntry,   // the alignment entry of the text (AlignEntryOf); none leaves the combo
  ActionEntry,  // the action entry of the text (ActionEntryOf); none leaves the combo
  Preview,      // the picture named by the key when that file exists, else nothing
  FontFace,     // the sample's font face, colour, size in points, then height in pixels
  FontColor,
  FontPoints,
  FontPixels,
  Background,   // the control's background colour (a COLORREF key)
  TextColor,    // the control's text colour (a COLORREF key)
};

struct FillStep {
  Ctl control;
  std::string_view key;  // a layout key as written
  FillForm form = FillForm::Value;
};

// Every step of the fill from the selected object, in order. Setting a spin box, a check
// box or a radio button runs its handler when its state changes; the combos and edits run
// none.
std::span<const FillStep> FillOrder();

// The key a control shows: the key of its fill step that shows the value; empty for a
// control that shows none.
std::string_view KeyOfControl(Ctl control);

// Controls whose handler writes their key (KeyOfControl) at once: a spin box's value, a
// check box's state, a combo's entry index.
struct ImmediateWrite {
  Ctl control;
  bool aboveZeroOnly = false;  // written only when the box is not empty and above 0
  bool redraw = false;         // the canvas is redrawn after the write
};
std::span<const ImmediateWrite> ImmediateWrites();

// The five trajectory file buttons' edits and keys: the main trajectory, then the
// contextual groups "enteritem", "exititem", "enteritem2", "exititem2".
struct TrajectoryFileControl {
  Ctl edit;
  std::string_view key;
};
extern const std::array<TrajectoryFileControl, 5> kTrajectoryFileControls;

// Entries of the palette's lists.
extern const std::array<std::string_view, 3> kAlignEntries;         // "LEFT", "RIGHT", "CENTER"
extern const std::array<std::string_view, 9> kScrollEntries;        // "Up" ... "<none>"
extern const std::array<std::string_view, 8> kActionEntries;        // "Go Next Game " ... ""
extern const std::array<std::string_view, 8> kActionKeys;           // "NEXTGAME" ... ""
extern const std::array<std::string_view, 9> kDisplayEventEntries;  // "Always displayed." ... ""

// The alignment entry of `textalign` (0 to 2, compared in upper case), -1 for any other.
int AlignEntryOf(std::string_view textalign);
// The action entry of `action` (0 to 6), -1 for an empty or any other text.
int ActionEntryOf(std::string_view action);

// The row combos of the Font and Effects pages: "Game Name " followed by the row number.
std::string RowEntryText(int row);

}  // namespace ombrix::editor
