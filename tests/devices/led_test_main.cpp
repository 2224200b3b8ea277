// Test main of the LED effect tests: runs them on the simulated boards and the virtual
// clock. Both are chosen before anything reads them, so the program starts itself again
// with the environment set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/devices/led_test_fixture.h"

std::string SimLogPath() {
  const char* path = std::getenv("OMBRIX_LEDWIZ_LOG");
  return path ? path : "";
}

int main(int argc, char** argv) {
  if (!std::getenv("OMBRIX_LED_TEST_CHILD")) {
    const std::string log = "/tmp/ombrix_led_test_" + std::to_string(::getpid()) + ".log";
    ::setenv("OMBRIX_LED_TEST_CHILD", "1", 1);
    ::setenv("OMBRIX_LEDWIZ", "sim", 1);
    ::setenv("OMBRIX_LEDWIZ_LOG", log.c_str(), 1);
    ::setenv("OMBRIX_CLOCK", "virtual", 1);
    ::execv("/proc/self/exe", argv);
    std::perror("execv");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::remove(SimLogPath().c_str());
  return result;
}
