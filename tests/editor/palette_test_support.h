// The palette's Apply values as a fill of the object leaves the controls (every control
// showing its key), for tests that change a few of them.
#pragma once

#include <string>

#include "editor/model/palette_editing.h"

namespace editor_test {

inline ombrix::editor::PaletteApply ControlsOf(const ombrix::editor::TLayoutObject& o) {
  ombrix::editor::PaletteApply v;
  v.usedifffontsizeforsel = o.usedifffontsizeforsel;
  v.selFontColor = o.sel_font_color;
  v.selFontSizeDiff = o.sel_font_size_diff;
  v.angle = o.angle;
  v.nbitems = o.nbitems;
  v.x = std::to_string(o.left);
  v.y = std::to_string(o.top);
  v.w = std::to_string(o.width);
  v.h = std::to_string(o.height);
  v.text = o.text;
  v.selectionpos = o.selectionpos;
  v.fixselection = o.fixselection;
  v.offset = o.offset;
  v.includeoffset = o.includeoffset;
  v.includehorizontaloffset = o.includehorizontaloffset;
  v.selectionforeground = o.selectionforeground;
  v.dynamicoffset = o.dynamicoffset;
  v.useimagemask = o.useimagemask;
  v.gradualmask = o.gradualmask;
  v.useselectionmask = o.useselectionmask;
  v.positionLines = {o.listitemspositions};
  v.listfreemode = o.listfreemode;
  v.speed = o.speed;
  v.scroll = o.scroll;
  v.useSpecificAlpha = o.listalphadef;
  v.alpha = o.alpha;
  v.alphaselection = o.alphaselection;
  v.textalign = o.textalign;
  return v;
}

}  // namespace editor_test
