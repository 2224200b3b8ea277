// TListEditorDlg ("List Editor"): the rows of the selected list drawn as boxes on a black
// picture of the layout's size, dragged and sized with the mouse, moved by one pixel and
// arranged by shape generators; their text goes back into the palette.
#pragma once

#include <QDialog>

#include "editor/forms/layout_painter.h"
#include "editor/model/list_item_editor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TDesignCanvas;
class TPalette;

class TListEditorDlg : public QDialog {
  Q_OBJECT

 public:
  TListEditorDlg(TPalette& palette, QWidget* owner = nullptr);

  // The mode of the next opening (the palette sets it before each one).
  bool& OffsetMode() { return work_.OffsetMode; }
  // The rows as they stand.
  const ombrix::editor::ListItemEditor& Work() const { return work_; }

  // Opening: the rows of the palette's selected object, the mode's controls, the picture.
  void FormShow();
  void RedrawItems();
  // The rows' text into the palette's memo (free mode) or offsets edit (offset mode).
  void WriteBack();
  // "Apply and Close": writes back (the object takes the text at the next Apply).
  void btApplyCloseClick();
  // The work picture's mouse events, in layout pixels.
  void Image1MouseDown(int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp();
  void btUpClick() { Nudge(0, -1); }
  void btDownClick() { Nudge(0, 1); }
  void btRightClick() { Nudge(1, 0); }
  void btLeftClick() { Nudge(-1, 0); }
  // "Perform": the generator chosen in the list (nothing when none is chosen).
  void btPerformClick();

  QLabel* LabelnfoString;
  QPushButton* btApplyClose;
  QCheckBox* CheckBoxAutoApply;
  QPushButton *btUp, *btDown, *btRight, *btLeft;
  QComboBox* ComboBoxGenerator;
  QPushButton* btPerform;
  QSpinBox* SpinEditGeneratorParam;
  QSpinBox* SpinEditGeneratorParam2;
  QLabel* LabelGeneratorParam2;
  QScrollArea* ScrollBox;
  TDesignCanvas* Image1;

 private:
  void Nudge(int dx, int dy);
  // With "Auto Apply" checked: write back and the palette's Apply.
  void AutoApply();

  TPalette& palette_;
  ombrix::editor::ListItemEditor work_;
  ombrix::editor::PictureCache pictures_;  // the painter's; the rows draw no picture
};
