// TPalette: the tools palette, a tool window on top of the editor that shows the selected
// object's properties on its pages.
#pragma once

#include <QWidget>

#include "editor/model/layout_object.h"

class QLineEdit;
class QTabWidget;

class TPalette : public QWidget {
  Q_OBJECT

 public:
  explicit TPalette(QWidget* owner = nullptr);

  // Every page hidden (a layout was opened or created; nothing is selected).
  void HideAllPages();
  // Every page hidden and the caption "No Object Selected." (a list click found no object).
  void ShowNoObject();
  // Shows the pages that fit the object and the caption "Properties for : " and its name.
  void LoadObject(const ombrix::editor::TLayoutObject& object);

  QTabWidget* PageControl;
  QWidget* PageGeneral;
  QLineEdit* EditX;
  QLineEdit* EditY;
  QLineEdit* EditW;
  QLineEdit* EditH;
};
