// The base of the list editors' dialogs: the user prompts they answer through (Qt message
// boxes, or a test's own), FormShow run each time the program shows the dialog, and a row
// of buttons at the right.
#pragma once

#include <QDialog>
#include <initializer_list>
#include <vector>

#include "studio/forms/qt_prompts.h"

class QBoxLayout;
class QPushButton;

class ListEditorDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ListEditorDialog(QWidget* parent) : QDialog(parent) {}

  // Tests answer the messages themselves; the prompts must outlive the dialog's use.
  void SetPrompts(ombrix::studio::UserPrompts* prompts) { prompts_ = prompts; }
  // Fills the dialog; run by every showing (not by the window system's own show events).
  virtual void FormShow() {}

 protected:
  void showEvent(QShowEvent* event) override;
  ombrix::studio::UserPrompts& Prompts() { return *prompts_; }
  // New push buttons with these captions, at the right end of `row`, in caption order.
  std::vector<QPushButton*> AddButtons(QBoxLayout* row, std::initializer_list<const char*> captions);

 private:
  ombrix::studio::QtUserPrompts qtPrompts_{this};
  ombrix::studio::UserPrompts* prompts_ = &qtPrompts_;
};
