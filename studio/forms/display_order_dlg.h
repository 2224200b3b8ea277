// TChangeDisplayOrderDlg ("Change Display Order"): the child screens of a selection screen
// moved up and down (studio/model/display_order.h).
#pragma once

#include <string>

#include "studio/forms/list_editor_dialog.h"
#include "studio/model/display_order.h"

class QListWidget;
class QPushButton;

class TChangeDisplayOrderDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TChangeDisplayOrderDlg(QWidget* parent = nullptr);

  // The selection screen's file, relative to the project folder (the current folder); the
  // list is loaded here.
  void Setup(const std::string& screenFile);

  void ButtonUpClick();
  void ButtonDownClick();
  void ButtonSaveClick();
  void ButtonCancleClick();

  const ombrix::studio::DisplayOrder& Order() const { return order_; }

  QListWidget* ListBoxConfigList;
  QPushButton* ButtonUp;
  QPushButton* ButtonDown;
  QPushButton* ButtonSave;
  QPushButton* ButtonCancel;

 private:
  void Fill(int selected);

  ombrix::studio::DisplayOrder order_;
};
