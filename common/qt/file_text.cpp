/*
 * Converts between the byte texts of the files and Qt strings, choosing between UTF-8 and
 * Windows-1252 by content. The two functions that take the stored bytes first compare the Qt text
 * with what DisplayText makes of them, and encode only when it differs, so an untouched value is
 * not re-encoded.
 */
#include "common/qt/file_text.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include "common/win_text.h"

namespace ombrix {

QString DisplayText(std::string_view text) {
  const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
  if (IsUtf8Text(text)) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return utf8(bytes);
  }
  QStringDecoder cp1252("windows-1252");
  if (cp1252.isValid()) return cp1252(bytes);
  return QString::fromLatin1(bytes);
}

std::string FileText(const QString& text) {
  QStringEncoder cp1252("windows-1252", QStringEncoder::Flag::Stateless);
  if (cp1252.isValid()) {
    const QByteArray bytes = cp1252(text);
    // The error flag is set by the conversion just made, so it is read only after it; one
    // character without a code sends the whole text to UTF-8.
    if (!cp1252.hasError()) return bytes.toStdString();
  }
  return text.toUtf8().toStdString();
}

std::string FileTextLike(const QString& text, std::string_view stored) {
  if (text == DisplayText(stored)) return std::string(stored);
  return IsUtf8Text(stored) ? text.toUtf8().toStdString() : FileText(text);
}

std::string SystemNameText(const QString& name, std::string_view stored) {
  if (name == DisplayText(stored)) return std::string(stored);
  return name.toUtf8().toStdString();
}

}  // namespace ombrix
