// A full redraw of the design canvas: 39 objects shown on a 1920 x 1080 layout, pictures
// of their own, some with the alpha pattern, a mask and the transparent colour.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "editor/forms/layout_painter.h"
#include "editor/model/layout_document.h"
#include "platform/fs/fs.h"

namespace {

using namespace ombrix::editor;

// Holds the folder, the pictures and the layout that both benchmarks redraw, so the two figures
// differ only in the state of the picture cache.
struct Fixture {
  std::string folder;
  LayoutDocument layout;

  // Format_RGB32 has no alpha channel, so any transparency in the redraw comes from the objects'
  // own settings and not from the files.
  static void Picture(const std::string& path, int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    image.save(QString::fromStdString(path), "PNG");
  }

  Fixture() {
    folder = (std::filesystem::temp_directory_path() /
              ("ombrix_canvas_bench_" + std::to_string(::getpid())))
                 .string();
    std::filesystem::create_directories(folder);
    // The pictures are written by full path, but the objects below name them without a folder, so
    // the current folder has to be this one.
    ombrix::fs::SetCurrentFolder(folder);
    layout.Header.resolutionX = 1920;
    layout.Header.resolutionY = 1080;
    layout.CreateDefaultObjects();
    Picture(folder + "/background.png", 1920, 1080, qRgb(20, 30, 80));
    Picture(folder + "/mask.png", 64, 64, qRgb(255, 255, 255));
    Picture(folder + "/selection.png", 300, 40, qRgb(80, 140, 220));
    for (int kind = 0; kind < kObjectCount; ++kind) {
      TLayoutObject& o = layout.Object(kind);
      o.visible = true;
      // Eight cells to a row with gaps of 10: kind 10 lands at left 460, top 210. With 39 objects
      // the last row ends at 1040, still inside the layout.
      o.left = (kind % 8) * 230;
      o.top = (kind / 8) * 210;
      o.width = 220;
      o.height = 200;
      o.imagefilename = "picture" + std::to_string(kind) + ".png";
      Picture(folder + "/" + o.imagefilename, 256, 256, qRgb(40 + kind * 5, 200 - kind * 4, 90));
      if (kind % 3 == 0) o.alpha = 128;  // the alpha pattern
      if (kind % 5 == 0) {
        o.useimagemask = true;
        o.imagemaskfilename = "mask.png";
      }
      o.fontname = "Arial";
      o.font_sizey = 24;
      o.nbitems = 8;
      o.selectionfilename = "selection.png";
    }
    // Set after the loop, which would otherwise put the grid cell and the numbered picture back
    // over these values.
    TLayoutObject& background = layout.Object(kLayout);
    background.imagefilename = "background.png";
    background.left = background.top = 0;
    background.width = 1920;
    background.height = 1080;
    background.layer = 0;
    // Comes last, when every object has its final visibility and layer.
    layout.List.Rebuild(layout.Objects());
  }
  ~Fixture() { std::filesystem::remove_all(folder); }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// The redraw a drag or a menu command runs: the pictures decoded before.
void BM_RedrawDesignCanvas(benchmark::State& state) {
  Fixture& f = Shared();
  QImage canvas(3000, 3000, QImage::Format_RGB32);
  PictureCache pictures;
  // An untimed redraw fills the cache, so the loop does not pay for decoding.
  RedrawDesignCanvas(canvas, f.layout, pictures);
  for (auto _ : state) {
    RedrawDesignCanvas(canvas, f.layout, pictures);
    benchmark::DoNotOptimize(canvas.constBits());
  }
}
BENCHMARK(BM_RedrawDesignCanvas)->Unit(benchmark::kMillisecond);

// The first redraw after a layout is opened: every picture decoded and prepared.
void BM_FirstRedrawAfterOpen(benchmark::State& state) {
  Fixture& f = Shared();
  QImage canvas(3000, 3000, QImage::Format_RGB32);
  for (auto _ : state) {
    // Made inside the loop so that each iteration starts with an empty cache.
    PictureCache pictures;
    RedrawDesignCanvas(canvas, f.layout, pictures);
    benchmark::DoNotOptimize(canvas.constBits());
  }
}
BENCHMARK(BM_FirstRedrawAfterOpen)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out because a QGuiApplication is needed. The platform variable is set before it is
// constructed, and the 0 keeps a value the caller has already set.
int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
