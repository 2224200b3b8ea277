// The previews in the front end: the layout being edited written to a temporary layout file
// and shown by the real front end, started beside the editor in its preview mode.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win/process.h"

namespace ombrix::editor {

class LayoutDocument;

// The temporary layout of a preview, in the layout folder.
inline constexpr std::string_view kPreviewLayoutName = "tmplayout.cfg";

// The three previews, by the front end's layout orientation they ask for.
enum class PreviewKind { Horizontal = 1, VerticalLeft = 2, VerticalRight = 3 };

// The resolution a vertical preview writes: the larger value as the width, the smaller as
// the height, so the front end runs in the landscape form of the layout and turns it.
std::pair<int32_t, int32_t> LandscapeResolution(int32_t resolutionX, int32_t resolutionY);

// The front end's arguments for a preview of the layout file `layoutPath`: "-O:2" or
// "-O:3" for the vertical ones, then "-preview:" and the path as one argument.
std::vector<std::string> PreviewArguments(PreviewKind kind, std::string_view layoutPath);

class FrontEndPreview {
 public:
  // `programsFolder`: where the front end's program "ombrix" lives (the editor's own).
  explicit FrontEndPreview(std::string programsFolder);
  // Deletes the temporary layout when the front end is still running.
  ~FrontEndPreview();
  FrontEndPreview(const FrontEndPreview&) = delete;
  FrontEndPreview& operator=(const FrontEndPreview&) = delete;

  // One preview: a vertical one first writes the resolution file in `frontEndFolder`; then
  // the layout is saved as the temporary layout in `layoutFolder` (the temporary layout of
  // an earlier preview is deleted first) and the front end is started from
  // `frontEndFolder` (its working folder and OMBRIX_HOME), without waiting. The temporary
  // layout is deleted when that front end ends, or at once when it cannot be started (the
  // failed start itself is not reported). Throws EditorError, before anything is started,
  // when a file cannot be written.
  void Run(PreviewKind kind, LayoutDocument& layout, std::string_view layoutFolder,
           std::string_view frontEndFolder);

  // The folder the next previews start the front end from (tests start the build's own).
  void SetProgramsFolder(std::string programsFolder) { programsFolder_ = std::move(programsFolder); }

  // The front end's absolute path and arguments of the last preview started; empty when
  // none could be started.
  const std::vector<std::string>& StartedArgv() const { return process_.Argv(); }
  // The process of the last preview (to wait for it in tests).
  const win::Process& Process() const { return process_; }

 private:
  struct TemporaryLayout;

  std::string programsFolder_;
  std::shared_ptr<TemporaryLayout> temporary_;
  win::Process process_;
};

}  // namespace ombrix::editor
