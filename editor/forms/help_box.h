// THelpBox ("Quick Help"): one of four help pages, shown modally by the palette.
#pragma once

#include <QDialog>

class QLabel;
class QStackedWidget;

class THelpBox : public QDialog {
  Q_OBJECT

 public:
  enum Page { kVideoPage = 0, kAlphaPage = 1, kListEditorPage = 2, kMaskPage = 3 };

  explicit THelpBox(QWidget* owner = nullptr);

  // Makes `page` the one shown (the other three hidden); the caller then shows the box.
  void ShowPage(Page page);
  Page ShownPage() const;

 private:
  QStackedWidget* pages_;
};
