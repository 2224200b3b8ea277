// State that configuration activation sets for the list screen. ActivateConfiguration itself
// is declared in lists_services.h. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The eleven zones of an older-syntax layout, in the order of FixedZoneShown.
enum FixedZone : int {
  kFixedBackground = 0,
  kFixedSnapshot,
  kFixedMarquee,
  kFixedPictureList,
  kFixedTextList,
  kFixedInfo,
  kFixedCustom0,  // custom 0 to 4: 6 to 10
  kFixedZoneCount = 11,
};
// Which zones are shown (all set for a current-syntax layout).
extern std::array<uint8_t, kFixedZoneCount> FixedZoneShown;
// The older syntax's layers and info text are in frontend/display/frame_drawing.h
// (OldLayoutZoneState, InfoTextRect, InfoTextAngle); activation sets them.

extern uint8_t ListSoundEnabled;    // SOUNDENABLED = "YES"
extern uint8_t ApplyTransparency;   // APPLYTRANSPARENCY is not "NO"
extern uint32_t PreviewStartTick;   // tick count at the start of a preview
extern std::string LoadingScreenName;  // the LOADINGSCREEN value
extern int32_t PictureListPageSize, TextListPageSize;

// Number of display creation attempts at a switch, and the pause after a failed one (ms).
inline constexpr int kActivationDisplayAttempts = 100;
inline constexpr uint32_t kActivationDisplayPauseMs = 100;
