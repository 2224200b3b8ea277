// Test main of the front-end tests here: they run on the simulated boards (logging to a file
// of their own), the virtual clock, and find the GP49Mode tool in OMBRIX_HOME. These are
// read once, so the program starts itself again with the environment set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (!std::getenv("OMBRIX_WATCHDOG_TEST_CHILD")) {
    const std::string log = "/tmp/ombrix_watchdog_test_" + std::to_string(::getpid()) + ".log";
    ::setenv("OMBRIX_WATCHDOG_TEST_CHILD", "1", 1);
    ::setenv("OMBRIX_LEDWIZ", "sim", 1);
    ::setenv("OMBRIX_LEDWIZ_LOG", log.c_str(), 1);
    ::setenv("OMBRIX_CLOCK", "virtual", 1);
    ::setenv("OMBRIX_VIDEO", "headless", 1);
    ::setenv("OMBRIX_HOME", GP49MODE_DIR, 1);
    ::execv("/proc/self/exe", argv);
    std::perror("execv");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::remove(std::getenv("OMBRIX_LEDWIZ_LOG"));
  return result;
}
