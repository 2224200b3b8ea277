// Windows wide enough for their caption.
#include "studio/forms/caption_width.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

namespace ombrix::studio {
namespace {

// The icon, the three buttons and the margins of a title bar.
constexpr int kTitleBarRoom = 150;

}  // namespace

int CaptionWidth(const QWidget& window, const QString& caption) {
  QFont font = window.font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarRoom;
}

void FitCaption(QWidget& window) {
  const int width = CaptionWidth(window, window.windowTitle());
  if (window.minimumWidth() < width) window.setMinimumWidth(width);
}

QMessageBox::StandardButton ShowMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                                           const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, caption, text, buttons, owner);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  // A message box sizes itself from its text and ignores a minimum width: a spacer across
  // its grid holds it open.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(CaptionWidth(box, caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace ombrix::studio
