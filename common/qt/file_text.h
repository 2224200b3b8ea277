// Texts of the files (bytes) as the desktop tools show them in Qt, and back.
#pragma once

#include <QString>
#include <string>

namespace ombrix {

// The bytes as Qt shows them: UTF-8 when they are valid UTF-8, else Windows-1252.
QString DisplayText(const std::string& text);
// The bytes a Qt text stands for in the files: Windows-1252 when every character has a
// code there, else UTF-8.
std::string FileText(const QString& text);

}  // namespace ombrix
