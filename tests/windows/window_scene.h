// Window scenes: the tools' windows shown as real top-level windows for screenshots.
//
// Each scene builds its fixture files under `scratch` (an empty folder of its own), makes
// the window it shows and returns it; the driver shows it, waits until the display has
// drawn it and grabs its pixels from the screen. Register a scene at namespace scope:
//
//   OMBRIX_WINDOW_SCENE(studio_main) { auto* w = new TOmbrixStudioMain; ...; return w; }
//
// Scenes of one area live in one file of this folder, listed in its CMakeLists.txt.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

namespace ombrix::windows {

using SceneFactory = std::function<QWidget*(const std::filesystem::path& scratch)>;

struct SceneRegistrar {
  SceneRegistrar(const char* name, SceneFactory factory);
};

// The demo installation folder of the source tree, for scenes that copy it.
std::filesystem::path DemoFolder();

// Writes `bytes` to `path`, making its folders first.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// Copies the demo installation to `scratch`/"home", sets OMBRIX_HOME to it and makes it the
// current folder (the tools' installation folder, as when a user starts them); returns it.
std::filesystem::path InstallDemoCopy(const std::filesystem::path& scratch);

}  // namespace ombrix::windows

#define OMBRIX_WINDOW_SCENE(name)                                                      \
  static QWidget* Scene_##name(const std::filesystem::path& scratch);                  \
  static const ::ombrix::windows::SceneRegistrar registrar_##name(#name, Scene_##name); \
  static QWidget* Scene_##name([[maybe_unused]] const std::filesystem::path& scratch)
