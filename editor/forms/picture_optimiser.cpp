// Scaling layout pictures to their objects' sizes.
#include "editor/forms/picture_optimiser.h"

#include <QBuffer>
#include <QImage>
#include <cerrno>

#include "common/text_lines.h"

#include "editor/forms/layout_painter.h"
#include "editor/model/editor_error.h"
#include "editor/model/folder_files.h"

namespace ombrix::editor {
namespace {

// One pixel format for scaling and comparing: 32-bit, with alpha when the picture has any.
QImage Normalised(const QImage& picture) {
  return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage Scaled(const QImage& picture, int width, int height) {
  return Normalised(Normalised(picture).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

void OptimisePicture(std::string_view folder, const PictureToOptimise& picture) {
  const std::string path = FolderFilePath(folder, picture.file);
  const QImage current = Normalised(ReadPngPicture(path));
  const std::string backupName = std::string(kBackupPrefix) + picture.file;
  QImage source = current;
  if (!FolderHasFile(folder, backupName)) {
    if (const std::string failure = CopyIntoFolder(path, folder, backupName); !failure.empty()) {
      throw EditorError(failure);
    }
  } else {
    // Scaling the first form again keeps its detail, as long as the picture still is the
    // output of an earlier optimisation (a picture put there since is taken as it is).
    QImage backup;
    try {
      backup = Normalised(ReadPngPicture(FolderFilePath(folder, backupName)));
    } catch (const EditorError&) {
      backup = QImage();  // an unreadable backup is not the picture's first form
    }
    if (!backup.isNull() && Scaled(backup, current.width(), current.height()) == current) source = backup;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  Scaled(source, picture.width, picture.height).save(&buffer, "PNG");
  errno = 0;
  if (!WriteFileAtomically(path, std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
    throw EditorError(CannotCreateFileText(path, errno ? errno : EACCES));
  }
}

}  // namespace ombrix::editor
