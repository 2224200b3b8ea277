// THelpDlg ("Help"): the studio's local help pages by language, in a text browser that can
// stay open beside the main window. THelpOmbrixDlg ("Help Ombrix!"): the daily help page,
// shown at start when it is due; its button stamps "date.time" (the page is not due again
// today) and closes it to open the installation's English help start page in THelpDlg
// (the main form's runner does that); "Close" alone stamps nothing
// (studio/model/help_pages.h).
#pragma once

#include <QDialog>
#include <QUrl>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace ombrix::studio {

// Opens a web address in the system's browser (xdg-open, started with argv); false when it
// cannot be started.
bool OpenInSystemBrowser(const QUrl& address);

}  // namespace ombrix::studio

class THelpDlg : public QDialog {
  Q_OBJECT

 public:
  explicit THelpDlg(QWidget* parent = nullptr);

  void SetStudioFolder(const std::string& studioFolder) { studioFolder_ = studioFolder; }

  void FormShow();
  void ComboBoxLanguageChange();

  QTextBrowser* WebBrowser;
  QComboBox* ComboBoxLanguage;
  QPushButton* btClose;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Navigate(const std::string& page);

  std::string studioFolder_;
};

class THelpOmbrixDlg : public QDialog {
  Q_OBJECT

 public:
  explicit THelpOmbrixDlg(QWidget* parent = nullptr);

  void SetStudioFolder(const std::string& studioFolder) { studioFolder_ = studioFolder; }

  void FormShow();
  // The help pages asked for: "date.time" stamped (a write error is shown, and the page is
  // due again at the next start), the window closed with OK.
  void btOpenClick();
  // Closed without the help pages: nothing stamped.
  void btCLoseClick();

  // The last showing ended by the button: the help window is to open.
  bool HelpChosen() const { return helpChosen_; }

  QLabel* LabelAddress;  // the start page it opens
  QPushButton* btOpen;
  QPushButton* btClose;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string studioFolder_;
  bool helpChosen_ = false;
};
