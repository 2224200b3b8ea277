/*
 * Builds four pages of option controls, each over its own key table, and leaves moving the values
 * to and from the shared key list to the base class. Each constructor lays its controls out
 * through a FrameLayout, which also binds them by key, and then calls FromModel so that controls
 * and model agree before the first load. The emulator page has a combo and a list whose entries
 * carry file bytes, so it moves those through a custom binding. Its LoadSettings refills the combo
 * first, because refilling drops the selection that the load then restores.
 */
#include "studio/forms/options_command_frames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "studio/forms/qt_prompts.h"
#include "studio/model/studio_folders.h"

using namespace ombrix::studio;

namespace {

// One control of a command frame: a check box with its caption, or (no caption) an edit.
struct ControlRow {
  const char* key;
  // Null marks an edit row, which gets the fixed caption "Command :" instead.
  const char* caption;
};

// Derives each object name from the key: USEPRERUNCOMMAND with a caption becomes the check box
// CheckBoxUSEPRERUNCOMMAND, and PRERUNCOMMAND without one becomes the edit EditPRERUNCOMMAND. The
// order of the list is the order on the page.
void AddRows(FrameLayout& form, std::initializer_list<ControlRow> rows) {
  for (const ControlRow& r : rows) {
    const std::string key = r.key;
    if (r.caption)
      form.Check(r.key, ("CheckBox" + key).c_str(), r.caption);
    else
      form.Edit(r.key, ("Edit" + key).c_str(), "Command :");
  }
}

constexpr const char* kHide = "Hide launched program";
constexpr const char* kWait = "Wait program for completion";

// Copies the text by its length, so a zero byte inside it does not cut it short. The result is
// both what items carry as data and what findData compares with.
QByteArray Bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TAutomaticCommandFrame::TAutomaticCommandFrame(QWidget* parent) : TOptionTableFrame(parent) {
  FrameLayout form(PanelBase, QStringLiteral("Automatic External Commands"), bindings_);
  AddRows(form, {{"USEPRERUNCOMMAND", "Run program before launching game"},
                 {"PRERUNCOMMAND", nullptr},
                 {"HIDEPRERUNCOMMAND", kHide},
                 {"WAITFORENDPRECOMMAND", kWait},
                 {"KILLPRERUNCOMMAND", "Terminate program when back to Ombrix"},
                 {"USEPOSTRUNCOMMAND", "Run program before before goind back to Ombrix"},
                 {"POSTRUNCOMMAND", nullptr},
                 {"HIDEPOSTRUNCOMMAND", kHide},
                 {"WAITFORENDPOSTCOMMAND", kWait},
                 {"USELOADCONFIGCOMMAND", "Run program before before loading a new cfg."},
                 {"LOADCONFIGCOMMAND", nullptr},
                 {"HIDELOADCONFIGCOMMAND", kHide},
                 {"WAITFORENDLOADCONFIGCOMMAND", kWait}});
  // Has to follow the last binding. Load moves the controls into the model before it reads the
  // keys, so without this step bare widget defaults would replace the model's creation state.
  bindings_.FromModel();
}

TUserCommandFrame::TUserCommandFrame(QWidget* parent) : TOptionTableFrame(parent) {
  FrameLayout form(PanelBase, QStringLiteral("User Action Commands"), bindings_);
  AddRows(form, {{"USECUSTOM1COMMAND", "Run program when custom1 key is pressed"},
                 {"CUSTOM1COMMAND", nullptr},
                 {"HIDECUSTOM1COMMAND", kHide},
                 {"WAITFORENDCUSTOM1COMMAND", kWait},
                 {"USECUSTOM2COMMAND", "Run program when custom2 key is pressed"},
                 {"CUSTOM2COMMAND", nullptr},
                 {"HIDECUSTOM2COMMAND", kHide},
                 {"WAITFORENDCUSTOM2COMMAND", kWait},
                 {"USECUSTOM3COMMAND", "Run program when custom3 key is pressed"},
                 {"CUSTOM3COMMAND", nullptr},
                 {"HIDECUSTOM3COMMAND", kHide},
                 {"WAITFORENDCUSTOM3COMMAND", kWait}});
  bindings_.FromModel();
}

THQVideoFrame::THQVideoFrame(QWidget* parent) : TOptionTableFrame(parent) {
  FrameLayout form(PanelBase, QString(), bindings_);
  const std::pair<const char*, const char*> zones[] = {
      {"", "HQ Video are used for SNAP"},
      {"1", "HQ Video are used for Custom1 zone"},
      {"2", "HQ Video are used for Custom2 zone"}};
  // The suffix picks the pair of keys: "" gives USEHQVIDEO and HQVIDEOSPEED, "1" gives USEHQVIDEO1
  // and HQVIDEOSPEED1.
  for (const auto& [n, caption] : zones) {
    const std::string use = std::string("USEHQVIDEO") + n, speed = std::string("HQVIDEOSPEED") + n;
    form.Check(use, ("CheckBox" + use).c_str(), caption);
    // Bounds of 0 and 0 leave the arrows unbounded.
    form.Spin(speed, ("SpinEdit" + speed).c_str(), "Frame Each ", 0, 0, 1, "ms");
  }
  bindings_.FromModel();
}

TEmulatorOptionFrame::TEmulatorOptionFrame(QWidget* parent) : TOptionTableFrame(parent) {
  FrameLayout form(PanelBase, QStringLiteral("Emulator Options"), bindings_);
  form.Check("QuoteParams", "CheckBoxQuoteParams", "Quote Parameters");
  form.Check("USEROMEXTENSION", "CheckBoxUSEROMEXTENSION", "Send Rom Extension to emulator");
  form.Check("PASSONLYROMNAME", "CheckBoxPASSONLYROMNAME", "Use Only Rom Name (remove path)");
  form.Check("ESCAPEKILLPROCESS", "CheckBoxESCAPEKILLPROCESS",
             "Escape terminate all application launched by Ombrix");
  form.Check("UseTransFile", "CheckBoxUseTransFile", "Enable ROM=>CODE transformation");
  ComboBoxTRANSFILE = new QComboBox;
  ComboBoxTRANSFILE->setObjectName(QStringLiteral("ComboBoxTRANSFILE"));
  form.Row(ComboBoxTRANSFILE, "Transformation to apply :");
  EditROMEXTENSION = form.Edit("ROMEXTENSION", "EditROMEXTENSION", "Rom Extension :");
  // A button joins the last row made, so this call has to come straight after the edit.
  BtAddExt = form.Button("BtAddExt", ">>");
  auto* extensions = new QWidget;
  auto* row = new QHBoxLayout(extensions);
  row->setContentsMargins(0, 0, 0, 0);
  ListExtensions = new QListWidget(extensions);
  ListExtensions->setObjectName(QStringLiteral("ListExtensions"));
  ListExtensions->setMaximumHeight(120);
  Button3 = new QPushButton(QStringLiteral("del"), extensions);
  Button3->setObjectName(QStringLiteral("Button3"));
  row->addWidget(ListExtensions, 1);
  row->addWidget(Button3, 0, Qt::AlignTop);
  form.Row(extensions, "Extensions :");

  // The list's entries and the combo's items keep the file's bytes.
  bindings_.Custom(
      [this] {
        // With nothing selected the index is -1, and the stored name becomes empty.
        const int index = ComboBoxTRANSFILE->currentIndex();
        model_["TRANSFILE"].text =
            index < 0 ? std::string() : ComboBoxTRANSFILE->itemData(index).toByteArray().toStdString();
        // The model's list is rebuilt from the widget, so entries added or deleted by the user
        // need no tracking of their own.
        model_.extensions.clear();
        for (int i = 0; i < ListExtensions->count(); ++i)
          model_.extensions.push_back(ListExtensions->item(i)->data(Qt::UserRole).toByteArray().toStdString());
      },
      [this] {
        const std::string& stored = model_["TRANSFILE"].text;
        int index = ComboBoxTRANSFILE->findData(Bytes(stored));
        // A stored name with no matching item is appended so that it survives a save: with two
        // files listed, it becomes the third item and index is 2.
        if (index < 0 && !stored.empty()) {
          ComboBoxTRANSFILE->addItem(DisplayText(stored), Bytes(stored));
          index = ComboBoxTRANSFILE->count() - 1;
        }
        // An empty name clears the selection instead of leaving the previous one standing.
        ComboBoxTRANSFILE->setCurrentIndex(stored.empty() ? -1 : index);
        ListExtensions->clear();
        for (const std::string& ext : model_.extensions) {
          // Giving the list as parent appends the item and hands it over to the list, which
          // deletes it on clear.
          auto* item = new QListWidgetItem(DisplayText(ext), ListExtensions);
          item->setData(Qt::UserRole, Bytes(ext));
        }
      });
  bindings_.FromModel();
  connect(BtAddExt, &QPushButton::clicked, this, [this] {
    // The item shows the edit's text but carries its bytes, and the bytes are what gets saved. A
    // text already listed is added again.
    auto* item = new QListWidgetItem(EditROMEXTENSION->text(), ListExtensions);
    item->setData(Qt::UserRole, Bytes(FieldBytes(EditROMEXTENSION)));
  });
  // Deleting an item also takes it out of its list. With no current item this deletes null, which
  // does nothing.
  connect(Button3, &QPushButton::clicked, this, [this] { delete ListExtensions->currentItem(); });
}

void TEmulatorOptionFrame::FillTransFiles() {
  ComboBoxTRANSFILE->clear();
  for (const ombrix::fs::FoundFile& f : ombrix::fs::FindFiles(ombrix::JoinPathText(StudioFolder(), "*.emu")))
    if (!f.isDirectory) ComboBoxTRANSFILE->addItem(DisplayText(f.name), Bytes(f.name));
  // Qt selects the first item added to an empty combo, so the selection is cleared again. The load
  // that follows then moves an empty TRANSFILE into the model before it reads the keys, not the
  // first file found.
  ComboBoxTRANSFILE->setCurrentIndex(-1);
}

void TEmulatorOptionFrame::LoadSettings() {
  // The list is filled before the stored value is selected, and entering the page does not
  // refill it: an OK without a visit, or after one, keeps the stored transformation.
  FillTransFiles();
  bindings_.Load(KeyList());
}
