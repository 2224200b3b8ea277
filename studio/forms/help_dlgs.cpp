// The two help windows.
#include "studio/forms/help_dlgs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/fs/fs.h"
#include "platform/win/process.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/qt_prompts.h"
#include "studio/model/help_pages.h"

using namespace ombrix::studio;

namespace ombrix::studio {

// Gives the result of the start alone; whether the browser then shows the page is not reported.
bool OpenInSystemBrowser(const QUrl& address) {
  // The address goes as one argument; an encoded URL holds no blank and no double quote.
  const QByteArray url = address.toEncoded();
  // The address is placed between double quotes in the command line, where a quote would end the
  // argument early. A blank in a path arrives here as %20 and passes.
  if (url.isEmpty() || url.contains('"') || url.contains(' ')) return false;
  win::Process browser;
  return browser.Start("xdg-open \"" + url.toStdString() + "\"");
}

}  // namespace ombrix::studio

THelpDlg::THelpDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Help"));
  auto* column = new QVBoxLayout(this);
  WebBrowser = new QTextBrowser(this);
  // Stops the text browser from following links itself, while anchorClicked is still emitted, so
  // the handler below decides where each link opens.
  WebBrowser->setOpenLinks(false);
  column->addWidget(WebBrowser, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Select a language :"), this));
  ComboBoxLanguage = new QComboBox(this);
  ComboBoxLanguage->setMinimumWidth(160);
  row->addWidget(ComboBoxLanguage);
  row->addStretch();
  btClose = new QPushButton(QStringLiteral("Close"), this);
  row->addWidget(btClose);
  column->addLayout(row);
  resize(760, 560);
  connect(ComboBoxLanguage, &QComboBox::activated, this, [this] { ComboBoxLanguageChange(); });
  connect(btClose, &QPushButton::clicked, this, &QDialog::close);
  // Pages of the help folder open here; any other address opens in the system's browser.
  connect(WebBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    const QUrl target = WebBrowser->source().resolved(link);
    if (target.isLocalFile())
      WebBrowser->setSource(target);
    else
      OpenInSystemBrowser(target);
  });
}

void THelpDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous event comes from the window system, for example when a minimised window is
  // restored. Skipping it keeps the language and page the user was reading.
  if (!event->spontaneous()) FormShow();
}

// Reads the languages anew at each showing and starts from English. Without an "English" entry
// findText gives -1 and the box shows no choice, but the English page is still asked for.
void THelpDlg::FormShow() {
  ComboBoxLanguage->clear();
  for (const std::string& language : HelpLanguages(studioFolder_)) ComboBoxLanguage->addItem(PathDisplay(language));
  ComboBoxLanguage->setCurrentIndex(ComboBoxLanguage->findText(QStringLiteral("English")));
  Navigate(HelpPage(studioFolder_, "English"));
}

// PathBytes turns the shown text back into the folder name's bytes, the reverse of PathDisplay
// when the box was filled.
void THelpDlg::ComboBoxLanguageChange() {
  Navigate(HelpPage(studioFolder_, PathBytes(ComboBoxLanguage->currentText())));
}

// Looks the page up under its resolved path. The notice for a missing page names it as it was
// asked for, escaped so that "<" or "&" in a name is shown as text and not read as markup.
void THelpDlg::Navigate(const std::string& page) {
  const std::string path = ombrix::fs::ResolvePath(page);
  if (ombrix::fs::FileExists(path))
    WebBrowser->setSource(QUrl::fromLocalFile(PathDisplay(path)));
  else
    WebBrowser->setHtml(QStringLiteral("<p>The page %1 cannot be found.</p>").arg(PathDisplay(page).toHtmlEscaped()));
}

THelpOmbrixDlg::THelpOmbrixDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Help Ombrix!"));
  auto* column = new QVBoxLayout(this);
  auto* note = new QLabel(QStringLiteral("Did you help Ombrix today ?"), this);
  QFont big = note->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  note->setFont(big);
  column->addWidget(note);
  column->addWidget(new QLabel(QStringLiteral("Visit our sponsors,   thanks :o))"), this));
  auto* row = new QHBoxLayout;
  LabelAddress = new QLabel(this);
  LabelAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(LabelAddress, 1);
  btOpen = new QPushButton(QStringLiteral("Open the help pages"), this);
  row->addWidget(btOpen);
  column->addLayout(row);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btClose = new QPushButton(QStringLiteral("Close"), this);
  buttons->addWidget(btClose);
  column->addLayout(buttons);
  connect(btOpen, &QPushButton::clicked, this, [this] { btOpenClick(); });
  connect(btClose, &QPushButton::clicked, this, [this] { btCLoseClick(); });
}

void THelpOmbrixDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

// Clears the answer of the last showing, so HelpChosen speaks for this one only. The label shows
// the same resolved path that THelpDlg opens first.
void THelpOmbrixDlg::FormShow() {
  helpChosen_ = false;
  LabelAddress->setText(PathDisplay(ombrix::fs::ResolvePath(HelpPage(studioFolder_, "English"))));
}

// A failed stamp is reported but does not keep the pages from opening. helpChosen_ is set before
// accept, since whoever waits for the dialog may read it as soon as it closes.
void THelpOmbrixDlg::btOpenClick() {
  QtUserPrompts prompts(this);
  RunGuarded(prompts, [&] { StampDailyHelp(studioFolder_); });
  helpChosen_ = true;
  accept();
}

void THelpOmbrixDlg::btCLoseClick() { reject(); }
