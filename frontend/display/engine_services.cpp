// Engine services: text on the back surface, last-error text, key and joystick polling,
// random numbers.
#include <cerrno>
#include <cmath>
#include <cstring>

#include "frontend/display/display_engine.h"
#include "frontend/display/random_generator.h"
#include "platform/input/input.h"
#include "platform/win/clock.h"

namespace video = ombrix::video;

namespace {

// Each thread has its own generator state, so seeding on one thread leaves the sequences of the
// others unchanged. A thread that has not seeded starts from 1.
thread_local uint32_t RandomSeed = 1;

constexpr uint32_t kVariablePitchSwiss = 0x22;

// The standard font of the engine's text calls.
video::FontSpec StandardFont(int32_t width, int32_t height, uint32_t quality) {
  video::FontSpec spec;
  spec.height = height;
  spec.width = width;
  spec.quality = quality;
  spec.pitchAndFamily = kVariablePitchSwiss;
  return spec;
}

// The styled font: the given angles, quality and face.
video::FontSpec StyledFont(int32_t width, int32_t height, float orientation, float escapement,
                           const std::string& face, uint32_t quality) {
  // Builds on StandardFont, so the pitch and family are already filled in here; CreateTextFont has
  // to replace them afterwards.
  video::FontSpec spec = StandardFont(width, height, quality);
  // A fraction is dropped, not rounded: 900.7 gives 900, a quarter turn, and -0.9 gives 0.
  spec.orientation = static_cast<int32_t>(std::trunc(orientation));
  spec.escapement = static_cast<int32_t>(std::trunc(escapement));
  spec.face = face;
  return spec;
}

}  // namespace

void SeedRandomGenerator(uint32_t seed) { RandomSeed = seed; }

int32_t NextRandomValue() {
  // The unsigned product and sum wrap modulo 2^32, which the recurrence relies on. The result is
  // bits 16 to 30, so 0 to 32767: seed 1 becomes 2745024, and 2745024 >> 16 gives 41.
  RandomSeed = RandomSeed * 214013u + 2531011u;
  return static_cast<int32_t>((RandomSeed >> 16) & 0x7FFF);
}

// One text call: the font is made for the call and deleted before it returns.
void DisplayEngine::DrawStyled(const Rect* rect, int32_t x, int32_t y, const std::string& text,
                               const video::FontSpec& spec, uint32_t format, uint32_t color,
                               bool opaque, uint32_t background) {
  // Text asked for before the surfaces exist is dropped here, before a font is made.
  // DrawTextWithFont does not come through this method and repeats the check itself.
  if (!SurfacesReady || BackSurface == nullptr) return;
  video::FontPtr font = video::CreateFont(spec);
  video::TextStyle style{color, opaque, background};
  // A rectangle selects box layout by `format`, and x and y are ignored; without one the text goes
  // to the point (x, y) and `format` is ignored.
  if (rect != nullptr) {
    Rect box = *rect;
    video::DrawText(*BackSurface, *font, text, box, format, style);
  } else {
    video::TextOut(*BackSurface, *font, x, y, text, style);
  }
}

void DisplayEngine::DrawTextOnSurface(int32_t x, int32_t y, std::string text, int32_t fontWidth,
                                      int32_t fontHeight, uint32_t color) {
  DrawStyled(nullptr, x, y, text, StandardFont(fontWidth, fontHeight, video::DEFAULT_QUALITY), 0,
             color, false, 0);
}

void DisplayEngine::DrawTextOpaque(int32_t x, int32_t y, std::string text, int32_t fontWidth,
                                   int32_t fontHeight, uint32_t color, uint32_t background) {
  DrawStyled(nullptr, x, y, text, StandardFont(fontWidth, fontHeight, video::DEFAULT_QUALITY), 0,
             color, true, background);
}

void DisplayEngine::DrawTextOnSurfaceRect(Rect rect, std::string text, int32_t fontWidth,
                                          int32_t fontHeight, uint32_t color) {
  // The box is centred and antialiased here, while the two plain point calls above use the default
  // quality.
  DrawStyled(&rect, 0, 0, text, StandardFont(fontWidth, fontHeight, video::ANTIALIASED_QUALITY),
             video::DT_CENTER, color, false, 0);
}

void DisplayEngine::DrawTextInBox(Rect rect, std::string text, int32_t fontWidth,
                                  int32_t fontHeight, uint32_t color, float orientation,
                                  float escapement, uint32_t format, std::string faceName,
                                  uint32_t quality) {
  DrawStyled(&rect, 0, 0, text,
             StyledFont(fontWidth, fontHeight, orientation, escapement, faceName, quality), format,
             color, false, 0);
}

void DisplayEngine::DrawTextLine(int32_t x, int32_t y, std::string text, int32_t fontWidth,
                                 int32_t fontHeight, uint32_t color, float orientation,
                                 float escapement, std::string faceName, uint32_t quality) {
  DrawStyled(nullptr, x, y, text,
             StyledFont(fontWidth, fontHeight, orientation, escapement, faceName, quality), 0,
             color, false, 0);
}

void DisplayEngine::DrawTextStyled(Rect rect, std::string text, const video::FontSpec& spec, uint32_t format,
                                   const video::TextStyle& style) {
  DrawStyled(&rect, 0, 0, text, spec, format, style.color, style.opaque, style.background);
}

video::FontPtr DisplayEngine::CreateTextFont(int32_t fontWidth, int32_t fontHeight,
                                             float orientation, float escapement,
                                             std::string faceName, uint32_t quality) {
  // StyledFont supplies size, angles, face and quality; the weight and the pitch and family must
  // be set after it, or its own values would stand.
  video::FontSpec spec = StyledFont(fontWidth, fontHeight, orientation, escapement, faceName, quality);
  spec.weight = 400;
  spec.pitchAndFamily = 0;
  return video::CreateFont(spec);
}

void DisplayEngine::DrawTextWithFont(const video::Font* font, Rect rect, std::string text,
                                     uint32_t color, uint32_t format) {
  // The font is only borrowed, so one font from CreateTextFont can serve many calls. A null font
  // draws nothing.
  if (!SurfacesReady || BackSurface == nullptr || font == nullptr) return;
  video::DrawText(*BackSurface, *font, text, rect, format, video::TextStyle{color, false, 0});
}

std::string LastErrorText() {
  // errno is copied first because later library calls may change it.
  const int code = errno;
  char buffer[256];
  // This form of strerror_r returns the text's address, which need not be `buffer`, so the code
  // below reads `text` and not the array. A code without a message comes back as "Unknown error"
  // plus its number; the 13 characters compared are exactly that prefix.
  const char* text = strerror_r(code, buffer, sizeof buffer);
  if (text == nullptr || std::strncmp(text, "Unknown error", 13) == 0) return "";
  return std::string(text) + "\r\n";
}

std::string DisplayEngine::GetLastErrorText() { return LastErrorText(); }

bool DisplayEngine::IsKeyDown(int32_t virtualKey) { return ombrix::input::IsKeyDown(virtualKey); }

bool DisplayEngine::InitJoystick() {
  ombrix::input::JoystickCaps caps;
  // On failure only JoystickPresent changes; the range and centre keep their earlier values.
  if (!ombrix::input::GetJoystickCaps(caps)) {
    JoystickPresent = 0;
    return false;
  }
  const uint16_t xMin = static_cast<uint16_t>(caps.xMin), xMax = static_cast<uint16_t>(caps.xMax);
  JoyYMin = static_cast<uint16_t>(caps.yMin);
  JoyYMax = static_cast<uint16_t>(caps.yMax);
  // The centre is min plus half the range, so a range that does not start at 0 rests centred.
  JoyXCentre = static_cast<uint16_t>(xMin + (xMax - xMin) / 2);
  // The operands are promoted to int, so the sum cannot wrap at 16 bits. A range of 0 to 65535
  // gives 32767.
  JoyYCentre = static_cast<uint16_t>(JoyYMin + (JoyYMax - JoyYMin) / 2);
  JoystickPresent = 1;
  return true;
}

void DisplayEngine::PollJoystick(JoystickState& state) {
  state.Up = state.Down = state.Left = state.Right = 0;
  state.Button1 = state.Button2 = state.Button3 = state.Button4 = 0;
  if (JoystickPresent == 0) return;
  ombrix::input::JoystickPosition position;
  if (!ombrix::input::GetJoystickPosition(position)) {
    // One failed read switches polling off: later calls stop at the check above until InitJoystick
    // succeeds again.
    JoystickPresent = 0;
    return;
  }
  state.Button1 = (position.buttons >> 0) & 1;
  state.Button2 = (position.buttons >> 1) & 1;
  state.Button3 = (position.buttons >> 2) & 1;
  state.Button4 = (position.buttons >> 3) & 1;

  // Thresholds are compared without sign: one below 0 wraps to a huge value.
  auto below = [](uint32_t value, int32_t threshold) { return value < static_cast<uint32_t>(threshold); };
  auto above = [](uint32_t value, int32_t threshold) { return value > static_cast<uint32_t>(threshold); };
  const int32_t cx = JoyXCentre, cy = JoyYCentre;
  const uint32_t x = position.x, y = position.y;
  // A dead zone of 1500 lies on both sides of the centre, and its edges still count as centred.
  // With centre 32767, Left needs x below 31267 and Right needs x above 34267.
  if (below(x, cx - 1500)) state.Left = 1;
  if (above(x, cx + 1500)) state.Right = 1;
  if (below(y, cy - 1500)) state.Up = 1;
  if (above(y, cy + 1500)) state.Down = 1;

  // The two halves are measured separately, since the centre may be one unit nearer to one end.
  // Each chain tests the farthest threshold first, so the strongest level wins. For 0 to 65535, y
  // below 28672 gives 1, below 21845 gives 2 and below 10923 gives 3. The first level starts
  // beyond the dead zone: y = 30000 sets Up but leaves the level 0.
  const int32_t ln = cy - JoyYMin, rn = JoyYMax - cy;
  int32_t level = 0;
  if (below(y, cy - (2 * ln) / 3)) level = 3;
  else if (below(y, cy - ln / 3)) level = 2;
  else if (below(y, cy - ln / 8)) level = 1;
  if (above(y, cy + (2 * rn) / 3)) level = 3;
  else if (above(y, cy + rn / 3)) level = 2;
  else if (above(y, cy + rn / 8)) level = 1;
  state.LevelY = level;
}

int32_t DisplayEngine::RandomInRange(int32_t a, int32_t b) {
  // The seed depends on the tick count alone, so two calls with the same bounds on the same tick
  // return the same number. Use RandomInRangeNoSeed for several draws in a row.
  SeedRandomGenerator(ombrix::win::GetTickCount());
  return RandomInRangeNoSeed(a, b);
}

int32_t DisplayEngine::RandomInRangeNoSeed(int32_t a, int32_t b) {
  // The value is drawn before the empty-range test, so the sequence advances by one even when a
  // equals b.
  const int32_t r = NextRandomValue();
  if (b == a) return a;  // an empty range: no division by zero
  // The difference is taken in 64 bits because b - a can overflow 32. The upper bound is excluded:
  // a = 5, b = 15 and r = 41 give 5 + 1 = 6. As r stops at 32767, results lie at most that far
  // above a.
  const int64_t span = static_cast<int64_t>(b) - a;
  return static_cast<int32_t>(a + r % span);
}
