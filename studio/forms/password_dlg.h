// TPasswordDlg: the key-capture dialog of the exit password and the parental code.
//
// Contract for callers ("Define" buttons): Capture() shows the dialog modally; it has no
// buttons and closes itself after the sixth key press. Each key is taken as its Windows
// virtual-key code (studio/forms/virtual_key_capture.h); keys without a code, Return and
// auto-repeated presses are refused. True means six keys were captured: Sequence() then
// holds their six codes as bytes, exactly what the front end compares (letters as capitals,
// see studio/model/password_capture.h), to be put into the caller's field as it is. False
// means the dialog was closed before the sixth key: the caller keeps its field as it was.
// The dialog shows only mask characters; the sequence is never logged.
#pragma once

#include <QDialog>
#include <string>

#include "studio/model/password_capture.h"

class QLabel;

class TPasswordDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TPasswordDlg(QWidget* parent = nullptr);

  bool Capture();
  const std::string& Sequence() const { return capture_.Sequence(); }

  QLabel* LabelSeq;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowSequence();

  ombrix::studio::PasswordCapture capture_;
};
