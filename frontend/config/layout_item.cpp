// Layout item construction, defaults and object names.
#include "frontend/config/layout_item.h"

// Turns an object name into the index of its layout item, and gives items their default state. The
// name search is a plain scan with exact comparison, so upper-case letters do not match the
// lower-case names. The constructor and the layout reader both go through ResetDefaults, so a new
// item and a reused one start a layout with the same values, apart from the fields and trajectory
// lists that a reset leaves alone.
int FindLayoutKind(std::string_view name) {
  for (int kind = 0; kind < kLayoutItemCount; ++kind) {
    if (LayoutObjectNames[kind] == name) return kind;
  }
  return -1;
}

// The header's initialisers run first and are the only source of values for the kept fields; for
// the others, the values set by ResetDefaults win.
LayoutItem::LayoutItem() { ResetDefaults(); }

void LayoutItem::ResetDefaults() {
  imagefilename.clear();
  selectionfilename.clear();
  top = left = width = height = 0;
  srctop = srcleft = srcwidth = srcheight = 0;
  text.clear();
  nbitems = 0;
  font_sizex = font_sizey = 0;
  alpha = 255;
  alphaselection = 255;
  fontname.clear();
  font_color = 0;
  // Together with layer 0 below, this puts an item in the draw list even if the layout never
  // mentions it; a layout hides one by setting 0.
  visible = -1;
  speed = 0;
  scroll = 0;
  layer = 0;
  dynamik = -1;
  angle = 0;
  index = -1;
  fixselection = -1;
  selectionforeground = 0;
  offset = 0;
  includeoffset = includehorizontaloffset = -1;
  dynamicoffset.clear();
  imagemaskfilename.clear();
  selectionmaskfilename.clear();
  useselectionmask = useimagemask = -1;
  listitemspositions.clear();
  listfreemode = -1;
  listfontdef = 0;
  listfontdefinitions.clear();
  textalign = "left";
  action.clear();
  listalphadef = 0;
  listalphadefinitions.clear();
  listhseloffset = listvseloffset = listrseloffset = listbseloffset = 0;
  displayevent = 0;
  bitmapfontwitdth = bitmapfontheight = 0;
  txtscrollspeed = 0;
  defaultext = "Powered by Ombrix Fe";
  datfile.clear();
  blink = -1;
  visibleblink = hiddenblink = 0;
  blinkShownTime = blinkHiddenTime = 0;
  usetrajectory = 0;
  trajectoryignoreresize = -1;
  trajectoryonepass = 0;
  trajectorystartindex = 0;
  trajectoryreplication = 1;
  trajectoryreplicationindex = 1;
  trajectoryfile.clear();
  trajectorydelay = 0;
  trajectoryxtoadd = trajectoryytoadd = 0;
  usetrajectoryenteritem = usetrajectoryexititem = 0;
  trajectoryfileenteritem.clear();
  trajectoryfileexititem.clear();
  trajectorydelayenteritem = trajectorydelayexititem = 0;
  enterItemLastStep = exitItemLastStep = 0;
  trajectoryignoreresizeenteritem = trajectoryignoreresizeexititem = 0;
  enterItemRunning = exitItemRunning = 0;
  usetrajectoryenteritem2 = usetrajectoryexititem2 = 0;
  trajectoryfileenteritem2.clear();
  trajectoryfileexititem2.clear();
  trajectorydelayenteritem2 = trajectorydelayexititem2 = 0;
  enterItem2LastStep = exitItem2LastStep = 0;
  trajectoryignoreresizeenteritem2 = trajectoryignoreresizeexititem2 = 0;
  enterItem2Running = exitItem2Running = 0;
  mirrored = flipped = 0;
  gradualmask = 0;
  noscroll = 0;
  videorunonce = 0;
  frame_around = 0;
  frame_color = 16777215;
  frame_width = 5;
  usedifffontsizeforsel = 0;
  // In 0xBBGGRR order this is 0x00FFFF: red and green full, blue none, so yellow.
  sel_font_color = 65535;
  sel_font_size_diff = 2;
  // The cursors return to 0 while the lists keep their points, so an old trajectory would play
  // from its start if its use flag were set without a new file being read.
  trajectoryCursor = 0;
  enterItemCursor = exitItemCursor = enterItem2Cursor = exitItem2Cursor = 0;
  usetransparentcolor = -1;
}
