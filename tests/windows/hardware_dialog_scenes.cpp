// Scene of the hardware manager's own dialogs: the manager opened from the studio's menu as
// a user opens it, each of its dialogs (folder and file choosers, a confirmation, message
// boxes, an error, a message opened from the XML wait's timer) opened by its handler, and
// the studio's About box beside them. Each dialog is grabbed by its own X window once the
// display has drawn it, and the grabs are shown side by side in one window.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "studio/forms/studio_dialogs.h"
#include "studio/forms/studio_main.h"
#include "studio/hardware/forms/file_dialogs.h"
#include "studio/hardware/forms/hardware_dialogs.h"
#include "studio/hardware/forms/ledwiz_dlg.h"
#include "studio/model/daily_help.h"
#include "studio/model/studio_project.h"
#include "tests/studio/silent_prompts.h"
#include "tests/windows/window_scene.h"

namespace {

namespace stdfs = std::filesystem;
using ombrix::windows::WriteBytes;

struct Grab {
  QString what;
  QImage image;
};

bool HasSeveralColours(const QImage& image) {
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if (image.pixel(x, y) != image.pixel(0, 0)) return true;
  return false;
}

// Runs `open`, which shows a modal dialog and returns when it is closed; the dialog is
// grabbed by its own X window once it is exposed and drawn, then cancelled.
Grab GrabDialogOpenedBy(const QString& what, const std::function<void()>& open) {
  Grab grab{what, {}};
  QWidget* before = QApplication::activeModalWidget();
  QTimer poll;
  poll.setInterval(50);
  int tries = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (++tries > 200) poll.stop();
    if (!dialog || dialog == before || !dialog->windowHandle()) return;
    poll.stop();
    if (QTest::qWaitForWindowExposed(dialog->windowHandle(), 5000)) {
      QTest::qWait(300);  // its first paint reaches the display
      grab.image = dialog->screen()->grabWindow(dialog->winId()).toImage();
      grab.what += QStringLiteral("  [\"%1\", X window 0x%2]")
                       .arg(dialog->windowTitle())
                       .arg(static_cast<qulonglong>(dialog->winId()), 0, 16);
    }
    if (auto* modal = qobject_cast<QDialog*>(dialog)) modal->reject();
    else dialog->close();
  });
  poll.start();
  open();
  return grab;
}

QAction* MenuAction(QWidget* form, const char* text) {
  for (QAction* action : form->findChildren<QAction*>())
    if (action->text() == QLatin1String(text)) return action;
  return nullptr;
}

void MakeExecutable(const stdfs::path& path, const std::string& body) {
  WriteBytes(path, "#!/bin/sh\n" + body);
  stdfs::permissions(path, stdfs::perms::owner_all);
}

// The manager's dialogs, each opened by the handler a user's click runs.
void GrabManagerDialogs(TLedWizDlg* manager, const stdfs::path& home, std::vector<Grab>& grabs) {
  grabs.push_back(GrabDialogOpenedBy(QStringLiteral("LED-Wiz folder chooser"), [&] { manager->Button3->click(); }));
  grabs.push_back(GrabDialogOpenedBy(QStringLiteral("Emulator file chooser"), [&] { manager->Button4->click(); }));
  manager->EditLedWizFolder->setText(QString::fromStdString((home / "LedWiz").string()));
  manager->PageControl->setCurrentWidget(manager->TabSheet1);
  grabs.push_back(GrabDialogOpenedBy(QStringLiteral("Save confirmation"), [&] { manager->btSaveHDW->click(); }));
  // The game page's Save with a folder that does not exist: its message.
  manager->EditLedWizFolder->setText(QString::fromStdString((home / "no folder").string()));
  manager->PageControl->blockSignals(true);
  manager->PageControl->setCurrentWidget(manager->TabSheet2);
  manager->PageControl->blockSignals(false);
  grabs.push_back(GrabDialogOpenedBy(QStringLiteral("Game page message"), [&] { manager->btsavegamecfg->click(); }));

  // The emulator chosen (the file chooser answered): without the XML script, its error at
  // once; with it and a quick stand-in emulator, the message opened by the wait's timer.
  manager->PageControl->setCurrentWidget(manager->TabSheet7);
  const stdfs::path emulator = home / "emulators/mame";
  MakeExecutable(emulator, "echo '<machine name=\"pacman\">'\n");
  ombrix::hardware::SetFileChooser(
      [&](QWidget*, const ombrix::hardware::FileDialogRequest&) { return QString::fromStdString(emulator.string()); });
  manager->SetXmlScript({}, std::chrono::seconds(60));
  grabs.push_back(GrabDialogOpenedBy(QStringLiteral("Error"), [&] { manager->Button4->click(); }));
  manager->SetXmlScript(std::string(OMBRIX_SOURCE_DIR) + "/tools/LedWizMakeXML/LedWizMakeXML.sh",
                        std::chrono::seconds(60));
  grabs.push_back(GrabDialogOpenedBy(QStringLiteral("Message opened by the XML wait's timer"), [&] {
    manager->Button4->click();
    (void)QTest::qWaitFor([&] { return !manager->ButtonCancelXml->isVisible() && QApplication::activeModalWidget() == manager; },
                    20000);
  }));
  ombrix::hardware::SetFileChooser({});
}

}  // namespace

OMBRIX_WINDOW_SCENE(hardware_manager_dialogs) {
  const stdfs::path home = ombrix::windows::InstallDemoCopy(scratch);
  WriteBytes(home / "date.time", ombrix::studio::TodayShortDate() + "\r\n");  // the daily page is not due
  stdfs::create_directories(home / "LedWiz");
  {
    studio_test::SilentPrompts prompts;
    ombrix::studio::StudioProject project(home.string(), prompts);
    project.CreateProject("Arcade Hall");
    project.SaveProject();
  }
  auto form = std::make_unique<TOmbrixStudioMain>();
  InstallStudioDialogs(*form);
  InstallHardwareDialogs(*form);
  form->SetDialog(ombrix::studio::StudioDialog::OpenProject, [](ombrix::studio::DialogCall& call) {
    call.name = "Arcade Hall";
    return true;
  });
  form->btOpenProjectClick();
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get(), 5000)) return nullptr;

  std::vector<Grab> grabs;
  QAction* manager = MenuAction(form.get(), "Ledwiz / GPWiz Manager");
  QAction* about = MenuAction(form.get(), "About");
  if (!manager || !about) return nullptr;
  QTimer::singleShot(0, form.get(), [&] {
    auto* dialog = qobject_cast<TLedWizDlg*>(QApplication::activeModalWidget());
    if (!dialog) return;
    GrabManagerDialogs(dialog, home, grabs);
    dialog->reject();
  });
  manager->trigger();  // the manager's exec, as from the studio's menu
  grabs.push_back(GrabDialogOpenedBy(QStringLiteral("The studio's About box"), [&] { about->trigger(); }));

  auto* sheet = new QWidget;
  sheet->setWindowTitle(QStringLiteral("The hardware manager's dialogs beside a studio dialog"));
  sheet->setStyleSheet(QStringLiteral("background: rgb(96,96,96); color: white;"));
  auto* grid = new QGridLayout(sheet);
  bool allDrawn = true;
  for (size_t i = 0; i < grabs.size(); ++i) {
    const Grab& grab = grabs[i];
    const bool drawn = HasSeveralColours(grab.image);
    if (!drawn) {
      std::fprintf(stderr, "hardware_manager_dialogs: %s was not drawn\n", grab.what.toUtf8().constData());
      allDrawn = false;
    }
    auto* cell = new QWidget;
    auto* column = new QVBoxLayout(cell);
    column->addWidget(new QLabel(grab.what));
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(grab.image));
    column->addWidget(picture);
    column->addStretch(1);
    grid->addWidget(cell, static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
  if (!allDrawn) {
    delete sheet;
    return nullptr;
  }
  return sheet;
}
