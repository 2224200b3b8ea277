#include "studio/forms/studio_main.h"

#include <QPushButton>
#include <QVBoxLayout>

TOmbrixStudioMain::TOmbrixStudioMain(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Ombrix Studio"));
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  for (const char* caption : {"New Project", "Open Project", "Project Properties", "New Screen",
                              "New Ext. Prg ", "Screen Properties", "Test Screen",
                              "Import Config", "Import link to Pnp", "Save Project", "Exit"}) {
    auto* button = new QPushButton(QString::fromLatin1(caption), column);
    const std::string c = caption;
    button->setEnabled(c == "New Project" || c == "Open Project" || c == "Exit");
    layout->addWidget(button);
  }
  setCentralWidget(column);
}
