// The main list widgets set up from the layout: the text list and the picture list of both
// layout syntaxes, their smart-text settings and the picture list's preload.
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/marquee_list.h"
#include "frontend/display/text_list_view.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/configuration_activation.h"

namespace {

// DrawText format of a text alignment: "LEFT" 0, "CENTER" 1, "RIGHT" 2, anything else 0.
int32_t TextFormatOf(const std::string& align) {
  // The comparison is case-sensitive, so "center" ends up as 0, the same as left.
  if (align == "CENTER") return 1;
  if (align == "RIGHT") return 2;
  return 0;
}

// Used by both picture list setups, so these three settings come from the configuration whichever
// layout syntax is in use.
void SetMissingText(PictureList& list, const FrontEndConfigRecord& c) {
  list.DrawMissingText = c.ENABLEMISSINGMARQUEETEXT == "YES";
  list.MissingTextFontName = c.MISSINGMARQUEEFONT;
  list.MissingTextColour = c.MISSINGMARQUEETEXTCOLOR;
}

}  // namespace

// Sets geometry and appearance only; items, first shown item and selected row are reset by
// BuildGameListFixed afterwards. Image names are appended to TEMPLATEDIR directly, so that folder
// must already end with a separator.
void SetUpFixedTextList() {
  const auto& c = FrontEndConfig;
  TextListView& t = MainTextList();
  t.SetDrawMode(c.ORIENTATION);
  t.Configure(&DisplayEngine, c.LISTTXT_LEFT, c.LISTTXT_TOP, c.LISTTXT_WIDTH, c.LISTTXT_HEIGHT,
              TextListPageSize, c.FONTRATIO, c.FONTHEIGHTDIVISOR, TextFormatOf(c.TEXTALIGN));
  t.SetSelectionSprite(c.TEMPLATEDIR + "ListSelection.png", c.TRANSPARENT_COLOR);
  t.SetBackground(c.TEMPLATEDIR + "ListBkGround.png", c.TRANSPARENT_COLOR);
  t.SetAlpha(c.LISTTXT_ALPHA, c.LISTTXT_SELECTION_ALPHA);
  t.SetFontFace(c.LISTTXT_FONTNAME);
  t.SetTextColour(c.LISTTXT_FONT_COLOR);
}

// Called for both layout syntaxes: SetUpLayoutTextList uses it too and then adds the two switches
// that only it sets. A change here therefore affects both kinds of screen.
void SetUpFixedSmartText() {
  const auto& c = FrontEndConfig;
  TextListView& t = MainTextList();
  t.UseSmartText = c.USESMARTTEXT == "YES";
  t.SmartTextFontSize = c.SMARTTEXTFONTSIZE;
  t.SmartTextOffsetY = c.SMARTTEXTFONTOFFSET;
  t.SmartTextColour = c.SMARTTEXTFONTCOLOR;
  t.SmartTextFontName = c.SMARTTEXTFONTNAME;
  t.SmartTextOffsetX = c.SMARTTEXTFONTOFFSETX;
}

void SetUpFixedPictureList() {
  const auto& c = FrontEndConfig;
  MarqueeList& p = MainMarqueeList();
  p.SetMode(c.ORIENTATION);
  // The last argument is false here and true in SetUpLayoutPictureList, the one Configure argument
  // that depends on the syntax and not on a setting.
  p.Configure(&DisplayEngine, c.LIST_LEFT, c.LIST_TOP, c.LIST_WIDTH, c.LIST_HEIGHT,
              PictureListPageSize, false);
  p.RowSpacing = c.MARQUEELISTSPACE;
  // The empty last argument means no selection mask, as in SetUpLayoutPictureList when
  // useselectionmask is 0.
  p.SetSelectionImage(c.TEMPLATEDIR + "Selection.png", c.TRANSPARENT_COLOR, "");
  p.SetAlpha(c.LIST_ALPHA, c.LIST_SELECTION_ALPHA);
  SetMissingText(p, c);
}

// The text list is one shared widget that outlives the layout, so switches are assigned in both
// directions and not just turned on. Position, fonts and colours come from the layout item; font
// ratio, smart text and transparent colour still come from the configuration.
void SetUpLayoutTextList(const LayoutItem& item) {
  const auto& c = FrontEndConfig;
  TextListView& t = MainTextList();
  t.SetDrawMode(c.ORIENTATION);
  t.SetupListFonts(&DisplayEngine, item.left, item.top, item.width, item.height, item.font_sizey,
                   item.nbitems, item.selectionforeground != 0, item.fixselection != 0,
                   item.selectionpos, item.offset, item.includeoffset != 0, c.FONTRATIO,
                   c.FONTHEIGHTDIVISOR, TextFormatOf(item.textalign),
                   item.includehorizontaloffset != 0, item.listhseloffset, item.listvseloffset,
                   c.TEMPLATEDIR, item.listrseloffset, item.listbseloffset);
  t.ParseListIntList(item.dynamicoffset);
  SetUpFixedSmartText();
  t.UseSmartTextColour = c.USESMARTTEXTCOLOR == "YES";
  t.UseSmartTextFontName = c.USESMARTTEXTFONTNAME == "YES";
  t.UseSelectionFont = item.usedifffontsizeforsel != 0;
  t.SelectionTextColour = item.sel_font_color;
  t.SelectionFontSizeDiff = item.sel_font_size_diff;
  // Only a negative listfreemode hands over the item positions; 0 or 1 passes an empty string. The
  // parser is called in either case, so it also hears that this layout has no positions.
  t.ParseListGroupsA(item.listfreemode < 0 ? item.listitemspositions : std::string());
  // Reset first, because the widget may still carry true from an earlier layout. As with
  // listfreemode, only a negative value switches it on: -1 does, 1 does not.
  t.UseFontDefinitions = false;
  if (item.listfontdef < 0) {
    t.UseFontDefinitions = true;
    t.ParseListGroupsB(item.listfontdefinitions);
  }
  t.SetSelectionSprite(c.TEMPLATEDIR + item.selectionfilename, c.TRANSPARENT_COLOR);
  t.SetBackground(c.TEMPLATEDIR + item.imagefilename, c.TRANSPARENT_COLOR);
  t.SetAlpha(item.alpha, item.alphaselection);
  t.SetFontFace(item.fontname);
  t.SetTextColour(item.font_color);
}

// Counterpart of SetUpLayoutTextList for pictures. It leaves items and selection to
// BuildGameListLayout, which clears, fills and preloads the list after this call.
void SetUpLayoutPictureList(const LayoutItem& item) {
  const auto& c = FrontEndConfig;
  MarqueeList& p = MainMarqueeList();
  p.SetMode(c.ORIENTATION);
  p.Configure(&DisplayEngine, item.left, item.top, item.width, item.height, item.nbitems, true);
  if (item.useimagemask != 0) p.SetItemMask(item.imagemaskfilename);
  p.IncludeSpacing = item.includeoffset != 0;
  p.IncludeHorizontalOffset = item.includehorizontaloffset != 0;
  p.RowSpacing = item.offset;
  p.ParseRowOffsets(item.dynamicoffset);
  // BuildGameListLayout hands the same imagefilename to PreloadMarqueeList as the missing name, so
  // the two must stay equal.
  p.MissingPictureName = item.imagefilename;
  p.SelectionOffsetX = item.listhseloffset;
  p.SelectionOffsetY = item.listvseloffset;
  // The item's right and bottom selection values are used as changes of width and height, not as
  // positions.
  p.SelectionOffsetWidth = item.listrseloffset;
  p.SelectionOffsetHeight = item.listbseloffset;
  p.SetSelectionVideo(c.TEMPLATEDIR);
  // Follows the text list's rule: positions count only when listfreemode is negative, otherwise an
  // empty string is parsed.
  p.ParseRowPositions(item.listfreemode < 0 ? item.listitemspositions : std::string());
  if (item.listalphadef < 0) {
    p.ParseRowAlphas(item.listalphadefinitions);
    p.UseAlphaDefinitions = true;
  }
  p.SetAlpha(item.alpha, item.alphaselection);
  // Without a mask the argument must be truly empty; joining TEMPLATEDIR with an empty name would
  // pass a folder path instead.
  p.SetSelectionImage(c.TEMPLATEDIR + item.selectionfilename, c.TRANSPARENT_COLOR,
                      item.useselectionmask != 0 ? c.TEMPLATEDIR + item.selectionmaskfilename
                                                 : std::string());
  SetMissingText(p, c);
}

void PreloadMarqueeList(const std::string& folder, const std::string& templateDir,
                        const std::string& missingName) {
  // The range 0 and 20 is the same for both syntaxes, whatever the page size. There is no fallback
  // for an empty folder here; the layout builder chooses between PICTURELISTDIR and MARQUEEDIR
  // before calling.
  MainMarqueeList().Preload(folder, 0, 20, templateDir, missingName);
}
