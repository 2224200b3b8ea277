// The key table of TLayoutObject and the conversions of its values.
#include "editor/model/layout_keys.h"

#include <unordered_map>
#include <vector>

#include "common/win_text.h"
#include "editor/model/editor_error.h"

namespace ombrix::editor {
namespace {

using T = TLayoutObject;

// Each entry names its field; the field's name is the key as written.
#define INT_KEY(f) LayoutKey{#f, KeyForm::Integer, &T::f}
// The members are filled by position (integer, flag, text, parse), so the null in front holds the
// integer place open. An entry whose form and pointer disagree would make KeyValueText or
// StoreKeyValue go through a null member pointer.
#define BOOL_KEY(f) LayoutKey{#f, KeyForm::Boolean, nullptr, &T::f}
#define TEXT_KEY(f) LayoutKey{#f, KeyForm::Text, nullptr, nullptr, &T::f}
#define UPPER_KEY(f) LayoutKey{#f, KeyForm::UpperText, nullptr, nullptr, &T::f}
// A list entry carries both its text field and the member function that parses it, so
// StoreKeyValue can fill the per-row tables without knowing which list it has.
#define LIST_KEY(f, parser) LayoutKey{#f, KeyForm::ListText, nullptr, nullptr, &T::f, &T::parser}

}  // namespace

// WriteToStrings walks this table from first to last, so moving an entry moves its line in saved
// files. One entry too many does not compile, but one too few compiles and leaves a last entry
// with an empty name and null pointers. visible is spelled out because it is a bool field with a
// form that BOOL_KEY does not give.
const std::array<LayoutKey, ombrix::kLayoutPropertyCount> kLayoutKeys = {
    TEXT_KEY(imagefilename), TEXT_KEY(selectionfilename),
    INT_KEY(top), INT_KEY(left), INT_KEY(width), INT_KEY(height),
    INT_KEY(srctop), INT_KEY(srcleft), INT_KEY(srcwidth), INT_KEY(srcheight),
    TEXT_KEY(text), INT_KEY(nbitems), INT_KEY(font_sizex), INT_KEY(font_sizey),
    INT_KEY(alpha), INT_KEY(alphaselection), INT_KEY(font_color),
    LayoutKey{"visible", KeyForm::Visible, nullptr, &T::visible},
    INT_KEY(speed), INT_KEY(scroll), INT_KEY(layer), BOOL_KEY(dynamik), BOOL_KEY(hasSelection),
    INT_KEY(selectionpos), BOOL_KEY(fixselection), BOOL_KEY(selectionforeground),
    INT_KEY(offset), BOOL_KEY(includeoffset), BOOL_KEY(includehorizontaloffset),
    LIST_KEY(dynamicoffset, ParseDynamicOffsets),
    TEXT_KEY(imagemaskfilename), TEXT_KEY(selectionmaskfilename),
    BOOL_KEY(useselectionmask), BOOL_KEY(useimagemask), TEXT_KEY(fontname),
    BOOL_KEY(listfreemode), LIST_KEY(listitemspositions, ParseItemsPositions),
    UPPER_KEY(textalign), BOOL_KEY(listfontdef),
    LIST_KEY(listfontdefinitions, ParseFontDefinitions), UPPER_KEY(action),
    BOOL_KEY(listalphadef), LIST_KEY(listalphadefinitions, ParseAlphaDefinitions),
    INT_KEY(displayevent), INT_KEY(nbcharbyrow), INT_KEY(bitmapfontwitdth),
    INT_KEY(bitmapfontheight), TEXT_KEY(defaultext), TEXT_KEY(datfile),
    INT_KEY(txtscrollspeed), BOOL_KEY(blink), INT_KEY(visibleblink), INT_KEY(hiddenblink),
    BOOL_KEY(usetrajectory), BOOL_KEY(trajectoryonepass), BOOL_KEY(trajectoryignoreresize),
    INT_KEY(trajectorystartindex), INT_KEY(trajectoryreplication),
    INT_KEY(trajectoryreplicationIndex), TEXT_KEY(trajectoryFile), INT_KEY(trajectorydelay),
    INT_KEY(trajectoryxtoadd), INT_KEY(trajectoryytoadd),
    BOOL_KEY(usetrajectoryenteritem), BOOL_KEY(trajectoryignoreresizeenteritem),
    TEXT_KEY(trajectoryFileenteritem), INT_KEY(trajectorydelayenteritem),
    BOOL_KEY(usetrajectoryexititem), BOOL_KEY(trajectoryignoreresizeexititem),
    TEXT_KEY(trajectoryFileexititem), INT_KEY(trajectorydelayexititem),
    BOOL_KEY(usetrajectoryenteritem2), BOOL_KEY(trajectoryignoreresizeenteritem2),
    TEXT_KEY(trajectoryFileenteritem2), INT_KEY(trajectorydelayenteritem2),
    BOOL_KEY(usetrajectoryexititem2), BOOL_KEY(trajectoryignoreresizeexititem2),
    TEXT_KEY(trajectoryFileexititem2), INT_KEY(trajectorydelayexititem2),
    INT_KEY(txtscrolldelay), INT_KEY(scrolldelay), BOOL_KEY(videosound),
    BOOL_KEY(usetransparentcolor), INT_KEY(listhseloffset), INT_KEY(listvseloffset),
    INT_KEY(listrseloffset), INT_KEY(listbseloffset), BOOL_KEY(mirrored), BOOL_KEY(flipped),
    BOOL_KEY(gradualmask), INT_KEY(angle), BOOL_KEY(videorunonce), BOOL_KEY(frame_around),
    INT_KEY(frame_width), INT_KEY(frame_color), BOOL_KEY(usedifffontsizeforsel),
    INT_KEY(sel_font_color), INT_KEY(sel_font_size_diff),
};

#undef INT_KEY
#undef BOOL_KEY
#undef TEXT_KEY
#undef UPPER_KEY
#undef LIST_KEY

// The match is exact, so the caller must lower-case the name first: "hasselection" is found,
// "hasSelection" is not. The tables are built on the first call, and the pointer returned stays
// valid for the rest of the program.
const LayoutKey* FindLayoutKey(std::string_view lowerName) {
  // These three stay out of kLayoutKeys so that WriteToStrings does not write them: a value read
  // under "resolutionx" lands in width and is saved under width.
  static const LayoutKey selectionAlpha{"alphaselection", KeyForm::Integer, &T::alphaselection};
  static const LayoutKey resolutionX{"width", KeyForm::Integer, &T::width};
  static const LayoutKey resolutionY{"height", KeyForm::Integer, &T::height};
  // The map below keys on views into these strings, so they must be built before it and must not
  // change or move afterwards.
  static const std::vector<std::string> lowerNames = [] {
    std::vector<std::string> names;
    for (const LayoutKey& key : kLayoutKeys) names.push_back(ToLower1252(key.name));
    return names;
  }();
  static const std::unordered_map<std::string_view, const LayoutKey*> table = [] {
    std::unordered_map<std::string_view, const LayoutKey*> map;
    for (std::size_t i = 0; i < kLayoutKeys.size(); ++i) map[lowerNames[i]] = &kLayoutKeys[i];
    map["selection_alpha"] = &selectionAlpha;
    map["resolutionx"] = &resolutionX;
    map["resolutiony"] = &resolutionY;
    return map;
  }();
  const auto it = table.find(lowerName);
  return it == table.end() ? nullptr : it->second;
}

std::string KeyValueText(const TLayoutObject& object, const LayoutKey& key) {
  switch (key.form) {
    case KeyForm::Integer:
      return std::to_string(object.*key.integer);
    case KeyForm::Boolean:
    case KeyForm::Visible:
      // StoreKeyValue takes "-1" as true for both forms. Writing "1" instead would make a visible
      // object read back as hidden.
      return object.*key.flag ? "-1" : "0";
    case KeyForm::Text:
    case KeyForm::UpperText:
    case KeyForm::ListText:
      // A list text goes out as stored, with any terminator its parser appended. A change made
      // only in a per-row table is therefore not saved.
      return object.*key.text;
  }
  // Reached only if form holds a value outside the enum.
  return {};
}

void StoreKeyValue(TLayoutObject& object, const LayoutKey& key, std::string_view value) {
  switch (key.form) {
    case KeyForm::Integer:
      // A failed conversion throws before the assignment, so the field keeps its earlier value.
      object.*key.integer = StrToInt(value);
      return;
    case KeyForm::Boolean:
      object.*key.flag = StrToBool(value);
      return;
    case KeyForm::Visible:
      // Unlike the Boolean form this does not throw on odd input: "1", "true" and an empty value
      // all read as false.
      object.*key.flag = EqualsNoCase(value, "yes") || value == "-1";
      return;
    case KeyForm::Text:
      object.*key.text = std::string(value);
      return;
    case KeyForm::UpperText:
      object.*key.text = ToUpper1252(value);
      return;
    case KeyForm::ListText:
      // The text must be stored first because the parser takes no argument and reads the field
      // itself, where it may also complete it: "10,20" in dynamicoffset becomes "10,20,". If the
      // parser throws, the new text stays, and rows past the end of a shorter list keep their
      // earlier values.
      object.*key.text = std::string(value);
      (object.*key.parse)();
      return;
  }
}

}  // namespace ombrix::editor
