/*
 * Builds the option panels in which the user picks an emulator, a game or exclude list, a ROM
 * folder and a title dictionary. The constructors lay out their fields with a FrameLayout, which
 * shares `bindings_` with the frame, and then call FromModel to fill the fields from the model.
 * That call has to come after the bindings are set up, or the fields would start without their
 * values. Choosers put the picked path into an edit field and leave the model to the bindings. The
 * dictionary panel also reads the picked file and lists its entries in a table.
 */
#include "studio/forms/choice_frames.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/qt/file_text.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/model/key_value_file.h"

using namespace ombrix::studio;

namespace {

// For buttons placed by hand inside a row of their own, where FrameLayout's Button is not used;
// the object name lets them be found by name like the other widgets.
QPushButton* NamedButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

TEmulatorFrame::TEmulatorFrame(QWidget* parent) : TOptionTableFrame(parent) {
  setObjectName(QStringLiteral("EmulatorFrame"));
  FrameLayout form(PanelBase, QStringLiteral("Emulator"), bindings_);
  form.Caption("Where is the  Emulator , you want use : ");
  // Row is given a single widget, so the field and its button share this container. Its margins
  // are zero to avoid a second inset inside the form.
  auto* program = new QWidget;
  auto* row = new QHBoxLayout(program);
  row->setContentsMargins(0, 0, 0, 0);
  EditEmulator = new QLineEdit(program);
  EditEmulator->setObjectName(QStringLiteral("EditEmulator"));
  btSelectEmulator = NamedButton("btSelectEmulator", "...", program);
  row->addWidget(EditEmulator, 1);
  row->addWidget(btSelectEmulator);
  form.Row(program);
  form.Caption("Command line paremeters for the emulator  (if  necessary)");
  EditParameters = new QLineEdit;
  EditParameters->setObjectName(QStringLiteral("EditParameters"));
  form.Row(EditParameters);
  // These two fields are members of the model, not options with a key, so they need their own pair
  // of functions: the first copies fields to model, the second model to fields. A field added to
  // one must be added to the other, or its value is lost in one direction.
  bindings_.Custom(
      [this] {
        model_.emulator = FieldBytes(EditEmulator);
        model_.parameters = FieldBytes(EditParameters);
      },
      [this] {
        SetFieldBytes(EditEmulator, model_.emulator);
        SetFieldBytes(EditParameters, model_.parameters);
      });
  bindings_.FromModel();
  // Linux programs have no ".exe": the chooser lists the executable files.
  connect(btSelectEmulator, &QPushButton::clicked, this, [this] {
    const QString file = ChooseProgramToOpen(this, QString(), QString(), QStringLiteral("(*.exe)"));
    // An empty result means nothing was chosen; the path already in the field is kept.
    if (!file.isEmpty()) SetFieldPath(EditEmulator, file);
  });
}

// The shared body of the game list and exclude list frames, which differ in group title, option
// key and caption. The template is defined in this source file, so only code here can instantiate
// it implicitly, as the two constructors below do.
template <typename Model>
TListFileFrame<Model>::TListFileFrame(QWidget* parent, const char* group, const char* key, const char* caption)
    : TOptionTableFrame<Model>(parent) {
  // The base class depends on Model, so its members are found only through `this->`.
  FrameLayout form(this->PanelBase, QString::fromLatin1(group), this->bindings_);
  EditGAMELIST = form.Edit(key, "EditGAMELIST", caption);
  EditGAMELIST->setMinimumWidth(360);
  buttonSelect = form.Button("buttonSelect", "Select");
  auto* create = new QWidget;
  auto* row = new QHBoxLayout(create);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(1);
  buttonCreate = NamedButton("buttonCreate", "Create", create);
  row->addWidget(buttonCreate);
  form.Row(create);
  this->bindings_.FromModel();
  QObject::connect(buttonSelect, &QPushButton::clicked, this, [this] {
    // Both frames offer the same filter, so exclude lists are picked among *.gamelist files too.
    const QString file = ChooseOpenFile(this, QStringLiteral("(*.gamelist)|*.gamelist"));
    if (!file.isEmpty()) SetFieldPath(EditGAMELIST, file);
  });
}

TGameListFrame::TGameListFrame(QWidget* parent)
    : TListFileFrame(parent, "GameList Selection", "GAMELIST", "Game List :") {
  setObjectName(QStringLiteral("GameListFrame"));
}

// Only the object name and the texts differ from the game list frame; the edit field is called
// "EditGAMELIST" here as well, so look it up within its frame.
TExcludeListFrame::TExcludeListFrame(QWidget* parent)
    : TListFileFrame(parent, "ExcludeList Selection", "EXCLUDELIST", "Exclude List :") {
  setObjectName(QStringLiteral("ExcludeListFrame"));
}

TRomDirFrame::TRomDirFrame(QWidget* parent) : TOptionTableFrame(parent) {
  setObjectName(QStringLiteral("RomDirFrame"));
  FrameLayout form(PanelBase, QStringLiteral("Rom Dir Selection"), bindings_);
  EditRomDir = form.Edit("ROMDIR", "EditRomDir", "Roms Directory :");
  EditRomDir->setMinimumWidth(360);
  ButtonRomDir = form.Button("ButtonRomDir", "...");
  bindings_.FromModel();
  connect(ButtonRomDir, &QPushButton::clicked, this, [this] { SetFieldPath(EditRomDir, BrowseFolder()); });
}

TMetaFileFrame::TMetaFileFrame(QWidget* parent) : TOptionTableFrame(parent) {
  setObjectName(QStringLiteral("MetaFileFrame"));
  FrameLayout form(PanelBase, QStringLiteral("Game Title / Rom name dictionary file"), bindings_);
  EditMetaFile = form.Edit("METAFILE", "EditMetaFile", "Dictionary File :");
  EditMetaFile->setMinimumWidth(360);
  ButtonMetafile = form.Button("ButtonMetafile", "...");
  ValueListEditorDico = new QTableWidget(0, 2);
  ValueListEditorDico->setObjectName(QStringLiteral("ValueListEditorDico"));
  ValueListEditorDico->setHorizontalHeaderLabels({QStringLiteral("Rom Name"), QStringLiteral("Game Title")});
  ValueListEditorDico->horizontalHeader()->setStretchLastSection(true);
  ValueListEditorDico->verticalHeader()->hide();
  // The table is a view of the file: nothing here writes cells back, so editing is switched off.
  ValueListEditorDico->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ValueListEditorDico->setMinimumHeight(320);
  form.Row(ValueListEditorDico);
  // Fills the path field only. The table has no binding and gets its rows from ShowDictionary.
  bindings_.FromModel();
  connect(ButtonMetafile, &QPushButton::clicked, this, &TMetaFileFrame::ButtonMetafileClick);
}

void TMetaFileFrame::ButtonMetafileClick() {
  const QString file = ChooseFileToOpen(this, QString(), QString(), QString());
  // Leaves before either is touched, so the field and the table keep showing the earlier choice.
  if (file.isEmpty()) return;
  SetFieldPath(EditMetaFile, file);
  ShowDictionary(PathBytes(file));
}

void TMetaFileFrame::ShowDictionary(const std::string& path) {
  const auto rows = DictionaryRows(ReadKeyLines(path));
  // Must precede the loop, because setItem ignores a row beyond the row count. It also drops
  // leftovers: after a dictionary of 10 entries, one of 3 leaves 3 rows.
  ValueListEditorDico->setRowCount(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    // The table owns its items and deletes the one it replaces, so loading another dictionary
    // needs no cleanup.
    ValueListEditorDico->setItem(static_cast<int>(i), 0, new QTableWidgetItem(ombrix::DisplayText(rows[i].first)));
    ValueListEditorDico->setItem(static_cast<int>(i), 1, new QTableWidgetItem(ombrix::DisplayText(rows[i].second)));
  }
}
