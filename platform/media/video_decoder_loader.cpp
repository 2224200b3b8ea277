// OpenVideoDecoder and ProbeMediaDurationMs: the decoder module loaded on first use.
#include <string>

#include "platform/fs/fs.h"
#include "platform/media/audio.h"
#include "platform/media/video_decoder.h"
#include "platform/media/video_decoder_module.h"
#include "platform/win/program_lookup.h"
#include "platform/win/shared_library.h"

namespace ombrix::media {

namespace {

struct DecoderModule {
  win::SharedLibrary library;
  OmbrixOpenVideoDecoderFn open = nullptr;
  OmbrixProbeMediaDurationFn probe = nullptr;
};

// The module beside the running program, else in the build's program folder (test programs
// run from their own folders). Null when it cannot be loaded. Never unloaded: decoders held
// by objects that live until the end of the program run its code when they are destroyed.
const DecoderModule* Module() {
  static DecoderModule* const module = [] {
    auto* loaded = new DecoderModule;
    for (const std::string& folder : {win::ProgramsFolder(), std::string(OMBRIX_MODULE_DIR)}) {
      if (folder.empty() || !loaded->library.Load(folder + "/" + OMBRIX_DECODER_MODULE)) continue;
      loaded->open = reinterpret_cast<OmbrixOpenVideoDecoderFn>(loaded->library.Symbol(kOpenVideoDecoderSymbol));
      loaded->probe = reinterpret_cast<OmbrixProbeMediaDurationFn>(loaded->library.Symbol(kProbeMediaDurationSymbol));
      if (loaded->open && loaded->probe) break;
      loaded->open = nullptr;
      loaded->library.Unload();
    }
    return loaded;
  }();
  return module->open ? module : nullptr;
}

}  // namespace

std::unique_ptr<VideoDecoder> OpenVideoDecoder(const std::string& path, std::shared_ptr<PcmStream> sound) {
  const std::string resolved = fs::ResolvePath(path);
  if (resolved.empty()) return nullptr;
  const DecoderModule* module = Module();
  if (!module) return nullptr;
  const std::shared_ptr<PcmSink> sink = std::move(sound);
  return std::unique_ptr<VideoDecoder>(module->open(resolved.c_str(), &sink));
}

int64_t ProbeMediaDurationMs(const std::string& path) {
  const std::string resolved = fs::ResolvePath(path);
  if (resolved.empty()) return -1;
  const DecoderModule* module = Module();
  return module ? module->probe(resolved.c_str()) : -1;
}

}  // namespace ombrix::media
