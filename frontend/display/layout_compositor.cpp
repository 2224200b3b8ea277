// The layout compositor: the frame set-up, the per-entry show rules and the draw of each kind.
#include "frontend/display/layout_compositor.h"

#include "frontend/app/app_actions.h"
#include "frontend/app/run_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/stream_video_player.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"

namespace {

namespace video = ombrix::video;

// What the frame set-up found, read by every entry of the frame.
struct Frame {
  // Read before the frame script runs, so every entry of the frame works from the item that was
  // current at the start.
  MainListItem current;
  // ListMoveDirection as it was before MarkListEnds could turn a 1 or 2 into 3 or 4. The
  // scroll-text zones need the move itself to know that their text must change.
  int32_t entryDirection = 5;
  // One tick count for the whole frame, so all entries measure their delays against the same
  // moment.
  uint32_t now = 0;
};

void AlphaDraw(Sprite& sprite, int32_t alpha) {
  if (alpha < 255) {
    sprite.DrawAlpha(DisplayEngine.BackSurface, alpha);
  } else {
    sprite.Draw();
  }
}

void ClearAppliedOrientation(Sprite& sprite) {
  // The two flags record what has been done to the pixels on the surface. Once new pixels replace
  // them the flags must go back to false, or the new picture would count as already turned.
  sprite.MirroredLeftRight = false;
  sprite.FlippedUpDown = false;
}

// A video frame into the whole of the sprite's surface; a fresh picture takes the sprite's
// mirror and flip again.
void BlitVideoInto(StreamVideoPlayer& player, Sprite& sprite) {
  if (!sprite.Surface) return;
  const video::Rect dest{0, 0, sprite.Surface->Width(), sprite.Surface->Height()};
  // A result other than 0 leaves the flags alone, as they still describe the picture that was
  // there before.
  if (player.BlitFrame(dest, sprite.Surface.get()) == 0) ClearAppliedOrientation(sprite);
}

bool HasMainTrajectory(const LayoutItem& entry) {
  return entry.usetrajectory != 0 && !entry.trajectoryPoints.empty();
}

// The index of copy k along the main trajectory.
int32_t ReplicaIndex(const LayoutItem& entry, int32_t cursor, int32_t k) {
  // The product is formed in 64 bits so that a large copy number times a large step does not
  // overflow. A negative step trails behind the cursor: cursor 10, step -3 and copy 2 give 4.
  return static_cast<int32_t>(static_cast<int64_t>(cursor) +
                              static_cast<int64_t>(k) * entry.trajectoryreplicationindex);
}

// The last trajectory index a zone with copies used: the last copy's, else the cursor.
int32_t LastUsedIndex(const LayoutItem& entry, int32_t cursor) {
  // With cursor 10, step -2 and three copies this is 4; with no copies it is 10.
  return entry.trajectoryreplication > 0 ? ReplicaIndex(entry, cursor, entry.trajectoryreplication)
                                         : cursor;
}

void SetRectAt(Sprite& sprite, const LayoutItem& entry, int32_t p) {
  const LayoutPoint point = entry.TrajectoryPointAt(p);
  const LayoutPoint size = entry.TrajectorySizeAt(p);
  sprite.SetRect(point.x, point.y, size.x, size.y);
}

void SetRectAtMainPoint(Sprite& sprite, const LayoutItem& entry, bool rotate) {
  const LayoutPoint point = entry.TrajectoryPosition();
  const LayoutPoint size = entry.TrajectorySize();
  sprite.SetRect(point.x, point.y, size.x, size.y);
  // Without rotate the sprite keeps whatever angle it already has.
  if (rotate) sprite.Angle = static_cast<float>(entry.TrajectoryAngle());
}

// ---- Kinds ----

void DrawMediaKind(LayoutItem& entry, int index, bool shown, const Frame& frame, int kind) {
  // With browse effects off the zone's trajectory is not stepped either, so it stands still until
  // they return.
  if (!BrowseEffectsEnabled) return;
  // A contextual trajectory takes precedence: when one is switched on, the main trajectory is
  // neither stepped nor drawn.
  if (HasContextualTrajectory(entry, kind)) {
    DrawContextualTrajectory(entry, index, shown, frame.now, frame.current.name, kind);
    return;
  }
  const std::string& name = frame.current.name;
  if (!HasMainTrajectory(entry)) {
    if (shown)
      DrawMediaZone(kind, name, entry, entry.left, entry.top, entry.width, entry.height, false,
                    entry.angle);
    return;
  }
  // The step comes before the shown test, so a hidden zone keeps travelling and reappears further
  // along its path.
  const int32_t cursor = StepMainTrajectory(entry, frame.now);
  if (!shown) return;
  for (int32_t k = 1; k <= entry.trajectoryreplication; ++k) {
    const int32_t p = ReplicaIndex(entry, cursor, k);
    const LayoutPoint point = entry.TrajectoryPointAt(p), size = entry.TrajectorySizeAt(p);
    DrawMediaZone(kind, name, entry, point.x, point.y, size.x, size.y, true,
                  entry.TrajectoryAngleAt(p));
  }
  // The closing draw uses the last copy's index, unlike PlaceAlongMainTrajectory, which ends at
  // the main point. With no copies it is simply the cursor.
  const int32_t last = LastUsedIndex(entry, cursor);
  const LayoutPoint point = entry.TrajectoryPointAt(last), size = entry.TrajectorySizeAt(last);
  DrawMediaZone(kind, name, entry, point.x, point.y, size.x, size.y, true,
                entry.TrajectoryAngleAt(last));
}

// The two list kinds and the info kind are not given shown, so display events and blinking do not
// hide them.
void DrawTextListKind(const LayoutItem& entry) { DrawTextListZone(entry.listfreemode < 0); }

void DrawPictureListKind(const LayoutItem& entry) {
  const auto& c = FrontEndConfig;
  const std::string& folder = c.PICTURELISTDIR.empty() ? c.MARQUEEDIR : c.PICTURELISTDIR;
  DrawPictureListZone(entry.listfreemode < 0, folder, c.TEMPLATEDIR, entry.imagefilename);
}

void DrawInfoKind(const LayoutItem& entry, const Frame& frame) {
  // The compare is exact and in capitals; any other value, "center" included, leaves 0, which is
  // left alignment.
  uint32_t format = 0;
  if (entry.textalign == "CENTER") format = 1;
  if (entry.textalign == "RIGHT") format = 2;
  const video::Rect rect{entry.left, entry.top, entry.left + entry.width, entry.top + entry.height};
  DisplayEngine.DrawTextInBox(rect, frame.current.text, entry.font_sizex, entry.font_sizey,
                              static_cast<uint32_t>(entry.font_color),
                              static_cast<float>(InfoTextAngle[0]),
                              static_cast<float>(InfoTextAngle[1]), format, entry.fontname, 4);
}

// Copies along the main trajectory, then the main point: picture, image and scroll-text zones.
void PlaceAlongMainTrajectory(LayoutItem& entry, Sprite& sprite, bool shown, uint32_t now,
                              bool rotate, int32_t* lastUsed) {
  // The cursor moves even when the entry is hidden; shown only decides whether the copies are
  // drawn.
  const int32_t cursor = StepMainTrajectory(entry, now);
  for (int32_t k = 1; k <= entry.trajectoryreplication; ++k) {
    SetRectAt(sprite, entry, ReplicaIndex(entry, cursor, k));
    if (shown) AlphaDraw(sprite, entry.alpha);
  }
  // All copies are drawn with this one sprite, so its rectangle must return to the main point
  // before the caller draws it a last time.
  SetRectAtMainPoint(sprite, entry, rotate);
  if (lastUsed != nullptr) *lastUsed = LastUsedIndex(entry, cursor);
}

void DrawPictureKind(LayoutItem& entry, int index, bool shown, const Frame& frame, int kind) {
  // The pointer is used without a null test, so DrawEntry may send only kinds that
  // ZoneSpriteOfKind has a sprite for.
  Sprite& sprite = *ZoneSpriteOfKind(kind);
  // Scrolling goes on while the zone is hidden, as the trajectory does.
  StepZoneScroll(entry, sprite, frame.now);
  if (HasContextualTrajectory(entry, kind)) {
    DrawContextualTrajectory(entry, index, shown, frame.now, frame.current.name, kind);
  } else if (HasMainTrajectory(entry)) {
    // The custom0 zone follows the path without taking the path's angle.
    PlaceAlongMainTrajectory(entry, sprite, shown, frame.now, kind != kKindCustom0, nullptr);
  }
  if (shown) AlphaDraw(sprite, entry.alpha);
}

void DrawLayoutKind(LayoutItem& entry, bool shown, uint32_t now) {
  ListTextSprite& sprite = LayoutSprite;
  // The current video frame is put on the surface again before each draw, the copies included, so
  // that every one shows the playing picture.
  auto freshFrame = [&sprite] {
    if (LayoutVideoPlaying) BlitVideoInto(LayoutVideoPlayer, sprite);
  };
  if (HasMainTrajectory(entry)) {
    const int32_t cursor = StepMainTrajectory(entry, now);
    for (int32_t k = 1; k <= entry.trajectoryreplication; ++k) {
      SetRectAt(sprite, entry, ReplicaIndex(entry, cursor, k));
      freshFrame();
      if (shown) sprite.Draw();
      SetRectAtMainPoint(sprite, entry, true);
    }
  }
  freshFrame();
  // The layout picture is drawn plainly; the entry's alpha is not used for this kind.
  if (shown) sprite.Draw();
}

void DrawImageKind(LayoutItem& entry, int index, bool shown, const Frame& frame, int kind) {
  const int n = kind - kKindImage1;
  // Image zones take the sprites from 5 on: the third image has n = 2 and uses sprite 7, with
  // video flag and player 2.
  Sprite& sprite = ZoneSprites[5 + n];
  // The video frame has to come before the orientation step below. The blit clears the mirror and
  // flip flags, and SetSpriteOrientation can then turn the new picture.
  if (ImageVideoOpen[n]) BlitVideoInto(ImageVideoPlayers[n], sprite);
  StepZoneScroll(entry, sprite, frame.now);
  if (HasContextualTrajectory(entry, kind)) {
    DrawContextualTrajectory(entry, index, shown, frame.now, frame.current.name, kind);
  } else if (HasMainTrajectory(entry)) {
    int32_t last = 0;
    PlaceAlongMainTrajectory(entry, sprite, shown, frame.now, true, &last);
    // The orientation is taken at the last copy's index, while the sprite's position and angle
    // come from the main point.
    SetSpriteOrientation(entry.TrajectoryOrientationAt(last), sprite);
  }
  if (shown) AlphaDraw(sprite, entry.alpha);
}

void DrawScrollTextKind(LayoutItem& entry, int index, bool shown, const Frame& frame, int kind) {
  // Unlike the picture and image zones, a hidden scroll text stops altogether: neither its
  // scrolling nor its trajectory moves on.
  if (!shown) return;
  TextSprite& sprite = ScrollTextSprites[kind - kKindScrollText1];
  // The text is looked up only on a frame that carries a move, which spares a file check on every
  // other frame. ListMoveDirection would not do here, since MarkListEnds may have replaced the
  // move.
  if (frame.entryDirection == 1 || frame.entryDirection == 2)
    sprite.SetText(ScrollTextFor(frame.current.name, frame.current.text, entry.defaultext));
  if (TickDue(frame.now, entry.txtScrollLastStep, entry.txtscrolldelay)) {
    entry.txtScrollLastStep = frame.now;
    // A speed of 0 means standing text, whose glyphs are drawn afresh at each due tick instead of
    // being shifted.
    if (entry.txtscrollspeed != 0) {
      sprite.ScrollLeft(entry.txtscrollspeed);
    } else {
      sprite.DrawGlyphs();
    }
  }
  if (HasContextualTrajectory(entry, kind)) {
    DrawContextualTrajectory(entry, index, shown, frame.now, frame.current.name, kind);
  } else if (HasMainTrajectory(entry)) {
    // The early return above has already dealt with hidden entries, so the copies can be drawn
    // unconditionally.
    PlaceAlongMainTrajectory(entry, sprite, true, frame.now, true, nullptr);
  }
  AlphaDraw(sprite, entry.alpha);
}

void DrawReflectionKind(LayoutItem& entry, int index, bool shown, const Frame& frame, int kind) {
  Sprite& sprite = ZoneSprites[12 + (kind - kKindReflection1)];
  if (HasContextualTrajectory(entry, kind)) {
    DrawContextualTrajectory(entry, index, shown, frame.now, frame.current.name, kind);
  } else if (HasMainTrajectory(entry)) {
    // This kind draws no copies along the path; only the main point moves the sprite.
    StepMainTrajectory(entry, frame.now);
    SetRectAtMainPoint(sprite, entry, true);
  }
  // What the entries before this one drew into the source rectangle of this frame.
  if (sprite.Surface && DisplayEngine.BackSurface) {
    const video::Rect source{entry.srcleft, entry.srctop, entry.srcleft + entry.srcwidth,
                             entry.srctop + entry.srcheight};
    const video::Rect dest{0, 0, sprite.Surface->Width(), sprite.Surface->Height()};
    // The source area is stretched over the whole sprite surface. The copy is taken before this
    // zone's own draw, so the zone's place in the draw list decides what it can mirror.
    sprite.Surface->Blt(&dest, DisplayEngine.BackSurface, &source, video::DDBLT_ALPHAEDGEBLEND);
    ClearAppliedOrientation(sprite);
  }
  if (shown) AlphaDraw(sprite, entry.alpha);
}

void DrawEntry(LayoutItem& entry, int index, bool shown, const Frame& frame) {
  const int kind = entry.index;
  if (kind == kKindSnap || kind == kKindMarquee || kind == 6 || kind == 7) {
    DrawMediaKind(entry, index, shown, frame, kind);
  } else if (kind == kKindListTxt) {
    DrawTextListKind(entry);
  } else if (kind == kKindList) {
    DrawPictureListKind(entry);
  } else if (kind == kKindInfo) {
    DrawInfoKind(entry, frame);
  } else if (kind == kKindCustom0 || kind == 8 || kind == 9) {
    DrawPictureKind(entry, index, shown, frame, kind);
  } else if (kind == kKindLayout) {
    DrawLayoutKind(entry, shown, frame.now);
  } else if (kind >= kKindImage1 && kind < kKindScrollText1) {
    // The range tests rely on the image, scroll-text and reflection kinds being numbered as
    // adjoining blocks in that order, with kLayoutItemCount closing the last. The sprite indices
    // of the three drawers are counted from the start of each block.
    DrawImageKind(entry, index, shown, frame, kind);
  } else if (kind >= kKindScrollText1 && kind < kKindReflection1) {
    DrawScrollTextKind(entry, index, shown, frame, kind);
  } else if (kind >= kKindReflection1 && kind < kLayoutItemCount) {
    DrawReflectionKind(entry, index, shown, frame, kind);
  }
  // Click zones and unknown kinds draw nothing.
}

// Sets ListMoveDirection to 3 or 4 at the ends of the full game list. An empty list has no
// ends to compare with.
void MarkListEnds(const std::string& currentName) {
  const StringArray& names = GameListStore.GameNames;
  if (names.empty()) return;
  const std::string& extension = FrontEndConfig.SNAPEXTENSION;
  // The stored names carry no extension while the current item's name does, so it is added before
  // the compare.
  if (currentName == names.Get(names.Count() - 1) + "." + extension) ListMoveDirection = 3;
  // Being tested last, the start of the list wins when a single game is both first and last.
  if (currentName == names.Get(0) + "." + extension) ListMoveDirection = 4;
}

void HandSelectionToScripts(const MainListItem& current) {
  if (MainScriptEngineReady) MainScriptObject.SetSelectedGame(current.name, current.index);
  for (PluginSlot& slot : PluginSlots)
    if (slot.Loaded) slot.Object.SetSelectedGame(current.name, current.index);
}

std::string CreditsLineText() {
  auto& c = FrontEndConfig;
  std::string text = std::to_string(CreditCount);
  if (c.FREEPLAY == "YES") {
    text = "FREE PLAY!";
    // Free play writes the counter on each frame that shows the credits line, so this function
    // does more than build text. It also means the -1 test below cannot replace the free-play
    // text.
    CreditCount = 10;
  }
  // A count of -1 is shown as 0, but the counter itself keeps its value.
  if (CreditCount == -1) text = "0";
  return text;
}

}  // namespace

bool DisplayEventShows(int32_t displayEvent, int32_t direction) {
  switch (displayEvent) {
    case 0: return true;
    case 5: return direction != 1 && direction != 2;
    case 6: return direction != 3;
    case 7: return direction != 4;
    // Codes 1 to 4 show only during their own direction, and 6 and 7 are the opposites of 3 and 4.
    // An item with event 3 shows only while the direction is 3, one with event 6 at all other
    // times.
    default: return direction == displayEvent;
  }
}

bool StepBlink(LayoutItem& entry, bool eventShown, uint32_t now) {
  // A phase change pushes the other phase's stamp a hundred lengths ahead, so only the
  // running phase's test can fire. Stamps ahead of now compare as negative differences;
  // fresh stamps (both 0) compare with the raw tick count, as the first frame should start
  // a phase at once.
  const bool fresh = entry.blinkShownTime == 0 && entry.blinkHiddenTime == 0;
  auto due = [&](uint32_t stamp, int32_t length) {
    // A negative length counts as 0, so that phase ends on the first later tick.
    const int64_t len = length < 0 ? 0 : length;
    if (fresh) return static_cast<int64_t>(now) > len;
    return static_cast<int64_t>(static_cast<int32_t>(now - stamp)) > len;
  };
  const int32_t visible = entry.visibleblink, hidden = entry.hiddenblink;
  // With visible 500 and hidden 200, a fresh entry at tick 10000 turns visible and its hidden
  // stamp becomes 30000. At 10501 the visible phase is over and its stamp moves to 60501; at 10702
  // the entry turns visible again. Testing this phase first is what makes a fresh entry start
  // visible.
  if (due(entry.blinkHiddenTime, hidden)) {
    entry.blinkShownTime = now;
    entry.blinkHiddenTime = static_cast<uint32_t>(hidden) * 100u + now;
    // The event result is kept for the whole phase: if the event was off at its start, the item
    // stays hidden until the next visible phase, even if the event comes on meanwhile.
    entry.blinkShown = eventShown ? 1 : 0;
    return eventShown;
  }
  if (due(entry.blinkShownTime, visible)) {
    entry.blinkHiddenTime = now;
    entry.blinkShownTime = static_cast<uint32_t>(visible) * 100u + now;
    entry.blinkShown = 0;
    return false;
  }
  // An event that goes off hides the item at once, without waiting for the phase to end.
  return eventShown && entry.blinkShown != 0;
}

int ScrollShifts(int32_t scroll, int32_t shifts[2]) {
  // Each row holds the ScrollWrap directions of one code, with -1 for no second shift. Code 5
  // gives 2 and 0 and returns 2; code 0 gives 3 and returns 1, so callers must go by the count and
  // not pass on the -1.
  static constexpr int32_t kTable[8][2] = {{3, -1}, {2, -1}, {1, -1}, {0, -1},
                                           {3, 0},  {2, 0},  {3, 1},  {2, 1}};
  // For an unknown code the array is left unwritten, and the count of 0 keeps the caller from
  // reading it.
  if (scroll < 0 || scroll > 7) return 0;
  shifts[0] = kTable[scroll][0];
  shifts[1] = kTable[scroll][1];
  return shifts[1] < 0 ? 1 : 2;
}

void StepZoneScroll(LayoutItem& entry, Sprite& sprite, uint32_t now) {
  if (!TickDue(now, entry.scrollLastStep, entry.scrolldelay)) return;
  // The stamp moves on even when the speed is 0 or less and nothing is shifted.
  entry.scrollLastStep = now;
  if (entry.speed <= 0) return;
  int32_t shifts[2];
  const int count = ScrollShifts(entry.scroll, shifts);
  // A diagonal is two shifts made in the same step, each by the full speed.
  for (int i = 0; i < count; ++i) sprite.ScrollWrap(shifts[i], entry.speed);
}

int32_t StepMainTrajectory(LayoutItem& entry, uint32_t now) {
  if (!TickDue(now, entry.trajectoryLastStep, entry.trajectorydelay)) return entry.trajectoryCursor;
  // The stamp is set to now, not advanced by one delay, so a late frame makes a single step and
  // lost time is not caught up.
  entry.trajectoryLastStep = now;
  return entry.StepTrajectory(entry.trajectoryonepass != 0 ? 1 : 0);
}

bool HasContextualTrajectory(const LayoutItem& item, int kind) {
  const bool media = kind == kKindSnap || kind == kKindMarquee || kind == 6 || kind == 7;
  return item.usetrajectoryenteritem != 0 || item.usetrajectoryexititem != 0 ||
         (media && (item.usetrajectoryenteritem2 != 0 || item.usetrajectoryexititem2 != 0));
}

std::string ScrollTextFor(const std::string& currentName, const std::string& currentValue,
                          const std::string& defaultText) {
  // Only the last extension is cut: "a.b.zip" looks for "a.b.info", and a name without a dot is
  // used whole.
  const size_t dot = currentName.rfind('.');
  const std::string stem = dot == std::string::npos ? currentName : currentName.substr(0, dot);
  const std::string path = FrontEndConfig.GAMEINFODIR + stem + ".info";
  if (ombrix::fs::FileExists(path)) {
    std::string text = FrontEndConfig.ReadKeyValueFile(path);
    // Once the file exists defaultText is out of play, even if the summary is too short to use.
    return text.size() < 3 ? currentValue : text;
  }
  return defaultText.size() > 2 ? defaultText : currentValue;
}

void DrawMediaZone(int kind, const std::string& name, const LayoutItem& item, int32_t x, int32_t y,
                   int32_t width, int32_t height, bool setRect, int32_t angle) {
  const auto& c = FrontEndConfig;
  switch (kind) {
    case kKindSnap:
      FindSnapMedia(name, c.SNAPDIR, item.imagefilename, x, y, width, height, item.alpha, &item,
                    setRect, angle);
      break;
    case kKindMarquee:
      // The marquee lookup takes no setRect, so that argument has no effect for this kind.
      FindMarqueeMedia(name, c.MARQUEEDIR, item.imagefilename, x, y, width, height, item.alpha,
                       &item, angle);
      break;
    case 6:
      FindCustom1Media(name, c.CUSTOMDIR1, item.imagefilename, x, y, width, height, item.alpha,
                       &item, setRect, angle);
      break;
    case 7:
      FindCustom2Media(name, c.CUSTOMDIR2, item.imagefilename, x, y, width, height, item.alpha,
                       &item, setRect, angle);
      break;
    default: break;
  }
}

void DrawLayoutElements() {
  auto& c = FrontEndConfig;
  Frame frame;
  frame.current = CurrentMainListItem();
  frame.entryDirection = ListMoveDirection;
  // This must follow the saving of entryDirection, as it may overwrite ListMoveDirection; it must
  // precede the entries, whose display events test the result.
  MarkListEnds(frame.current.name);
  HandSelectionToScripts(frame.current);
  DisplayEngine.ClearBackSurface(0);
  if (c.FRAMESCRIPT == "YES") {
    RunMainScript(MainScriptSections.OnFrameDisplay);
    SnapshotRuntimeSettings();
  }
  // Read after the frame script, so the time the script took already counts towards the entries'
  // delays.
  frame.now = ombrix::win::GetTickCount();

  // Only the run-time fields of an entry change during its turn, so the entry itself holds
  // the values it had when the turn began.
  std::vector<LayoutItem>& list = c.LayoutDrawList;
  const size_t count = list.size();
  // Entries added during the loop wait for the next frame, and the second test stops the loop if
  // the list has become shorter.
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    LayoutItem& entry = list[i];
    // The live direction is used here, not entryDirection, so that events for the ends of the list
    // can match 3 and 4.
    bool shown = DisplayEventShows(entry.displayevent, ListMoveDirection);
    if (entry.blink != 0) shown = StepBlink(entry, shown, frame.now);
    DrawEntry(entry, static_cast<int>(i), shown, frame);
  }

  // Drawn after all entries, so the credits lie on top of them.
  if (c.CREDITS == "YES") DrawCreditsText(CreditsLineText());
  // Reset only after drawing, so the entries of this frame still saw the old direction. The
  // unsigned difference stays right when the tick count wraps.
  if (ombrix::win::GetTickCount() - LastInputTick.load() > 500) ListMoveDirection = 5;
}
