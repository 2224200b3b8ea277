// Contextual trajectories: the enter/exit-item trajectories a zone plays when the selection
// moves, and the zone-sprite set-up and orientation they share with the compositor.
#include <vector>

#include "frontend/app/app_actions.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/layout_compositor.h"

namespace {

namespace video = ombrix::video;

// The fields of one contextual trajectory of a layout item.
struct ContextualTrajectory {
  int32_t LayoutItem::*use;
  int32_t LayoutItem::*delay;
  uint32_t LayoutItem::*lastStep;
  uint8_t LayoutItem::*running;
  int32_t LayoutItem::*cursor;
  std::vector<LayoutPoint> LayoutItem::*points;
  int32_t (LayoutItem::*step)(uint8_t);
  LayoutPoint (LayoutItem::*pointAt)(int32_t) const;
  LayoutPoint (LayoutItem::*sizeAt)(int32_t) const;
  int32_t (LayoutItem::*angleAt)(int32_t) const;
  bool endsTransition;  // the exit trajectories return ItemTransition to -1 at their end
};

// Trajectories 1 enter item, 2 exit item, 3 second enter item, 4 second exit item.
const ContextualTrajectory kTrajectories[4] = {
    {&LayoutItem::usetrajectoryenteritem, &LayoutItem::trajectorydelayenteritem,
     &LayoutItem::enterItemLastStep, &LayoutItem::enterItemRunning, &LayoutItem::enterItemCursor,
     &LayoutItem::enterItemPoints, &LayoutItem::StepEnterItemTrajectory,
     &LayoutItem::EnterItemPointAt, &LayoutItem::EnterItemSizeAt, &LayoutItem::EnterItemAngleAt,
     false},
    {&LayoutItem::usetrajectoryexititem, &LayoutItem::trajectorydelayexititem,
     &LayoutItem::exitItemLastStep, &LayoutItem::exitItemRunning, &LayoutItem::exitItemCursor,
     &LayoutItem::exitItemPoints, &LayoutItem::StepExitItemTrajectory,
     &LayoutItem::ExitItemPointAt, &LayoutItem::ExitItemSizeAt, &LayoutItem::ExitItemAngleAt,
     true},
    {&LayoutItem::usetrajectoryenteritem2, &LayoutItem::trajectorydelayenteritem2,
     &LayoutItem::enterItem2LastStep, &LayoutItem::enterItem2Running,
     &LayoutItem::enterItem2Cursor, &LayoutItem::enterItem2Points,
     &LayoutItem::StepEnterItem2Trajectory, &LayoutItem::EnterItem2PointAt,
     &LayoutItem::EnterItem2SizeAt, &LayoutItem::EnterItem2AngleAt, false},
    {&LayoutItem::usetrajectoryexititem2, &LayoutItem::trajectorydelayexititem2,
     &LayoutItem::exitItem2LastStep, &LayoutItem::exitItem2Running, &LayoutItem::exitItem2Cursor,
     &LayoutItem::exitItem2Points, &LayoutItem::StepExitItem2Trajectory,
     &LayoutItem::ExitItem2PointAt, &LayoutItem::ExitItem2SizeAt, &LayoutItem::ExitItem2AngleAt,
     true},
};

// Marks trajectory t running and steps it when its delay has passed; at its last point it
// ends (cursor back to 0). A trajectory without points ends at once. Returns the cursor to
// draw at.
int32_t RunContextualStep(LayoutItem& entry, const LayoutItem& item, const ContextualTrajectory& t,
                          uint32_t now) {
  entry.*t.running = 1;
  if (!TickDue(now, entry.*t.lastStep, item.*t.delay)) return item.*t.cursor;
  entry.*t.lastStep = now;
  const int32_t cursor = (entry.*t.step)(1);
  const size_t n = (entry.*t.points).size();
  if (n == 0 || cursor == static_cast<int32_t>(n) - 1) {
    entry.*t.running = 0;
    entry.*t.cursor = 0;
    if (t.endsTransition) ItemTransition = -1;
  }
  return n == 0 ? 0 : cursor;
}

}  // namespace

Sprite* ZoneSpriteOfKind(int kind) {
  if (kind == kKindCustom0) return &ZoneSprites[0];
  if (kind == 8) return &ZoneSprites[1];
  if (kind == 9) return &ZoneSprites[2];
  if (kind >= kKindImage1 && kind < kKindScrollText1) return &ZoneSprites[5 + kind - kKindImage1];
  if (kind >= kKindScrollText1 && kind < kKindReflection1)
    return &ScrollTextSprites[kind - kKindScrollText1];
  if (kind >= kKindReflection1 && kind < kLayoutItemCount)
    return &ZoneSprites[12 + kind - kKindReflection1];
  return nullptr;
}

void DrawContextualTrajectory(const LayoutItem& item, int index, bool shown, uint32_t now,
                              const std::string& name, int kind) {
  if (!BrowseEffectsEnabled) return;
  std::vector<LayoutItem>& list = FrontEndConfig.LayoutDrawList;
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  LayoutItem& entry = list[static_cast<size_t>(index)];
  const int32_t event = ItemTransition;
  auto draw = [&](int trajectory, int32_t cursor, const std::string& pictureName) {
    DrawZoneAtTrajectoryPoint(trajectory, kind, cursor, item, index, shown, now, pictureName);
  };
  // Enter trajectories play with the picture of the game being left, exit ones with the
  // new game's.
  struct Pair {
    int enter, exit;
    int32_t startEvent, endEvent;
  };
  for (const Pair pair : {Pair{0, 1, 1, 3}, Pair{2, 3, 2, 4}}) {
    const ContextualTrajectory& enter = kTrajectories[pair.enter];
    const ContextualTrajectory& exit = kTrajectories[pair.exit];
    if (shown && (event == pair.startEvent || entry.*enter.running)) {
      if (item.*enter.use == 0) return draw(1, 0, name);
      const int32_t cursor = RunContextualStep(entry, item, enter, now);
      return draw(pair.enter + 1, cursor, ShownMediaName);
    }
    if (shown && ((event == pair.endEvent && !(entry.*enter.running)) || entry.*exit.running)) {
      if (item.*exit.use == 0) return draw(1, 0, name);
      const int32_t cursor = RunContextualStep(entry, item, exit, now);
      return draw(pair.exit + 1, cursor, name);
    }
  }
  draw(1, 0, name);
}

void DrawZoneAtTrajectoryPoint(int trajectory, int kind, int cursor, const LayoutItem& item,
                               int index, bool shown, uint32_t, const std::string& name) {
  int32_t x = item.left, y = item.top, width = item.width, height = item.height, angle = 0;
  const std::vector<LayoutItem>& list = FrontEndConfig.LayoutDrawList;
  if (cursor != 0 && trajectory >= 1 && trajectory <= 4) {
    const LayoutItem& entry =
        index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : item;
    const ContextualTrajectory& t = kTrajectories[trajectory - 1];
    const LayoutPoint point = (entry.*t.pointAt)(cursor), size = (entry.*t.sizeAt)(cursor);
    x = point.x;
    y = point.y;
    width = size.x;
    height = size.y;
    angle = (entry.*t.angleAt)(cursor);
  }
  if (kind == kKindSnap || kind == kKindMarquee || kind == 6 || kind == 7) {
    DrawMediaZone(kind, name, item, x, y, width, height, true, angle);
  } else if (Sprite* sprite = ZoneSpriteOfKind(kind)) {
    DrawZoneSprite(*sprite, item, x, y, width, height, shown, angle);
  }
}

void DrawZoneSprite(Sprite& sprite, const LayoutItem& item, int32_t x, int32_t y, int32_t width,
                    int32_t height, bool shown, int32_t angle) {
  sprite.SetRect(x, y, width, height);
  sprite.Angle = static_cast<float>(angle);
  sprite.ClipWidth = FrontEndConfig.LayoutWidth;
  sprite.ClipHeight = FrontEndConfig.LayoutHeight;
  sprite.FrameBorder = item.frame_around != 0;
  sprite.FrameColor = static_cast<uint32_t>(item.frame_color);
  sprite.FrameWidth = item.frame_width;
  if (!shown) return;
  if (item.alpha < 255) {
    sprite.DrawAlpha(DisplayEngine.BackSurface, item.alpha);
  } else {
    sprite.Draw();
  }
}

void SetSpriteOrientation(int32_t code, Sprite& sprite) {
  bool mirror = sprite.MirrorLeftRight, flip = sprite.FlipUpDown;
  switch (code) {
    case -1:
    case 0: mirror = flip = false; break;
    case 1: mirror = true; flip = false; break;
    case 2: mirror = false; flip = true; break;
    case 3: mirror = flip = true; break;
    default: break;
  }
  // The applied flags say the surface holds the picture mirrored or flipped. Clearing them
  // on a still picture would apply the effect once more at the next draw and turn the
  // picture back, every other frame; so an effect no longer wanted is undone on the surface
  // and one still wanted stays applied.
  auto undo = [&sprite](uint32_t effect) {
    if (!sprite.Surface) return;
    video::BltFx fx;
    fx.effects = effect;
    sprite.Surface->Blt(&sprite.SourceRect, sprite.Surface.get(), &sprite.SourceRect,
                        video::DDBLT_DDFX | video::DDBLT_WAIT, &fx);
  };
  if (sprite.MirroredLeftRight && !mirror) {
    undo(video::DDBLTFX_MIRRORLEFTRIGHT);
    sprite.MirroredLeftRight = false;
  }
  if (sprite.FlippedUpDown && !flip) {
    undo(video::DDBLTFX_MIRRORUPDOWN);
    sprite.FlippedUpDown = false;
  }
  sprite.MirrorLeftRight = mirror;
  sprite.FlipUpDown = flip;
}
