// Engine services: the random generator, keys, the joystick's directions and levels.
#include <gtest/gtest.h>

#include <thread>

#include "frontend/display/display_engine.h"
#include "frontend/display/random_generator.h"
#include "tests/display/joystick_stub.h"

TEST(EngineServices, GeneratorIsTheCRuntimesOneSeedPerThread) {
  SeedRandomGenerator(1);
  // The sequence of seed 1.
  EXPECT_EQ(NextRandomValue(), 41);
  EXPECT_EQ(NextRandomValue(), 18467);
  EXPECT_EQ(NextRandomValue(), 6334);
  SeedRandomGenerator(1);
  std::thread other([] {
    SeedRandomGenerator(99);
    NextRandomValue();
  });
  other.join();
  EXPECT_EQ(NextRandomValue(), 41);  // the other thread's seed is its own
}

TEST(EngineServices, RandomInRangeStaysInRangeAndAnEmptyRangeGivesItsStart) {
  DisplayEngineType engine;
  SeedRandomGenerator(1);
  EXPECT_EQ(engine.RandomInRangeNoSeed(0, 100), 41);
  EXPECT_EQ(engine.RandomInRangeNoSeed(10, 20), 10 + 18467 % 10);
  EXPECT_EQ(engine.RandomInRangeNoSeed(5, 5), 5);
  EXPECT_EQ(engine.RandomInRange(-3, -3), -3);
  for (int i = 0; i < 200; ++i) {
    const int32_t r = engine.RandomInRangeNoSeed(3, 9);
    EXPECT_GE(r, 3);
    EXPECT_LT(r, 9);
  }
  // Two reseeding calls in one millisecond give the same value (virtual clock: no time passes).
  EXPECT_EQ(engine.RandomInRange(0, 1000), engine.RandomInRange(0, 1000));
}

TEST(EngineServices, KeysComeFromTheInputDevices) {
  DisplayEngineType engine;
  TheFakeInput().keyDown = 65;
  EXPECT_TRUE(engine.IsKeyDown(65));
  EXPECT_FALSE(engine.IsKeyDown(66));
  TheFakeInput().keyDown = -1;
}

namespace {

struct JoyCase {
  const char* name;
  uint32_t min, max;  // both axes
  uint32_t x, y;
  int up, down, left, right, level;
};

const JoyCase kJoyCases[] = {
    {"at rest", 0, 65535, 32767, 32767, 0, 0, 0, 0, 0},
    {"just inside the dead zone", 0, 65535, 31267, 34267, 0, 0, 0, 0, 0},
    {"just past the dead zone", 0, 65535, 31266, 34268, 0, 1, 1, 0, 0},
    {"up without a level yet", 0, 65535, 32767, 28672, 1, 0, 0, 0, 0},
    {"up level 1", 0, 65535, 32767, 28671, 1, 0, 0, 0, 1},
    {"up on the level 2 threshold takes level 1", 0, 65535, 32767, 32767 - 10922, 1, 0, 0, 0, 1},
    {"up level 2", 0, 65535, 32767, 32767 - 10923, 1, 0, 0, 0, 2},
    {"up level 3", 0, 65535, 32767, 0, 1, 0, 0, 0, 3},
    {"down level 1", 0, 65535, 32767, 32767 + 4097, 0, 1, 0, 0, 1},
    {"down level 3", 0, 65535, 65535, 65535, 0, 1, 0, 1, 3},
    // Mend: a range that does not start at 0 rests at min + half the range.
    {"offset range at rest", 10000, 40000, 25000, 25000, 0, 0, 0, 0, 0},
    {"offset range pushed right", 10000, 40000, 26501, 25000, 0, 0, 0, 1, 0},
    {"offset range at its minimum", 10000, 40000, 10000, 10000, 1, 0, 1, 0, 3},
    // A half range below the dead zone wraps: Left and Up whatever the position.
    {"narrow range", 0, 2000, 1000, 1000, 1, 0, 1, 0, 0},
};

}  // namespace

TEST(EngineServices, JoystickDirectionsAndLevels) {
  for (const JoyCase& c : kJoyCases) {
    SCOPED_TRACE(c.name);
    FakeInput& input = TheFakeInput();
    input = FakeInput{};
    input.joystickPresent = true;
    input.caps = {c.min, c.max, c.min, c.max};
    input.position.x = c.x;
    input.position.y = c.y;
    DisplayEngineType engine;
    ASSERT_TRUE(engine.InitJoystick());
    JoystickState state;
    engine.PollJoystick(state);
    EXPECT_EQ(state.Up, c.up);
    EXPECT_EQ(state.Down, c.down);
    EXPECT_EQ(state.Left, c.left);
    EXPECT_EQ(state.Right, c.right);
    EXPECT_EQ(state.LevelY, c.level);
  }
}

TEST(EngineServices, JoystickButtonsAndAbsence) {
  FakeInput& input = TheFakeInput();
  input = FakeInput{};
  DisplayEngineType engine;
  EXPECT_FALSE(engine.InitJoystick());
  EXPECT_EQ(engine.JoystickPresent, 0);
  JoystickState state;
  state.Up = 1;
  state.LevelY = 2;
  engine.PollJoystick(state);
  EXPECT_EQ(state.Up, 0);
  EXPECT_EQ(state.LevelY, 2);  // written only by a successful read

  input.joystickPresent = true;
  input.position.buttons = 0b10101;  // buttons 1, 3 and 5
  ASSERT_TRUE(engine.InitJoystick());
  EXPECT_EQ(engine.JoyXCentre, 32767);
  engine.PollJoystick(state);
  EXPECT_EQ(state.Button1, 1);
  EXPECT_EQ(state.Button2, 0);
  EXPECT_EQ(state.Button3, 1);
  EXPECT_EQ(state.Button4, 0);
  EXPECT_EQ(state.LevelY, 0);

  // One failed read: absent until InitJoystick runs again.
  input.positionReadable = false;
  engine.PollJoystick(state);
  EXPECT_EQ(engine.JoystickPresent, 0);
  EXPECT_EQ(state.Button1, 0);
  input.positionReadable = true;
  engine.PollJoystick(state);
  EXPECT_EQ(state.Button1, 0);
  input = FakeInput{};
}
