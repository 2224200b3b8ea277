// Windows wide enough for their caption: a window manager cuts a title that its window is
// too narrow for ("Defin...word"), and a message box is only as wide as its text.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace ombrix::studio {

// The width (pixels) a window needs so that its title bar shows `caption` whole: the
// caption in a bold form of the window's font, with room for the window icon and the title
// bar's three buttons.
int CaptionWidth(const QWidget& window, const QString& caption);

// Makes `window` at least CaptionWidth of its own title wide (its minimum width).
void FitCaption(QWidget& window);

// A modal message box with that caption, text, buttons and default button, wide enough for
// its caption; returns the button pressed.
QMessageBox::StandardButton ShowMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                                           const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

}  // namespace ombrix::studio
