// TLayoutObject: its 98 key lines with the constructor's values, the list-text parsers and
// the conversions of key values.
#include "editor/model/layout_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/layout_writer.h"
#include "editor/model/editor_error.h"
#include "editor/model/layout_keys.h"

namespace ombrix::editor {
namespace {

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
  ASSERT_EQ(values.size(), std::size_t(ombrix::kLayoutPropertyCount));
  ASSERT_EQ(lines.size(), values.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The key as the front end's writer spells it, then the constructor's value.
    EXPECT_EQ(lines[i], "snap_" + std::string(ombrix::kLayoutPropertyKeys[i]) + "=" + values[i]);
  }
}

TEST(LayoutObject, ValuesWrittenAreReadBackIntoTheSameField) {
  // Every key: a distinct value written by one object is stored by the load step into
  // another, so no two keys share a field and none is lost.
  TLayoutObject written;
  int n = 1;
  for (const LayoutKey& key : kLayoutKeys) {
    switch (key.form) {
      case KeyForm::Integer: written.*key.integer = 1000 + n; break;
      case KeyForm::Boolean: case KeyForm::Visible: written.*key.flag = (n % 2) == 0; break;
      case KeyForm::Text: written.*key.text = "t" + std::to_string(n); break;
      case KeyForm::UpperText: written.*key.text = "U" + std::to_string(n); break;
      case KeyForm::ListText: break;
    }
    ++n;
  }
  written.dynamicoffset = "7,8,";
  written.listitemspositions = "1,2,3,4;";
  written.listfontdefinitions = "5,6,7,Face;";
  written.listalphadefinitions = "9,0;";
  TLayoutObject read;
  for (const LayoutKey& key : kLayoutKeys) StoreKeyValue(read, key, KeyValueText(written, key));
  std::vector<std::string> a, b;
  written.WriteToStrings(a);
  read.WriteToStrings(b);
  EXPECT_EQ(a, b);
}

TEST(LayoutObject, ListTextsFillTheirTables) {
  struct Case {
    const char* name;
    std::string TLayoutObject::*text;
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
    EXPECT_EQ(o.*c.text, c.stored);
  }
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
  EXPECT_EQ(o.itemRects[0], (ItemRect{10, 20, 40, 60}));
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
  o.listalphadefinitions = "100,0;128;90,0";
  try {
    o.ParseAlphaDefinitions();
    FAIL() << "no error";
  } catch (const EditorError& e) {
    EXPECT_STREQ(e.what(), "'' is not a valid integer value");
  }
  EXPECT_EQ(o.itemAlphas[0], 100);                       // filled before the fault
  EXPECT_EQ(o.itemAlphas[1], 255);                       // the faulty entry fills nothing
  EXPECT_EQ(o.itemAlphas[2], 255);                       // nor anything after it
  EXPECT_EQ(o.listalphadefinitions, "100,0;128;90,0;");  // the terminator stays appended
  o.listitemspositions = "1,2,3;";                       // a field too few
  EXPECT_THROW(o.ParseItemsPositions(), EditorError);
}

TEST(LayoutObject, TablesStopAtTheirLastRow) {
  TLayoutObject o;
  std::string text;
  for (int i = 0; i < 300; ++i) text += std::to_string(i) + ",";
  o.dynamicoffset = text;
  o.ParseDynamicOffsets();
  EXPECT_EQ(o.itemOffsets[254], 254);
}

TEST(LayoutObject, KeyValuesConvertOrFail) {
  struct Case {
    const char* text;
    bool isInt;
    int32_t intValue;
    bool isBool;
    bool boolValue;
  };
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
