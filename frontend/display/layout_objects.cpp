// The objects a list screen is drawn with: the zone sprites, the media zones and the main
// list widgets (built before WinMain, loaded at each configuration activation).
#include <memory>

#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/frame_drawing.h"
#include "frontend/display/marquee_list.h"
#include "frontend/display/stream_video_player.h"
#include "frontend/display/text_list_view.h"
#include "platform/fs/fs.h"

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


