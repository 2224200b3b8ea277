// The configuration check dialog.
#include "studio/forms/check_config_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/path_text.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/model/configuration_check.h"

using namespace ombrix::studio;

namespace {

const QColor kErrorColour(0xC0, 0x00, 0x00);
const QColor kWarningColour(0x80, 0x80, 0x00);  // olive
const QColor kSuccessColour(0x00, 0x80, 0x00);

// Colours the text through a copy of the label's own palette, so its other colours stay as they
// were. WindowText is the role a QLabel draws its text with.
QLabel* Legend(QWidget* parent, const char* text, const QColor& colour) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

}  // namespace

TCheckconfigDlg::TCheckconfigDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Check Result"));
  auto* column = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("Checks on  configuration of your screen has been performed."), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  column->addWidget(title);
  auto* legend = new QHBoxLayout;
  legend->addWidget(Legend(this, "S : Success  ", kSuccessColour));
  legend->addWidget(Legend(this, "W : Warning  ", kWarningColour));
  legend->addWidget(Legend(this, "E : Error ", kErrorColour));
  legend->addStretch();
  column->addLayout(legend);
  ListBoxResult = new QListWidget(this);
  ListBoxResult->setObjectName(QStringLiteral("ListBoxResult"));
  // Lets the view take one row's size for the whole list instead of measuring each line, which
  // holds as long as the rows share one height.
  ListBoxResult->setUniformItemSizes(true);
  column->addWidget(ListBoxResult, 1);
  auto* buttons = new QHBoxLayout;
  ButtonSave = new QPushButton(QStringLiteral("Save report"), this);
  buttons->addWidget(ButtonSave);
  ButtonClose = AddButtons(buttons, {"Close"})[0];
  column->addLayout(buttons);
  resize(640, 420);
  connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
  connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TCheckconfigDlg::Setup(const std::string& screenFile, const std::string& projectFolder,
                            const std::string& studioFolder) {
  // Only stores the paths; the check itself runs in FormShow, so Setup must come before the dialog
  // is shown.
  screenPath_ = ombrix::JoinPathText(projectFolder, screenFile);
  projectFolder_ = projectFolder;
  studioFolder_ = studioFolder;
}

QColor TCheckconfigDlg::LineColour(const std::string& line, const QColor& previous) {
  switch (KindOfReportLine(line)) {
    case ReportLineKind::Error: return kErrorColour;
    case ReportLineKind::Warning: return kWarningColour;
    case ReportLineKind::Success: return kSuccessColour;
    case ReportLineKind::Other: break;
  }
  // Reached only for an Other line. After an error line such a line stays red, which keeps the
  // continuation of a message in the colour of its start.
  return previous;
}

void TCheckconfigDlg::FormShow() {
  ListBoxResult->clear();
  report_.clear();
  // A screen file that is there but cannot be read: its error, and no report.
  if (!RunGuarded(Prompts(), [&] { report_ = CheckScreenFile(screenPath_, studioFolder_); })) {
    // Queued, so the dialog is rejected from the event loop once FormShow has returned, not in the
    // middle of being shown. The list and `report_` are already empty by then.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return;
  }
  // The colour for Other lines that come before the first classified one. The sequence Other,
  // Error, Other, Success gives normal text, red, red, green.
  QColor colour = palette().color(QPalette::Text);
  for (const std::string& line : report_) {
    colour = LineColour(line, colour);
    // Giving the list as parent appends the item and makes the list its owner, so it needs no
    // further add or delete.
    auto* item = new QListWidgetItem(DisplayText(line), ListBoxResult);
    item->setForeground(colour);
  }
  // No current row, so that no line's colour is hidden under a selection highlight.
  ListBoxResult->setCurrentRow(-1);
}

void TCheckconfigDlg::ButtonSaveClick() {
  const QString file = ChooseFileToSave(this, QString(), PathDisplay(projectFolder_), QStringLiteral("*.txt"));
  if (file.isEmpty()) return;
  // Writes the lines held since the last showing, without running the check again, so the file
  // matches what is on screen. The message appears only after a successful save.
  if (RunGuarded(Prompts(), [&] { SaveCheckReport(PathBytes(file), report_); })) Prompts().ShowMessage("Report Saved!");
}
