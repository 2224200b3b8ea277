// The base of the list editors' dialogs.
#include "studio/forms/list_editor_dialog.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShowEvent>

void ListEditorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous events, such as restoring a minimized window, must not refill the dialog, or the
  // user's current choices would be lost.
  if (!event->spontaneous()) FormShow();
}

std::vector<QPushButton*> ListEditorDialog::AddButtons(QBoxLayout* row, std::initializer_list<const char*> captions) {
  std::vector<QPushButton*> buttons;
  // The stretch comes first and takes the spare width, pushing the buttons to the right.
  row->addStretch();
  for (const char* caption : captions) {
    buttons.push_back(new QPushButton(QString::fromLatin1(caption), this));
    row->addWidget(buttons.back());
  }
  return buttons;
}
