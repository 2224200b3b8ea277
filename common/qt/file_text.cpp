#include "common/qt/file_text.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace ombrix {

QString DisplayText(const std::string& text) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
  const QString decoded = utf8(bytes);
  if (!utf8.hasError()) return decoded;
  QStringDecoder cp1252("windows-1252");
  if (cp1252.isValid()) return cp1252(bytes);
  return QString::fromLatin1(bytes);
}

std::string FileText(const QString& text) {
  QStringEncoder cp1252("windows-1252", QStringEncoder::Flag::Stateless);
  if (cp1252.isValid()) {
    const QByteArray bytes = cp1252(text);
    if (!cp1252.hasError()) return bytes.toStdString();
  }
  return text.toUtf8().toStdString();
}

}  // namespace ombrix
