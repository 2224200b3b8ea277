// The ini to filter conversion dialog.
#include "studio/forms/init_convert_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "studio/forms/folder_browser.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/model/filter_files.h"

using namespace ombrix::studio;

TInitConvertDialog::TInitConvertDialog(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Convert Ini to Ombrix Filter File"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Folder where you source INI File are :"), this), 0, 0, 1, 3);
  // "metadata" is a relative folder. The listing at the end of this constructor still runs with an
  // empty studio folder; SetStudioFolder makes the list again from the real one.
  EditFolder = new QLineEdit(QStringLiteral("metadata"), this);
  btFolder = new QPushButton(QStringLiteral("..."), this);
  btFolder->setFixedWidth(32);
  grid->addWidget(EditFolder, 1, 0, 1, 2);
  grid->addWidget(btFolder, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Select Ini files you want Convert to  Ombrix Filter Files"), this), 2, 0, 1, 3);
  ListIni = new QListWidget(this);
  ListIni->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid->addWidget(ListIni, 3, 0, 1, 3);
  Gauge = new PieGauge(this);
  btConvert = new QPushButton(QStringLiteral("Start Conversion"), this);
  grid->addWidget(Gauge, 4, 0);
  grid->addWidget(btConvert, 4, 1, 1, 2);
  resize(420, 360);

  connect(btFolder, &QPushButton::clicked, this, [this] { btFolderClick(); });
  connect(btConvert, &QPushButton::clicked, this, [this] { btConvertClick(); });
  // editingFinished comes with Return or the loss of focus, so the folder is not read at each
  // typed character.
  connect(EditFolder, &QLineEdit::editingFinished, this, [this] { ListIniFiles(); });
  ListIniFiles();
}

// The folder field loses its focus while the dialog goes: it must not list again by then.
TInitConvertDialog::~TInitConvertDialog() { disconnect(EditFolder, nullptr, this, nullptr); }

// Row i of ListIni always stands for iniNames_[i]. Both are rebuilt together here, and sorting or
// removing rows in the widget alone would make the conversion pick the wrong files.
void TInitConvertDialog::ListIniFiles() {
  ListIni->clear();
  iniNames_ = IniFiles(IniFolder(studioFolder_, PathBytes(EditFolder->text())));
  for (const auto& name : iniNames_) ListIni->addItem(PathDisplay(name));
}

// setText does not emit editingFinished, so the list has to be made again explicitly.
void TInitConvertDialog::btFolderClick() {
  EditFolder->setText(BrowseForFolderDialog(this));
  ListIniFiles();
}

void TInitConvertDialog::btConvertClick() {
  std::vector<std::string> selected;
  // Picks the names from iniNames_ and not from the row texts, which are only their display form.
  // With rows 0 and 2 selected, iniNames_[0] and iniNames_[2] are converted.
  for (int i = 0; i < ListIni->count(); ++i)
    if (ListIni->item(i)->isSelected()) selected.push_back(iniNames_[static_cast<size_t>(i)]);
  const std::string folder = IniFolder(studioFolder_, PathBytes(EditFolder->text()));
  RunGuarded(Prompts(), [&] { ConvertIniFiles(studioFolder_, folder, selected, Prompts(), *Gauge); });
}
