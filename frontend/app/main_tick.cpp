// The per-frame routine and the present of vertical layouts.
#include "frontend/app/main_tick.h"

#include "frontend/app/app_actions.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/list_text_sprite.h"
#include "frontend/display/text_list_view.h"
#include "frontend/lists/game_list_store.h"
#include "platform/fs/fs.h"
#include "frontend/app/video_window.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

#include <string>

namespace {

// Each MainTick sleeps, then either shows the loading screen of a running game or polls input,
// draws, presents and looks after queue and music. PollInput and DrawScreen test the same mode
// flags in the same order: playing video window, password, configuration selection, sub list, then
// the normal screen; a new mode has to be placed alike in both. Drawing goes to the back surface,
// and Present turns it for layouts whose orientation is not 1. PlayQueue runs before
// KeepMusicGoing, so a queued track gets the player ahead of background music.
uint32_t Now() { return ombrix::win::GetTickCount(); }

void PollInput() {
  // At most one routing flag is set on leaving, and the joystick is read only in the last branch,
  // so an open list or password screen does not also move the main list.
  if (VideoWindowExists() && VideoWindowPlaying()) {
    VideoScreenKeys();
    ConfigRoutingActive = SubListRoutingActive = 0;
  } else if (PasswordScreenOpen) {
    PasswordEntryStep();
    ConfigRoutingActive = SubListRoutingActive = 0;
  } else if (ConfigSelectionOpen) {
    ConfigRoutingActive = 1;
    SubListRoutingActive = 0;
  } else if (SubListOpen) {
    SubListRoutingActive = 1;
    ConfigRoutingActive = 0;
  } else {
    JoystickInput();
    ConfigRoutingActive = SubListRoutingActive = 0;
  }
  // Stamped after the handlers, so REPEATKEYDELAY counts from the end of a poll.
  LastPollTick = Now();
}

// False when nothing is to be presented this time (a video window shows instead).
bool DrawScreen() {
  auto& c = FrontEndConfig;
  if (VideoWindowExists() && VideoWindowPlaying()) {
    // DirectDraw may be showing another flip surface; the GDI one must be visible before an
    // ordinary window can be seen.
    DisplayEngine.DirectDraw->FlipToGDISurface();
    PaintVideoWindow();  // the video window's picture stands in for the frame
    return false;
  }
  if (PasswordScreenOpen) {
    AskExitPassword();
  } else if (ConfigSelectionOpen) {
    DrawConfigSelection();
  } else if (SubListOpen) {
    // GameRunning, tested next, can be set here only if it changed after MainTick's own test, as
    // input polling lies between the two.
    DrawSubListScreen();
  } else if (GameRunning) {
    ShowLoadingScreen();
  } else {
    DrawFrame();
    if (c.DEVICELOG == "YES") ShowDeviceStatusScreen();
    if (c.SHOWFRAME == "YES") {
      ++FrameCount;
      // The count is drawn only in the frame that passes the second, then starts again: 61 frames
      // in 1016 ms show "61" once.
      if (Now() - FrameCountTick > 1000) {
        DisplayEngine.DrawTextOpaque(0, 0, std::to_string(FrameCount), 10, 10, 0xFF, 0xFFFF);
        FrameCountTick = Now();
        FrameCount = 0;
      }
    }
  }
  return true;
}

void Present() {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  d.SetPresentSurface(d.BackSurface, c.LayoutWidth, c.LayoutHeight);
  if (c.LAYOUTORIENTATION == 1) {
    d.PresentFrame();
    return;
  }
  // The sprite owns the surface being presented, so it must live until PresentFrame returns. The
  // back surface is put back as the source before the sprite is destroyed; otherwise the engine
  // would keep a dangling pointer.
  ListTextSprite sprite;
  PrepareOrientedPresent(sprite);
  d.PresentFrame();
  d.SetPresentSurface(d.BackSurface, c.LayoutWidth, c.LayoutHeight);
}

// The newest queue entry cut at its last ".".
std::string TakeNewestQueued() {
  // The queue must not be empty, which PlayQueue checks first. Entries leave from the end, last
  // in, first out.
  StringArray& queue = GameListStore.JukeboxQueue;
  std::string entry = queue.Get(queue.Count() - 1);
  queue.Delete(queue.Count() - 1);
  const size_t dot = entry.rfind('.');
  return dot == std::string::npos ? entry : entry.substr(0, dot);
}

void KeepMusicGoing() {
  auto& c = FrontEndConfig;
  if (c.MUSICENABLED == "YES" && c.ScreenMusicPlaying == "NO" && c.GlobalMusicPlaying == "NO") {
    const std::string layoutMusic = c.TEMPLATEDIR + "BkMusic.mp3";
    if (ombrix::fs::FileExists(layoutMusic) && !IsMusicPlaying()) {
      // Without LOOPMP3 the track starts only while LayoutMusicPending is set; starting it clears
      // the flag, so later ticks leave it alone.
      if (c.LOOPMP3 == "YES" || c.LOOPMP3 == "yes" || LayoutMusicPending) {
        OutputDebugString("LOOPMP3=YES\r\n");
        PlayMusicFile(layoutMusic);
        SetMusicRepeat(true);
        LayoutMusicPending = 0;
      } else {
        OutputDebugString("LOOPMP3=NO\r\n");
      }
    }
    return;
  }
  // The screen's own music goes before the global one when both are marked as playing.
  if (c.ScreenMusicPlaying == "YES") {
    if (!IsMusicPlaying()) PlayMusicFile(CurrentScreenFile + ".mp3");
  } else if (c.GlobalMusicPlaying == "YES" && !IsMusicPlaying()) {
    PlayMusicFile(c.GLOBALFILE + ".mp3");
  }
}

}  // namespace

void PlayQueue() {
  auto& c = FrontEndConfig;
  if (GameListStore.JukeboxQueue.empty()) {
    PlayQueuePlaying = 0;
    return;
  }
  // The marks are refreshed even while the queue is not being played.
  if (TextListActive) MainTextList().SetHighlightList(&GameListStore.JukeboxQueue);
  if (!PlayQueuePlaying) return;
  if (c.JUKEBOX == "YES" && !IsMusicPlaying()) {
    // The queued entry's extension is replaced: "song.zip" with ROMEXTENSION "mp3" plays
    // "song.mp3" from ROMDIR. The entry has left the queue by then, so the list is marked again.
    PlayMusicFile(c.ROMDIR + TakeNewestQueued() + "." + c.ROMEXTENSION);
    if (TextListActive) MainTextList().SetHighlightList(&GameListStore.JukeboxQueue);
  } else if (c.VIDEO == "YES" && !VideoWindowPlaying()) {
    PlayVideoFile(c.ROMDIR + TakeNewestQueued() + "." + c.ROMEXTENSION);
  }
}

void MainTick() {
  auto& c = FrontEndConfig;
  // A negative SLOWDOWN cast to unsigned would sleep for weeks, hence the 0. Sleeping before the
  // surface test also keeps the loop from spinning while there are no surfaces.
  ombrix::win::Sleep(static_cast<uint32_t>(c.SLOWDOWN > 0 ? c.SLOWDOWN : 0));
  if (!DisplayEngine.SurfacesReady) return;
  if (GameRunning) {
    ShowLoadingScreen();
    RedrawBackdrop();
    if (c.LOADSLEEP > 0) ombrix::win::Sleep(static_cast<uint32_t>(c.LOADSLEEP));
    return;
  }
  // A finished video window is closed before polling and drawing, which both look at it.
  if (VideoWindowExists() && !VideoWindowPlaying()) CloseVideoWindow();
  auto& d = DisplayEngine;
  // Restore gives a lost DirectDraw surface its memory back but not its picture; the drawing
  // further down supplies that.
  if (d.BackSurface && d.BackSurface->IsLost() != ombrix::video::DD_OK) d.BackSurface->Restore();
  if (d.PrimarySurface && d.PrimarySurface->IsLost() != ombrix::video::DD_OK) d.PrimarySurface->Restore();
  if (Now() - LastPollTick > static_cast<uint32_t>(c.REPEATKEYDELAY)) PollInput();
  if (DrawScreen()) Present();
  PlayQueue();
  KeepMusicGoing();
}


void PrepareOrientedPresent(ListTextSprite& sprite) {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  sprite.SetTextMode(c.LAYOUTORIENTATION);
  sprite.InitEmpty(d.BackSurface, d.DirectDraw7, d.BackSurface);
  sprite.SetColorKey(c.TRANSPARENT_COLOR, 0, true);
  sprite.SetRect(0, 0, c.LayoutWidth, c.LayoutHeight);
  // Width and height change places: a 1024x768 layout is presented from a 768x1024 surface.
  sprite.CreateResizedSurface(c.LayoutHeight, c.LayoutWidth);
  d.SetPresentSurface(sprite.Surface.get(), c.LayoutHeight, c.LayoutWidth);
}
