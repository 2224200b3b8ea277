/*
 * Builds the two dialogs that edit a screen's properties and moves values between their widgets
 * and a model, props_. Setup fills the model; LoadFromFile hands it the current widget values,
 * reads the file and shows the result; OK takes the widgets again, saves and closes. The layout
 * folder goes another way: its field is read-only, so a chosen folder is written to the model at
 * once. In the simple dialog, showing the fields overwrites typed text, so loading and choosing a
 * template take the fields first. Both dialogs share one layout chooser, which is set from
 * outside.
 */
#include "studio/forms/screen_properties_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "studio/forms/folder_browser.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/option_controls.h"
#include "studio/forms/qt_prompts.h"
#include "studio/model/file_error.h"
#include "studio/model/user_prompts.h"

using namespace ombrix::studio;

namespace ombrix::studio {
namespace {
// The static is made on first use, so a chooser can be set at any point of start-up. Both dialogs
// get the same one.
LayoutChooser& Chooser() {
  static LayoutChooser chooser;
  return chooser;
}
}  // namespace

void SetLayoutChooser(LayoutChooser chooser) { Chooser() = std::move(chooser); }

std::optional<std::string> ChooseLayoutFolder(QWidget* owner, const std::string& studioFolder) {
  // Calling an empty std::function would throw, so an unset chooser is answered like a cancelled
  // choice.
  if (!Chooser()) return std::nullopt;
  return Chooser()(owner, studioFolder);
}

}  // namespace ombrix::studio

namespace {

// The items keep the order of kOrientationItems, because the dialogs store the chosen index, not
// the text, as the orientation. Reordering that list would change what a stored index shows.
QComboBox* OrientationCombo(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QStringLiteral("ComboLayoutOrientation"));
  // A string_view need not end in a zero byte, so its size is passed along.
  for (std::string_view item : kOrientationItems)
    combo->addItem(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())));
  return combo;
}

// A grid row: caption, field, button (each optional but the field).
struct Rows {
  QGridLayout* grid;
  int row = 0;
  // Returns the caption label, or nullptr without a caption, so that a dialog can keep it and
  // later hide or rename it. The label is made without a parent; the layout gives it the dialog as
  // parent.
  QLabel* Add(const char* caption, QWidget* field, QWidget* button = nullptr) {
    auto* label = caption ? new QLabel(QString::fromLatin1(caption)) : nullptr;
    if (label) grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    if (button) grid->addWidget(button, row, 2);
    ++row;
    return label;
  }
};

QLineEdit* Edit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMinimumWidth(320);
  return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The layout "..." button: the chooser's answer goes into the field (an empty one empties
// it); a cancelled choice changes nothing.
void ChooseLayout(QWidget* owner, const std::string& studioFolder, std::string& layout,
                  QLineEdit* edit) {
  // Tests whether there is an answer, not whether it is empty: nullopt leaves model and field
  // alone, while an empty string clears both.
  if (const auto chosen = ChooseLayoutFolder(owner, studioFolder)) {
    layout = *chosen;
    edit->setText(DisplayText(layout));
  }
}

// Shows a model's failure to load: a conversion error is shown and ends the set-up.
bool Loaded(UserPrompts& prompts, const std::function<void()>& load) {
  // Only a ConversionError is handled here. Any other exception, a FileError for instance, goes on
  // to the caller of LoadFromFile.
  try {
    load();
    return true;
  } catch (const ConversionError& e) {
    prompts.ShowError(e.what());
    return false;
  }
}

}  // namespace

// ------------------------------------------------------------------ TSelectionScreenDlg

TSelectionScreenDlg::TSelectionScreenDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SelectionScreenDlg"));
  setWindowTitle(QStringLiteral("Selection Screen"));
  auto* layout = new QVBoxLayout(this);
  Rows rows{new QGridLayout};
  // The grid joins the dialog's layout before rows are added, so widgets put into it belong to the
  // dialog.
  layout->addLayout(rows.grid);
  EditLayout = Edit(this, "EditLayout");
  EditLayout->setReadOnly(true);
  ButtonSelLayout = Button(this, "ButtonSelLayout", "...");
  rows.Add("Layout :", EditLayout, ButtonSelLayout);
  ComboLayoutOrientation = OrientationCombo(this);
  rows.Add("Screen Orientation :", ComboLayoutOrientation);
  const auto buttons = AddOkCancel(this, layout, "Ok", [this](UserPrompts&) { BtOkClick(); });
  btOk = buttons.ok;
  btCancel = buttons.cancel;
  connect(ButtonSelLayout, &QPushButton::clicked, this, [this] {
    // The studio folder is read from the model at the click, so the button uses the one given in
    // the latest Setup.
    ChooseLayout(this, props_.Screen().studioFolder, props_.layout, EditLayout);
  });
}

void TSelectionScreenDlg::Setup(const std::string& fileName, const std::string& screenName,
                                const std::string& projectFolder, const std::string& studioFolder) {
  props_.Setup({fileName, screenName, projectFolder, studioFolder});
  EditLayout->setText(DisplayText(props_.layout));
}

bool TSelectionScreenDlg::LoadFromFile(UserPrompts& prompts) {
  // The model gets the shown orientation before the load, so if the load leaves that value alone,
  // the combo box keeps its choice.
  props_.orientation = ComboLayoutOrientation->currentIndex();
  // On failure the widgets are not refreshed and still show what they did before.
  if (!Loaded(prompts, [this] { props_.LoadFromFile(); })) return false;
  EditLayout->setText(DisplayText(props_.layout));
  ComboLayoutOrientation->setCurrentIndex(props_.orientation);
  return true;
}

void TSelectionScreenDlg::BtOkClick() {
  // Only the orientation is taken from a widget; the layout is already in the model, put there by
  // ChooseLayout or the load.
  props_.orientation = ComboLayoutOrientation->currentIndex();
  // If Save throws, accept is not reached and the dialog stays open with its values.
  props_.Save();
  accept();
}

// ------------------------------------------------------------------ TSimplePropertiesDlg

TSimplePropertiesDlg::TSimplePropertiesDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SimplePropertiesDlg"));
  setWindowTitle(QStringLiteral("Screen Properties"));
  auto* layout = new QVBoxLayout(this);
  Rows rows{new QGridLayout};
  layout->addLayout(rows.grid);
  ComboBoxEmulator = new QComboBox(this);
  ComboBoxEmulator->setObjectName(QStringLiteral("ComboBoxEmulator"));
  // The labels kept in members are those that Setup hides or renames for the other screen kinds.
  LabelEmulatorType = rows.Add("Emulator Type :", ComboBoxEmulator);
  EditEmulator = Edit(this, "EditEmulator");
  btbrowseemu = Button(this, "btbrowseemu", "...");
  LabelEmulator = rows.Add("Emulator EXE:", EditEmulator, btbrowseemu);
  EditRomDir = Edit(this, "EditRomDir");
  btbrowserom = Button(this, "btbrowserom", "...");
  LabelRomDir = rows.Add("Roms Folder :", EditRomDir, btbrowserom);
  EditSnapDir = Edit(this, "EditSnapDir");
  btBrowseSna = Button(this, "btBrowseSna", "...");
  rows.Add("Snap Folder :", EditSnapDir, btBrowseSna);
  EditLayout = Edit(this, "EditLayout");
  EditLayout->setReadOnly(true);
  btBrowseLayout = Button(this, "btBrowseLayout", "...");
  rows.Add("Layout Folder :", EditLayout, btBrowseLayout);
  // At most three characters as typed; a longer stored extension is shown whole.
  const auto* threeChars = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^.{0,3}$")), this);
  EditRomExtension = Edit(this, "EditRomExtension");
  EditRomExtension->setValidator(threeChars);
  LabelRomExtension = rows.Add("Roms Extension :", EditRomExtension);
  EditSnapExtension = Edit(this, "EditSnapExtension");
  EditSnapExtension->setValidator(threeChars);
  rows.Add("Snaps Extension :", EditSnapExtension);
  EditCOMMANDLINE = Edit(this, "EditCOMMANDLINE");
  LabelCommandLine = rows.Add("Command Parameters :", EditCOMMANDLINE);
  ComboLayoutOrientation = OrientationCombo(this);
  rows.Add("Screen Orientation :", ComboLayoutOrientation);
  CheckBoxCloseEmul = new QCheckBox(QStringLiteral("This emulator template uses wrapper : CloseEmul"), this);
  CheckBoxCloseEmul->setObjectName(QStringLiteral("CheckBoxCloseEmul"));
  // Disabled because it only reports what the model says about the chosen template; the user can't
  // set it.
  CheckBoxCloseEmul->setEnabled(false);
  // Spans the three grid columns. The row counter is advanced by hand, since this row doesn't go
  // through Add.
  rows.grid->addWidget(CheckBoxCloseEmul, rows.row++, 0, 1, 3);
  const auto buttons = AddOkCancel(this, layout, "OK", [this](UserPrompts& prompts) { BtOkClick(prompts); });
  btOk = buttons.ok;
  btCancel = buttons.cancel;

  // `activated` fires only on a choice by the user. Filling the list in ShowTemplates therefore
  // doesn't apply a template over the loaded fields.
  connect(ComboBoxEmulator, &QComboBox::activated, this, [this] { ComboBoxEmulatorChange(); });
  connect(btbrowseemu, &QPushButton::clicked, this, [this] {
    const QString file =
        ChooseProgramToOpen(this, QString(), QString(), QStringLiteral("executable (*)"));
    // A cancelled file dialog gives an empty string, and the field then keeps its path.
    if (!file.isEmpty()) SetFieldPath(EditEmulator, file);
  });
  connect(btbrowserom, &QPushButton::clicked, this,
          [this] { SetFieldPath(EditRomDir, BrowseForFolderDialog(this)); });
  connect(btBrowseSna, &QPushButton::clicked, this,
          [this] { SetFieldPath(EditSnapDir, BrowseForFolderDialog(this)); });
  connect(btBrowseLayout, &QPushButton::clicked, this, [this] {
    ChooseLayout(this, props_.Screen().studioFolder, props_.layout, EditLayout);
  });
}

void TSimplePropertiesDlg::Setup(const std::string& fileName, const std::string& screenName,
                                 const std::string& projectFolder, const std::string& studioFolder) {
  props_.Setup({fileName, screenName, projectFolder, studioFolder});
  using Kind = SimpleScreenProperties::Kind;
  const Kind kind = props_.ScreenKind();
  // The emulator controls and their captions apply to a List screen only. A Jukebox gets "MP3
  // Folder:", the remaining kind "AVI Folder:".
  if (kind != Kind::List) {
    for (QWidget* w : std::initializer_list<QWidget*>{EditEmulator, LabelEmulator, EditCOMMANDLINE,
                                                      LabelCommandLine, ComboBoxEmulator,
                                                      LabelEmulatorType, btbrowseemu})
      w->hide();
    LabelRomExtension->setText(QStringLiteral("Extension:"));
    LabelRomDir->setText(kind == Kind::Jukebox ? QStringLiteral("MP3 Folder:") : QStringLiteral("AVI Folder:"));
  }
  ShowFields();
}

bool TSimplePropertiesDlg::LoadFromFile(UserPrompts& prompts) {
  // ShowFields below rewrites the widgets from the model, so their current contents are stored
  // first; values the load doesn't touch then survive.
  TakeFields();
  if (!Loaded(prompts, [this] { props_.LoadFromFile(); })) return false;
  ShowFields();
  // Comes after the load, because the selected entry and the check box depend on the model's
  // template name and state.
  ShowTemplates();
  return true;
}

void TSimplePropertiesDlg::showEvent(QShowEvent* event) {
  // Serves a screen that was not loaded from a file, where ShowTemplates has not run yet. A show
  // event can come more than once, and the count test keeps a filled list and its selection from
  // being rebuilt.
  if (!props_.loaded && ComboBoxEmulator->count() == 0) {
    props_.ListTemplates();
    ShowTemplates();
  }
  QDialog::showEvent(event);
}

void TSimplePropertiesDlg::ComboBoxEmulatorChange() {
  // Saves what the user has typed, since ShowFields at the end replaces the text of the fields
  // with the model's values.
  TakeFields();
  const int index = ComboBoxEmulator->currentIndex();
  if (index < 0) return;
  // The name is taken from the item's data, which holds its original bytes, because the visible
  // text has been converted for display.
  props_.ChooseTemplate(ComboBoxEmulator->itemData(index).toByteArray().toStdString());
  ShowFields();
  CheckBoxCloseEmul->setChecked(props_.UsesCloseEmul());
}

void TSimplePropertiesDlg::BtOkClick(UserPrompts& prompts) {
  // The order matters: Save works on the model, so the fields must be taken first, and a FileError
  // from it skips accept and leaves the dialog open.
  TakeFields();
  props_.Save(prompts);
  accept();
}

// The counterpart of TakeFields. It also shows the layout, which TakeFields doesn't read back.
void TSimplePropertiesDlg::ShowFields() {
  SetFieldBytes(EditEmulator, props_.emulator);
  SetFieldBytes(EditRomDir, props_.romDir);
  SetFieldBytes(EditSnapDir, props_.snapDir);
  SetFieldBytes(EditLayout, props_.layout);
  SetFieldBytes(EditRomExtension, props_.romExtension);
  SetFieldBytes(EditSnapExtension, props_.snapExtension);
  SetFieldBytes(EditCOMMANDLINE, props_.commandLine);
  ComboLayoutOrientation->setCurrentIndex(props_.orientation);
}

void TSimplePropertiesDlg::ShowTemplates() {
  // Emptied first, so a repeated call doesn't list the templates twice.
  ComboBoxEmulator->clear();
  for (const std::string& name : props_.templates)
    ComboBoxEmulator->addItem(DisplayText(name), QByteArray(name.data(), static_cast<qsizetype>(name.size())));
  // findData returns -1 for a name that is not in the list, which leaves the combo box without a
  // selection.
  ComboBoxEmulator->setCurrentIndex(ComboBoxEmulator->findData(
      QByteArray(props_.templateName.data(), static_cast<qsizetype>(props_.templateName.size()))));
  // An empty name means that no template is chosen, whatever the search above found.
  if (props_.templateName.empty()) ComboBoxEmulator->setCurrentIndex(-1);
  CheckBoxCloseEmul->setChecked(props_.UsesCloseEmul());
}

// EditLayout is left out on purpose: ChooseLayout writes the model itself, and reading back the
// displayed text could alter the path's bytes.
void TSimplePropertiesDlg::TakeFields() {
  props_.emulator = FieldBytes(EditEmulator);
  props_.romDir = FieldBytes(EditRomDir);
  props_.snapDir = FieldBytes(EditSnapDir);
  props_.romExtension = FieldBytes(EditRomExtension);
  props_.snapExtension = FieldBytes(EditSnapExtension);
  props_.commandLine = FieldBytes(EditCOMMANDLINE);
  props_.orientation = ComboLayoutOrientation->currentIndex();
}
