// The list item editor dialog.
#include "editor/forms/list_editor_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/forms/design_canvas.h"
#include "editor/forms/editor_prompts.h"
#include "editor/forms/palette.h"

using namespace ombrix::editor;

namespace {

// Lets the user arrange a list's rows by mouse, arrow buttons or a shape generator on a picture as
// large as the layout. FormShow loads work_ from the palette's selected object and has to run
// before any editing. Mouse release, Nudge and btPerformClick then follow one pattern: change
// work_, call AutoApply, redraw from work_. The palette sees nothing until WriteBack puts the
// result as text into one of its fields, on "Apply and Close" or, with "Auto Apply" ticked, after
// each of those actions.
QPushButton* Arrow(const char* caption, const char* hint, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setToolTip(QString::fromLatin1(hint));
  button->setFixedWidth(28);
  return button;
}

}  // namespace

// Builds and connects the widgets only; no object is read yet. The palette is kept by reference
// and must outlive the dialog.
TListEditorDlg::TListEditorDlg(TPalette& palette, QWidget* owner) : QDialog(owner), palette_(palette) {
  setObjectName(QStringLiteral("ListEditorDlg"));
  setWindowTitle(QStringLiteral("List Editor"));
  resize(800, 600);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  ScrollBox = new QScrollArea(this);
  // Created without a parent, because setWidget below hands it to the scroll area, which then owns
  // it. The 640 by 480 is replaced at the first RedrawItems.
  Image1 = new TDesignCanvas;
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->SetPictureSize(640, 480);
  ScrollBox->setWidget(Image1);
  // The canvas keeps its own pixel size and scrolls when the layout is larger than the dialog.
  ScrollBox->setWidgetResizable(false);
  column->addWidget(ScrollBox, 1);

  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(6, 4, 6, 4);
  auto* hint = new QLabel(
      QStringLiteral("Drag items using the mouse , by draggin from edges you can change size (only in freemode)"),
      panel);
  LabelnfoString = new QLabel(QStringLiteral("Click to select an item."), panel);
  LabelnfoString->setObjectName(QStringLiteral("LabelnfoString"));
  grid->addWidget(hint, 0, 0, 1, 3);
  grid->addWidget(LabelnfoString, 1, 0, 1, 3);
  btApplyClose = new QPushButton(QStringLiteral("Apply and Close"), panel);
  CheckBoxAutoApply = new QCheckBox(QStringLiteral("Auto Apply"), panel);
  auto* arrows = new QHBoxLayout;
  btUp = Arrow("U", "Move all to up", panel);
  btDown = Arrow("D", "Move all to down", panel);
  btRight = Arrow(">", "Move all to right", panel);
  btLeft = Arrow("<", "Move all to left", panel);
  for (QPushButton* b : {btUp, btDown, btLeft, btRight}) arrows->addWidget(b);
  arrows->addStretch(1);
  grid->addWidget(btApplyClose, 2, 0);
  grid->addWidget(CheckBoxAutoApply, 3, 0);
  grid->addLayout(arrows, 4, 0);

  auto* generator = new QGroupBox(QStringLiteral("Shape Generator"), panel);
  auto* g = new QGridLayout(generator);
  ComboBoxGenerator = new QComboBox(generator);
  // An entry's index in the box is the number later passed to Perform, so the box must keep the
  // order of kGeneratorEntries. The size is passed along because a string_view need not end in a
  // zero.
  for (std::string_view entry : kGeneratorEntries) {
    ComboBoxGenerator->addItem(QString::fromLatin1(entry.data(), qsizetype(entry.size())));
  }
  // Adding the first entry makes Qt select it, so this has to follow the loop. At -1 the "Perform"
  // button does nothing until a shape is chosen.
  ComboBoxGenerator->setCurrentIndex(-1);
  btPerform = new QPushButton(QStringLiteral("Perform"), generator);
  SpinEditGeneratorParam = new QSpinBox(generator);
  SpinEditGeneratorParam2 = new QSpinBox(generator);
  // A spin box starts with the range 0 to 99, which would exclude negative and larger offsets.
  for (QSpinBox* box : {SpinEditGeneratorParam, SpinEditGeneratorParam2}) box->setRange(INT32_MIN, INT32_MAX);
  SpinEditGeneratorParam->setValue(20);
  SpinEditGeneratorParam2->setValue(50);
  LabelGeneratorParam2 = new QLabel(QStringLiteral("Y Offset :"), generator);
  g->addWidget(ComboBoxGenerator, 0, 0, 1, 2);
  g->addWidget(btPerform, 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Amplitude / X Offset :"), generator), 1, 0);
  g->addWidget(SpinEditGeneratorParam, 1, 1);
  g->addWidget(LabelGeneratorParam2, 2, 0);
  g->addWidget(SpinEditGeneratorParam2, 2, 1);
  grid->addWidget(generator, 2, 1, 3, 2);
  grid->setColumnStretch(2, 1);
  column->addWidget(panel);

  connect(Image1, &TDesignCanvas::Pressed, this, &TListEditorDlg::Image1MouseDown);
  connect(Image1, &TDesignCanvas::Moved, this, &TListEditorDlg::Image1MouseMove);
  connect(Image1, &TDesignCanvas::Released, this, [this](int, int) { Image1MouseUp(); });
  connect(btApplyClose, &QPushButton::clicked, this, &TListEditorDlg::btApplyCloseClick);
  connect(btUp, &QPushButton::clicked, this, &TListEditorDlg::btUpClick);
  connect(btDown, &QPushButton::clicked, this, &TListEditorDlg::btDownClick);
  connect(btRight, &QPushButton::clicked, this, &TListEditorDlg::btRightClick);
  connect(btLeft, &QPushButton::clicked, this, &TListEditorDlg::btLeftClick);
  connect(btPerform, &QPushButton::clicked, this, &TListEditorDlg::btPerformClick);
}

// With nothing selected it returns early, and the dialog keeps what it held before.
void TListEditorDlg::FormShow() {
  const TLayoutObject* object = palette_.Selected();
  if (object == nullptr) return;
  work_.Open(*object, palette_.ResolutionX(), palette_.ResolutionY());
  // Offset mode moves rows sideways only.
  for (QWidget* w : {static_cast<QWidget*>(btUp), static_cast<QWidget*>(btDown),
                     static_cast<QWidget*>(SpinEditGeneratorParam2), static_cast<QWidget*>(LabelGeneratorParam2)}) {
    // Set in both directions, so the controls come back when the dialog is shown again for a list
    // that is not in offset mode.
    w->setVisible(!work_.OffsetMode);
  }
  RedrawItems();
}

void TListEditorDlg::RedrawItems() {
  // At least 1 by 1, as no painter can be opened on an empty image. The size is set before the
  // picture is fetched and filled, so the drawing below goes to an image of the right size.
  Image1->SetPictureSize(std::max(work_.ResolutionX, 1), std::max(work_.ResolutionY, 1));
  QImage& picture = Image1->Picture();
  picture.fill(Qt::black);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  for (int i = 0; i < work_.ItemCount; ++i) {
    const ItemRect box = work_.Items[i].Bounds();
    {
      // In a block of its own: this painter must release the picture before `text` opens on it.
      // `text` in turn ends with each pass of the loop.
      TObjectPainter frames(picture, pictures_);
      frames.DrawItemFrame(box);
    }
    const bool selected = i == work_.SelectedItem;
    QPainter text(&picture);
    text.setFont(font);
    // Fills the ground behind the letters, which is what makes the yellow of the selected item and
    // the grey of the others visible.
    text.setBackgroundMode(Qt::OpaqueMode);
    text.setBackground(selected ? QColor(255, 255, 0) : QColor(128, 128, 128));
    text.setPen(selected ? QColor(0, 0, 255) : QColor(0, 0, 0));
    const QRect clip(box.left, box.top, box.right - box.left, box.bottom - box.top);
    // Keeps the label of a small item from running into its neighbours.
    text.setClipRect(clip);
    text.drawText(clip, int(Qt::AlignLeft | Qt::AlignTop), QStringLiteral("Item:%1").arg(i));
  }
  // The picture was changed in place, so the widget has to be told to repaint.
  Image1->update();
}

// Fills the one palette field that matches the mode: offsets or row positions. AutoApply goes on
// to press the palette's button, while btApplyCloseClick stops at the field.
void TListEditorDlg::WriteBack() {
  const QString text = DisplayText(work_.WriteBack());
  if (work_.OffsetMode) {
    palette_.EditDynamicOffset->setText(text);
  } else {
    palette_.MemoListItemPosition->setPlainText(text);
  }
}

void TListEditorDlg::btApplyCloseClick() {
  WriteBack();
  accept();
}

void TListEditorDlg::AutoApply() {
  if (!CheckBoxAutoApply->isChecked()) return;
  // The field must hold the new text before BitBtn1Click acts on it.
  WriteBack();
  palette_.BitBtn1Click();
}

void TListEditorDlg::Image1MouseDown(int x, int y) {
  // Press must come first, as it finds the item and settles whether this is a resize. No redraw
  // happens here; a newly selected item changes colour on the first drag move or on release.
  if (work_.Press(x, y) && work_.ItemResizing && !work_.OffsetMode) Image1->setCursor(Qt::SizeFDiagCursor);
}

void TListEditorDlg::Image1MouseMove(int x, int y) {
  // Taken before MoveTo, so the state at the start of the move decides about the redraw. The info
  // text follows the mouse even without a drag.
  const bool dragging = work_.ItemDragging;
  work_.MoveTo(x, y);
  LabelnfoString->setText(QString::fromStdString(work_.InfoText()));
  // Nothing moved without a drag: the picture stays as it is.
  if (dragging) RedrawItems();
}

void TListEditorDlg::Image1MouseUp() {
  // Ends the drag before the result is applied. A plain click comes through here too, so the
  // redraw also shows a changed selection.
  work_.Release();
  Image1->setCursor(Qt::ArrowCursor);
  AutoApply();
  RedrawItems();
}

void TListEditorDlg::Nudge(int dx, int dy) {
  work_.Nudge(dx, dy);
  AutoApply();
  RedrawItems();
}

void TListEditorDlg::btPerformClick() {
  const int entry = ComboBoxGenerator->currentIndex();
  if (entry < 0) return;
  // The second value is passed in offset mode as well, although its box is hidden then.
  work_.Perform(entry, SpinEditGeneratorParam->value(), SpinEditGeneratorParam2->value());
  AutoApply();
  RedrawItems();
}
