// Fuzz target: the emulator's XML game list. Read in small blocks it gives what it gives read
// whole; every input resolves to controls or stops with a conversion error, and its mode
// line is made.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "studio/hardware/model/emulator_xml.h"
#include "studio/hardware/model/gpwiz_mode_file.h"
#include "studio/model/file_error.h"

using namespace ombrix::hardware;

namespace {

bool Same(const XmlGameInput& a, const XmlGameInput& b) {
  return a.game == b.game && a.players == b.players && a.coins == b.coins && a.buttons == b.buttons &&
         a.control == b.control && a.controlLines == b.controlLines && a.controlType == b.controlType && a.lineHasButtons == b.lineHasButtons &&
         a.maxButtons == b.maxButtons && a.badButtons == b.badButtons;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  EmulatorXmlList whole, blocks;
  ReadEmulatorXmlText(text, whole);
  size_t at = 0;
  ReadEmulatorXmlFrom(
      [&](char* to, size_t room) {
        const size_t n = std::min({room, text.size() - at, size_t{7}});
        std::memcpy(to, text.data() + at, n);
        at += n;
        return n;
      },
      blocks, 16);
  if (whole.games != blocks.games || whole.hasControlLines != blocks.hasControlLines ||
      whole.inputs.size() != blocks.inputs.size())
    std::abort();
  for (size_t i = 0; i < whole.inputs.size(); ++i) {
    if (!Same(whole.inputs[i], blocks.inputs[i])) std::abort();
    try {
      const GameControls controls = ResolveGameControls(whole.inputs[i], whole.hasControlLines);
      const int mode = GpWizModeOfType(controls.type, kWilliamsBase);
      if (mode < 11 || mode > 17) std::abort();
    } catch (const ombrix::studio::ConversionError&) {
    }
  }
  return 0;
}
