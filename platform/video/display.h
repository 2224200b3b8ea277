// The display contract: the main window and the screen that shows the primary surface.
//
// One backend is chosen at run time from OMBRIX_VIDEO: "headless" (no window; every frame
// shown is kept so it can be saved as PNG) or "sdl" (default: an SDL window, full screen or
// a normal window, showing the primary surface scaled to it; full screen keeps its aspect
// ratio). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/video/surface.h"

namespace ombrix::video {

struct WindowSettings {
  std::string title;
  bool windowed = false;  // false: covers the whole screen
  int32_t width = 640;    // windowed only: the window's size
  int32_t height = 480;
};

// A copy of one frame that reached the screen.
struct Frame {
  int32_t width = 0, height = 0;
  std::vector<uint16_t> pixels;  // RGB565, width * height, rows packed
  uint16_t At(int32_t x, int32_t y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

class Display : public FrameSink {
 public:
  ~Display() override = default;

  // "headless" or "sdl".
  virtual const char* Name() const = 0;

  // Creates the main window (once; later calls answer whether it exists). False when no
  // window can be made.
  virtual bool CreateMainWindow(const WindowSettings& settings) = 0;
  virtual bool HasWindow() const = 0;
  virtual void ShowWindow() = 0;
  // Shows or hides the mouse pointer over the window; CursorShown tells which was asked last
  // (shown at first, as the system shows it).
  void ShowCursor(bool show) {
    cursorShown_ = show;
    ApplyCursor(show);
  }
  bool CursorShown() const { return cursorShown_; }
  // The pointer's shape over the window: the arrow until set; kept for a window made later.
  enum class CursorShape { kArrow, kCross };
  void SetCursorShape(CursorShape shape) {
    cursorShape_ = shape;
    ApplyCursorShape();
  }
  CursorShape GetCursorShape() const { return cursorShape_; }

  // The screen's size (the desktop), as SM_CXSCREEN / SM_CYSCREEN give it.
  virtual int32_t ScreenWidth() const = 0;
  virtual int32_t ScreenHeight() const = 0;

  // The window's client area in screen coordinates (the window stands at the screen's origin).
  virtual Rect ClientRect() const = 0;

  // Full-screen mode: the primary surface is width x height and is shown stretched over the
  // whole screen. False when the mode cannot be set (see FailDisplayModeSetsForTest).
  virtual bool SetDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel) = 0;

  // Waits for the start of the next vertical blank where the backend can (SDL presents
  // with vsync instead; headless returns at once).
  virtual void WaitForVerticalBlank() {}

  // Shows `primary` (FrameSink): called whenever the primary surface changed as a whole.
  void FrameChanged(const Surface& primary) final;

  // The last frame shown (empty before the first), and how many have been shown.
  const Frame& LastPresentedFrame() const { return last_; }
  uint64_t PresentedFrameCount() const { return count_; }

  // Writes the last frame shown as a 24-bit PNG. False when nothing was shown yet or the file
  // cannot be written.
  bool SaveLastPresentedFrame(const std::string& path) const;
  // The same as a 24-bit BMP (native or Windows-style path).
  bool SaveLastPresentedFrameBmp(const std::string& path) const;

  // The next `count` SetDisplayMode calls fail (tests of the display start).
  void FailDisplayModeSetsForTest(int count) { failModeSets_ = count; }

 protected:
  // Puts the frame on the screen (the backend's part of FrameChanged).
  virtual void Show(const Frame& frame) = 0;
  // Shows or hides the pointer (the backend's part of ShowCursor).
  virtual void ApplyCursor(bool /*show*/) {}
  bool TakeModeSetFailure();
  // Gives the window the shape of GetCursorShape (when there is one).
  virtual void ApplyCursorShape() {}

 private:
  Frame last_;
  uint64_t count_ = 0;
  bool cursorShown_ = true;
  int failModeSets_ = 0;
  CursorShape cursorShape_ = CursorShape::kArrow;
};

// Where a frame of frameWidth x frameHeight is shown on a full screen of screenWidth x
// screenHeight: scaled as large as it fits with its aspect ratio kept, centred, the rest of
// the screen left black.
Rect FitFrameToScreen(int32_t frameWidth, int32_t frameHeight, int32_t screenWidth, int32_t screenHeight);

// The backend OMBRIX_VIDEO selects, made at the first call and kept for the program's life.
Display& GetDisplay();

}  // namespace ombrix::video
