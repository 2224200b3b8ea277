// Scrambled layout pictures converted and removed, the older layout's file check, and the
// layout video.
#include "frontend/app/layout_media.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "common/layout_scramble.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/program_start.h"
#include "frontend/config/config_text.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/stream_video_player.h"
#include "frontend/lists/activation_calls.h"
#include "platform/fs/fs.h"
#include "platform/win/message_box.h"

std::vector<std::string> ConvertedPictureFolders;

namespace {

// The scrambled pictures of a layout, in the order they are converted.
constexpr const char* kConvertOrder[] = {"Layout", "MissingCustom1", "MissingCustom2",
                                         "Custom3", "Custom0", "Custom4"};
// The order they are removed in.
constexpr const char* kDeleteOrder[] = {"Layout", "MissingCustom2", "MissingCustom1",
                                        "Custom0", "Custom3", "Custom4"};

bool Exists(const std::string& path) { return ombrix::fs::FileExists(path); }

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Converts folder + name ".omb" to folder + name ".png" and records the folder.
void ConvertInFolder(const std::string& folder, const std::string& name) {
  PicturesConverted = 1;
  auto& folders = ConvertedPictureFolders;
  if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  ConvertScrambledPicture(folder + name + ".omb", folder + name + ".png");
}

}  // namespace

void ConvertScrambledPicture(const std::string& source, const std::string& destination) {
  File in(ombrix::fs::OpenFile(source, "rb"));
  if (!in) return;
  File out(ombrix::fs::OpenFile(destination, "wb"));
  if (!out) return;
  char block[4096];
  bool written = true;
  for (;;) {
    const size_t n = std::fread(block, 1, sizeof block, in.get());
    if (n == 0) break;
    ombrix::UnscramblePictureBytes(block, n);
    if (std::fwrite(block, 1, n, out.get()) != n) {
      written = false;
      break;
    }
  }
  if (std::fflush(out.get()) != 0) written = false;
  out.reset();
  // A torn PNG would load as a broken picture; without it the missing picture shows.
  if (!written) std::remove(ombrix::fs::ResolvePath(destination).c_str());
}

void ResolveLayoutPictures() {
  const std::string folder = FrontEndConfig.TEMPLATEDIR;
  PicturesConverted = 0;
  for (const char* name : kConvertOrder)
    if (Exists(folder + name + ".omb")) ConvertInFolder(folder, name);
}

void DeleteConvertedLayoutPictures() {
  // The Escape handler calls this as it opens the exit password screen; the pictures stay
  // until the password is accepted (the exit then calls it with the screen closed).
  if (PasswordScreenOpen) return;
  for (const std::string& folder : ConvertedPictureFolders) {
    for (const char* name : kDeleteOrder) {
      const std::string png = folder + name + ".png";
      if (Exists(folder + name + ".omb") && Exists(png))
        std::remove(ombrix::fs::ResolvePath(png).c_str());
    }
  }
  ConvertedPictureFolders.clear();
}

int CheckConfigFiles() {
  auto& c = FrontEndConfig;
  const std::string& t = c.TEMPLATEDIR;
  std::string text;
  // A line of the message: the file as it was looked for, then the line's own words.
  const auto line = [&text](const std::string& path, const char* words) {
    text += config_text::MessagePath(path) + words;
  };
  const auto missing = [&line](const std::string& path, const char* words) {
    if (!Exists(path)) line(path, words);
  };
  missing(c.METADATADIR + "FullList.txt", " does not exist.\r\n");
  PicturesConverted = 0;
  // A picture that may come scrambled: reported when neither form exists, converted when
  // the scrambled one does.
  const auto picture = [&](const char* name) {
    const std::string n = name;
    if (!Exists(t + n + ".png") && !Exists(t + n + ".omb")) line(t + n + ".png", " does not exist.\r\n");
    if (Exists(t + n + ".omb")) ConvertInFolder(t, n);
  };
  picture("Layout");
  const bool listVisible = c.LIST_VISIBLE == "YES";
  if (c.MARQUEE_VISIBLE == "YES" || listVisible) missing(t + "missingMarquee.png", " does not exist.\r\n");
  if (listVisible) missing(t + "Selection.png", " does not exist.\r\n");
  if (c.SNAP_VISIBLE == "YES") missing(t + "missingSnapShot.png", " does not exist.\r\n");
  if (c.LISTTXT_VISIBLE == "YES") {
    missing(t + "ListSelection.png", " does not exist.\r\n");
    missing(t + "ListBkGround.png", " does not exist.\r\n");
  }
  if (c.CUSTOM1_VISIBLE == "YES") picture("MissingCustom1");
  if (c.CUSTOM2_VISIBLE == "YES") picture("MissingCustom2");
  if (c.CUSTOM3_VISIBLE == "YES") picture("Custom3");
  if (c.CUSTOM0_VISIBLE == "YES") picture("Custom0");
  if (c.CUSTOM4_VISIBLE == "YES") picture("Custom4");
  // The file looked for is "Layout.cfg"; the line has always spelled it "Layout.Cfg".
  if (!Exists(t + "Layout.cfg")) line(t + "Layout.Cfg", " does not exist.\r\n");
  if (c.SCREENSAVER == "YES" &&
      ombrix::fs::FindFiles(c.SCREENSAVERDIR + "*." + c.SCREENSAVEREXTENSION).empty())
    line(c.SCREENSAVERDIR, " no Picture found.\r\n");
  if (text.empty()) return 1;
  if (!CursorShown) {
    DisplayEngine.ShowCursor(true);
    CursorShown = 1;
  }
  text += "Please check your Config File using OmbrixManager.exe.";
  ombrix::win::ShowMessageBox("", text, ombrix::win::MessageBoxButtons::Ok);
  return 0;
}

bool PlayLayoutVideo() {
  const std::string path = FrontEndConfig.TEMPLATEDIR + "Layout.avi";
  if (!Exists(path)) return false;
  LayoutVideoPlayer.SetAudio(false);
  LayoutVideoPlayer.Open(path, DisplayEngine.DirectDraw, DisplayEngine.DirectDraw7);
  return true;
}
