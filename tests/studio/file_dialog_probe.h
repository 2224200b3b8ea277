// Form tests of the real file, colour and font dialogs: the modal dialog that a call opens is
// answered from a timer, and a file dialog's listing is read once its folder is loaded.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QListView>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

namespace studio_test {

// Runs `open`; once a modal dialog shows, `answer` gets it and closes it.
inline void AnswerModal(const std::function<void()>& open, const std::function<void(QDialog*)>& answer) {
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (modal == nullptr) return;
    timer.stop();
    answer(modal);
  });
  timer.start(20);
  open();
}

// The names a file dialog lists, once its folder is read (up to five seconds).
inline QStringList ListedNames(QFileDialog* dialog) {
  QStringList names;
  auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
  for (int wait = 0; view != nullptr && wait < 100 && names.isEmpty(); ++wait) {
    QTest::qWait(50);
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
      names << view->model()->index(row, 0, root).data().toString();
  }
  return names;
}

}  // namespace studio_test
