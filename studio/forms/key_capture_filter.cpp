// Key capture over a whole window.
#include "studio/forms/key_capture_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "studio/forms/virtual_key_capture.h"

namespace ombrix::studio {

KeyCaptureFilter::KeyCaptureFilter(QWidget* window, KeyHandler onKey)
    : QObject(window), window_(window), onKey_(std::move(onKey)) {}

// Takes the filter off the application if the capture is still running when the object goes.
KeyCaptureFilter::~KeyCaptureFilter() { SetActive(false); }

void KeyCaptureFilter::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  // The filter sits on the application, so it sees a key before the focused widget does.
  if (active)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}

bool KeyCaptureFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // isAncestorOf holds only within one window, so keys sent to a child dialog pass through
  // untouched.
  if (widget == nullptr || (widget != window_ && !window_->isAncestorOf(widget))) return false;
  event->accept();
  // Accepting the override tells Qt to deliver the key as an ordinary press instead of a shortcut;
  // that press then reaches the handler below.
  if (type == QEvent::ShortcutOverride) return true;
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (key.isAutoRepeat()) return true;
  // The handler may end the capture (and close the window): keep nothing across the call.
  onKey_(VirtualKeyOf(key), type == QEvent::KeyPress);
  return true;
}

}  // namespace ombrix::studio
