// THelpDlg ("Help"): the studio's local help pages by language, in a text browser that can
// stay open beside the main window. THelpOmbrixDlg ("Help Ombrix!"): the daily web page,
// shown at start when it is due; it shows the page's address with a button that opens it in
// the system's browser (never inside the studio), and once that button was used, "Close"
// stamps "date.time" so that the page is not due again today (studio/model/help_pages.h).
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
  // The address opened in the browser: the link followed.
  void btOpenClick();
  void btCLoseClick();

  bool LinkFollowed() const { return linkFollowed_; }

  QLabel* LabelAddress;
  QPushButton* btOpen;
  QPushButton* btClose;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string studioFolder_;
  bool linkFollowed_ = false;
};
