// The list definitions as tables: positions, font definitions, offsets and alphas, the
// 255-entry cut, and the selection movement rules.
#include "frontend/display/list_definitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PositionCase {
  const char* definition;
  std::vector<ListRowRect> expected;  // rows 0.. that change; the next row stays untouched
};

const PositionCase kPositionCases[] = {
    {"10,20,300,30;10,60,300,30;", {{10, 20, 300, 30}, {10, 60, 300, 30}}},
    // Text after the last ";" is ignored: two groups, only the first ended.
    {"10,20,300,30;10,60,300,30", {{10, 20, 300, 30}}},
    {";10,20,300,30;", {}},
    {"", {}},
    // A missing comma starts the next search at the group's start.
    {"10,20;", {{10, 20, 10, 20}}},
    {"5;", {{5, 5, 5, 5}}},
    {"1,2,3;", {{1, 2, 3, 1}}},
    // atoi: blanks and a sign, digits up to the first other byte; none gives 0.
    {" -7, +8,x9,12px;", {{-7, 8, 0, 12}}},
    // An empty group in the middle ends the definition.
    {"1,2,3,4;;5,6,7,8;", {{1, 2, 3, 4}}},
};

TEST(ListDefinitions, PositionGroups) {
  for (const PositionCase& c : kPositionCases) {
    SCOPED_TRACE(c.definition);
    ListRowRect rows[kListRowTableSize];
    for (ListRowRect& r : rows) r = {-1, -1, -1, -1};
    ParseRowPositionDefinition(c.definition, rows);
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
      EXPECT_EQ(rows[k].x, c.expected[k].x) << k;
      EXPECT_EQ(rows[k].y, c.expected[k].y) << k;
      EXPECT_EQ(rows[k].width, c.expected[k].width) << k;
      EXPECT_EQ(rows[k].height, c.expected[k].height) << k;
    }
    // Entries the definition does not reach keep their values.
    EXPECT_EQ(rows[c.expected.size()].x, -1);
    EXPECT_EQ(rows[c.expected.size()].height, -1);
  }
}

struct FontCase {
  const char* definition;
  int size, colour;
  const char* face;
};

const FontCase kFontCases[] = {
    {"24,32,65535,Arial;", 24, 65535, "Arial"},
    {"18,0,255,Times New Roman;", 18, 255, "Times New Roman"},
    // The face is everything after the third comma, commas included.
    {"18,0,255,Odd,Face;", 18, 255, "Odd,Face"},
    // No third comma: the face search starts again at the group's start.
    {"20,30,40;", 20, 40, "20,30,40"},
};

TEST(ListDefinitions, FontGroups) {
  for (const FontCase& c : kFontCases) {
    SCOPED_TRACE(c.definition);
    int32_t sizes[kListRowTableSize] = {}, colours[kListRowTableSize] = {};
    std::string faces[kListRowTableSize];
    ParseRowFontDefinition(c.definition, sizes, colours, faces);
    EXPECT_EQ(sizes[0], c.size);
    EXPECT_EQ(colours[0], c.colour);
    EXPECT_EQ(faces[0], c.face);
    EXPECT_EQ(faces[1], "");
  }
}

struct IntCase {
  const char* definition;
  std::vector<int32_t> expected;
};

const IntCase kOffsetCases[] = {
    {"10,20,30,20,10,", {10, 20, 30, 20, 10}},
    // A last value without "," is ignored.
    {"5,10", {5}},
    {",5,", {}},
    {"-3,x,", {-3, 0}},
};

TEST(ListDefinitions, OffsetList) {
  for (const IntCase& c : kOffsetCases) {
    SCOPED_TRACE(c.definition);
    int32_t values[kListRowTableSize];
    std::fill(std::begin(values), std::end(values), 99);
    ParseRowIntDefinition(c.definition, values);
    for (std::size_t k = 0; k < c.expected.size(); ++k) EXPECT_EQ(values[k], c.expected[k]) << k;
    EXPECT_EQ(values[c.expected.size()], 99);
  }
}

const IntCase kAlphaCases[] = {
    {"128,0;255,0;", {128, 255}},
    // A group without a comma still gives its row the alpha.
    {"128;", {128}},
    {"64,9;32", {64}},
};

TEST(ListDefinitions, AlphaGroups) {
  for (const IntCase& c : kAlphaCases) {
    SCOPED_TRACE(c.definition);
    int32_t values[kListRowTableSize];
    std::fill(std::begin(values), std::end(values), 255);
    values[c.expected.size()] = 7;
    ParseRowAlphaDefinition(c.definition, values);
    for (std::size_t k = 0; k < c.expected.size(); ++k) EXPECT_EQ(values[k], c.expected[k]) << k;
    EXPECT_EQ(values[c.expected.size()], 7);
  }
}

TEST(ListDefinitions, DefinitionsLongerThanTheTablesAreCutAt255) {
  std::string positions, offsets, fonts, alphas;
  for (int k = 0; k < 300; ++k) {
    positions += std::to_string(k) + ",1,2,3;";
    offsets += std::to_string(k) + ",";
    fonts += std::to_string(k) + ",0,1,F;";
    alphas += std::to_string(k) + ",0;";
  }
  // One sentinel entry past each table catches a write beyond its end.
  struct {
    ListRowRect rows[kListRowTableSize];
    ListRowRect after{-5, -5, -5, -5};
  } p;
  ParseRowPositionDefinition(positions, p.rows);
  EXPECT_EQ(p.rows[254].x, 254);
  EXPECT_EQ(p.after.x, -5);
  struct {
    int32_t values[kListRowTableSize];
    int32_t after = -5;
  } o, a;
  ParseRowIntDefinition(offsets, o.values);
  EXPECT_EQ(o.values[254], 254);
  EXPECT_EQ(o.after, -5);
  ParseRowAlphaDefinition(alphas, a.values);
  EXPECT_EQ(a.values[254], 254);
  EXPECT_EQ(a.after, -5);
  int32_t sizes[kListRowTableSize], colours[kListRowTableSize];
  std::string faces[kListRowTableSize];
  ParseRowFontDefinition(fonts, sizes, colours, faces);
  EXPECT_EQ(sizes[254], 254);
  EXPECT_EQ(faces[254], "F");
}

TEST(ListDefinitions, RowSlotsStayInsideTheTables) {
  EXPECT_EQ(ListRowSlot(0), 0);
  EXPECT_EQ(ListRowSlot(254), 254);
  EXPECT_EQ(ListRowSlot(255), 254);
  EXPECT_EQ(ListRowSlot(100000), 254);
}

struct MoveCase {
  const char* name;
  bool next, fixed;
  int rows, count;
  int first, selected;            // before
  int expectFirst, expectSelected;  // after
};

const MoveCase kMoveCases[] = {
    {"previous moves the row up", false, false, 5, 20, 3, 2, 3, 1},
    {"previous on row 0 scrolls", false, false, 5, 20, 3, 0, 2, 0},
    {"previous at the first item stays", false, false, 5, 20, 0, 0, 0, 0},
    {"fixed previous scrolls below 0", false, true, 5, 20, -2, 3, -3, 3},
    {"fixed previous stops at -row", false, true, 5, 20, -3, 3, -3, 3},
    {"next moves the row down", true, false, 5, 20, 0, 1, 0, 2},
    {"next on the last row scrolls", true, false, 5, 20, 3, 4, 4, 4},
    {"next at the end is held at count - rows", true, false, 5, 20, 15, 4, 15, 4},
    {"fixed next scrolls", true, true, 5, 20, 0, 3, 1, 3},
    {"fixed next at the end keeps the old first item", true, true, 5, 20, 16, 3, 16, 3},
    {"next stops below count - 1 with a short list", true, false, 5, 3, 0, 2, 0, 2},
    {"next on the last row of a short list", true, false, 5, 3, 0, 4, -2, 4},
};

TEST(ListDefinitions, SelectionMovement) {
  for (const MoveCase& c : kMoveCases) {
    SCOPED_TRACE(c.name);
    int32_t first = c.first, selected = c.selected;
    const int32_t result = c.next ? MoveSelectionNext(first, selected, c.rows, c.count, c.fixed)
                                  : MoveSelectionPrevious(first, selected, c.fixed);
    EXPECT_EQ(first, c.expectFirst);
    EXPECT_EQ(selected, c.expectSelected);
    EXPECT_EQ(result, first);
  }
}

TEST(ListDefinitions, FixedSelectionPreviousStopsWithTheFirstItemOnItsRow) {
  int32_t first = 0, selected = 3;
  for (int i = 0; i < 10; ++i) MoveSelectionPrevious(first, selected, true);
  EXPECT_EQ(first, -3);
  EXPECT_EQ(selected, 3);
}

}  // namespace
