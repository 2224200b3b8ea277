// Test main of the launch tests: headless video, the virtual clock and simulated LED
// boards, read once at start, so the program starts itself again with them set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (!std::getenv("OMBRIX_LAUNCH_TEST_CHILD")) {
    const std::string log = "/tmp/ombrix_launch_test_" + std::to_string(::getpid()) + ".log";
    ::setenv("OMBRIX_LAUNCH_TEST_CHILD", "1", 1);
    ::setenv("OMBRIX_LEDWIZ", "sim", 1);
    ::setenv("OMBRIX_LEDWIZ_LOG", log.c_str(), 1);
    ::setenv("OMBRIX_CLOCK", "virtual", 1);
    ::setenv("OMBRIX_VIDEO", "headless", 1);
    ::setenv("OMBRIX_AUDIO", "none", 1);
    ::execv("/proc/self/exe", argv);
    std::perror("execv");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::remove(std::getenv("OMBRIX_LEDWIZ_LOG"));
  return result;
}
