// The tools palette's window and its pages.
#include "editor/forms/palette.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

TPalette::TPalette(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Palette"));
  setWindowTitle(QStringLiteral("Tools"));
  resize(309, 235);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PageControl = new QTabWidget(this);
  layout->addWidget(PageControl);
  PageGeneral = new QWidget(PageControl);
  auto* form = new QFormLayout(PageGeneral);
  EditX = new QLineEdit(PageGeneral);
  EditY = new QLineEdit(PageGeneral);
  EditW = new QLineEdit(PageGeneral);
  EditH = new QLineEdit(PageGeneral);
  form->addRow(QStringLiteral("X :"), EditX);
  form->addRow(QStringLiteral("Y:"), EditY);
  form->addRow(QStringLiteral("W:"), EditW);
  form->addRow(QStringLiteral("H:"), EditH);
  PageControl->addTab(PageGeneral, QStringLiteral("General"));
  HideAllPages();
}

void TPalette::HideAllPages() {
  for (int i = 0; i < PageControl->count(); ++i) PageControl->setTabVisible(i, false);
}

void TPalette::ShowNoObject() {
  HideAllPages();
  setWindowTitle(QStringLiteral("No Object Selected."));
}

void TPalette::LoadObject(const ombrix::editor::TLayoutObject& object) {
  PageControl->setTabVisible(PageControl->indexOf(PageGeneral), object.visible);
  setWindowTitle(QStringLiteral("Properties for : ") + QString::fromLatin1(object.name.c_str()));
}
