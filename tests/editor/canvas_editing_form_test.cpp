// Picking and editing objects in the main window: the Objects menu, the object list and
// its buttons, moving and sizing with the mouse on the canvas, and giving pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "editor/forms/design_canvas.h"
#include "editor/forms/editor_main.h"
#include "editor/forms/object_list_box.h"
#include "editor/forms/palette.h"
#include "tests/editor/editor_form_fixture.h"

namespace {

using namespace ombrix::editor;
using editor_test::EditorWindow;
using editor_test::ScratchFolder;

// A click on the object list's entry `row`.
void ClickEntry(TEditorMain& w, int row) {
  QListWidgetItem* item = w.ListObjects->item(row);
  // The entry is scrolled into view first because visualItemRect answers in viewport coordinates:
  // for an entry out of view the centre would lie outside the visible area and the click would
  // miss it.
  w.ListObjects->scrollToItem(item);
  const QPoint centre = w.ListObjects->visualItemRect(item).center();
  // The click goes to the viewport, the child widget that receives the mouse events of a Qt item
  // view, and not to the list itself.
  QTest::mouseClick(w.ListObjects->viewport(), Qt::LeftButton, {}, centre);
}

// Each test starts with a fresh window on the sample layout, which lies in a scratch folder of its
// own.
class CanvasEditing : public ::testing::Test {
 protected:
  // folder_ must stay declared before w_: the sample layout is saved into it while w_ is being
  // initialised. Destruction runs the other way, so the window closes and the earlier current
  // folder is restored before folder_ is destroyed.
  CanvasEditing() : folder_("canvas editing"), w_(QStringList{QString::fromStdString(editor_test::SaveSampleLayout(folder_))}) {}
  ScratchFolder folder_;
  EditorWindow w_;
};

TEST_F(CanvasEditing, ObjectsMenuSwitchesAnObjectAndSelectsIt) {
  TEditorMain& w = *w_;
  QAction* picture1 = w.ObjectActions[kImage1];
  ASSERT_EQ(picture1->text().toStdString(), "Picture 1");
  EXPECT_TRUE(picture1->isChecked());
  // The sample layout shows image1, so this first trigger hides it; hiding an object still makes
  // it the selected one.
  picture1->trigger();
  EXPECT_FALSE(picture1->isChecked());
  EXPECT_FALSE(w.Layout().Object(kImage1).visible);
  EXPECT_EQ(w.SelectedObject, kImage1);
  // The list has one row per layer, so the row to expect is the object's layer, not its index.
  EXPECT_EQ(w.ListObjects->currentRow(), w.Layout().Object(kImage1).layer);

  // The two lists exclude each other.
  w.ObjectActions[kListTxt]->trigger();  // shown before: now hidden, the picture list shown
  EXPECT_FALSE(w.Layout().Object(kListTxt).visible);
  EXPECT_TRUE(w.Layout().Object(kList).visible);
  EXPECT_TRUE(w.ObjectActions[kList]->isChecked());
  // The second trigger reverses the first: the text list comes back and the picture list goes, its
  // menu check following although its own action was not triggered.
  w.ObjectActions[kListTxt]->trigger();
  EXPECT_TRUE(w.Layout().Object(kListTxt).visible);
  EXPECT_FALSE(w.Layout().Object(kList).visible);
  EXPECT_FALSE(w.ObjectActions[kList]->isChecked());
  // The list has a selection picture, and is not dynamic.
  EXPECT_TRUE(w.Defineimageforselectedobject1->isEnabled());
  // The text list is the object selected by the last trigger, so these states and the palette's
  // caption belong to it.
  EXPECT_TRUE(w.Defineselectionimageforselectedobject1->isEnabled());
  EXPECT_FALSE(w.DefineMissingObjectimageforselectedobject1->isEnabled());
  EXPECT_EQ(w.Palette->windowTitle().toStdString(), "Properties for : listtxt");
}

TEST_F(CanvasEditing, AListClickSelectsAShownObjectOnly) {
  TEditorMain& w = *w_;
  // Object constants serve as row numbers here, which holds as long as these objects lie on the
  // layers equal to their indices.
  ClickEntry(w, kSnap);  // the snap is hidden
  EXPECT_FALSE(w.ObjectSelected);
  // -1 stands for no selection; the click on a hidden object's entry must leave it so.
  EXPECT_EQ(w.SelectedObject, -1);
  EXPECT_EQ(w.Palette->windowTitle().toStdString(), "No Object Selected.");
  ClickEntry(w, kImage1);
  EXPECT_TRUE(w.ObjectSelected);
  EXPECT_EQ(w.SelectedObject, kImage1);
  EXPECT_TRUE(w.Layout().Object(kImage1).selected);
  EXPECT_EQ(w.Palette->windowTitle().toStdString(), "Properties for : image1");
  // 100 is the left edge that the sample layout gives image1, so the palette was filled from the
  // object and not just renamed.
  EXPECT_EQ(w.Palette->EditX->text().toStdString(), "100");
  // The toolbar's picture buttons follow the Images menu.
  EXPECT_TRUE(w.btImage->isEnabled());
  EXPECT_FALSE(w.btImageSelection->isEnabled());
  EXPECT_FALSE(w.btImageMissing->isEnabled());
  ClickEntry(w, kCustom3);
  EXPECT_EQ(w.SelectedObject, kCustom3);
  // Selecting another object has to clear the flag of the previous one, or two objects would count
  // as selected.
  EXPECT_FALSE(w.Layout().Object(kImage1).selected);
}

TEST_F(CanvasEditing, LayerButtonsSwapNeighboursAndShowHideSwitchesTheCurrentEntry) {
  TEditorMain& w = *w_;
  // Row 38 is the last of the 39 layers and row 0 the first, so a step outwards from either
  // changes nothing. The current row is set directly because the layer buttons act on it even when
  // its object is hidden, where a click would select nothing.
  w.ListObjects->setCurrentRow(38);
  w.BtIncLayer->click();
  EXPECT_EQ(w.Layout().Object(38).layer, 38);
  w.ListObjects->setCurrentRow(0);
  w.BtDecLayer->click();
  EXPECT_EQ(w.Layout().Object(0).layer, 0);
  w.ListObjects->setCurrentRow(5);
  w.BtIncLayer->click();
  // Objects 5 and 6 trade layers, so no layer is left empty or used twice. The current row moves
  // along to 6, which lets a repeated click carry the same object further, and row 6 now bears the
  // caption of object 5.
  EXPECT_EQ(w.Layout().Object(5).layer, 6);
  EXPECT_EQ(w.Layout().Object(6).layer, 5);
  EXPECT_EQ(w.ListObjects->currentRow(), 6);
  EXPECT_EQ(w.ListObjects->item(6)->text().toStdString(), "custom0");

  w.ListObjects->setCurrentRow(kImage1);
  // The button works on the current row as the menu entry does: it flips the visibility, keeps the
  // menu check in step and selects the object.
  w.btShow->click();
  EXPECT_FALSE(w.Layout().Object(kImage1).visible);
  EXPECT_FALSE(w.ObjectActions[kImage1]->isChecked());
  EXPECT_EQ(w.SelectedObject, kImage1);
}

TEST_F(CanvasEditing, ADragMovesTheSelectedObjectAndTheEdgeBandResizesIt) {
  TEditorMain& w = *w_;
  // A reference into the window's own layout, so the later bounds show what the mouse did without
  // fetching the object again.
  TLayoutObject& image = w.Layout().Object(kImage1);  // 100,100, 80 x 60
  // The point lies inside image1, yet a press starts a drag only for an object that is already
  // selected.
  QTest::mousePress(w.base, Qt::LeftButton, {}, QPoint(140, 130));  // nothing selected yet
  QTest::mouseRelease(w.base, Qt::LeftButton, {}, QPoint(140, 130));
  EXPECT_FALSE(w.Dragging);
  w.SelectObject(kImage1);

  QTest::mousePress(w.base, Qt::LeftButton, {}, QPoint(140, 130));
  EXPECT_TRUE(w.Dragging);
  EXPECT_FALSE(w.Resizing);
  // The pointer travels 10 right and 20 down, so the top-left corner goes from (100, 100) to (110,
  // 120) with the size unchanged. The palette already shows the new top before the button is
  // released.
  QTest::mouseMove(w.base, QPoint(150, 150));
  EXPECT_EQ(w.LabelXY->text().toStdString(), "( 150 , 150 )");
  EXPECT_EQ(w.Palette->EditY->text().toStdString(), "120");
  QTest::mouseRelease(w.base, Qt::LeftButton, {}, QPoint(150, 150));
  EXPECT_FALSE(w.Dragging);
  EXPECT_EQ(image.GetBounds(), (ItemRect{110, 120, 190, 180}));
  // (185, 175) is inside the new bounds but outside the old ones, which ended at (180, 160), so
  // red here can only come from a redraw at the new place.
  EXPECT_EQ(w.base->Picture().pixel(185, 175) & 0xFFFFFF, 0xFF0000u);  // redrawn there

  // 3 pixels inside the right edge: a resize that never goes below 5 x 5.
  QTest::mousePress(w.base, Qt::LeftButton, {}, QPoint(187, 150));
  EXPECT_TRUE(w.Resizing);
  QTest::mouseMove(w.base, QPoint(250, 230));
  // A resize puts the bottom-right corner at the pointer itself; the 3 pixels between the press
  // and the edge are not carried along.
  EXPECT_EQ(image.GetBounds(), (ItemRect{110, 120, 250, 230}));
  QTest::mouseMove(w.base, QPoint(20, 20));
  QTest::mouseRelease(w.base, Qt::LeftButton, {}, QPoint(20, 20));
  // The pointer is now left of and above the object, so the minimum applies: 110 + 5 = 115 and 120
  // + 5 = 125.
  EXPECT_EQ(image.GetBounds(), (ItemRect{110, 120, 115, 125}));

  // A press outside the selected object neither drags nor selects another.
  QTest::mousePress(w.base, Qt::LeftButton, {}, QPoint(220, 60));  // on custom3
  EXPECT_FALSE(w.Dragging);
  EXPECT_EQ(w.SelectedObject, kImage1);
}

TEST_F(CanvasEditing, APictureIsCopiedIntoTheLayoutFolderUnderTheObjectsName) {
  TEditorMain& w = *w_;
  // The pictures are chosen from a folder other than the layout's, so a file found beside the
  // layout must have been copied there.
  ScratchFolder elsewhere("pictures");
  editor_test::WriteSolidPng(elsewhere.File("title.png"), 4, 4, 0x00FF00);
  w.SelectObject(kCustom3);
  // The scripted answers are used in order, title.png for the first command and sel.png for the
  // second. sel.png is deliberately not written, which is what makes the second copy fail.
  w_.prompts().files = {elsewhere.File("title.png"), elsewhere.File("sel.png")};
  w.btImage->trigger();
  EXPECT_EQ(w_.prompts().fileFilters.back(), "Png Image (*.png)");
  EXPECT_TRUE(std::filesystem::exists(folder_.File("custom3_title.png")));
  EXPECT_EQ(w.Layout().Object(kCustom3).imagefilename, "custom3_title.png");
  // Choosing a file elsewhere must not move the current folder away from the layout.
  EXPECT_EQ(ombrix::fs::GetCurrentFolder(), folder_.path());
  // The centre of custom3: 200 + 60 / 2 = 230 and 50 + 40 / 2 = 70. Green there shows that the new
  // picture is drawn at once.
  EXPECT_EQ(w.base->Picture().pixel(230, 70) & 0xFFFFFF, 0x00FF00u);
  // A copy that fails leaves the folder as it was; the object takes the name all the same.
  w.SelectObject(kListTxt);
  w.Defineselectionimageforselectedobject1->trigger();
  EXPECT_FALSE(std::filesystem::exists(folder_.File("listtxt_sel.png")));
  EXPECT_EQ(w.Layout().Object(kListTxt).selectionfilename, "listtxt_sel.png");
}

}  // namespace

// This test needs a layout of its own, so it builds its window itself instead of using the
// fixture.
TEST(CanvasEditingLayers, AnObjectOnALayerNeverDrawnIsListedAfterTheEntriesMarkedAndSelectable) {
  const ScratchFolder folder("layer never drawn");
  LayoutDocument layout;
  layout.CreateDefaultObjects();
  TLayoutObject& image = layout.Object(kImage1);
  image.visible = true;
  // The list's ordinary rows stand for layers 0 to 38, so 50 has no row among them.
  image.layer = 50;
  image.left = image.top = 100;
  image.width = image.height = 40;
  image.imagefilename = "image1.png";
  editor_test::WriteSolidPng(folder.File("image1.png"), 8, 8, 0xFF0000);
  layout.SaveLayout(folder.File("Layout.cfg"));

  EditorWindow window(QStringList{QString::fromStdString(folder.File("Layout.cfg"))});
  TEditorMain& w = *window;
  EXPECT_EQ(w.Layout().Object(kImage1).layer, 50);
  ASSERT_EQ(w.ListObjects->count(), kObjectCount + 1);
  EXPECT_EQ(w.ListObjects->item(kObjectCount)->text().toStdString(), "image1");
  EXPECT_EQ(w.ListObjects->NotDrawnLayer(kObjectCount), 50);
  // The row image1 would normally hold is an ordinary one without a stray layer, and it stays
  // undefined because no object lies on it.
  EXPECT_EQ(w.ListObjects->NotDrawnLayer(kImage1), std::nullopt);
  EXPECT_EQ(w.ListObjects->item(kImage1)->text().toStdString(), "[UNDEF]");
  // The object is visible, its picture exists and (120, 120) is its centre, so the layer alone
  // keeps it off the canvas.
  EXPECT_NE(w.base->Picture().pixel(120, 120) & 0xFFFFFF, 0xFF0000u);  // not drawn, as in the front end

  ClickEntry(w, kObjectCount);
  // For an extra entry the object must come from the entry itself, since its row number is not a
  // layer.
  EXPECT_EQ(w.SelectedObject, kImage1);
  EXPECT_EQ(w.Palette->windowTitle().toStdString(), "Properties for : image1");
  w.BtDecLayer->click();  // the row stays where it is
  EXPECT_EQ(w.Layout().Object(kImage1).layer, 50);
  w.ObjectActions[kImage1]->trigger();  // hidden and selected again: the current row follows
  EXPECT_EQ(w.ListObjects->currentRow(), kObjectCount);
}
