// One of the 39 fixed objects of a screen layout, with its trajectories and cursors.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/layout_writer.h"

// Number of layout items; an item's kind is its index in the configuration's array.
constexpr int kLayoutItemCount = ombrix::kLayoutObjectCount;

// Kinds (indices) of the layout items. Ranges of seven run from the first kind named.
enum LayoutKind : int {
  kKindSnap = 0,
  kKindListTxt = 1,
  kKindList = 2,
  kKindMarquee = 3,
  kKindInfo = 4,
  kKindCustom0 = 5,        // custom0 to custom4: 5 to 9
  kKindLayout = 10,
  kKindClickZone1 = 11,    // clickzone1 to clickzone7: 11 to 17
  kKindImage1 = 18,        // image1 to image7: 18 to 24
  kKindScrollText1 = 25,   // scrolltext1 to scrolltext7: 25 to 31
  kKindReflection1 = 32,   // reflection1 to reflection7: 32 to 38
};

// The object names that layout files use, indexed by kind (lower case).
inline constexpr const auto& LayoutObjectNames = ombrix::kLayoutObjectNames;

// The kind whose object name equals `name` exactly, or -1.
int FindLayoutKind(std::string_view name);

// A trajectory position (x, y) or size (w, h in x, y).
struct LayoutPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const LayoutPoint&) const = default;
};

// A layout item is a plain value: copies share nothing. Yes/no fields are int32 holding
// -1 (yes) or 0 (no); colours are 0xBBGGRR ints. Fields marked "kept" are not touched by
// ResetDefaults, so they keep the value of the last layout that set them.
class LayoutItem {
 public:
  LayoutItem();

  // Puts every field that has a default back to it; leaves the kept fields and the 16
  // trajectory lists as they are.
  void ResetDefaults();

  // Cursor steppers: add 1 to the cursor; once it reaches n - 1 it stays there when `hold`
  // is set and starts again at 0 otherwise. Return the new cursor. An empty trajectory
  // keeps its cursor at 0.
  int32_t StepTrajectory(uint8_t hold);
  int32_t StepEnterItemTrajectory(uint8_t hold);
  int32_t StepExitItemTrajectory(uint8_t hold);
  int32_t StepEnterItem2Trajectory(uint8_t hold);
  int32_t StepExitItem2Trajectory(uint8_t hold);

  // Main trajectory at its cursor; the position has (trajectoryxtoadd, trajectoryytoadd)
  // added. A cursor outside the list is brought back into it (modulo n).
  LayoutPoint TrajectoryPosition() const;
  LayoutPoint TrajectorySize() const;
  int32_t TrajectoryAngle() const;

  // Reads at index i: indices n to 2n - 1 read from the start again (a copy ahead of the
  // cursor near the end); any other index is taken modulo n so it stays inside the list.
  // An empty trajectory reads (0, 0), angle 0 and orientation -1.
  LayoutPoint TrajectoryPointAt(int32_t i) const;  // without the offset
  LayoutPoint TrajectorySizeAt(int32_t i) const;
  int32_t TrajectoryAngleAt(int32_t i) const;
  int32_t TrajectoryOrientationAt(int32_t i) const;
  LayoutPoint EnterItemPointAt(int32_t i) const;
  LayoutPoint EnterItemSizeAt(int32_t i) const;
  int32_t EnterItemAngleAt(int32_t i) const;
  LayoutPoint ExitItemPointAt(int32_t i) const;
  LayoutPoint ExitItemSizeAt(int32_t i) const;
  int32_t ExitItemAngleAt(int32_t i) const;
  LayoutPoint EnterItem2PointAt(int32_t i) const;
  LayoutPoint EnterItem2SizeAt(int32_t i) const;
  int32_t EnterItem2AngleAt(int32_t i) const;
  LayoutPoint ExitItem2PointAt(int32_t i) const;
  LayoutPoint ExitItem2SizeAt(int32_t i) const;
  int32_t ExitItem2AngleAt(int32_t i) const;

  std::string imagefilename;
  std::string selectionfilename;
  int32_t top = 0, left = 0, width = 0, height = 0;
  int32_t srctop = 0, srcleft = 0, srcwidth = 0, srcheight = 0;
  std::string text;
  int32_t nbitems = 0;
  int32_t font_sizex = 0, font_sizey = 0;
  int32_t alpha = 255;
  int32_t alphaselection = 255;
  std::string fontname;
  int32_t font_color = 0;
  int32_t visible = -1;  // any negative value counts as yes for the draw list
  int32_t speed = 0;
  int32_t scroll = 0;
  int32_t layer = 0;     // 0 to 38, lower layers drawn first
  int32_t dynamik = -1;
  int32_t angle = 0;
  int32_t index = -1;    // -1 or the item's own kind
  int32_t selectionpos = 0;  // kept
  int32_t fixselection = -1;
  int32_t selectionforeground = 0;
  int32_t offset = 0;
  int32_t includeoffset = -1, includehorizontaloffset = -1;
  std::string dynamicoffset;
  std::string imagemaskfilename, selectionmaskfilename;
  int32_t useselectionmask = -1, useimagemask = -1;
  std::string listitemspositions;
  int32_t listfreemode = -1;
  int32_t listfontdef = 0;
  std::string listfontdefinitions;
  std::string textalign = "left";
  std::string action;
  int32_t listalphadef = 0;
  std::string listalphadefinitions;
  int32_t listhseloffset = 0, listvseloffset = 0, listrseloffset = 0, listbseloffset = 0;
  int32_t displayevent = 0;
  int32_t nbcharbyrow = 0;  // kept
  int32_t bitmapfontwitdth = 0, bitmapfontheight = 0;
  int32_t txtscrollspeed = 0;
  std::string defaultext = "Powered by Ombrix Fe";
  std::string datfile;
  int32_t blink = -1;
  int32_t visibleblink = 0, hiddenblink = 0;
  uint32_t blinkShownTime = 0, blinkHiddenTime = 0;  // ticks, kept by the compositor
  uint8_t blinkShown = 0;                              // kept; compositor state
  int32_t usetrajectory = 0;
  int32_t trajectoryignoreresize = -1;
  int32_t trajectoryonepass = 0;
  int32_t trajectorystartindex = 0;
  int32_t trajectoryreplication = 1;
  int32_t trajectoryreplicationindex = 1;
  std::string trajectoryfile;
  int32_t trajectorydelay = 0;
  uint32_t trajectoryLastStep = 0;  // kept; ticks of the last main step
  int32_t trajectoryxtoadd = 0, trajectoryytoadd = 0;
  int32_t usetrajectoryenteritem = 0, usetrajectoryexititem = 0;
  std::string trajectoryfileenteritem, trajectoryfileexititem;
  int32_t trajectorydelayenteritem = 0, trajectorydelayexititem = 0;
  uint32_t enterItemLastStep = 0, exitItemLastStep = 0;
  int32_t trajectoryignoreresizeenteritem = 0, trajectoryignoreresizeexititem = 0;
  uint8_t enterItemRunning = 0, exitItemRunning = 0;
  int32_t usetrajectoryenteritem2 = 0, usetrajectoryexititem2 = 0;
  std::string trajectoryfileenteritem2, trajectoryfileexititem2;
  int32_t trajectorydelayenteritem2 = 0, trajectorydelayexititem2 = 0;
  uint32_t enterItem2LastStep = 0, exitItem2LastStep = 0;
  int32_t trajectoryignoreresizeenteritem2 = 0, trajectoryignoreresizeexititem2 = 0;
  uint8_t enterItem2Running = 0, exitItem2Running = 0;
  int32_t mirrored = 0, flipped = 0;
  int32_t gradualmask = 0;
  int32_t noscroll = 0;
  int32_t videorunonce = 0;
  int32_t frame_around = 0;
  int32_t frame_color = 16777215;
  int32_t frame_width = 5;
  int32_t usedifffontsizeforsel = 0;
  int32_t sel_font_color = 65535;
  int32_t sel_font_size_diff = 2;
  int32_t txtscrolldelay = 0;     // kept
  uint32_t txtScrollLastStep = 0; // kept
  int32_t scrolldelay = 0;        // kept
  uint32_t scrollLastStep = 0;    // kept
  int32_t trajectoryCursor = 0;
  int32_t enterItemCursor = 0, exitItemCursor = 0, enterItem2Cursor = 0, exitItem2Cursor = 0;
  std::vector<LayoutPoint> trajectoryPoints;
  std::vector<LayoutPoint> trajectorySizes;
  std::vector<int32_t> trajectoryAngles;        // 0 to 359
  std::vector<int32_t> trajectoryOrientations;  // -1 or 0 none, 1, 2, 3
  std::vector<LayoutPoint> enterItemPoints, enterItemSizes;
  std::vector<int32_t> enterItemAngles;
  std::vector<LayoutPoint> exitItemPoints, exitItemSizes;
  std::vector<int32_t> exitItemAngles;
  std::vector<LayoutPoint> enterItem2Points, enterItem2Sizes;
  std::vector<int32_t> enterItem2Angles;
  std::vector<LayoutPoint> exitItem2Points, exitItem2Sizes;
  std::vector<int32_t> exitItem2Angles;
  int32_t usetransparentcolor = -1;
};
