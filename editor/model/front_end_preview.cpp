// Previews: the resolution file, the temporary layout and the front end's start.
#include "editor/model/front_end_preview.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "editor/model/folder_files.h"
#include "editor/model/layout_document.h"
#include "platform/fs/fs.h"

namespace ombrix::editor {

// The temporary layout of one preview; deleted once, by whichever comes first: the end of
// its front end (on the process's watcher thread), the next preview or the editor's exit.
struct FrontEndPreview::TemporaryLayout {
  explicit TemporaryLayout(std::string file) : path(std::move(file)) {}
  void Delete() {
    std::lock_guard lock(mutex);
    if (deleted) return;
    deleted = true;
    std::remove(path.c_str());
  }
  std::mutex mutex;
  std::string path;
  bool deleted = false;
};

std::pair<int32_t, int32_t> LandscapeResolution(int32_t resolutionX, int32_t resolutionY) {
  return {std::max(resolutionX, resolutionY), std::min(resolutionX, resolutionY)};
}

std::vector<std::string> PreviewArguments(PreviewKind kind, std::string_view layoutPath) {
  std::vector<std::string> args;
  if (kind == PreviewKind::VerticalLeft) args.push_back("-O:2");
  if (kind == PreviewKind::VerticalRight) args.push_back("-O:3");
  args.push_back("-preview:" + std::string(layoutPath));
  return args;
}

FrontEndPreview::FrontEndPreview(std::string programsFolder) : programsFolder_(std::move(programsFolder)) {}

FrontEndPreview::~FrontEndPreview() {
  if (temporary_) temporary_->Delete();
}

void FrontEndPreview::Run(PreviewKind kind, LayoutDocument& layout, std::string_view layoutFolder,
                          std::string_view frontEndFolder) {
  if (kind != PreviewKind::Horizontal) {
    const auto [width, height] = LandscapeResolution(layout.Header.resolutionX, layout.Header.resolutionY);
    WriteResolutionFile(frontEndFolder, width, height);
  }
  if (temporary_) temporary_->Delete();
  const std::string path = FolderFilePath(layoutFolder, kPreviewLayoutName);
  layout.SaveLayout(path);
  temporary_ = std::make_shared<TemporaryLayout>(path);

  win::StartOptions options;
  options.workingFolder = std::string(frontEndFolder);
  options.environment = {{"OMBRIX_HOME", fs::ResolvePath(frontEndFolder)}};
  options.onEnded = [temporary = temporary_] { temporary->Delete(); };
  if (!process_.StartProgram(programsFolder_ + "/ombrix", PreviewArguments(kind, path), options)) {
    temporary_->Delete();
  }
}

}  // namespace ombrix::editor
