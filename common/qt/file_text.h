// Texts of the files (bytes) as the desktop tools show them in Qt, and back.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ombrix {

// The bytes as Qt shows them: UTF-8 when they are UTF-8 text (IsUtf8Text: valid, with a
// multi-byte sequence), else Windows-1252 (plain ASCII reads the same either way).
QString DisplayText(std::string_view text);
// The bytes a Qt text stands for in the files: Windows-1252 when every character has a
// code there, else UTF-8.
std::string FileText(const QString& text);
// The bytes of a control's text that was filled from `stored` (shown by DisplayText):
// `stored` itself while the text is still what it shows, so a value the user did not edit
// keeps its bytes; an edited text in the encoding `stored` is in: UTF-8 when `stored` is
// UTF-8 text, otherwise as FileText.
std::string FileTextLike(const QString& text, std::string_view stored);
// The bytes of a name the system gave (a face from the font list, a file chosen on disk):
// `stored` itself while the name is what it shows, otherwise UTF-8, as Linux names are.
std::string SystemNameText(const QString& name, std::string_view stored = {});

}  // namespace ombrix
