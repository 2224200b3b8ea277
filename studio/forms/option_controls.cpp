/*
 * Supplies the controls of option pages and moves their values between widgets and a keyed model.
 * FrameLayout stacks captioned widgets in a grid and registers those with a key in OptionBindings,
 * which keeps a pair of functions per control, one for each direction. Load runs both directions
 * around the model's own loading, while Save collects the widgets and then writes. Text passes
 * through SetFieldBytes and FieldBytes, so an unedited field gives back its exact bytes.
 */
#include "studio/forms/option_controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>

#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/qt_prompts.h"
#include "studio/model/file_error.h"
#include "studio/model/options_screen_frames.h"

namespace ombrix::studio {
namespace {

// Holds the replaceable font and colour choosers for the whole process, created on first use. A
// chooser left empty means that Qt's own dialog is used.
OptionChoosers& Choosers() {
  static OptionChoosers choosers;
  return choosers;
}

// "Text|*.x;*.y|Other|*.z" as Qt's "Text (*.x *.y);;Other (*.z)".
QString QtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  // Parts are taken in pairs of text and pattern. A last part without a partner is dropped, and an
  // empty filter gives an empty result.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
               QLatin1Char(')');
  return out.join(QStringLiteral(";;"));
}

// Text that StudioStrToInt refuses counts as 0, so stepping up from such text with a step of 10
// gives 10.
int NumberOrZero(const QString& text) {
  try {
    return StudioStrToInt(FileText(text));
  } catch (const ConversionError&) {
    return 0;
  }
}

}  // namespace

// ------------------------------------------------------------------ TextSpinEdit

TextSpinEdit::TextSpinEdit(int min, int max, int step, QWidget* parent)
    : QAbstractSpinBox(parent), min_(min), max_(max), step_(step) {}

QString TextSpinEdit::Text() const { return lineEdit()->text(); }
void TextSpinEdit::SetText(const QString& text) { lineEdit()->setText(text); }

// Computes in 64 bits so that a large step cannot overflow before the clamps. A range of 0 to 0
// means no limits. With range 0 to 100 and step 5, one step up from 98 gives 103, which is clamped
// to 100.
void TextSpinEdit::stepBy(int steps) {
  long long value = NumberOrZero(Text()) + static_cast<long long>(steps) * step_;
  if (min_ != 0 || max_ != 0) value = std::clamp<long long>(value, min_, max_);
  value = std::clamp<long long>(value, INT32_MIN, INT32_MAX);
  SetText(QString::number(value));
}

// Any text is accepted while typing, because the field holds text and not a number. The range is
// applied only in stepBy.
QValidator::State TextSpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

// Both arrows stay enabled at the ends of the range, where stepBy clamps the result.
QAbstractSpinBox::StepEnabled TextSpinEdit::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}

// ------------------------------------------------------------------ FontColourField

FontColourField::FontColourField(const QString& editName, const QString& buttonName, QWidget* parent)
    : QWidget(parent), colour_(kWindowTextColour) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  Edit = new QLineEdit(this);
  Edit->setObjectName(editName);
  FontButton = new QPushButton(QStringLiteral("..."), this);
  FontButton->setObjectName(buttonName);
  FontButton->setFixedWidth(32);
  ColourButton = new QPushButton(this);
  ColourButton->setObjectName(buttonName + QStringLiteral("Colour"));
  ColourButton->setToolTip(QStringLiteral("Font colour"));
  ColourButton->setFixedWidth(32);
  row->addWidget(Edit, 1);
  row->addWidget(FontButton);
  row->addWidget(ColourButton);
  // The starting size is that of the edit's font; Qt reports -1 for a font sized in pixels, which
  // is why SetPointSize has to expect values that are not positive.
  pointSize_ = Edit->font().pointSize();
  QObject::connect(FontButton, &QPushButton::clicked, this, [this] { ChooseFontClicked(); });
  QObject::connect(ColourButton, &QPushButton::clicked, this, [this] { ChooseColourClicked(); });
  ShowColour();
}

void FontColourField::SetColour(int colourRef) {
  colour_ = colourRef;
  ShowColour();
}

void FontColourField::SetPointSize(int points) {
  pointSize_ = points;
  // The value is kept even when it is not positive, but the font stays as it is, since Qt fonts
  // need a point size above 0.
  if (points <= 0) return;
  QFont font = Edit->font();
  font.setPointSize(points);
  Edit->setFont(font);
}

void FontColourField::ChooseFontClicked() {
  QFont initial = Edit->font();
  // The typed family name has priority over the edit's font, so the chooser opens on what the
  // field says. Cancelling leaves text, font and size alone.
  if (!Edit->text().isEmpty()) initial.setFamily(Edit->text());
  if (const auto font = ChooseFont(window(), initial)) {
    Edit->setFont(*font);
    Edit->setText(font->family());
    pointSize_ = font->pointSize();
  }
}

void FontColourField::ChooseColourClicked() {
  const QColor text = palette().color(QPalette::Text);
  if (const auto colour = ChooseColour(window(), ColourOf(colour_, text))) SetColour(ColourRefOf(*colour));
}

void FontColourField::ShowColour() {
  // The colours come from this widget's palette, not from the edit's. The edit's palette already
  // carries the result of an earlier call, such as the dark base, and would spoil the comparison
  // below.
  const QColor colour = ColourOf(colour_, QWidget::palette().color(QPalette::Text));
  QPalette edit = Edit->palette();
  edit.setColor(QPalette::Text, colour);
  // A light colour (the front end's white, for one) is shown on a dark field to be read.
  const QColor base = QWidget::palette().color(QPalette::Base);
  // Both greys must exceed 160 for the dark field. White text on a white base (255 and 255) gets
  // it; white text on a base of grey 40 keeps that base.
  edit.setColor(QPalette::Base, qGray(colour.rgb()) > 160 && qGray(base.rgb()) > 160 ? QColor(64, 64, 64) : base);
  Edit->setPalette(edit);
  ColourButton->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
}

// ------------------------------------------------------------------ dialogs

void SetOptionChoosers(OptionChoosers choosers) { Choosers() = std::move(choosers); }

// Adds the closing buttons to the end of the layout. OK runs only the callback, inside a guard
// that handles its errors, so the callback itself has to accept the dialog. Cancel rejects without
// calling it.
OkCancel AddOkCancel(QDialog* dialog, QBoxLayout* layout, const char* okCaption,
                     std::function<void(UserPrompts&)> onOk) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  OkCancel buttons{new QPushButton(QString::fromLatin1(okCaption), dialog),
                   new QPushButton(QStringLiteral("Cancel"), dialog)};
  buttons.ok->setObjectName(QStringLiteral("btOk"));
  buttons.cancel->setObjectName(QStringLiteral("btCancel"));
  row->addWidget(buttons.ok);
  row->addWidget(buttons.cancel);
  layout->addLayout(row);
  QObject::connect(buttons.ok, &QPushButton::clicked, dialog, [dialog, onOk = std::move(onOk)] {
    QtUserPrompts prompts(dialog);
    RunGuarded(prompts, [&] { onOk(prompts); });
  });
  QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return buttons;
}

QString ChooseOpenFile(QWidget* owner, const QString& filter) {
  return ChooseFileToOpen(owner, QString(), QString(), QtFilter(filter));
}

std::optional<QFont> ChooseFont(QWidget* owner, const QFont& initial) {
  // An installed chooser answers in place of the dialog. In both cases an empty optional means
  // cancelled.
  if (Choosers().font) return Choosers().font(owner, initial);
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, initial, owner, QString(), QFontDialog::DontUseNativeDialog);
  return ok ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<QColor> ChooseColour(QWidget* owner, const QColor& initial) {
  if (Choosers().colour) return Choosers().colour(owner, initial);
  const QColor colour = QColorDialog::getColor(initial, owner, QString(), QColorDialog::DontUseNativeDialog);
  // Qt returns an invalid colour on Cancel, which becomes an empty optional here.
  return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

// Stores the original bytes and their displayed form beside the text, so that FieldBytes can tell
// later whether the field was edited. Filling the field with setText alone would look like an
// edit.
void SetFieldBytes(QLineEdit* edit, const std::string& bytes) {
  const QString shown = DisplayText(bytes);
  edit->setText(shown);
  edit->setProperty("fileBytes", QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  edit->setProperty("fileShown", shown);
}

std::string FieldBytes(const QLineEdit* edit) {
  const std::string bytes = edit->property("fileBytes").toByteArray().toStdString();
  // Text equal to what was first shown returns the original bytes, even if it was changed and then
  // restored. The validity check separates a field never filled through SetFieldBytes from one
  // filled with empty bytes.
  if (edit->property("fileShown").toString() == edit->text() && edit->property("fileBytes").isValid())
    return bytes;
  return EncodedLike(bytes, edit->text());
}

void SetFieldPath(QLineEdit* edit, const QString& path) { SetFieldBytes(edit, PathBytes(path)); }

int CheckedId(const QButtonGroup* group) { return group->checkedId(); }

void SetCheckedId(QButtonGroup* group, int id) {
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
  // during the loop. An id that matches no button leaves none checked, and CheckedId then returns
  // -1.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == id);
  group->setExclusive(true);
}

// Red is in the lowest byte, then green, then blue: 0x0000FF is pure red and 0xFF0000 pure blue. A
// negative value stands for the window text colour passed in.
QColor ColourOf(int colourRef, const QColor& windowText) {
  if (colourRef < 0) return windowText;
  const auto v = static_cast<unsigned>(colourRef);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

// Reverses ColourOf for values that are not negative and drops alpha. Red 10, green 20, blue 30
// gives 10 + 5120 + 1966080 = 1971210.
int ColourRefOf(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// ------------------------------------------------------------------ OptionBindings

void OptionBindings::Check(std::string_view key, QCheckBox* box) {
  // The two functions keep a reference to the model's value, so that value must not move and the
  // widget must live as long as the bindings are used. The same holds for the other bindings
  // below.
  RowValue& v = model_[key];
  bindings_.push_back({[&v, box] { v.checked = box->isChecked(); },
                       [&v, box] { box->setChecked(v.checked); }});
}

void OptionBindings::Text(std::string_view key, QLineEdit* edit) {
  RowValue& v = model_[key];
  bindings_.push_back({[&v, edit] { v.text = FieldBytes(edit); },
                       [&v, edit] { SetFieldBytes(edit, v.text); }});
}

// Binds the inner line edit as text, so content that is not a number is carried over unchanged
// instead of becoming 0.
void OptionBindings::Text(std::string_view key, TextSpinEdit* edit) { Text(key, edit->Edit()); }

void OptionBindings::Number(std::string_view key, QSpinBox* spin) {
  RowValue& v = model_[key];
  // A spin box limits what it is given to its range, so a value outside it comes back from the
  // next ToModel as the nearest limit.
  bindings_.push_back({[&v, spin] { v.number = spin->value(); },
                       [&v, spin] { spin->setValue(v.number); }});
}

void OptionBindings::Number(std::string_view key, QSlider* slider) {
  RowValue& v = model_[key];
  bindings_.push_back({[&v, slider] { v.number = slider->value(); },
                       [&v, slider] { slider->setValue(v.number); }});
}

void OptionBindings::Choice(std::string_view key, QComboBox* combo) {
  RowValue& v = model_[key];
  bindings_.push_back({[&v, combo] { v.number = combo->currentIndex(); },
                       [&v, combo] { combo->setCurrentIndex(v.number); }});
}

void OptionBindings::Custom(std::function<void()> toModel, std::function<void()> fromModel) {
  bindings_.push_back({std::move(toModel), std::move(fromModel)});
}

// Runs in the order of registration, which matters to a Custom binding that depends on another
// control.
void OptionBindings::ToModel() {
  for (auto& b : bindings_) b.first();
}

void OptionBindings::FromModel() {
  for (auto& b : bindings_) b.second();
}

void OptionBindings::Load(const KeyLines& keys) {
  // The widgets are read first so that the model holds their present state. A value that the
  // model's Load leaves untouched then goes back to its control as it was.
  ToModel();
  model_.Load(keys);
  FromModel();
}

void OptionBindings::Save(KeyLines& keys) {
  ToModel();
  model_.Save(keys);
}

// ------------------------------------------------------------------ FrameLayout

FrameLayout::FrameLayout(QWidget* panel, const QString& title, OptionBindings& bindings)
    : bindings_(bindings) {
  auto* outer = new QVBoxLayout(panel);
  box_ = new QGroupBox(title, panel);
  outer->addWidget(box_);
  outer->addStretch(1);
  grid_ = new QGridLayout(box_);
  // Only the middle column grows: captions sit in column 0, fields in column 1, units and side
  // buttons in column 2.
  grid_->setColumnStretch(1, 1);
}

QLabel* FrameLayout::Caption(const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), box_);
  grid_->addWidget(label, row_++, 0, 1, 3);
  return label;
}

QCheckBox* FrameLayout::Check(std::string_view key, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), box_);
  box->setObjectName(QString::fromLatin1(name));
  grid_->addWidget(box, row_++, 0, 1, 3);
  // An empty key creates the control without a binding, so its value is left to the caller; Edit
  // and Spin do the same.
  if (!key.empty()) bindings_.Check(key, box);
  return box;
}

QLineEdit* FrameLayout::Edit(std::string_view key, const char* name, const char* caption) {
  auto* edit = new QLineEdit(box_);
  edit->setObjectName(QString::fromLatin1(name));
  Row(edit, caption);
  if (!key.empty()) bindings_.Text(key, edit);
  return edit;
}

TextSpinEdit* FrameLayout::Spin(std::string_view key, const char* name, const char* caption,
                                int min, int max, int step, const char* unit) {
  auto* spin = new TextSpinEdit(min, max, step, box_);
  spin->setObjectName(QString::fromLatin1(name));
  Row(spin, caption);
  // Row has already moved on to the next row, so the unit goes to row_ - 1, beside the field just
  // added.
  if (unit) grid_->addWidget(new QLabel(QString::fromLatin1(unit), box_), row_ - 1, 2);
  if (!key.empty()) bindings_.Text(key, spin);
  return spin;
}

QPushButton* FrameLayout::Button(const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), box_);
  button->setObjectName(QString::fromLatin1(name));
  // Places the button beside the last row added and starts no row of its own. It therefore needs
  // an earlier captioned row whose column 2 is free.
  grid_->addWidget(button, row_ - 1, 2);
  return button;
}

void FrameLayout::Row(QWidget* widget, const char* caption) {
  widget->setParent(box_);
  if (caption) {
    grid_->addWidget(new QLabel(QString::fromLatin1(caption), box_), row_, 0);
    grid_->addWidget(widget, row_++, 1);
  } else {
    // Without a caption the widget spans all three columns, leaving no free cell for a unit or
    // button.
    grid_->addWidget(widget, row_++, 0, 1, 3);
  }
}

}  // namespace ombrix::studio
