// The screen saver: slideshow, full-screen video, bouncing video zones and the video grid.
#include "frontend/app/screen_saver.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "frontend/app/app_actions.h"
#include "frontend/app/main_tick.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/app/video_window.h"
#include "frontend/app/window_messages.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/list_text_sprite.h"
#include "frontend/display/stream_video_player.h"
#include "frontend/display/text_list_view.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/fs/fs.h"
#include "platform/input/input.h"
#include "platform/win/clock.h"

// Fills the idle screen either with still pictures changed on a timer or with videos that run in a
// modal loop until a direction key, a quit or the time limit ends them. ScreenSaverStep is the
// entry for one idle pass: its picture branch draws one picture at most and returns, while its
// video branch keeps control until the loop ends. The bouncing and the grid mode differ in how
// they place their zones and share RunVideoZones as their loop. Pictures and videos are composed
// on the engine's back surface and shown through Present.
int32_t ScreenSaverIndex = 0;

namespace {

// The limit for the bouncing zones and the exact number of grid tiles, 5 columns by 3 rows. It has
// to change together with the 5 and 3 in RunVideoZoneGrid.
constexpr int32_t kMaxVideoZones = 15;
constexpr uint32_t kSlideMs = 5000;
// No picture was shown yet: the first change shows index 0.
bool ScreenSaverShownPicture = false;

uint32_t Now() { return ombrix::win::GetTickCount(); }

// The layout size wins when it is set; at 0 or less the display resolution stands in for it.
int32_t ScreenW() {
  const auto& c = FrontEndConfig;
  return c.LayoutWidth > 0 ? c.LayoutWidth : c.RESOLUTIONX;
}
int32_t ScreenH() {
  const auto& c = FrontEndConfig;
  return c.LayoutHeight > 0 ? c.LayoutHeight : c.RESOLUTIONY;
}

void Present() {
  auto& d = DisplayEngine;
  d.SetPresentSurface(d.BackSurface, ScreenW(), ScreenH());
  if (FrontEndConfig.LAYOUTORIENTATION == 1) {
    d.PresentFrame();
    return;
  }
  // The sprite stays in scope over PresentFrame, and the back surface is made the present surface
  // again before the sprite is destroyed, so a later present does not depend on this turned one.
  ListTextSprite sprite;
  PrepareOrientedPresent(sprite);
  d.PresentFrame();
  d.SetPresentSurface(d.BackSurface, ScreenW(), ScreenH());
}

// The video loops keep control: they test the end keys themselves and leave the key and
// coin messages in the queue, to be handled once the saver has ended. A key that went down
// since the last test counts, so a tap shorter than a frame ends the saver too. A quit or
// OMBRIX_MAX_SECONDS ends them as well.
bool EndKeyPressed() {
  const auto& c = FrontEndConfig;
  std::vector<int> keysDown;
  // PumpInputMessages returns false once it has read a quit event. It has queued WM_CLOSE by then,
  // so ending the saver does not lose the quit.
  if (!PumpInputMessages(keysDown) || ombrix::input::MaxSecondsReached()) return true;
  for (const int32_t key : {c.DOWN, c.LEFT, c.RIGHT, c.UP}) {
    if (DisplayEngine.IsKeyDown(key)) return true;
    if (std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end()) return true;
  }
  return false;
}

// A pass of a video saver takes the time of a list-screen frame: the SLOWDOWN pause and
// one idle pass of the clock.
void PaceFrame() {
  const int32_t slowdown = FrontEndConfig.SLOWDOWN;
  // A negative setting has to become 0 before the cast: -1 would turn into a pause of 4294967295
  // ms.
  ombrix::win::Sleep(static_cast<uint32_t>(slowdown > 0 ? slowdown : 0));
  ombrix::win::AdvanceIdlePass();
}

std::string VideoPath(const std::string& name) {
  return FrontEndConfig.SCREENSAVERVIDEODIR + "\\" + name;
}

// Clears Ended, which the callers wait for to choose the next video; with Loop off the video runs
// out instead of repeating.
void OpenSaverVideo(StreamVideoPlayer& player, const std::string& name) {
  auto& d = DisplayEngine;
  player.SetAudio(FrontEndConfig.SCREENSAVERUSEVIDEOSOUND == "YES");
  player.Open(VideoPath(name), d.DirectDraw, d.DirectDraw7);
  player.Ended = false;
  player.Loop = false;
}

void RunFullScreenVideo() {
  auto& d = DisplayEngine;
  const StringArray& videos = GameListStore.SaverVideos;
  // PlayIntroVideo uses this same player, so it is stopped and released on both ways out of a
  // video.
  StreamVideoPlayer& player = ScreenSaverVideoPlayer;
  for (int32_t i = 0; !videos.empty(); i = (i + 1) % videos.Count()) {
    OpenSaverVideo(player, videos.Get(i));
    while (!player.Ended) {
      if (EndKeyPressed()) {
        player.Stop();
        player.Release();
        return;
      }
      player.BlitFrame({0, 0, ScreenW(), ScreenH()}, d.BackSurface);
      Present();
      PaceFrame();
    }
    player.Stop();
    player.Release();
  }
}

// A video with its own player and the sprite it is drawn into. Direction and speeds matter only
// for moving zones, and `size` only for bouncing ones. `video` is the index last opened; before
// the first pass it is merely the number from which the first index is counted.
struct VideoZone {
  Sprite sprite;
  StreamVideoPlayer player;
  int32_t x = 0, y = 0, size = 0, direction = 0, speedX = 1, speedY = 1, video = 0;
};

// Passes of modes 1 and 2 until an end key; `moving` zones bounce.
void RunVideoZones(std::vector<std::unique_ptr<VideoZone>>& zones, bool moving) {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  const int32_t count = GameListStore.SaverVideos.Count();
  // Coordinates on the zone's own surface, not on the screen, so they are the same for a zone of
  // any size. With the border the outer edge of the surface is not drawn over.
  const ombrix::video::Rect inner = c.SCREENSAVERVIDEOBORDER == "YES"
                                        ? ombrix::video::Rect{8, 8, 313, 313}
                                        : ombrix::video::Rect{0, 0, 320, 320};
  for (;;) {
    d.ClearBackSurface(0);
    // The keys are tested once a pass; every zone of the pass sees the answer.
    bool end = EndKeyPressed();
    for (auto& zone : zones) {
      if (moving)
        MoveBouncingZone(zone->x, zone->y, zone->direction, zone->speedX, zone->speedY, zone->size,
                         ScreenW(), ScreenH());
      if (zone->player.Ended) {
        // The index moves on before the video is opened. With 4 videos, a zone created with 1
        // opens video 2 first, and zones created with 3 or more all start at video 0.
        zone->video = zone->video + 1 > count - 1 ? 0 : zone->video + 1;
        OpenSaverVideo(zone->player, GameListStore.SaverVideos.Get(zone->video));
      }
      // The last pass still visits each zone, so that every player is released; nothing is drawn
      // or presented any more.
      if (end) {
        zone->player.Release();
        continue;
      }
      zone->player.BlitFrame(inner, zone->sprite.Surface.get());
      zone->sprite.SetPosition(zone->x, zone->y);
      zone->sprite.Draw();
    }
    if (end) return;
    Present();
    PaceFrame();
  }
}

// The zone's x and y must be set before this call. Width and height come separately because grid
// tiles need not be square.
void InitZoneSprite(VideoZone& zone, int32_t width, int32_t height) {
  auto& d = DisplayEngine;
  zone.sprite.Init(d.DirectDraw7, "systemLayout\\videozone.png", d.BackSurface, false, true);
  zone.sprite.SetColorKey(FrontEndConfig.TRANSPARENT_COLOR, 0, false);
  zone.sprite.SetRect(zone.x, zone.y, width, height);
  zone.sprite.CreateResizedSurface(ScreenW(), ScreenH());
}

// Repeats the music by starting the track again whenever none is playing. The screen's own track
// goes before the global one, and the template's track is used only when both flags are "NO".
// During a video saver this waits until the modal loop has returned.
void KeepMusicGoing() {
  auto& c = FrontEndConfig;
  if (c.MUSICENABLED != "YES") return;
  if (c.ScreenMusicPlaying == "NO" && c.GlobalMusicPlaying == "NO") {
    const std::string music = c.TEMPLATEDIR + "BkMusic.mp3";
    if (ombrix::fs::FileExists(music) && !IsMusicPlaying()) PlayMusicFile(music);
  } else if (c.ScreenMusicPlaying == "YES") {
    if (!IsMusicPlaying()) PlayMusicFile(ActiveScreenFile + ".mp3");
  } else if (c.GlobalMusicPlaying == "YES" && !IsMusicPlaying()) {
    PlayMusicFile(c.GLOBALFILE + ".mp3");
  }
}

}  // namespace

void MoveBouncingZone(int32_t& x, int32_t& y, int32_t& direction, int32_t speedX, int32_t speedY,
                      int32_t size, int32_t width, int32_t height) {
  const bool right = direction == 0 || direction == 2;
  const bool down = direction == 0 || direction == 1;
  // The step comes before the edge test and is not clamped, so a zone can pass an edge by up to
  // one step. At x 598 with speed 4, size 200 and width 800, it reaches 602, beyond 600, turns,
  // and is back at 598 on the next pass.
  x += right ? speedX : -speedX;
  y += down ? speedY : -speedY;
  if (right && x > width - size) direction = down ? 1 : 3;
  if (!right && x < 0) direction = down ? 0 : 2;
  // Read again because the horizontal turn may just have changed the direction. In the lower right
  // corner, 0 becomes 1 and then 3, so both turns take effect in one step.
  const bool nowRight = direction == 0 || direction == 2;
  if (down && y > height - size) direction = nowRight ? 2 : 3;
  if (!down && y < 0) direction = nowRight ? 0 : 1;
}

void DrawScreenSaverPicture(const std::string& name, const std::string& folder, int32_t x,
                            int32_t y, int32_t width, int32_t height, int32_t alpha) {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  const std::string path = folder + name;
  if (!ombrix::fs::FileExists(path)) return;
  ListTextSprite sprite;
  sprite.SetTextMode(c.ORIENTATION);
  sprite.Load(d.DirectDraw7, path, d.BackSurface);
  sprite.SetColorKey(c.TRANSPARENT_COLOR, 0, true);
  if (c.SCREENSAVERKEEPRATIO == "YES" && sprite.ImageRect.width > 0 && sprite.ImageRect.height > 0) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    FitToAspectRatio(static_cast<float>(sprite.ImageRect.width),
                     static_cast<float>(sprite.ImageRect.height), w, h, -1);
    // Both offsets need the full width and height, so they are worked out before these are
    // overwritten. A picture fitted to 600 in a width of 800 starts at 400 - 300 = 100.
    x = static_cast<int32_t>(width * 0.5f - static_cast<int32_t>(w * 0.5f));
    y = static_cast<int32_t>(height * 0.5f - static_cast<int32_t>(h * 0.5f));
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
  }
  sprite.SetRect(x, y, width, height);
  sprite.CreateResizedSurface(ScreenW(), ScreenH());
  if (alpha >= 255)
    sprite.DrawToBackBuffer();
  else
    sprite.DrawAlpha(d.BackSurface, alpha);
}

void StartScreenSaver() {
  switch (FrontEndConfig.SCREENSAVERVIDEOMODE) {
    case 1: RunBouncingVideoZones(); break;
    case 2: RunVideoZoneGrid(); break;
    default: RunFullScreenVideo(); break;
  }
}

void RunBouncingVideoZones() {
  auto& c = FrontEndConfig;
  auto& d = DisplayEngine;
  if (c.SCREENSAVERVIDEOMAX > kMaxVideoZones) c.SCREENSAVERVIDEOMAX = kMaxVideoZones;
  const int32_t n = c.SCREENSAVERVIDEOMAX;
  // Without a zone or a video nothing could end the loop.
  if (n < 1 || GameListStore.SaverVideos.empty()) return;
  // Seeding once is enough; a new seed for each draw within the same tick would give the zones
  // repeated values.
  d.RandomInRange(0, 1);  // seeds the generator with the tick count
  std::vector<std::unique_ptr<VideoZone>> zones;
  for (int32_t i = 0; i < n; ++i) {
    auto zone = std::make_unique<VideoZone>();
    // A zone may start beyond the right or lower edge. It turns inward on its first move if it was
    // heading out, then travels back in, because an edge is tested only when moving towards it.
    zone->x = d.RandomInRangeNoSeed(0, ScreenW());
    zone->y = d.RandomInRangeNoSeed(0, ScreenH());
    zone->size = d.RandomInRangeNoSeed(100, 200);
    zone->direction = d.RandomInRangeNoSeed(0, 3);
    zone->speedX = d.RandomInRangeNoSeed(1, 4);
    zone->speedY = d.RandomInRangeNoSeed(1, 4);
    zone->video = i;
    // Makes the first pass of RunVideoZones open the video, so no player is opened here.
    zone->player.Ended = true;
    InitZoneSprite(*zone, zone->size, zone->size);
    zones.push_back(std::move(zone));
  }
  RunVideoZones(zones, true);
}

void RunVideoZoneGrid() {
  if (GameListStore.SaverVideos.empty()) return;
  const int32_t tileW = ScreenW() / 5, tileH = ScreenH() / 3;
  std::vector<std::unique_ptr<VideoZone>> zones;
  for (int32_t i = 0; i < kMaxVideoZones; ++i) {
    auto zone = std::make_unique<VideoZone>();
    // Tile 7 is in column 2 and row 1; on an 800 x 600 screen with tiles of 160 x 200 that puts it
    // at (320, 200).
    zone->x = (i % 5) * tileW;
    zone->y = (i / 5) * tileH;
    zone->video = i;
    zone->player.Ended = true;
    InitZoneSprite(*zone, tileW, tileH);
    zones.push_back(std::move(zone));
  }
  RunVideoZones(zones, false);
}

void ScreenSaverStep() {
  auto& c = FrontEndConfig;
  if (c.PLUGINRENDERFORSCREENSAVER == "YES") FirePluginRender();
  if (c.SCREENSAVERUSEVIDEO == "YES") {
    StartScreenSaver();
    // The modal loop took the input itself, so idle time is counted afresh from its end, also when
    // it returned at once for lack of videos.
    LastInputTick = Now();
  } else {
    const StringArray& pictures = GameListStore.SaverPictures;
    const int32_t n = pictures.Count();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFF000 to 0x500 it
    // is 5376 ms. The test of n also protects the remainder below from a division by zero.
    if (n > 0 && Now() - SaverStepTick > kSlideMs) {
      SaverStepTick = Now();
      if (ScreenSaverShownPicture) ScreenSaverIndex = (ScreenSaverIndex + 1) % n;
      // Needed for the first picture, whose index is not reduced by the remainder above.
      if (ScreenSaverIndex >= n) ScreenSaverIndex = 0;
      ScreenSaverShownPicture = true;
      DisplayEngine.ClearBackSurface(0);
      const std::string& folder = c.SCREENSAVERSNAP == "YES" ? c.SNAPDIR : c.SCREENSAVERDIR;
      DrawScreenSaverPicture(pictures.Get(ScreenSaverIndex), folder, 0, 0, ScreenW(), ScreenH(), 255);
      Present();
    }
  }
  KeepMusicGoing();
  PlayQueue();
}
