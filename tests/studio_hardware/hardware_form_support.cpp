/*
 * Points OMBRIX_HOME at a scratch folder and builds the simulated boards and the dialog on it; the
 * destructor puts the variable back. Open fills the folder field, after which ShowPage turns to a
 * page and lets its events run. Calls hands over the boards' log and deletes it.
 */
#include "tests/studio_hardware/hardware_form_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>

#include "common/text_lines.h"

namespace hardware_test {

HardwareWindow::HardwareWindow() : dir_("hardware_window") {
  const char* home = std::getenv("OMBRIX_HOME");
  oldHome_ = home ? home : "";
  setenv("OMBRIX_HOME", dir_.Path().c_str(), 1);
  std::filesystem::create_directories(LedFolder());
  boards_ = std::make_unique<ombrix::devices::SimLedWiz>(dir_ / "boards.log");
  dialog_ = std::make_unique<TLedWizDlg>();
  dialog_->SetPrompts(&prompts);
  dialog_->SetBoards(boards_.get());
}

HardwareWindow::~HardwareWindow() {
  // The dialog was given bare pointers to the boards and prompts, so it goes first, with
  // OMBRIX_HOME still set.
  dialog_.reset();
  if (oldHome_.empty()) unsetenv("OMBRIX_HOME");
  else setenv("OMBRIX_HOME", oldHome_.c_str(), 1);
}

void HardwareWindow::Open() {
  dialog_->show();
  dialog_->EditLedWizFolder->setText(QString::fromStdString(LedFolder()));
}

void HardwareWindow::ShowPage(int index) {
  dialog_->PageControl->setCurrentIndex(index);
  QApplication::processEvents();
}

std::vector<std::string> HardwareWindow::Calls() {
  std::vector<std::string> lines;
  ombrix::ReadTextLines(dir_ / "boards.log", lines);
  std::filesystem::remove(dir_ / "boards.log");
  return lines;
}

}  // namespace hardware_test
