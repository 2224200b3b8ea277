// Test media made with the ffmpeg command in a temporary folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win/process.h"

namespace media_test {

// The tests run silent and without a window, whatever the environment says.
inline const bool kQuietBackends = [] {
  setenv("OMBRIX_AUDIO", "none", 1);
  setenv("OMBRIX_VIDEO", "headless", 1);
  return true;
}();

// A fresh temporary folder, removed at the end of the test program.
inline const std::filesystem::path& MediaFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "ombrix-media-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return std::filesystem::path(made != nullptr ? made : pattern);
  }();
  return folder;
}

// Runs "ffmpeg -y -loglevel error ARGS OUTPUT" once per output name; the output's path.
inline std::string MakeMedia(const std::string& name, const std::string& args) {
  const std::filesystem::path path = MediaFolder() / name;
  if (!std::filesystem::exists(path)) {
    ombrix::win::Process ffmpeg;
    const std::string line = "ffmpeg -y -nostdin -loglevel error " + args + " \"" + path.string() + "\"";
    EXPECT_TRUE(ffmpeg.Start(line)) << line;
    ffmpeg.Wait();
    EXPECT_EQ(ffmpeg.ExitCode(), 0u) << line;
  }
  return path.string();
}

// 50 x 40 at 25 frames a second: 0.4 s with the left half red and the right half blue,
// then 0.4 s of green (20 frames). The odd row size catches rows copied with a wrong pitch.
inline std::string SplitThenGreenVideo() {
  return MakeMedia("split_green.avi",
                   "-f lavfi -i \"color=c=red:s=50x40:r=25:d=0.4,"
                   "drawbox=x=25:y=0:w=25:h=40:color=blue:t=fill\" "
                   "-f lavfi -i \"color=c=lime:s=50x40:r=25:d=0.4\" "
                   "-filter_complex \"[0:v][1:v]concat=n=2:v=1[v]\" -map \"[v]\" "
                   "-c:v mjpeg -q:v 2");
}

// A 640 x 480 test pattern with a 440 Hz tone, `seconds` long.
inline std::string PatternVideoWithSound(int seconds) {
  return MakeMedia("pattern" + std::to_string(seconds) + ".avi",
                   "-f lavfi -i testsrc=s=640x480:r=25:d=" + std::to_string(seconds) +
                       " -f lavfi -i sine=f=440:d=" + std::to_string(seconds) +
                       " -c:v mpeg4 -q:v 5 -c:a pcm_s16le -shortest");
}

// Two-frame 16 x 16 videos at a given rate ("25", "30000/1001").
inline std::string RateVideo(const std::string& name, const std::string& rate) {
  return MakeMedia(name, "-f lavfi -i color=c=gray:s=16x16:d=1 -frames:v 2 -r " + rate +
                             " -c:v mjpeg");
}

inline std::string ToneMp3(const std::string& name, double seconds) {
  return MakeMedia(name, "-f lavfi -i sine=f=440:d=" + std::to_string(seconds) +
                             " -c:a libmp3lame -b:a 64k");
}

inline std::string CueWav(const std::string& name) {
  return MakeMedia(name, "-f lavfi -i sine=f=880:d=0.2 -c:a pcm_s16le");
}

// A file named like a video that holds no video.
inline std::string GarbageVideo() {
  const std::filesystem::path path = MediaFolder() / "garbage.avi";
  std::ofstream(path, std::ios::binary) << "RIFF....AVI LIST this is not a video at all";
  return path.string();
}

// RGB565 channels widened to 0..255.
inline int Red(uint16_t p) { return ((p >> 11) & 31) * 255 / 31; }
inline int Green(uint16_t p) { return ((p >> 5) & 63) * 255 / 63; }
inline int Blue(uint16_t p) { return (p & 31) * 255 / 31; }
inline bool IsRed(uint16_t p) { return Red(p) > 180 && Green(p) < 80 && Blue(p) < 80; }
inline bool IsBlue(uint16_t p) { return Blue(p) > 180 && Red(p) < 80 && Green(p) < 80; }
inline bool IsGreen(uint16_t p) { return Green(p) > 180 && Red(p) < 80 && Blue(p) < 80; }

}  // namespace media_test
