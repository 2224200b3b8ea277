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

class QButtonGroup;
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

// The dialogs the frames open; a test may put its own in place of each (an empty function
// means the real dialog).
struct OptionChoosers {
  // An existing file, or an empty text on cancel. `filter` is in the "Text|*.x;*.y|..." form.
  std::function<QString(QWidget* owner, const QString& filter)> openFile;
  std::function<std::optional<QFont>(QWidget* owner, const QFont& initial)> font;
  std::function<std::optional<QColor>(QWidget* owner, const QColor& initial)> colour;
};
void SetOptionChoosers(OptionChoosers choosers);
QString ChooseOpenFile(QWidget* owner, const QString& filter);
std::optional<QFont> ChooseFont(QWidget* owner, const QFont& initial);
std::optional<QColor> ChooseColour(QWidget* owner, const QColor& initial);

// A text field set from a file's bytes, and the bytes it stands for: those it was set from
// while its text is unchanged, else its text in the files' encoding (FileText).
void SetFieldBytes(QLineEdit* edit, const std::string& bytes);
std::string FieldBytes(const QLineEdit* edit);

// The id of the checked button of an exclusive group (-1 for none), and checking the button
// of an id, or none for -1 (the group stays exclusive).
int CheckedId(const QButtonGroup* group);
void SetCheckedId(QButtonGroup* group, int id);

// 0xBBGGRR as a colour; a system colour (kWindowTextColour) is the palette's text colour.
QColor ColourOf(int colourRef, const QColor& windowText);
int ColourRefOf(const QColor& colour);

// Moves values between a frame's controls and its key table, key by key. Text controls keep
// the file's bytes while their text is not edited (a text is shown as UTF-8 or
// Windows-1252, and written back as it was read).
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
  // A text control: how to read and set its text, and the bytes it was last set from.
  struct TextBinding {
    std::string key;
    std::function<QString()> get;
    std::function<void(const QString&)> set;
    QString shown;
    std::string bytes;
  };
  void AddText(std::string_view key, std::function<QString()> get,
               std::function<void(const QString&)> set);

  OptionFrameModel& model_;
  std::vector<std::pair<std::function<void()>, std::function<void()>>> bindings_;
  std::vector<TextBinding> texts_;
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
