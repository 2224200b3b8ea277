// The layout properties dialog.
#include "editor/forms/property_dlg.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/path_text.h"
#include "common/win_text.h"
#include "editor/forms/layout_painter.h"
#include "editor/model/canvas_geometry.h"
#include "platform/fs/fs.h"

using namespace ombrix::editor;

// Lets the user edit the layout-wide values of a header owned by the caller and copy event sounds
// into the layout folder. The constructor only builds and connects the controls, so Prepare has to
// run before they are of use; until then the header pointer is null, and Apply and the colour
// button do nothing. Resolution, control type and music loop reach the header through Apply, while
// a chosen colour or sound takes effect at once. Closing therefore undoes nothing.
TPropertyDlg::TPropertyDlg(EditorPrompts& prompts, QWidget* owner) : QDialog(owner), prompts_(prompts) {
  setObjectName(QStringLiteral("PropertyDlg"));
  setWindowTitle(QStringLiteral("Layout Properties"));
  auto* column = new QVBoxLayout(this);

  auto* colour = new QHBoxLayout;
  ShapeColor = new QFrame(this);
  ShapeColor->setFixedSize(40, 24);
  ShapeColor->setFrameShape(QFrame::Box);
  ShapeColor->setAutoFillBackground(true);
  btTransparentColor = new QPushButton(QStringLiteral("Change Transparent color"), this);
  colour->addWidget(ShapeColor);
  colour->addWidget(btTransparentColor);
  colour->addStretch();
  column->addLayout(colour);

  auto* control = new QGroupBox(QStringLiteral("List control"), this);
  auto* controlColumn = new QVBoxLayout(control);
  RadioUpDown = new QRadioButton(QStringLiteral("Up / Down change item selection."), control);
  RadioLeftRight = new QRadioButton(QStringLiteral("Left / Right change item selection."), control);
  controlColumn->addWidget(RadioUpDown);
  controlColumn->addWidget(RadioLeftRight);
  column->addWidget(control);

  auto* resolution = new QHBoxLayout;
  SpinEditResoX = new QSpinBox(this);
  SpinEditResoY = new QSpinBox(this);
  // Up to the largest layout the canvas draws, so Apply keeps a 3840 x 2160 layout whole.
  for (QSpinBox* spin : {SpinEditResoX, SpinEditResoY}) spin->setRange(0, kLargestLayoutSide);
  resolution->addWidget(new QLabel(QStringLiteral("Resolution :"), this));
  resolution->addWidget(SpinEditResoX);
  resolution->addWidget(new QLabel(QStringLiteral("x"), this));
  resolution->addWidget(SpinEditResoY);
  resolution->addStretch();
  column->addLayout(resolution);

  CheckBoxLoop = new QCheckBox(QStringLiteral("Background Music Loops"), this);
  column->addWidget(CheckBoxLoop);

  auto* sounds = new QGridLayout;
  // Two buttons per row: index 5 lands in row 2, column 1.
  for (std::size_t i = 0; i < kLayoutSounds.size(); ++i) {
    const LayoutSound& sound = kLayoutSounds[i];
    const QString event = QString::fromLatin1(sound.caption.data(), qsizetype(sound.caption.size()));
    const bool music = sound.file.ends_with(".mp3");
    auto* button = new QPushButton(
        music ? QStringLiteral("Change \"%1\"").arg(event) : QStringLiteral("Change \"%1\" Sound").arg(event), this);
    SoundButtons[i] = button;
    sounds->addWidget(button, int(i / 2), int(i % 2));
    // `i` is captured by value, because the loop variable is gone by the time of a click.
    connect(button, &QPushButton::clicked, this, [this, i] { SoundClick(int(i)); });
  }
  column->addLayout(sounds);

  auto* buttons = new QHBoxLayout;
  btApply = new QPushButton(QStringLiteral("Apply"), this);
  btClose = new QPushButton(QStringLiteral("Close"), this);
  buttons->addStretch();
  buttons->addWidget(btApply);
  buttons->addWidget(btClose);
  column->addLayout(buttons);

  connect(btApply, &QPushButton::clicked, this, &TPropertyDlg::btApplyClick);
  connect(btTransparentColor, &QPushButton::clicked, this, &TPropertyDlg::btTransparentColorClick);
  connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TPropertyDlg::Prepare(ombrix::LayoutHeader& values, const std::string& layoutFolder,
                           const std::string& frontEndFolder, std::function<void()> redraw) {
  // Only the address is kept, so the header must outlive the dialog's use of it; the two folders
  // are copied.
  values_ = &values;
  layoutFolder_ = layoutFolder;
  frontEndFolder_ = frontEndFolder;
  redraw_ = std::move(redraw);
  ShowColour();
  (values.controlType == 1 ? RadioUpDown : RadioLeftRight)->setChecked(true);
  // setValue clamps to the range set in the constructor, so a larger header value shows as
  // kLargestLayoutSide.
  SpinEditResoX->setValue(values.resolutionX);
  SpinEditResoY->setValue(values.resolutionY);
  // Text other than "YES", in either case, clears the box; Apply then stores exactly "YES" or
  // "NO".
  CheckBoxLoop->setChecked(ombrix::EqualsNoCase(values.loopMp3, "YES"));
}

void TPropertyDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// Sets only the radio pair from the header at each show; the resolution fields and the loop box
// keep their contents until the next Prepare.
void TPropertyDlg::FormShow() {
  if (!values_) return;
  (values_->controlType == 1 ? RadioUpDown : RadioLeftRight)->setChecked(true);
}

void TPropertyDlg::ShowColour() {
  QPalette palette = ShapeColor->palette();
  palette.setColor(QPalette::Window, FromColorRef(values_ ? values_->transparentColor : 0));
  ShapeColor->setPalette(palette);
}

void TPropertyDlg::btApplyClick() {
  if (!values_) return;
  // The header changes before the file is written, so a failed write skips the redraw but leaves
  // the new values in place.
  values_->resolutionX = SpinEditResoX->value();
  values_->resolutionY = SpinEditResoY->value();
  // Control types other than 1 are shown as Left / Right, so Apply turns such a value into 2.
  if (RadioUpDown->isChecked()) values_->controlType = 1;
  else if (RadioLeftRight->isChecked()) values_->controlType = 2;
  values_->loopMp3 = CheckBoxLoop->isChecked() ? "YES" : "NO";
  const bool written = RunGuarded(prompts_, [this] {
    WriteResolutionFile(frontEndFolder_, SpinEditResoX->value(), SpinEditResoY->value());
  });
  if (written && redraw_) redraw_();
}

void TPropertyDlg::btTransparentColorClick() {
  if (!values_) return;
  QColor colour = FromColorRef(values_->transparentColor);
  if (!prompts_.ChooseColor(colour)) return;
  // Red goes in the lowest byte, then green, then blue: red 255, green 128, blue 0 gives 255 +
  // 32768 = 33023.
  values_->transparentColor = colour.red() | colour.green() << 8 | colour.blue() << 16;
  ShowColour();
}

// `index` must lie within kLayoutSounds, as it is not checked here.
void TPropertyDlg::SoundClick(int index) {
  const LayoutSound& sound = kLayoutSounds[std::size_t(index)];
  const bool music = sound.file.ends_with(".mp3");
  const QString event = QString::fromLatin1(sound.title.data(), qsizetype(sound.title.size()));
  const QString title = music ? QStringLiteral("Select music for the \"%1\" music").arg(event)
                              : QStringLiteral("Select sound for the \"%1\" event").arg(event);
  const QString chosen = prompts_.OpenFileName(
      title, music ? QStringLiteral("(mp3 file) (*.mp3)") : QStringLiteral("(wav file) (*.wav)"));
  if (chosen.isEmpty()) return;
  // The copy takes the event's fixed file name, whatever the chosen file was called.
  const std::string name(sound.file);
  if (FolderHasFile(layoutFolder_, name) &&
      !prompts_.Confirm(QStringLiteral("File %1 already exists! Overwrite?")
                            .arg(ShownPath(FolderFilePath(layoutFolder_, name))))) {
    return;
  }
  const std::string failure = CopyIntoFolder(NativePath(chosen), layoutFolder_, name);
  // Runs after a failed copy too, before the failure is reported.
  if (!layoutFolder_.empty()) ombrix::fs::SetCurrentFolder(layoutFolder_);
  if (!failure.empty()) {
    prompts_.ShowError(ShownPath(failure));
    return;
  }
  prompts_.ShowMessage(QStringLiteral("Done!"));
}
