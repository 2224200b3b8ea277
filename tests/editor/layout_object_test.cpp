// TLayoutObject: its 98 key lines with the constructor's values, the list-text parsers and
// the conversions of key values.
#include "editor/model/layout_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/layout_writer.h"
#include "editor/model/editor_error.h"
#include "editor/model/layout_document.h"
#include "editor/model/layout_keys.h"

namespace ombrix::editor {
namespace {

// Empty parts are kept, also at the end: n separators give n + 1 parts, and an empty text gives
// one empty part. The default values rely on this, since many keys write nothing after the "=".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) parts.emplace_back();
    else parts.back().push_back(c);
  }
  return parts;
}

// The value each of the 98 keys of a new object writes, in writing order.
const char* const kDefaultValues =
    ",,0,0,320,200,0,0,320,200,,0,0,0,255,255,0,0,0,0,0,0,0,0,0,-1,0,0,0,,,,0,0,,0,,LEFT,0,,,0,,"
    "0,0,0,0,,,0,0,0,0,0,0,-1,0,0,0,,0,0,0,0,-1,,0,0,-1,,0,0,-1,,0,0,-1,,0,0,0,0,-1,0,0,0,0,0,0,0,"
    "0,0,0,5,16777215,0,65535,2";

TEST(LayoutObject, NewObjectWritesTheNinetyEightKeysInOrderWithTheirDefaults) {
  TLayoutObject object;
  object.name = "snap";
  std::vector<std::string> lines;
  object.WriteToStrings(lines);
  const std::vector<std::string> values = Split(kDefaultValues, ',');
  // Both counts are asserted before the loop, which uses one index for the lines, the values and
  // the key table and would run past a shorter one.
  ASSERT_EQ(values.size(), std::size_t(ombrix::kLayoutPropertyCount));
  ASSERT_EQ(lines.size(), values.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The key as the front end's writer spells it, then the constructor's value.
    EXPECT_EQ(lines[i], "snap_" + std::string(ombrix::kLayoutPropertyKeys[i]) + "=" + values[i]);
  }
}

// The fields of a layout object, each under the key of its own name (a field's name is
// the key it carries), listed here apart from the editor's key table: a key that writes or
// reads another field than the one of its name shows against this list.
struct Field {
  std::string_view key;
  // One of these three pointers is set per entry and the other two stay null; the tests ask which
  // one is set to learn the field's type.
  int32_t TLayoutObject::*integer = nullptr;
  bool TLayoutObject::*flag = nullptr;
  std::string TLayoutObject::*text = nullptr;
};
// The key text and the member pointer come from the same token, so they cannot drift apart. A
// field listed under the wrong macro does not compile, because the pointer types differ.
#define INT_FIELD(f) Field{#f, &TLayoutObject::f, nullptr, nullptr}
#define FLAG_FIELD(f) Field{#f, nullptr, &TLayoutObject::f, nullptr}
#define TEXT_FIELD(f) Field{#f, nullptr, nullptr, &TLayoutObject::f}
// The order is free, because lines are looked up by key. A new key needs an entry here, or the
// size check against kLayoutPropertyCount fails.
const Field kFields[] = {
    INT_FIELD(top), INT_FIELD(left), INT_FIELD(width), INT_FIELD(height), INT_FIELD(srctop),
    INT_FIELD(srcleft), INT_FIELD(srcwidth), INT_FIELD(srcheight), INT_FIELD(nbitems),
    INT_FIELD(font_sizex), INT_FIELD(font_sizey), INT_FIELD(alpha), INT_FIELD(alphaselection),
    INT_FIELD(font_color), INT_FIELD(speed), INT_FIELD(scroll), INT_FIELD(layer),
    INT_FIELD(selectionpos), INT_FIELD(offset), INT_FIELD(displayevent), INT_FIELD(nbcharbyrow),
    INT_FIELD(bitmapfontwitdth), INT_FIELD(bitmapfontheight), INT_FIELD(txtscrollspeed),
    INT_FIELD(txtscrolldelay), INT_FIELD(scrolldelay), INT_FIELD(visibleblink),
    INT_FIELD(hiddenblink), INT_FIELD(trajectorystartindex), INT_FIELD(trajectoryreplication),
    INT_FIELD(trajectoryreplicationIndex), INT_FIELD(trajectorydelay), INT_FIELD(trajectoryxtoadd),
    INT_FIELD(trajectoryytoadd), INT_FIELD(trajectorydelayenteritem),
    INT_FIELD(trajectorydelayexititem), INT_FIELD(trajectorydelayenteritem2),
    INT_FIELD(trajectorydelayexititem2), INT_FIELD(angle), INT_FIELD(frame_width),
    INT_FIELD(frame_color), INT_FIELD(sel_font_color), INT_FIELD(sel_font_size_diff),
    INT_FIELD(listhseloffset), INT_FIELD(listvseloffset), INT_FIELD(listrseloffset),
    INT_FIELD(listbseloffset),
    FLAG_FIELD(visible), FLAG_FIELD(dynamik), FLAG_FIELD(hasSelection), FLAG_FIELD(fixselection),
    FLAG_FIELD(selectionforeground), FLAG_FIELD(includeoffset), FLAG_FIELD(includehorizontaloffset),
    FLAG_FIELD(useselectionmask), FLAG_FIELD(useimagemask), FLAG_FIELD(blink),
    FLAG_FIELD(usetrajectory), FLAG_FIELD(trajectoryonepass), FLAG_FIELD(trajectoryignoreresize),
    FLAG_FIELD(usetrajectoryenteritem), FLAG_FIELD(trajectoryignoreresizeenteritem),
    FLAG_FIELD(usetrajectoryexititem), FLAG_FIELD(trajectoryignoreresizeexititem),
    FLAG_FIELD(usetrajectoryenteritem2), FLAG_FIELD(trajectoryignoreresizeenteritem2),
    FLAG_FIELD(usetrajectoryexititem2), FLAG_FIELD(trajectoryignoreresizeexititem2),
    FLAG_FIELD(videosound), FLAG_FIELD(usetransparentcolor), FLAG_FIELD(mirrored),
    FLAG_FIELD(flipped), FLAG_FIELD(gradualmask), FLAG_FIELD(videorunonce), FLAG_FIELD(frame_around),
    FLAG_FIELD(usedifffontsizeforsel), FLAG_FIELD(listfreemode), FLAG_FIELD(listfontdef),
    FLAG_FIELD(listalphadef),
    TEXT_FIELD(imagefilename), TEXT_FIELD(selectionfilename), TEXT_FIELD(text), TEXT_FIELD(fontname),
    TEXT_FIELD(imagemaskfilename), TEXT_FIELD(selectionmaskfilename), TEXT_FIELD(defaultext),
    TEXT_FIELD(datfile), TEXT_FIELD(trajectoryFile), TEXT_FIELD(trajectoryFileenteritem),
    TEXT_FIELD(trajectoryFileexititem), TEXT_FIELD(trajectoryFileenteritem2),
    TEXT_FIELD(trajectoryFileexititem2), TEXT_FIELD(textalign), TEXT_FIELD(action),
    TEXT_FIELD(dynamicoffset), TEXT_FIELD(listitemspositions), TEXT_FIELD(listfontdefinitions),
    TEXT_FIELD(listalphadefinitions),
};
#undef INT_FIELD
#undef FLAG_FIELD
#undef TEXT_FIELD

// Gives the text that the writer is expected to put after the "=", with flags as -1 and 0. It also
// lets fields of three types be compared in one way.
std::string FieldValue(const TLayoutObject& o, const Field& f) {
  if (f.integer) return std::to_string(o.*f.integer);
  if (f.flag) return o.*f.flag ? "-1" : "0";
  return o.*f.text;
}

// The key and value of each line "image1_KEY=VALUE" of `object`.
std::vector<std::pair<std::string, std::string>> KeyValues(const TLayoutObject& object) {
  std::vector<std::string> lines;
  object.WriteToStrings(lines);
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& line : lines) {
    // The first "=" ends the key, so a value may itself contain one. The prefix "image1_" has 7
    // characters: in "image1_top=0" the "=" is at 10, and 10 - 7 = 3 characters give "top". The
    // object must therefore be named image1.
    const std::size_t equals = line.find('=');
    EXPECT_EQ(line.substr(0, 7), "image1_");
    pairs.emplace_back(line.substr(7, equals - 7), line.substr(equals + 1));
  }
  return pairs;
}

// `object` written, then read back by the load step from a file of its lines.
TLayoutObject WrittenAndReadBack(const TLayoutObject& object) {
  // The object's lines follow those of a default header, as in a layout file, and are scrambled
  // before reading because the load step takes bytes in that form.
  std::vector<std::string> lines = ombrix::LayoutWriter(ombrix::LayoutHeader{}).Lines();
  object.WriteToStrings(lines);
  LayoutDocument document;
  document.ReadLayoutBytes(ombrix::ScrambleLayoutLines(lines));
  // The objects are built from the lines just read, so this has to follow ReadLayoutBytes. The
  // object comes back under kImage1 because its lines carry the name image1.
  document.BuildObjectsFromLines();
  return document.Object(kImage1);
}

TEST(LayoutObject, ValuesWrittenAreReadBackIntoTheSameField) {
  // Without this check, a key missing from kFields would go untested and nothing would show it.
  ASSERT_EQ(std::size(kFields), std::size_t(ombrix::kLayoutPropertyCount));
  // A value of its own in every number and text field; the flags all cleared.
  TLayoutObject written;
  written.name = "image1";
  int n = 0;
  for (const Field& f : kFields) {
    // The counter runs over fields of all types, so no two numbers or texts are equal and two
    // swapped fields show up. Flags have just two values and cannot be told apart this way; they
    // get their own loop below.
    ++n;
    if (f.integer) written.*f.integer = 1000 + n;
    if (f.flag) written.*f.flag = false;
    if (f.text) written.*f.text = "t" + std::to_string(n);
  }
  written.defaultext = "Kept As Written";
  written.textalign = "RIGHT";
  written.action = "NEXTGAME";
  // The four list texts already have the number of fields their parsers expect and end in their
  // terminator, so parsing them adds nothing and the comparison after reading back holds. A plain
  // "t" value would not be a valid list.
  written.dynamicoffset = "7,8,";
  written.listitemspositions = "1,2,3,4;";
  written.listfontdefinitions = "5,6,7,face;";
  written.listalphadefinitions = "9,0;";

  // Each key is written once, with the value of the field of its name.
  const auto pairs = KeyValues(written);
  ASSERT_EQ(pairs.size(), std::size(kFields));
  for (const Field& f : kFields) {
    SCOPED_TRACE(std::string(f.key));
    const auto count = std::count_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == f.key; });
    // Asserting one match first also makes the lookup below certain to find a line before it is
    // dereferenced.
    ASSERT_EQ(count, 1);
    const auto line = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == f.key; });
    EXPECT_EQ(line->second, FieldValue(written, f));
  }
  // Read back, each field holds its own value again.
  const TLayoutObject read = WrittenAndReadBack(written);
  for (const Field& f : kFields) EXPECT_EQ(FieldValue(read, f), FieldValue(written, f)) << f.key;

  // The flags one at a time: only the line of its name says -1, and only it comes back set.
  for (const Field& set : kFields) {
    if (!set.flag) continue;
    SCOPED_TRACE(std::string(set.key));
    // Starting from a fresh copy with the flags cleared means the flag set in the previous round
    // is off again.
    TLayoutObject one = written;
    one.*set.flag = true;
    for (const auto& [key, value] : KeyValues(one)) {
      const bool isSet = key == set.key;
      // Two faults are caught here: a foreign line that says -1, and the flag's own line saying
      // something else. No number or text in `written` equals "-1", so such a value can come from
      // a flag alone.
      if (value == "-1" || isSet) {
        EXPECT_TRUE(isSet && value == "-1") << key << "=" << value;
      }
    }
    const TLayoutObject back = WrittenAndReadBack(one);
    for (const Field& f : kFields) {
      if (f.flag) {
        // Both references point into kFields, so equal addresses mean the same entry: the flag
        // that was set must be true and the other flags false.
        EXPECT_EQ(back.*f.flag, &f == &set) << f.key;
      }
    }
  }
}

TEST(LayoutObject, ListTextsFillTheirTables) {
  struct Case {
    const char* name;
    std::string TLayoutObject::*text;
    // Pointers to the text field and to its parser let one loop drive all the list kinds; the two
    // must belong together, as the parser reads the text from the object.
    void (TLayoutObject::*parse)();
    const char* input;
    const char* stored;  // the text afterwards
  };
  const Case cases[] = {
      {"offsets_completed", &TLayoutObject::dynamicoffset, &TLayoutObject::ParseDynamicOffsets,
       "10,20", "10,20,"},
      {"offsets_without_terminator", &TLayoutObject::dynamicoffset,
       &TLayoutObject::ParseDynamicOffsets, "10", "10"},
      {"offsets_empty_first", &TLayoutObject::dynamicoffset, &TLayoutObject::ParseDynamicOffsets,
       ",5,", ",5,"},
      {"offsets_stop_at_empty", &TLayoutObject::dynamicoffset,
       &TLayoutObject::ParseDynamicOffsets, "1,,3,", "1,,3,"},
      {"positions_completed", &TLayoutObject::listitemspositions,
       &TLayoutObject::ParseItemsPositions, "0,0,200,50", "0,0,200,50;"},
      {"positions_two", &TLayoutObject::listitemspositions, &TLayoutObject::ParseItemsPositions,
       "10,20,30,40;0,50,200,50;", "10,20,30,40;0,50,200,50;"},
      {"alphas", &TLayoutObject::listalphadefinitions, &TLayoutObject::ParseAlphaDefinitions,
       "255,0;128,0;", "255,0;128,0;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLayoutObject o;
    o.*c.text = c.input;
    (o.*c.parse)();
    // The parser completes the stored text itself: "10,20" gains its closing comma. A lone "10"
    // has no comma at all and stays as it is.
    EXPECT_EQ(o.*c.text, c.stored);
  }
  // One object is used from here on without a reset, so what one parse leaves in the tables is
  // still there for the next.
  TLayoutObject o;
  o.dynamicoffset = "10,20";
  o.ParseDynamicOffsets();
  EXPECT_EQ(o.itemOffsets[0], 10);
  EXPECT_EQ(o.itemOffsets[1], 20);
  o.dynamicoffset = "1,,3,";
  o.ParseDynamicOffsets();
  EXPECT_EQ(o.itemOffsets[0], 1);
  EXPECT_EQ(o.itemOffsets[1], 20);  // a shorter list leaves the later rows as they were
  o.listitemspositions = "10,20,30,40;";
  o.ParseItemsPositions();
  // The last two numbers of an entry are extents, and the table stores the far edges instead: 10 +
  // 30 = 40 and 20 + 40 = 60.
  EXPECT_EQ(o.itemRects[0], (ItemRect{10, 20, 40, 60}));
  // An entry is three numbers and a face name. Commas separate the first three fields alone, so
  // the one in "Arial, Bold" belongs to the name.
  o.listfontdefinitions = "12,16,255,Times New Roman;24,32,16777215,Arial, Bold;";
  o.ParseFontDefinitions();
  EXPECT_EQ(o.itemFontSizes[0], 12);
  EXPECT_EQ(o.itemFontHeights[0], 16);
  EXPECT_EQ(o.itemFontColors[0], 255);
  EXPECT_EQ(o.itemFontNames[0], "Times New Roman");
  EXPECT_EQ(o.itemFontNames[1], "Arial, Bold");  // the face runs to the ";"
  EXPECT_EQ(o.itemFontNames[2], "Arial");        // the constructor's face
  o.listalphadefinitions = "255,0;128,0;";
  o.ParseAlphaDefinitions();
  EXPECT_EQ(o.itemAlphas[1], 128);
}

TEST(LayoutObject, AFieldThatIsNoNumberStopsTheParseAtItsEntry) {
  TLayoutObject o;
  // The second entry, "128", lacks its comma and second number, while the entries on both sides of
  // it are well formed.
  o.listalphadefinitions = "100,0;128;90,0";
  try {
    o.ParseAlphaDefinitions();
    FAIL() << "no error";
  } catch (const EditorError& e) {
    // The missing field is read as an empty text, which is why the message quotes nothing between
    // its marks.
    EXPECT_STREQ(e.what(), "'' is not a valid integer value");
  }
  EXPECT_EQ(o.itemAlphas[0], 100);                       // filled before the fault
  // The 128 could be converted, yet it is not stored: an entry reaches the table after its fields
  // have been read. The 255 is the value a new object starts with.
  EXPECT_EQ(o.itemAlphas[1], 255);                       // the faulty entry fills nothing
  EXPECT_EQ(o.itemAlphas[2], 255);                       // nor anything after it
  EXPECT_EQ(o.listalphadefinitions, "100,0;128;90,0;");  // the terminator stays appended
  o.listitemspositions = "1,2,3;";                       // a field too few
  EXPECT_THROW(o.ParseItemsPositions(), EditorError);
}

TEST(LayoutObject, TablesStopAtTheirLastRow) {
  TLayoutObject o;
  std::string text;
  // The list holds 300 entries, more than the table has rows; the surplus must be ignored without
  // an error or a write past the end.
  for (int i = 0; i < 300; ++i) text += std::to_string(i) + ",";
  o.dynamicoffset = text;
  o.ParseDynamicOffsets();
  // Entry i has the value i, so 254 in row 254 shows that the rows were filled in step up to
  // there.
  EXPECT_EQ(o.itemOffsets[254], 254);
}

TEST(LayoutObject, KeyValuesConvertOrFail) {
  struct Case {
    const char* text;
    // The two conversions are judged separately, since "TRUE" is a valid flag but no number. A
    // value field counts only when the flag before it is true.
    bool isInt;
    int32_t intValue;
    bool isBool;
    bool boolValue;
  };
  // As a flag, a number is false at 0 and true otherwise, so "+12" gives true, and the words match
  // in any case. 2147483648 is one above the 32-bit maximum and fails both ways. The whole text
  // has to convert, which rules out " 5" and "5x".
  const Case cases[] = {
      {"0", true, 0, true, false},          {"-1", true, -1, true, true},
      {"+12", true, 12, true, true},        {"2147483647", true, INT32_MAX, true, true},
      {"-2147483648", true, INT32_MIN, true, true},
      {"2147483648", false, 0, false, false},
      {"TRUE", false, 0, true, true},       {"False", false, 0, true, false},
      {"yes", false, 0, false, false},      {"", false, 0, false, false},
      {" 5", false, 0, false, false},       {"5x", false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.isInt) EXPECT_EQ(StrToInt(c.text), c.intValue);
    else EXPECT_THROW(StrToInt(c.text), EditorError);
    if (c.isBool) EXPECT_EQ(StrToBool(c.text), c.boolValue);
    else EXPECT_THROW(StrToBool(c.text), EditorError);
  }
}

}  // namespace
}  // namespace ombrix::editor
