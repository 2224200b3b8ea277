// Stand-ins for what the compositor calls in other parts until those parts land: the zone
// sprites and shared state, the main list objects, a plain per-game media lookup (picture
// or missing picture, no clone fall-back and no video), the credits line, the layout video,
// and an empty filter dialog.
#include <memory>

#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/marquee_list.h"
#include "frontend/display/stream_video_player.h"
#include "frontend/display/text_list_view.h"
#include "platform/fs/fs.h"

int32_t ListMoveDirection = 5;
int32_t CreditCount = 0;
uint32_t ActivationTick = 0;

Sprite ZoneSprites[kZoneSpriteCount];
TextSprite ScrollTextSprites[kScrollTextCount];
ListTextSprite LayoutSprite;
uint8_t ImageVideoOpen[7] = {};
uint8_t LayoutVideoPlaying = 0;

MediaZone SnapshotZone, MarqueeZone, Custom1Zone, Custom2Zone;
std::string& ShownMediaName = SnapshotZone.VideoName;

TextListView& MainTextList() {
  static TextListView list;
  return list;
}

MarqueeList& MainMarqueeList() {
  static MarqueeList list;
  return list;
}


