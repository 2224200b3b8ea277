// Key capture for the studio's dialogs that take keys as virtual-key codes: while active,
// every key event sent to a window or to a widget inside it goes to the capture callback
// and nowhere else, so no key moves the focus, presses a button, closes the dialog or fires
// a shortcut. Auto-repeated events (a key held down; X11 sends them as release/press pairs)
// are swallowed without reaching the callback.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace ombrix::studio {

class KeyCaptureFilter : public QObject {
 public:
  // `onKey` receives each key press (`pressed` true) and release (false) with its
  // virtual-key code (0 for a key without one).
  using KeyHandler = std::function<void(int virtualKey, bool pressed)>;
  KeyCaptureFilter(QWidget* window, KeyHandler onKey);
  ~KeyCaptureFilter() override;

  void SetActive(bool active);
  bool Active() const { return active_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  KeyHandler onKey_;
  bool active_ = false;
};

}  // namespace ombrix::studio
