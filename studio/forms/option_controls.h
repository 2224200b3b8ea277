// The controls of the option frames and their binding to a frame's key table
// (studio/model/option_rows.h): spin edits that keep any text, a font field with its font
// and colour buttons, the file, font and colour dialogs (replaceable by tests), and the
// binding that moves values between the controls and the table.
#pragma once

#include <QAbstractSpinBox>
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "studio/model/option_rows.h"
#include "studio/model/user_prompts.h"

class QBoxLayout;
class QButtonGroup;
class QDialog;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

namespace ombrix::studio {

// A spin edit whose text is whatever the file held (written back unchanged); the arrows step
// its number (a text that is not a number counts as 0) within min..max (unbounded when both
// are 0).
class TextSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  TextSpinEdit(int min, int max, int step, QWidget* parent = nullptr);
  QString Text() const;
  void SetText(const QString& text);
  QLineEdit* Edit() const { return lineEdit(); }
  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

 protected:
  StepEnabled stepEnabled() const override;

 private:
  int min_, max_, step_;
};

// A font field ("Font :" and "..."): the edit shows the font's name in that font and in the
// chosen colour; "..." opens the font dialog preset with the field's font and the colour
// button beside it the colour dialog (Qt's font dialog has no colour).
class FontColourField : public QWidget {
  Q_OBJECT

 public:
  FontColourField(const QString& editName, const QString& buttonName, QWidget* parent = nullptr);
  // The colour as the files hold it: 0xBBGGRR, or kWindowTextColour for a colour never set.
  int Colour() const { return colour_; }
  void SetColour(int colourRef);
  int PointSize() const { return pointSize_; }
  void SetPointSize(int points);

  QLineEdit* Edit;
  QPushButton* FontButton;
  QPushButton* ColourButton;

 private:
  void ChooseFontClicked();
  void ChooseColourClicked();
  void ShowColour();
  int colour_;
  int pointSize_;  // as the file holds it; shown when above 0
};

// The font and colour dialogs the font fields open; a test may put its own in place of each
// (an empty function means the real dialog).
struct OptionChoosers {
  std::function<std::optional<QFont>(QWidget* owner, const QFont& initial)> font;
  std::function<std::optional<QColor>(QWidget* owner, const QColor& initial)> colour;
};
void SetOptionChoosers(OptionChoosers choosers);
std::optional<QFont> ChooseFont(QWidget* owner, const QFont& initial);
std::optional<QColor> ChooseColour(QWidget* owner, const QColor& initial);

// The dialogs' "Ok" (or "OK") and "Cancel" buttons at the right end of a new row of
// `layout`: Cancel closes with cancel, OK runs `onOk` with the dialog's message boxes, a file
// or conversion error it raises shown and ending it (RunGuarded).
struct OkCancel {
  QPushButton* ok;
  QPushButton* cancel;
};
OkCancel AddOkCancel(QDialog* dialog, QBoxLayout* layout, const char* okCaption,
                     std::function<void(UserPrompts&)> onOk);

// A file to open through the studio's file dialog (ChooseFileToOpen), `filter` in the
// "Text|*.x;*.y|..." form; an empty text on cancel.
QString ChooseOpenFile(QWidget* owner, const QString& filter);

// A text field set from a file's bytes, and the bytes it stands for: those it was set from
// while its text is unchanged, else the edited text in the encoding of those bytes
// (EncodedLike).
void SetFieldBytes(QLineEdit* edit, const std::string& bytes);
std::string FieldBytes(const QLineEdit* edit);
// A field set to a path a dialog chose: the bytes the file system names it by.
void SetFieldPath(QLineEdit* edit, const QString& path);

// The id of the checked button of an exclusive group (-1 for none), and checking the button
// of an id, or none for -1 (the group stays exclusive).
int CheckedId(const QButtonGroup* group);
void SetCheckedId(QButtonGroup* group, int id);

// 0xBBGGRR as a colour; a system colour (kWindowTextColour) is the palette's text colour.
QColor ColourOf(int colourRef, const QColor& windowText);
int ColourRefOf(const QColor& colour);

// Moves values between a frame's controls and its key table, key by key. Text controls keep
// the file's bytes (SetFieldBytes / FieldBytes).
class OptionBindings {
 public:
  explicit OptionBindings(OptionFrameModel& model) : model_(model) {}

  void Check(std::string_view key, QCheckBox* box);
  void Text(std::string_view key, QLineEdit* edit);
  void Text(std::string_view key, TextSpinEdit* edit);
  void Number(std::string_view key, QSpinBox* spin);
  void Number(std::string_view key, QSlider* slider);
  void Choice(std::string_view key, QComboBox* combo);
  // Anything else: what moves the frame's own state into the model, and back.
  void Custom(std::function<void()> toModel, std::function<void()> fromModel);

  // The controls into the model (the user's edits), the model into the controls.
  void ToModel();
  void FromModel();
  // LoadSettings: the controls into the model (the states that a row leaves unchanged), the
  // model loaded, then shown. Raises ConversionError as OptionFrameModel::Load.
  void Load(const KeyLines& keys);
  // SaveSettings: the controls into the model, then saved.
  void Save(KeyLines& keys);

 private:
  OptionFrameModel& model_;
  std::vector<std::pair<std::function<void()>, std::function<void()>>> bindings_;
};

// Lays a frame's controls out in one group box, one row each (caption, control, button or
// unit), names them as the frame names them and binds those that carry a key.
class FrameLayout {
 public:
  // The group box fills `panel`; an empty title gives a box without a caption.
  FrameLayout(QWidget* panel, const QString& title, OptionBindings& bindings);

  QCheckBox* Check(std::string_view key, const char* name, const char* caption);
  QLineEdit* Edit(std::string_view key, const char* name, const char* caption);
  TextSpinEdit* Spin(std::string_view key, const char* name, const char* caption, int min, int max,
                     int step, const char* unit = nullptr);
  // A button beside the control of the last row.
  QPushButton* Button(const char* name, const char* caption);
  // A widget of its own on a new row (with a caption when given).
  void Row(QWidget* widget, const char* caption = nullptr);
  QLabel* Caption(const char* text);
  QGroupBox* Box() const { return box_; }

 private:
  QGridLayout* grid_;
  QGroupBox* box_;
  OptionBindings& bindings_;
  int row_ = 0;
};

}  // namespace ombrix::studio
