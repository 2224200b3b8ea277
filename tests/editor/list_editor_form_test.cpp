// The list item editor opened from the palette: rows dragged with the mouse and arranged by
// the generators come back into the palette, and with Auto Apply straight into the list's
// keys.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "editor/forms/design_canvas.h"
#include "editor/forms/list_editor_dlg.h"
#include "editor/forms/palette.h"
#include "tests/editor/palette_form_fixture.h"

namespace {

using namespace ombrix::editor;
using editor_test::ChangedLines;
using editor_test::PaletteWindow;
using editor_test::SavedLines;
using editor_test::ScratchFolder;

// The text list at 100,50, 300 pixels wide, without row positions or offsets, selected.
struct ListWindow : PaletteWindow {
  ListWindow()
      : PaletteWindow([](LayoutDocument& layout) {
          TLayoutObject& list = layout.Object(kListTxt);
          list.left = 100;
          list.top = 50;
          list.width = 300;
        }) {
    w->SelectObject(kListTxt);
  }
  TLayoutObject& list() { return object(kListTxt); }
};

TEST(ListEditorForm, ADraggedRowGoesBackIntoThePaletteAndTheNextApplyWritesIt) {
  ListWindow lw;
  TPalette& p = lw.palette();
  p.RadioFreeMode->setChecked(true);
  const std::vector<std::string> before = SavedLines(*lw.w);
  bool ran = false;
  lw.w.prompts().dialogAction = [&](QDialog& dialog) {
    auto& editor = static_cast<TListEditorDlg&>(dialog);
    editor.show();
    ASSERT_EQ(editor.Work().ItemCount, 3);
    EXPECT_FALSE(editor.btUp->isHidden());
    // The rows stand under the list, 25 pixels apart; row 1 is picked in its middle.
    QTest::mousePress(editor.Image1, Qt::LeftButton, {}, QPoint(150, 85));
    QTest::mouseMove(editor.Image1, QPoint(170, 95));
    QTest::mouseRelease(editor.Image1, Qt::LeftButton, {}, QPoint(170, 95));
    EXPECT_EQ(editor.LabelnfoString->text().toStdString(), "Item position : 120,85 Size :300 x 20");
    // Its red frame is drawn at its new place (the right edge; the label covers the left).
    EXPECT_EQ(editor.Image1->Picture().pixel(418, 95) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(editor.Image1->Picture().pixel(410, 95) & 0xFFFFFF, 0x000000u);
    editor.btApplyClose->click();
    ran = true;
  };
  p.btListEditor->click();
  ASSERT_TRUE(ran);
  EXPECT_EQ(p.MemoListItemPosition->toPlainText().toStdString(), "100,50,300,20;120,85,300,20;100,100,300,20;");
  EXPECT_EQ(lw.list().listitemspositions, "");  // not before the next Apply
  p.BtApplyeffect->click();
  EXPECT_EQ(ChangedLines(before, SavedLines(*lw.w)),
            (std::vector<std::string>{"listtxt_listfreemode=-1",
                                      "listtxt_listitemspositions=100,50,300,20;120,85,300,20;100,100,300,20;"}));
  EXPECT_EQ(lw.list().itemRects[1], (ItemRect{120, 85, 420, 105}));
}

TEST(ListEditorForm, GeneratorsWithAutoApplyWriteTheListKeysAtOnce) {
  const struct {
    bool offsetMode;
    int generator;
    int p, q;
    const char* line;
  } cases[] = {
      {true, 4, 20, 0, "listtxt_dynamicoffset=0,20,40,"},                  // "Diagonal  \  "
      {true, 6, 20, 0, "listtxt_dynamicoffset=20,3,2,"},                   // "Sinus 1"
      {false, 4, 20, 50, "listtxt_listitemspositions=0,0,300,20;20,50,300,20;40,100,300,20;"},
      // "Diagonal /": (640 - 300) - i x 30.
      {false, 5, 30, 10, "listtxt_listitemspositions=340,0,300,20;310,10,300,20;280,20,300,20;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ListWindow lw;
    const std::vector<std::string> before = SavedLines(*lw.w);
    lw.w.prompts().dialogAction = [&](QDialog& dialog) {
      auto& editor = static_cast<TListEditorDlg&>(dialog);
      EXPECT_EQ(editor.btUp->isHidden(), c.offsetMode);
      EXPECT_EQ(editor.SpinEditGeneratorParam2->isHidden(), c.offsetMode);
      editor.CheckBoxAutoApply->setChecked(true);
      editor.ComboBoxGenerator->setCurrentIndex(c.generator);
      editor.SpinEditGeneratorParam->setValue(c.p);
      editor.SpinEditGeneratorParam2->setValue(c.q);
      editor.btPerform->click();
      // Closed by the window's button: what Auto Apply wrote stays.
      editor.reject();
    };
    (c.offsetMode ? lw.palette().BtListEditorOffset : lw.palette().btListEditor)->click();
    EXPECT_EQ(ChangedLines(before, SavedLines(*lw.w)), std::vector<std::string>{c.line});
  }
}

TEST(ListEditorForm, ArrowButtonsMoveEveryRowAndAutoApplyFollows) {
  ListWindow lw;
  lw.w.prompts().dialogAction = [&](QDialog& dialog) {
    auto& editor = static_cast<TListEditorDlg&>(dialog);
    editor.CheckBoxAutoApply->setChecked(true);
    editor.btRight->click();
    editor.btRight->click();
    editor.btLeft->click();
    editor.reject();
  };
  lw.palette().BtListEditorOffset->click();
  EXPECT_EQ(lw.list().dynamicoffset, "1,1,1,");
  EXPECT_EQ(lw.palette().EditDynamicOffset->text().toStdString(), "1,1,1,");
  EXPECT_EQ(lw.list().itemOffsets[2], 1);
}

}  // namespace
