// The display engine: window, DirectDraw set-up and release, clipper, clear and present.
#include "frontend/display/display_engine.h"

#include <algorithm>
#include <vector>

#include "frontend/display/random_generator.h"
#include <exception>

#include "platform/win/clock.h"
#include "platform/win/debug_output.h"
#include "platform/win/message_box.h"

namespace video = ombrix::video;

namespace {

// Owns the DirectDraw object and the primary and back surfaces, and carries a finished frame to
// the screen. The window comes first, then InitDirectDraw sets level, mode, surfaces and clipper,
// after which frames are cleared, drawn and presented. UseFlipChain and Windowed decide how
// surfaces are made and how PresentFrame shows them. The raw surface pointers are views of owned
// objects, so each release clears them together with their owners.
constexpr const char* kInitErrorText =
    "Init Error : If you are under Windows 98 , try to change the Color Depth to 16bit/pixels "
    "(64k (65535) colors)\r\n Go Control Panel -> Display -> Parameters";

}  // namespace

DisplayEngine::DisplayEngine() {
  SeedRandomGenerator(ombrix::win::GetTickCount());
  DebugPrint("InitMap");
  DebugPrint("InitItems");
}

DisplayEngine::~DisplayEngine() { ReleaseSurfaces(); }

// MainWindow is set only on success and points at the shared display object; until then
// ShowMainWindow does nothing.
bool DisplayEngine::CreateMainWindow(int32_t /*menuResource*/) {
  video::Display& display = video::GetDisplay();
  video::WindowSettings settings;
  settings.title = "Ombrix Front-End";
  settings.windowed = Windowed;
  settings.width = WindowWidth;
  settings.height = WindowHeight;
  if (!display.CreateMainWindow(settings)) return false;
  MainWindow = &display;
  return true;
}

// Steps 5 to 7 of the set-up: primary, back surface, clipper.
bool DisplayEngine::CreateDisplaySurfaces(bool withDebugLines) {
  video::SurfaceDesc primaryDesc;
  primaryDesc.caps = video::DDSCAPS_PRIMARYSURFACE;
  // A flip chain is one complex surface: the primary is created together with one back buffer,
  // which is fetched below and not created separately.
  if (UseFlipChain) primaryDesc.caps |= video::DDSCAPS_FLIP | video::DDSCAPS_COMPLEX;
  // Held locally until creation succeeds, so a failure here leaves the earlier surfaces and
  // pointers as they were.
  std::unique_ptr<Surface> primary;
  if (DirectDraw7->CreateSurface(primaryDesc, primary, UseFlipChain ? 1 : 0) != video::DD_OK) {
    if (withDebugLines) DebugPrint("dd ********** Error creating primary");
    return false;
  }
  // A surface made again replaces the one of an earlier attempt.
  ownedBack_.reset();
  ownedPrimary_ = std::move(primary);
  PrimarySurface = ownedPrimary_.get();
  // Cleared because the old back surface is gone; a failure below then leaves null here and not a
  // stale pointer.
  BackSurface = nullptr;
  if (UseFlipChain) {
    if (PrimarySurface->GetAttachedSurface(video::DDSCAPS_BACKBUFFER, BackSurface) != video::DD_OK)
      return false;
  } else {
    video::SurfaceDesc backDesc;
    // The off-screen back surface has the present size, not the display size; PresentFrame
    // stretches when the two differ.
    backDesc.width = PresentWidth;
    backDesc.height = PresentHeight;
    backDesc.caps = video::DDSCAPS_OFFSCREENPLAIN;
    if (DirectDraw7->CreateSurface(backDesc, ownedBack_) != video::DD_OK) {
      if (withDebugLines) DebugPrint("dd ********** Error creating back");
      return false;
    }
    BackSurface = ownedBack_.get();
  }
  const Rect clip = UseFlipChain ? Rect{0, 0, DisplayWidth, DisplayHeight}
                                 : Rect{0, 0, PresentWidth, PresentHeight};
  AttachClipper(BackSurface, 1, &clip);
  return true;
}

bool DisplayEngine::InitDirectDraw(int32_t width, int32_t height, int32_t bitsPerPixel,
                                   uint32_t flags, int32_t, int32_t, int32_t, int32_t) {
  try {
    DisplayWidth = width;
    DisplayHeight = height;
    // A negative size means not chosen yet: -1 becomes the display width, while a size already
    // set, say 640, is kept even on an 800 wide display.
    if (PresentWidth < 0) PresentWidth = width;
    if (PresentHeight < 0) PresentHeight = height;
    DisplayBitsPerPixel = bitsPerPixel;
    if (!ownedDirectDraw_) ownedDirectDraw_ = std::make_unique<video::DirectDraw>(video::GetDisplay());
    DirectDraw = ownedDirectDraw_.get();
    DirectDraw7 = ownedDirectDraw_.get();
    if (DirectDraw7->SetCooperativeLevel(flags) != video::DD_OK) return false;
    // A windowed run leaves the desktop mode alone; only full screen switches it.
    if (!Windowed && DirectDraw7->SetDisplayMode(width, height, bitsPerPixel, 0, 0) != video::DD_OK)
      return false;
    if (!CreateDisplaySurfaces(true)) return false;
    SurfacesReady = true;
    return true;
  } catch (const std::exception&) {
    // Only an exception shows this box. A failed DirectDraw call just returns false, which lets
    // InitDirectDrawRetrying try again without a message each time.
    ombrix::win::ShowMessageBox("", kInitErrorText);
    return false;
  }
}

bool DisplayEngine::InitDirectDrawRetrying(int32_t width, int32_t height, int32_t bitsPerPixel,
                                           uint32_t flags) {
  for (int attempt = 0; attempt < kDisplayStartAttempts; ++attempt) {
    // Pauses between attempts only: three attempts would mean two pauses, none before the first or
    // after the last.
    if (attempt > 0) ombrix::win::Sleep(kDisplayStartPauseMs);
    if (InitDirectDraw(width, height, bitsPerPixel, flags)) return true;
  }
  ombrix::win::ShowMessageBox(
      "Ombrix Front-End", "The display could not be started at " + std::to_string(width) + " x " +
                              std::to_string(height) + " (" + std::to_string(bitsPerPixel) +
                              " bits per pixel).");
  return false;
}

void DisplayEngine::RestoreSurfaces() {
  if (PresentWidth < 0) PresentWidth = DisplayWidth;
  if (PresentHeight < 0) PresentHeight = DisplayHeight;
  // Null before the first set-up and after ReleaseSurfaces, so there is nothing to restore.
  if (DirectDraw7 == nullptr) return;
  if (!Windowed && DirectDraw7->SetDisplayMode(DisplayWidth, DisplayHeight, DisplayBitsPerPixel,
                                               0, 0) != video::DD_OK)
    return;
  DirectDraw7->SetCooperativeLevel(UseFlipChain ? video::DDSCL_EXCLUSIVE : video::DDSCL_NORMAL);
  CreateDisplaySurfaces(false);
}

void DisplayEngine::ReleaseSurfaces() {
  // Has to come before the resets, while the pointers can still be compared. A present surface
  // supplied from elsewhere is kept.
  if (PresentSource == BackSurface || PresentSource == PrimarySurface) PresentSource = nullptr;
  ownedBack_.reset();
  BackSurface = nullptr;
  ownedPrimary_.reset();
  PrimarySurface = nullptr;
  Clipper.reset();
  // The object itself stays for the pointers the sprites keep; a new set-up reuses it.
  DirectDraw7 = nullptr;
  DirectDraw = nullptr;
  SurfacesReady = false;
}

// Unlike ReleaseSurfaces, keeps the DirectDraw pointers and SurfacesReady, so RestoreSurfaces can
// build the surfaces again.
void DisplayEngine::ReleaseFlipSurfaces() {
  if (PresentSource == BackSurface || PresentSource == PrimarySurface) PresentSource = nullptr;
  // Clippers first: in a flip chain the back buffer goes with its primary.
  if (PrimarySurface) PrimarySurface->SetClipper(nullptr);
  if (BackSurface) BackSurface->SetClipper(nullptr);
  ownedBack_.reset();
  BackSurface = nullptr;
  ownedPrimary_.reset();
  PrimarySurface = nullptr;
}

// Stores the pointer without taking ownership; null makes the next PresentFrame fall back to the
// back surface.
void DisplayEngine::SetPresentSurface(Surface* surface, int32_t width, int32_t height) {
  PresentSource = surface;
  PresentWidth = width;
  PresentHeight = height;
}

void DisplayEngine::SetPresentSize(int32_t width, int32_t height) {
  PresentWidth = width;
  PresentHeight = height;
}

DisplayEngine::HResult DisplayEngine::ClearBackSurface(uint32_t color) {
  if (BackSurface == nullptr) return video::DDERR_INVALIDOBJECT;
  video::BltFx fx;
  // Only the low 16 bits are used, so 0xFFFFFF fills with 0xFFFF.
  fx.fillColor = static_cast<uint16_t>(color);
  HResult result = BackSurface->Blt(nullptr, nullptr, nullptr, video::DDBLT_COLORFILL, &fx);
  if (result != video::DD_OK) {
    // A lost surface rejects the fill until its memory is restored, hence one restore and one
    // retry; the second result is the one returned.
    BackSurface->Restore();
    result = BackSurface->Blt(nullptr, nullptr, nullptr, video::DDBLT_COLORFILL, &fx);
  }
  return result;
}

void DisplayEngine::PresentFrame() {
  if (PresentSource == nullptr) PresentSource = BackSurface;
  if (PrimarySurface == nullptr || PresentSource == nullptr) return;
  // Waiting for the start of the vertical blank, once per frame, keeps the copy from tearing.
  if (DirectDraw) DirectDraw->WaitForVerticalBlank(video::DDWAITVB_BLOCKBEGIN);
  const Rect display{0, 0, DisplayWidth, DisplayHeight};
  const Rect present{0, 0, PresentWidth, PresentHeight};
  // BltFast cannot stretch, so it is used only when both sizes agree.
  const bool sameSize = PresentWidth == DisplayWidth && PresentHeight == DisplayHeight;
  video::BltFx fx;
  // MirrorScreen wins over UpsideDown: both give the left-right mirror alone.
  fx.effects = MirrorScreen ? video::DDBLTFX_MIRRORLEFTRIGHT
                            : video::DDBLTFX_MIRRORLEFTRIGHT | video::DDBLTFX_MIRRORUPDOWN;
  for (;;) {
    HResult result;
    // Flipping shows the chain's own back buffer: PresentSource, the present size and the mirror
    // flags play no part here.
    if (UseFlipChain) {
      result = PrimarySurface->Flip(nullptr, 0);
    } else if (Windowed) {
      // Read on every pass, so the whole source is stretched to the client area as it is now.
      const Rect client = MainWindow ? MainWindow->ClientRect() : video::GetDisplay().ClientRect();
      result = PrimarySurface->Blt(&client, PresentSource, nullptr, video::DDBLT_WAIT);
    } else if (!UpsideDown && !MirrorScreen) {
      result = sameSize ? PrimarySurface->BltFast(0, 0, PresentSource, nullptr,
                                                  video::DDBLTFAST_NOCOLORKEY | video::DDBLTFAST_WAIT)
                        : PrimarySurface->Blt(&display, PresentSource, &present, video::DDBLT_WAIT);
    } else {
      result = PrimarySurface->Blt(&display, PresentSource, sameSize ? nullptr : &present,
                                   video::DDBLT_DDFX | video::DDBLT_WAIT, &fx);
    }
    // Only a busy surface repeats the attempt; success and every other error end the loop, and the
    // result is dropped.
    if (result != video::DDERR_WASSTILLDRAWING) break;
  }
}

void DisplayEngine::ShowMainWindow(bool hideBanner) {
  if (MainWindow == nullptr) return;
  MainWindow->ShowWindow();
  // The banner has to be drawn before PresentFrame to appear in this first picture.
  if (!hideBanner) DrawTextOnSurface(1, 1, "Ombrix Front-End 1.0", 8, 8, 0xFFFFFF);
  PresentFrame();
}

video::Clipper* DisplayEngine::AttachClipper(Surface* surface, int32_t count, const Rect* rects) {
  if (DirectDraw == nullptr || surface == nullptr) return nullptr;
  std::shared_ptr<video::Clipper> clipper;
  if (DirectDraw->CreateClipper(0, clipper) != video::DD_OK) return nullptr;
  // The member shares ownership, which keeps the raw pointer returned below valid until another
  // clipper replaces it or ReleaseSurfaces runs.
  Clipper = clipper;
  // A negative count is treated as 0 and gives an empty list instead of an invalid range.
  std::vector<Rect> list(rects, rects + std::max(count, 0));
  if (clipper->SetClipList(list) == video::DD_OK) {
    if (surface->SetClipper(clipper) == video::DD_OK) {
      DebugPrint("Clipper 0.9");
      DebugPrint("End Attach Clipper");
      return clipper.get();
    }
    // Printed only when the clip list was accepted but the surface refused the clipper; a rejected
    // list goes straight to the error text below.
    DebugPrint("Clipper 2");
  }
  OutputDebugString(GetLastErrorText());
  return nullptr;
}

void DisplayEngine::ShowCursor(bool show) { video::GetDisplay().ShowCursor(show); }

void DisplayEngine::SetCrossCursor() { video::GetDisplay().SetCursorShape(video::Display::CursorShape::kCross); }
