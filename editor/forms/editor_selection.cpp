// The main window's object list, selection, Objects and Images menus, layer buttons and the
// editing of the selected object on the canvas.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

#include "editor/forms/design_canvas.h"
#include "editor/forms/editor_main.h"
#include "editor/forms/object_list_box.h"
#include "editor/forms/palette.h"
#include "editor/model/editor_error.h"
#include "editor/model/folder_files.h"
#include "platform/fs/fs.h"

using namespace ombrix::editor;

namespace {

// The built-in pictures of the object list.
enum class ListIcon { NotDefined, NotVisible, TextList, PictureList, ClickZone, Reflection };

// Draws one icon with painter calls, so no image file is needed. The two state icons are 32 pixels
// square and the others 50, the size of a row's thumbnail.
QPixmap MakeIcon(ListIcon icon) {
  const bool small = icon == ListIcon::NotDefined || icon == ListIcon::NotVisible;
  QPixmap pixmap(small ? 32 : 50, small ? 32 : 50);
  pixmap.fill(QColor(30, 30, 30));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The inset leaves room for the pen's thickness: a 32 pixel icon gets a 25 pixel rectangle
  // starting at 3, so a 3 pixel outline is not cut off at the edge.
  const QRect r = pixmap.rect().adjusted(3, 3, -4, -4);
  switch (icon) {
    case ListIcon::NotDefined:
      p.setPen(QPen(QColor(230, 160, 40), 3));
      p.drawRect(r);
      p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
      break;
    case ListIcon::NotVisible:
      p.setPen(QPen(QColor(200, 60, 60), 3));
      p.drawEllipse(r);
      p.drawLine(r.topLeft(), r.bottomRight());
      break;
    case ListIcon::TextList:
      p.setPen(QPen(QColor(220, 220, 220), 2));
      // Lines fall at y = 10, 18, 26, 34 and 42; the translucent bar from y = 23, 6 high, lies
      // over the third one as the chosen item.
      for (int y = 10; y < 45; y += 8) p.drawLine(8, y, 42, y);
      p.fillRect(QRect(6, 23, 38, 6), QColor(80, 140, 220, 160));
      break;
    case ListIcon::PictureList:
      // Three blocks start at y = 6, 19 and 32; the frame below, from y = 17 and 14 high,
      // surrounds the middle one.
      for (int y = 6; y < 44; y += 13) p.fillRect(QRect(8, y, 34, 10), QColor(90, 170, 110));
      p.setPen(QPen(QColor(80, 140, 220), 2));
      p.drawRect(QRect(6, 17, 38, 14));
      break;
    case ListIcon::ClickZone:
      p.setPen(QPen(QColor(255, 255, 0), 2, Qt::DashDotLine));
      p.drawRect(r);
      p.drawLine(18, 18, 34, 34);
      p.drawLine(18, 18, 18, 28);
      p.drawLine(18, 18, 28, 18);
      break;
    case ListIcon::Reflection:
      p.fillRect(QRect(8, 6, 34, 18), QColor(150, 150, 255));
      p.fillRect(QRect(8, 27, 34, 16), QColor(150, 150, 255, 90));
      break;
  }
  return pixmap;
}

const QPixmap& Icon(ListIcon icon) {
  // Built on the first call and not at program start, because a QPixmap needs the application
  // object to exist. The array is indexed by the enum's value, so its order must stay that of
  // ListIcon.
  static const QPixmap icons[] = {MakeIcon(ListIcon::NotDefined), MakeIcon(ListIcon::NotVisible),
                                  MakeIcon(ListIcon::TextList),   MakeIcon(ListIcon::PictureList),
                                  MakeIcon(ListIcon::ClickZone),  MakeIcon(ListIcon::Reflection)};
  return icons[static_cast<int>(icon)];
}

// The caption of a list row: a few kinds have their own, the rest show the entry's text.
QString RowCaption(int kind, const QString& entryText) {
  switch (kind) {
    case kCustom1: return QStringLiteral("Dyn.cust1");
    case kCustom2: return QStringLiteral("Dyn.cust2");
    case kList: return QStringLiteral("Pict. List");
    case kListTxt: return QStringLiteral("Text List");
    case kInfo: return QStringLiteral("Info Zone");
    case kLayout: return QStringLiteral("Layout/Video");
    default: break;
  }
  // Image kinds count up from kImage1, so kImage1 itself gives "Image1/Video" and kImage1 + 2
  // gives "Image3/Video".
  if (IsImage(kind)) return QStringLiteral("Image%1/Video").arg(kind - kImage1 + 1);
  return entryText;
}

}  // namespace

int TEditorMain::CurrentEntry() const { return ListObjects->currentRow(); }

// A row outside the list is ignored, so a negative row leaves the current entry as it is instead
// of clearing it.
void TEditorMain::SetCurrentEntry(int row) {
  if (row >= 0 && row < ListObjects->count()) ListObjects->setCurrentRow(row);
}

// The frame is drawn by XOR straight into the canvas picture, so a second call with the same
// bounds removes it. Callers must pair the calls and must not change the object's bounds between
// drawing and erasing.
void TEditorMain::DrawFrame(const TLayoutObject& object) {
  TObjectPainter painter(base->Picture(), pictures_);
  painter.DrawSelectionFrame(object);
  base->update();
}

void TEditorMain::SyncObjectMenus() {
  for (int kind = 0; kind < kObjectCount; ++kind) {
    // setChecked() does not emit triggered, so bringing the marks in line with the layout does not
    // act like a click on the entries.
    ObjectActions[kind]->setChecked(layout_->Object(kind).visible);
  }
  // Menu entries and their toolbar twins start disabled here; EnableImageCommands turns on the
  // fitting ones once an object is selected.
  for (QAction* action : {Defineimageforselectedobject1, Defineselectionimageforselectedobject1,
                          DefineMissingObjectimageforselectedobject1, btImage, btImageSelection,
                          btImageMissing}) {
    action->setEnabled(false);
  }
}

// The picture and the missing-picture command exclude each other: `dynamik` switches the first off
// and the third on. The selection picture depends on `hasSelection` alone.
void TEditorMain::EnableImageCommands(const TLayoutObject& object) {
  Defineimageforselectedobject1->setEnabled(!object.dynamik);
  Defineselectionimageforselectedobject1->setEnabled(object.hasSelection);
  DefineMissingObjectimageforselectedobject1->setEnabled(object.dynamik);
  FollowImageMenu();
}

// The toolbar buttons copy the state of the menu actions, so the rule for enabling is kept in one
// place; call this after changing the menu actions.
void TEditorMain::FollowImageMenu() {
  btImage->setEnabled(Defineimageforselectedobject1->isEnabled());
  btImageSelection->setEnabled(Defineselectionimageforselectedobject1->isEnabled());
  btImageMissing->setEnabled(DefineMissingObjectimageforselectedobject1->isEnabled());
}

// Refreshes only the four bounds boxes, which is enough while a drag changes nothing else.
// ShowObjectInPalette loads the whole object.
void TEditorMain::ShowSelectedBounds() {
  if (SelectedObject < 0) return;
  const TLayoutObject& o = layout_->Object(SelectedObject);
  Palette->EditX->setText(QString::number(o.left));
  Palette->EditY->setText(QString::number(o.top));
  Palette->EditW->setText(QString::number(o.width));
  Palette->EditH->setText(QString::number(o.height));
}

void TEditorMain::ShowObjectInPalette() {
  if (SelectedObject < 0) return;
  Palette->FillControls(layout_->Object(SelectedObject));
  Palette->LoadObject(layout_->Object(SelectedObject));
}

void TEditorMain::SelectObject(int kind) {
  if (kind < 0 || kind >= kObjectCount) return;
  // The old frame has to go before SelectedObject changes, while its owner is still known.
  // Selecting the same kind again erases its frame and draws it anew.
  if (ObjectSelected && SelectedObject >= 0) {
    TLayoutObject& previous = layout_->Object(SelectedObject);
    previous.selected = false;
    DrawFrame(previous);  // the XOR frame drawn again is erased
  }
  TLayoutObject& object = layout_->Object(kind);
  SelectedObject = kind;
  object.selected = true;
  DrawFrame(object);
  ObjectSelected = true;
  EnableImageCommands(object);
  ShowObjectInPalette();
  const int row = layout_->List.RowOf(kind);
  SetCurrentEntry(row);
  // Remembering the row makes ListObjectsMouseDown treat a later click on this entry as no change.
  SelectedListIndex = row;
  ListObjects->viewport()->update();
  Redraw();
}

// The text list and the picture list are tied together: each change gives the other the opposite
// visibility. Showing the text list hides the picture list, and hiding it brings the picture list
// back. Other kinds return at once.
void TEditorMain::ToggleOtherList(int kind) {
  if (kind != kListTxt && kind != kList) return;
  const int other = kind == kListTxt ? kList : kListTxt;
  layout_->Object(other).visible = !layout_->Object(kind).visible;
  ObjectActions[other]->setChecked(layout_->Object(other).visible);
}

void TEditorMain::ObjectMenuClick(int kind) {
  // The action has flipped its check mark already; the object follows it.
  layout_->Object(kind).visible = ObjectActions[kind]->isChecked();
  // Runs after the object's own flag is set, because it derives the partner's visibility from it,
  // and before SelectObject, whose closing Redraw then works with both final values.
  ToggleOtherList(kind);
  ListObjects->viewport()->update();
  SelectObject(kind);
}

void TEditorMain::btShowClick() {
  const int kind = layout_->List.KindAt(CurrentEntry());
  if (kind < 0) return;
  // trigger() flips the entry's check mark and emits triggered as a click in the menu would, so
  // the button needs no visibility code of its own.
  ObjectActions[kind]->trigger();
  Redraw();
  ListObjects->viewport()->update();
}

void TEditorMain::ListObjectsMouseDown() {
  const int entry = CurrentEntry();
  // Pressing the entry already recorded changes nothing, which also avoids toggling its XOR frame.
  if (entry == SelectedListIndex) return;
  SelectedListIndex = entry;
  ObjectSelected = false;
  SelectedObject = -1;
  // One pass erases the frame of the previously selected object and draws that of the new one.
  // Hidden objects are skipped, so pressing a hidden object's entry leaves SelectedObject at -1
  // and the palette shows no object.
  for (int kind = 0; kind < kObjectCount; ++kind) {
    TLayoutObject& object = layout_->Object(kind);
    if (!object.visible) continue;
    if (kind == layout_->List.KindAt(entry)) {
      object.selected = true;
      DrawFrame(object);
      SelectedObject = kind;
      ShowObjectInPalette();
      EnableImageCommands(object);
      ObjectSelected = true;
    } else if (object.selected) {
      object.selected = false;
      DrawFrame(object);
    }
  }
  FollowImageMenu();
  if (!ObjectSelected) Palette->ShowNoObject();
}

void TEditorMain::BtIncLayerClick() {
  // A negative result means nothing moved. Otherwise it is the entry's new row, which must be set
  // again after FillObjectList has refilled the list.
  const int moved = layout_->List.MoveEntry(CurrentEntry(), +1, layout_->Objects());
  if (moved < 0) return;
  FillObjectList();
  SetCurrentEntry(moved);
  Redraw();
}

void TEditorMain::BtDecLayerClick() {
  const int moved = layout_->List.MoveEntry(CurrentEntry(), -1, layout_->Objects());
  if (moved < 0) return;
  FillObjectList();
  SetCurrentEntry(moved);
  Redraw();
}

void TEditorMain::baseMouseDown(int x, int y) {
  if (!ObjectSelected || SelectedObject < 0) return;
  const TLayoutObject& object = layout_->Object(SelectedObject);
  // Press decides between moving and resizing and keeps the grab point in drag_; when it refuses
  // the press, no drag starts and the later mouse moves only update the cursor.
  if (!drag_.Press(object, x, y)) return;
  Dragging = true;
  Resizing = drag_.kind == PressKind::Resize;
  GrabX = drag_.grabX;
  GrabY = drag_.grabY;
  base->setCursor(Resizing ? Qt::SizeFDiagCursor : Qt::PointingHandCursor);
}

void TEditorMain::BaseMouseMove(int x, int y) {
  LabelXY->setText(QStringLiteral("( %1 , %2 )").arg(x).arg(y));
  if (SelectedObject < 0) return;
  TLayoutObject& object = layout_->Object(SelectedObject);
  if (Dragging) {
    // Order matters: the first call erases the frame at the old bounds, MoveTo changes them, and
    // the second draws it at the new ones. Moving first would leave the old frame on the canvas.
    DrawFrame(object);
    drag_.MoveTo(object, x, y);
    DrawFrame(object);
    ShowSelectedBounds();
  } else if (ObjectSelected) {
    // With no drag running, the cursor announces what a press at this point would do.
    switch (PressKindAt(object.GetBounds(), x, y)) {
      case PressKind::Move: base->setCursor(Qt::PointingHandCursor); break;
      case PressKind::Resize: base->setCursor(Qt::SizeFDiagCursor); break;
      case PressKind::Outside: base->setCursor(Qt::ArrowCursor); break;
    }
  }
}

void TEditorMain::baseMouseUp() {
  if (!Dragging) return;
  Dragging = Resizing = false;
  drag_ = {};
  // During the drag only the frame follows the mouse; the full redraw waits for the release.
  Redraw();
  base->setCursor(Qt::ArrowCursor);
}

void TEditorMain::DefineImage(PictureSlot slot) {
  if (SelectedObject < 0) return;
  const QString chosen = prompts_->OpenFileName(QString(), QStringLiteral("Png Image (*.png)"));
  if (chosen.isEmpty()) return;
  TLayoutObject& object = layout_->Object(SelectedObject);
  // The object's name goes in front of the file's own name: an object named "Logo" given
  // "/pics/a.png" stores "Logo_a.png". Two objects with different names can so use equally named
  // files without one copy replacing the other.
  const std::string name = object.name + "_" + NativePath(QFileInfo(chosen).fileName());
  // A copy that fails leaves the folder as it was; the object takes the name all the same.
  CopyIntoFolder(NativePath(chosen), LayoutFolder, name);
  // Image and Missing both end in the else branch and share one field; only the selection picture
  // has its own.
  if (slot == PictureSlot::Selection) {
    object.selectionfilename = name;
  } else {
    object.imagefilename = name;
  }
  // The objects hold bare file names, so the layout folder must be the current one for lookups
  // such as the FileExists in ListObjectsDrawItem to find them.
  if (!LayoutFolder.empty()) ombrix::fs::SetCurrentFolder(LayoutFolder);
  ListObjects->viewport()->update();
  Redraw();
}

void TEditorMain::ListObjectsDrawItem(QPainter& painter, const QRect& rect, int row) {
  if (!LayoutLoaded) return;
  const int kind = layout_->List.KindAt(row);
  const QRect thumb(rect.left(), rect.top(), 50, 50);
  if (kind >= 0) {
    TLayoutObject& object = layout_->Object(kind);
    // The file test comes before the kind test, so even the two lists show their icon only when
    // their picture file exists.
    if (object.visible && ombrix::fs::FileExists(object.imagefilename)) {
      if (kind == kListTxt) {
        painter.drawPixmap(thumb, Icon(ListIcon::TextList));
      } else if (kind == kList) {
        painter.drawPixmap(thumb, Icon(ListIcon::PictureList));
      } else {
        // The thumbnail is painted into an image of its own, so the row's painter keeps its state
        // even when drawing the picture throws.
        QImage picture(50, 50, QImage::Format_RGB32);
        picture.fill(QColor(48, 48, 48));
        try {
          TObjectPainter thumbnails(picture, pictures_);
          thumbnails.DrawThumbnail(object, {0, 0, 50, 50});
        } catch (const EditorError&) {
          // A picture that cannot be read shows as an empty thumbnail here; the canvas
          // redraw reports it.
        }
        painter.drawImage(thumb.topLeft(), picture);
      }
    } else if (object.visible) {
      if (IsClickZone(kind)) painter.drawPixmap(thumb, Icon(ListIcon::ClickZone));
      else if (IsReflection(kind)) painter.drawPixmap(thumb, Icon(ListIcon::Reflection));
      else painter.drawPixmap(rect.topLeft(), Icon(ListIcon::NotDefined));
    } else {
      // Drawn at a point and not into `thumb`, so the 32 pixel icon keeps its size instead of
      // being stretched to 50.
      painter.drawPixmap(rect.topLeft(), Icon(ListIcon::NotVisible));
    }
  }
  painter.setFont(TObjectListBox::CaptionFont());
  painter.setPen(Qt::white);
  const QString text = DisplayText(layout_->List.EntryText(row, layout_->Objects()));
  // The caption starts one pixel right of the 50 pixel thumbnail and gets the remaining width: a
  // row 200 wide leaves 149.
  painter.drawText(QRect(rect.left() + 51, rect.top() + 15, rect.width() - 51, rect.height() - 15),
                   int(Qt::AlignLeft | Qt::AlignTop), RowCaption(kind, text));
}
