// window_scenes: shows each registered scene as a real window and writes its screenshot.
//
//   window_scenes --list                 the scene names, one a line
//   window_scenes OUT_DIR [SCENE...]     OUT_DIR/SCENE.png for the scenes named (all when none)
//   window_scenes --grab-screen OUT.png  the whole screen, for programs started by a script
//
// It refuses to run on a platform other than a real X display (xcb), so a screenshot is
// always of a window the display server drew. A picture of one colour counts as a failure.
#include "tests/windows/window_scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>

namespace ombrix::windows {
namespace {

std::map<std::string, SceneFactory>& Scenes() {
  static std::map<std::string, SceneFactory> scenes;
  return scenes;
}

void Settle(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(10);
  }
}

bool HasSeveralColours(const QImage& image) {
  if (image.isNull()) return false;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); y += 3) {
    for (int x = 0; x < image.width(); x += 3) {
      if (image.pixel(x, y) != first) return true;
    }
  }
  return false;
}

bool Save(const QImage& image, const std::string& path) {
  if (!HasSeveralColours(image)) {
    std::fprintf(stderr, "window_scenes: %s would be a picture of one colour\n", path.c_str());
    return false;
  }
  if (!image.save(QString::fromStdString(path), "PNG")) {
    std::fprintf(stderr, "window_scenes: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("window_scenes: wrote %s (%dx%d)\n", path.c_str(), image.width(), image.height());
  return true;
}

bool RunScene(const std::string& name, const SceneFactory& factory,
              const std::filesystem::path& outDir) {
  const std::filesystem::path scratch = outDir / ("." + name + ".scratch");
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  std::filesystem::create_directories(scratch);
  std::unique_ptr<QWidget> window(factory(scratch));
  if (!window) {
    std::fprintf(stderr, "window_scenes: scene %s made no window\n", name.c_str());
    return false;
  }
  window->show();
  window->raise();
  window->activateWindow();
  if (!QTest::qWaitForWindowExposed(window.get(), 5000)) {
    std::fprintf(stderr, "window_scenes: %s was never shown\n", name.c_str());
    return false;
  }
  Settle(400);
  const QRect frame = window->frameGeometry();
  const QImage image = window->screen()
                           ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                           .toImage();
  window.reset();
  std::filesystem::remove_all(scratch, ec);
  return Save(image, (outDir / (name + ".png")).string());
}

}  // namespace

SceneRegistrar::SceneRegistrar(const char* name, SceneFactory factory) {
  // A second scene of one name would silently replace the first one's picture.
  if (!Scenes().emplace(name, std::move(factory)).second) {
    std::fprintf(stderr, "window_scenes: two scenes are named %s\n", name);
    std::abort();
  }
}

std::filesystem::path DemoFolder() { return std::filesystem::path(OMBRIX_SOURCE_DIR) / "demo"; }

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::filesystem::path InstallDemoCopy(const std::filesystem::path& scratch) {
  const std::filesystem::path home = scratch / "home";
  std::filesystem::copy(DemoFolder(), home, std::filesystem::copy_options::recursive);
  ::setenv("OMBRIX_HOME", home.c_str(), 1);
  std::filesystem::current_path(home);
  return home;
}

}  // namespace ombrix::windows

int main(int argc, char** argv) {
  using namespace ombrix::windows;
  QApplication app(argc, argv);
  if (argc >= 2 && std::string(argv[1]) == "--list") {
    for (const auto& [name, factory] : Scenes()) std::printf("%s\n", name.c_str());
    return 0;
  }
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::fprintf(stderr, "window_scenes: needs a real X display (run it through scripts/screenshots)\n");
    return 2;
  }
  if (argc == 3 && std::string(argv[1]) == "--grab-screen") {
    Settle(200);
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return Save(image, argv[2]) ? 0 : 1;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_scenes --list | OUT_DIR [SCENE...] | --grab-screen OUT.png\n");
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  std::filesystem::create_directories(outDir);
  int failures = 0;
  if (argc == 2) {
    for (const auto& [name, factory] : Scenes()) failures += RunScene(name, factory, outDir) ? 0 : 1;
  } else {
    for (int i = 2; i < argc; ++i) {
      const auto found = Scenes().find(argv[i]);
      if (found == Scenes().end()) {
        std::fprintf(stderr, "window_scenes: no scene %s\n", argv[i]);
        ++failures;
        continue;
      }
      failures += RunScene(found->first, found->second, outDir) ? 0 : 1;
    }
  }
  return failures == 0 ? 0 : 1;
}
