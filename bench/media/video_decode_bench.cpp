// Decoding a 640 x 480 video into RGB565: CPU time per second of video.
//
// Each iteration decodes and converts every picture of a 10 s, 25 frames-per-second video
// made with the ffmpeg command; "cpu_s_per_video_s" is the CPU time one second of video
// costs (0.01 is 1 % of one core).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/video_decoder.h"
#include "platform/win/process.h"

namespace {

constexpr int kSeconds = 10;

std::string MakeVideo(const std::string& codec) {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "ombrix-bench-XXXXXX").string();
    return std::filesystem::path(mkdtemp(pattern.data()));
  }();
  const std::filesystem::path path = folder / ("pattern_" + codec + ".avi");
  if (!std::filesystem::exists(path)) {
    ombrix::win::Process ffmpeg;
    ffmpeg.Start("ffmpeg -y -nostdin -loglevel error -f lavfi -i testsrc2=s=640x480:r=25:d=" +
                 std::to_string(kSeconds) + " -c:v " + codec + " -q:v 4 \"" + path.string() + "\"");
    ffmpeg.Wait();
  }
  return path.string();
}

void DecodeIntoRgb565(benchmark::State& state, const std::string& codec) {
  const std::string path = MakeVideo(codec);
  std::vector<uint8_t> pixels(640 * 480 * 2);
  const ombrix::media::Rgb565View view{pixels.data(), 640 * 2, 640, 480};
  int64_t pictures = 0;
  for (auto _ : state) {
    auto decoder = ombrix::media::OpenVideoDecoder(path);
    if (!decoder) {
      state.SkipWithError("the video cannot be decoded");
      return;
    }
    while (decoder->ReadNextPicture() == ombrix::media::VideoDecoder::Step::kPicture) {
      decoder->ConvertPicture(view);
      ++pictures;
    }
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(pictures);
  state.counters["cpu_s_per_video_s"] = benchmark::Counter(
      static_cast<double>(kSeconds), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(DecodeIntoRgb565, mpeg4, std::string("mpeg4"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeIntoRgb565, mjpeg, std::string("mjpeg"))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
