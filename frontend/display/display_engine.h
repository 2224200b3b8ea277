// The front end's one display: window, DirectDraw objects, primary and back surfaces, the
// clipper, the present of each frame, and the engine services (text, joystick, keys, random
// numbers). One global instance, `DisplayEngine`, defined with the global objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/video/direct_draw.h"
#include "platform/video/display.h"
#include "platform/video/surface.h"
#include "platform/video/text.h"

// The record PollJoystick fills.
struct JoystickState {
  int32_t Up = 0, Down = 0, Left = 0, Right = 0;
  int32_t Button1 = 0, Button2 = 0, Button3 = 0, Button4 = 0;
  int32_t LevelY = 0;  // vertical deflection 0..3 toward whichever end the stick is pushed
};

class DisplayEngine {
 public:
  using Surface = ombrix::video::Surface;
  using Rect = ombrix::video::Rect;
  using HResult = ombrix::video::HResult;

  // Display start attempts of InitDirectDrawRetrying, and the pause between two (ms).
  static constexpr int kDisplayStartAttempts = 20;
  static constexpr uint32_t kDisplayStartPauseMs = 100;

  // Seeds the random generator with the tick count and writes "InitMap", "InitItems".
  DisplayEngine();
  // Releases the surfaces and DirectDraw objects (as ReleaseSurfaces).
  ~DisplayEngine();
  DisplayEngine(const DisplayEngine&) = delete;
  DisplayEngine& operator=(const DisplayEngine&) = delete;

  // Creates the main window "Ombrix Front-End": the whole screen, or WindowWidth x
  // WindowHeight when Windowed is set. Messages reach the window procedure through the
  // message loop, so the module instance and procedure that callers pass are only accepted.
  // True when the window exists.
  template <typename... InstanceAndProcedure>
  bool CreateMainWindow(int32_t menuResource, InstanceAndProcedure&&...) {
    return CreateMainWindow(menuResource);
  }
  bool CreateMainWindow(int32_t menuResource);

  // Sets up DirectDraw, the mode (not in window mode), the primary, the back surface and its
  // clipper; sets SurfacesReady. False at the first failing step (nothing made is released).
  // The four further arguments of the start-up's call are accepted and not used.
  bool InitDirectDraw(int32_t width, int32_t height, int32_t bitsPerPixel, uint32_t flags,
                      int32_t = 0, int32_t = 0, int32_t = 0, int32_t = 0);
  // InitDirectDraw tried up to kDisplayStartAttempts times, kDisplayStartPauseMs apart; when
  // it never succeeds a message box says so and the result is false.
  bool InitDirectDrawRetrying(int32_t width, int32_t height, int32_t bitsPerPixel, uint32_t flags);
  // Re-creates primary, back surface and clipper on the existing DirectDraw object.
  void RestoreSurfaces();
  // Back surface, primary, clipper, DirectDraw7, DirectDraw; clears SurfacesReady.
  void ReleaseSurfaces();
  // Detaches and releases the primary's and the back surface's clippers and the surfaces.
  void ReleaseFlipSurfaces();

  void SetPresentSurface(Surface* surface, int32_t width, int32_t height);
  void SetPresentSize(int32_t width, int32_t height);
  // Fills the whole back surface with a raw 16-bit pixel value; restores and retries once.
  HResult ClearBackSurface(uint32_t color);
  // Shows PresentSource (flip, window blit, or plain / mirrored / half-turned / stretched
  // blit onto the primary, as the flags say).
  void PresentFrame();
  // Shows the window, draws the version banner unless hidden, presents.
  void ShowMainWindow(bool hideBanner);
  // Builds a clip list of the rectangles and attaches it to the surface. The clipper, or null.
  ombrix::video::Clipper* AttachClipper(Surface* surface, int32_t count, const Rect* rects);

  // Shows or hides the mouse pointer over the window.
  void ShowCursor(bool show);
  // The pointer becomes the system cross-hair (IDC_CROSS).
  void SetCrossCursor();

  // Text on the back surface (nothing unless SurfacesReady). Colours 0xBBGGRR; orientation
  // and escapement in tenths of a degree, truncated toward zero.
  void DrawTextOnSurface(int32_t x, int32_t y, std::string text, int32_t fontWidth,
                         int32_t fontHeight, uint32_t color);
  void DrawTextOpaque(int32_t x, int32_t y, std::string text, int32_t fontWidth,
                      int32_t fontHeight, uint32_t color, uint32_t background);
  void DrawTextOnSurfaceRect(Rect rect, std::string text, int32_t fontWidth, int32_t fontHeight,
                             uint32_t color);
  void DrawTextInBox(Rect rect, std::string text, int32_t fontWidth, int32_t fontHeight,
                     uint32_t color, float orientation, float escapement, uint32_t format,
                     std::string faceName, uint32_t quality);
  void DrawTextLine(int32_t x, int32_t y, std::string text, int32_t fontWidth, int32_t fontHeight,
                    uint32_t color, float orientation, float escapement, std::string faceName,
                    uint32_t quality);
  // DrawText with a font made for the call and the device context's colours as `style`
  // says (an opaque style fills each line's cell with its background first).
  void DrawTextStyled(Rect rect, std::string text, const ombrix::video::FontSpec& spec, uint32_t format,
                      const ombrix::video::TextStyle& style);
  // A new font owned by the caller (weight 400, pitch and family 0).
  ombrix::video::FontPtr CreateTextFont(int32_t fontWidth, int32_t fontHeight, float orientation,
                                        float escapement, std::string faceName, uint32_t quality);
  // Draws with the caller's font (not deleted).
  void DrawTextWithFont(const ombrix::video::Font* font, Rect rect, std::string text,
                        uint32_t color, uint32_t format);

  // The system's text for the calling thread's last error, ending with "\r\n"; empty when
  // the system has none.
  std::string GetLastErrorText();

  // True while the key (Windows virtual-key code) is down.
  bool IsKeyDown(int32_t virtualKey);

  // Reads joystick 1's range; false (JoystickPresent 0) when there is none.
  bool InitJoystick();
  // Directions and buttons of joystick 1 (all 0 when absent; a failed read makes it absent).
  void PollJoystick(JoystickState& state);

  // a + r mod (b - a) with r the next value of the C generator, reseeded with the tick count
  // first; a when b equals a.
  int32_t RandomInRange(int32_t a, int32_t b);
  // The same without reseeding.
  int32_t RandomInRangeNoSeed(int32_t a, int32_t b);

  // Fields, in the order of the display's data model.
  int32_t DisplayWidth = 0, DisplayHeight = 0;
  int32_t DisplayBitsPerPixel = 16;
  int32_t PresentWidth = -1, PresentHeight = -1;
  uint16_t JoyYMin = 0, JoyYMax = 0;
  uint16_t JoyXCentre = 0, JoyYCentre = 0;
  int32_t JoystickPresent = 0;
  bool UseFlipChain = true;
  bool Windowed = false;
  bool UpsideDown = false;
  bool& RotateScreen = UpsideDown;  // the name the window procedure and the keys use
  bool MirrorScreen = false;
  int32_t WindowWidth = 640, WindowHeight = 480;
  void* Instance = nullptr;
  ombrix::video::DirectDraw* DirectDraw = nullptr;
  ombrix::video::DirectDraw* DirectDraw7 = nullptr;
  Surface* PrimarySurface = nullptr;
  Surface* BackSurface = nullptr;
  std::shared_ptr<ombrix::video::Clipper> Clipper;
  bool SurfacesReady = false;
  ombrix::video::Display* MainWindow = nullptr;
  Surface* PresentSource = nullptr;  // not owned; null means BackSurface

 private:
  bool CreateDisplaySurfaces(bool withDebugLines);
  void DrawStyled(const Rect* rect, int32_t x, int32_t y, const std::string& text,
                  const ombrix::video::FontSpec& spec, uint32_t format, uint32_t color,
                  bool opaque, uint32_t background);

  // The DirectDraw object lives until the engine does: sprites keep pointers to it.
  std::unique_ptr<ombrix::video::DirectDraw> ownedDirectDraw_;
  std::unique_ptr<Surface> ownedPrimary_;
  std::unique_ptr<Surface> ownedBack_;  // null in the flip chain (the primary owns it)
};

// The system's text for the calling thread's last error, ending with "\r\n"; empty when the
// system has none (what DisplayEngine::GetLastErrorText gives, for callers without an engine).
std::string LastErrorText();

using DisplayEngineType = DisplayEngine;
extern DisplayEngineType DisplayEngine;
