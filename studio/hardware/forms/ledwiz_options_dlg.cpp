// The LED-Wiz options of a screen.
#include "studio/hardware/forms/ledwiz_options_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/path_text.h"
#include "studio/forms/folder_browser.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/option_controls.h"
#include "studio/forms/qt_prompts.h"
#include "studio/hardware/forms/file_dialogs.h"
#include "studio/model/file_error.h"

using namespace ombrix;
using namespace ombrix::hardware;

namespace {

// Shows and edits the LED-Wiz options kept in one screen's file. TLedWizConfFrame holds the
// controls and copies them to and from a LedWizScreenOptions value, the form in which the settings
// are read and written; TLedWizOptionsDlg puts Ok and Cancel around the frame and turns a bad
// number into a message. Setup has to come before loading or saving because it builds the file
// name both use. The mode captions are shared by three pages, each taking them from the start.
const char* const kModeCaptions[] = {
    "All leds are on",       "All leds are off",      "All leds blink mode 1",
    "All leds blink mode 2", "All leds blink mode 3", "All leds blink mode 4",
    "Leds for active game control are on. (It requires you used LampRig Manager to configure)",
    "Leds blink randomly",   "Leds loop on predifined script :"};
const char* const kEventCaptions[] = {"Insert Credit (in game)", "Game Loading", "Back to Ombrix", "Ombrix Exit",
                                      "Ombrix Start"};

// A page of mode buttons, their group standing for the values "1" to N.
template <size_t N>
QWidget* ModePage(std::array<QRadioButton*, N>& buttons, QButtonGroup*& group, QObject* owner) {
  // The page has no parent yet: addTab takes it over later, while the group belongs to owner. N
  // must not exceed the nine entries of kModeCaptions.
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  group = new QButtonGroup(owner);
  for (size_t i = 0; i < N; ++i) {
    buttons[i] = new QRadioButton(QString::fromLatin1(kModeCaptions[i]));
    // Ids start at 1 so that they equal the stored value: the third button is "3". QButtonGroup
    // reports -1 when nothing is checked, which ValueOf turns into an empty string.
    group->addButton(buttons[i], static_cast<int>(i + 1));
    column->addWidget(buttons[i]);
  }
  return page;
}

std::string ValueOf(const QButtonGroup* group) {
  return group->checkedId() > 0 ? std::to_string(group->checkedId()) : std::string();
}

void Select(QButtonGroup* group, const std::string& value) {
  if (value.empty()) return;
  // button() gives null for an id the group lacks, so "8" ticks the random blink on the saver page
  // but changes nothing on the two pages with seven buttons.
  if (QAbstractButton* b = group->button(std::stoi(value))) b->setChecked(true);
}

void Untick(QButtonGroup* group) {
  // An exclusive group refuses to untick its checked button, so exclusivity is lifted for the loop
  // and restored after it.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

QString ChooseScript(QWidget* owner) {
  return ChooseFile(owner, {false, QStringLiteral("Animated Sequence (*.seq)"), false});
}

}  // namespace

TLedWizConfFrame::TLedWizConfFrame(QWidget* parent) : QFrame(parent) {
  auto* column = new QVBoxLayout(this);
  auto* folder = new QHBoxLayout;
  folder->addWidget(new QLabel(QStringLiteral("LED-Wiz  Folder :")));
  EditLedWizDir = new QLineEdit;
  EditLedWizDir->setReadOnly(true);
  btLedWizFolder = new QPushButton(QStringLiteral("..."));
  folder->addWidget(EditLedWizDir, 1);
  folder->addWidget(btLedWizFolder);
  column->addLayout(folder);
  CheckBoxEnabled = new QCheckBox(QStringLiteral("Enable LEDWizards"));
  column->addWidget(CheckBoxEnabled);

  auto* pages = new QTabWidget;
  pages->addTab(ModePage(SelectModes, selectGroup_, this), QStringLiteral("Select Game Mode"));
  QWidget* saver = ModePage(SaverModes, saverGroup_, this);
  // The cast holds because ModePage gives its page a QVBoxLayout.
  auto* saverColumn = static_cast<QVBoxLayout*>(saver->layout());
  auto* script = new QHBoxLayout;
  EditModeScreenSaver = new QLineEdit;
  EditModeScreenSaver->setReadOnly(true);
  btModeScreenSaver = new QPushButton(QStringLiteral("..."));
  script->addWidget(EditModeScreenSaver, 1);
  script->addWidget(btModeScreenSaver);
  saverColumn->addLayout(script);
  auto* timing = new QHBoxLayout;
  SpinDelayLow = new QSpinBox;
  SpinDelayHigh = new QSpinBox;
  // The range has to be set before the values: a new QSpinBox stops at 99, and setValue(1000)
  // would be cut down to that.
  for (QSpinBox* spin : {SpinDelayLow, SpinDelayHigh}) spin->setRange(0, 99999999);
  SpinDelayLow->setValue(100);
  SpinDelayHigh->setValue(1000);
  timing->addWidget(new QLabel(QStringLiteral("Timing Min:")));
  timing->addWidget(SpinDelayLow);
  timing->addWidget(new QLabel(QStringLiteral("ms")));
  timing->addWidget(new QLabel(QStringLiteral("Timing Max:")));
  timing->addWidget(SpinDelayHigh);
  timing->addWidget(new QLabel(QStringLiteral("ms")));
  timing->addStretch(1);
  saverColumn->addLayout(timing);
  pages->addTab(saver, QStringLiteral("Screen Saver Mode"));
  pages->addTab(ModePage(GameModes, gameGroup_, this), QStringLiteral("Game Mode"));
  auto* events = new QWidget;
  auto* eventGrid = new QGridLayout(events);
  for (int k = 0; k < 5; ++k) {
    EventBoxes[k] = new QCheckBox(QString::fromLatin1(kEventCaptions[k]));
    EditEvent[k] = new QLineEdit;
    EditEvent[k]->setReadOnly(true);
    BtEvent[k] = new QPushButton(QStringLiteral("..."));
    eventGrid->addWidget(EventBoxes[k], k, 0);
    eventGrid->addWidget(EditEvent[k], k, 1);
    eventGrid->addWidget(BtEvent[k], k, 2);
    // The lambda copies this pointer, so each button keeps its own field; a reference to k would
    // not outlive the loop.
    QLineEdit* field = EditEvent[k];
    connect(BtEvent[k], &QPushButton::clicked, this, [this, field] {  // BtEvent1Click .. BtEvent5Click
      if (const QString chosen = ChooseScript(this); !chosen.isEmpty()) field->setText(chosen);
    });
  }
  eventGrid->setColumnStretch(1, 1);
  eventGrid->setRowStretch(5, 1);
  pages->addTab(events, QStringLiteral("Event Mode"));
  column->addWidget(pages, 1);

  connect(btLedWizFolder, &QPushButton::clicked, this,  // btLedWizFolderClick
          [this] { EditLedWizDir->setText(studio::BrowseForFolderDialog(this)); });
  connect(btModeScreenSaver, &QPushButton::clicked, this, [this] {  // btModeScreenSaverClick
    if (const QString chosen = ChooseScript(this); !chosen.isEmpty()) EditModeScreenSaver->setText(chosen);
  });
}

void TLedWizConfFrame::Setup(const std::string& screenFile, const std::string& screenName,
                             const std::string& projectFolder, const std::string& studioFolder) {
  fileName_ = JoinPathText(projectFolder, screenFile);
  screenName_ = screenName;
  projectFolder_ = projectFolder;
  studioFolder_ = studioFolder;
}

// Resets the modes, the event boxes and the enable box; the folder, the script texts and the
// delays keep what they show. LoadSettings needs this first because Select unticks nothing when a
// value is empty.
void TLedWizConfFrame::ClearControls() {
  for (QButtonGroup* group : {selectGroup_, saverGroup_, gameGroup_}) Untick(group);
  for (QCheckBox* box : EventBoxes) box->setChecked(false);
  CheckBoxEnabled->setChecked(false);
}

LedWizScreenOptions TLedWizConfFrame::FromControls() const {
  LedWizScreenOptions o;
  o.folder = studio::PathBytes(EditLedWizDir->text());
  o.enabled = CheckBoxEnabled->isChecked();
  o.selectMode = ValueOf(selectGroup_);
  o.saverMode = ValueOf(saverGroup_);
  o.gameMode = ValueOf(gameGroup_);
  o.saverScript = studio::PathBytes(EditModeScreenSaver->text());
  for (int k = 0; k < 5; ++k) {
    o.events[k] = EventBoxes[k]->isChecked();
    o.eventScripts[k] = studio::PathBytes(EditEvent[k]->text());
  }
  o.delayLow = SpinDelayLow->value();
  o.delayHigh = SpinDelayHigh->value();
  return o;
}

void TLedWizConfFrame::ToControls(const LedWizScreenOptions& o) {
  EditLedWizDir->setText(studio::PathDisplay(o.folder));
  Select(selectGroup_, o.selectMode);
  Select(saverGroup_, o.saverMode);
  Select(gameGroup_, o.gameMode);
  EditModeScreenSaver->setText(studio::PathDisplay(o.saverScript));
  for (int k = 0; k < 5; ++k) {
    EventBoxes[k]->setChecked(o.events[k]);
    EditEvent[k]->setText(studio::PathDisplay(o.eventScripts[k]));
  }
  CheckBoxEnabled->setChecked(o.enabled);
  // The spin boxes clamp to 0..99999999, so a delay of -5 shows as 0 and FromControls then returns
  // 0.
  SpinDelayLow->setValue(o.delayLow);
  SpinDelayHigh->setValue(o.delayHigh);
}

void TLedWizConfFrame::LoadSettings() {
  ClearControls();
  // The options start from the cleared controls, so a field the reader leaves alone keeps the
  // value on screen. Without the clearing first, old mode and event ticks would be carried into
  // them.
  LedWizScreenOptions o = FromControls();
  try {
    ReadLedWizScreenOptions(fileName_, o);
  } catch (...) {
    ToControls(o);  // what was read before the bad number
    // Rethrown with its type intact, so that the dialog's LoadSettings can still catch it as a
    // ConversionError.
    throw;
  }
  ToControls(o);
}

void TLedWizConfFrame::SaveSettings() { WriteLedWizScreenOptions(fileName_, FromControls()); }

// prompts_ points at the dialog's own prompts until SetPrompts replaces it, and a replacement is
// not owned here. Reading ownPrompts_ in the initialiser list works because the class declares it
// before prompts_.
TLedWizOptionsDlg::TLedWizOptionsDlg(QWidget* parent)
    : QDialog(parent), ownPrompts_(std::make_unique<studio::QtUserPrompts>(this)), prompts_(ownPrompts_.get()) {
  setWindowTitle(QStringLiteral("LEDWIZ Options"));
  auto* column = new QVBoxLayout(this);
  Frame = new TLedWizConfFrame(this);
  column->addWidget(Frame, 1);
  const studio::OkCancel buttons = studio::AddOkCancel(this, column, "Ok", [this](studio::UserPrompts&) { btOkClick(); });
  btOk = buttons.ok;
  btCancel = buttons.cancel;
  resize(620, 460);
}

// Defaulted here and not in the header, where UserPrompts is only forward-declared and unique_ptr
// could not delete it.
TLedWizOptionsDlg::~TLedWizOptionsDlg() = default;

void TLedWizOptionsDlg::Setup(const std::string& screenFile, const std::string& screenName,
                              const std::string& projectFolder, const std::string& studioFolder) {
  Frame->Setup(screenFile, screenName, projectFolder, studioFolder);
}

// Catches conversion errors alone; other exceptions pass on to the caller. When the message
// appears, the frame already holds the values read before the bad one.
bool TLedWizOptionsDlg::LoadSettings() {
  try {
    Frame->LoadSettings();
    return true;
  } catch (const studio::ConversionError& e) {
    prompts_->ShowError(e.what());
    return false;
  }
}

void TLedWizOptionsDlg::btOkClick() {
  // Saving comes before accept so that an exception skips the closing.
  Frame->SaveSettings();
  accept();
}
