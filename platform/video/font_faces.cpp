// Font faces by name through fontconfig, with the Windows faces that fontconfig does not
// alias mapped to metric-compatible free faces.
#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <tuple>

#include "common/face_aliases.h"
#include "common/win_text.h"
#include "platform/video/font_faces.h"
#include "platform/video/text.h"

namespace ombrix::video {

namespace {

// Windows faces without a metric alias in fontconfig's own rules ("Arial", "Times New Roman",
// "Courier New" and "Helvetica" have one there).
struct FaceAlias {
  const char* windows;
  const char* free;
};
constexpr FaceAlias kAliases[] = {
    {"MS SANS SERIF", "DejaVu Sans"},   {"MICROSOFT SANS SERIF", "DejaVu Sans"},
    {"TAHOMA", "DejaVu Sans"},          {"VERDANA", "DejaVu Sans"},
    {"SEGOE UI", "DejaVu Sans"},        {"SYSTEM", "DejaVu Sans"},
    {"MS SHELL DLG", "DejaVu Sans"},    {"COURIER", "Liberation Mono"},
    {"LUCIDA CONSOLE", "Liberation Mono"}, {"CONSOLAS", "Liberation Mono"},
    {"FIXEDSYS", "Liberation Mono"},    {"TIMES", "Liberation Serif"},
    {"MS SERIF", "Liberation Serif"},
};

std::string FamilyFor(std::string_view face, uint32_t pitchAndFamily) {
  if (face.empty()) {
    // The faces Windows' font mapper picks for a family without a name.
    switch (pitchAndFamily & 0xF0) {
      case 0x10: return "Times New Roman";  // FF_ROMAN
      case 0x30: return "Courier New";      // FF_MODERN
      default: return "Arial";              // FF_SWISS and the system's choice
    }
  }
  const std::string upper = ToUpper1252(face);
  for (const FaceAlias& alias : kAliases)
    if (upper == alias.windows) return alias.free;
  // fontconfig's names are UTF-8; a name that is not is an older layout's Windows-1252.
  return IsUtf8Text(face) ? std::string(face) : Utf8From1252(face);
}

// The configuration read by PrepareFonts' thread. Never destroyed: the thread may still be
// reading when the process ends.
struct Preparation {
  std::mutex mutex;
  std::condition_variable finished;
  bool running = false;
};

Preparation& FontPreparation() {
  static Preparation* preparation = new Preparation;
  return *preparation;
}

// FcInit, once a preparation that is running has finished.
bool InitFontConfig() {
  Preparation& preparation = FontPreparation();
  {
    std::unique_lock lock(preparation.mutex);
    preparation.finished.wait(lock, [&] { return !preparation.running; });
  }
  return FcInit();
}

// The installed face fontconfig picks for a family.
FaceFile MatchFace(std::string_view family, bool bold, bool italic) {
  FaceFile result;
  if (!InitFontConfig()) return result;
  FcPattern* pattern = FcPatternCreate();
  const std::string name(family);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult outcome;
  FcPattern* match = FcFontMatch(nullptr, pattern, &outcome);
  if (match != nullptr) {
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      result.file = reinterpret_cast<const char*>(file);
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch)
      result.family = reinterpret_cast<const char*>(matchedFamily);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) result.index = index;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return result;
}

// Orders cache keys; looked up by a view of the face name so a hit copies no string.
struct FaceKeyLess {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return View(a) < View(b);
  }
  template <typename S>
  static std::tuple<std::string_view, bool, bool, uint32_t> View(
      const std::tuple<S, bool, bool, uint32_t>& key) {
    return {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)};
  }
};

}  // namespace

void PrepareFonts() {
  static bool started = false;
  if (started) return;
  started = true;
  Preparation& preparation = FontPreparation();
  preparation.running = true;
  try {
    std::thread([&preparation] {
      FcInit();
      {
        std::lock_guard lock(preparation.mutex);
        preparation.running = false;
      }
      preparation.finished.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    preparation.running = false;  // no thread: the first font reads the configuration
  }
}

const FaceFile& FindFaceFile(std::string_view face, int32_t weight, bool italic,
                             uint32_t pitchAndFamily) {
  using Key = std::tuple<std::string, bool, bool, uint32_t>;
  static std::map<Key, FaceFile, FaceKeyLess> cache;
  const bool bold = weight >= 600;
  const uint32_t family = face.empty() ? (pitchAndFamily & 0xF0) : 0;
  using View = std::tuple<std::string_view, bool, bool, uint32_t>;
  auto found = cache.find(View(face, bold, italic, family));
  if (found != cache.end()) return found->second;
  Key key{std::string(face), bold, italic, family};

  const std::string name = FamilyFor(face, pitchAndFamily);
  FaceFile result = MatchFace(name, bold, italic);
  // A missing face with a stand-in: the stand-in, not fontconfig's substitute.
  const std::string_view standIn = StandInForMissingFace(name);
  if (!standIn.empty() && !EqualsNoCase(result.family, name)) result = MatchFace(standIn, bold, italic);
  return cache.emplace(std::move(key), std::move(result)).first->second;
}

}  // namespace ombrix::video
