// Script methods on bitmap-font scroll texts and zone texts, and on trajectories.
#include <string>
#include <vector>

#include "common/text_lines.h"
#include "common/win_text.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/display/text_sprite.h"
#include "frontend/scripting/script_object.h"
#include "frontend/scripting/script_object_methods.h"
#include "platform/fs/fs.h"

using ombrix::script::HostArgs;
using ombrix::script::ParamKind;
using ombrix::script::ResultKind;
using ombrix::script::Variant;

namespace {

constexpr int32_t kScrollTextCount = 20;
constexpr int32_t kZoneTextCount = 100;
constexpr int32_t kTrajectoryCount = 20;
// Used twice: TrajectoryLoad stops storing at this many points, and TrajectoryNext wraps the
// cursor here.
constexpr int32_t kTrajectoryPoints = kScriptTrajectoryMaxPoints;
constexpr const char* kScrollTextStart = "POWERED BY OMBRIX FE THE ULTIMATE FRONT END.....";

// Slots run from 0 to 19. An invalid number shows a message and gives null, and the handlers below
// then do nothing. The pointer leads into the object's own array, so callers must not free it.
TextSprite* ScrollText(CScriptObject& self, int32_t n) {
  if (n >= 0 && n < kScrollTextCount) return &self.ScrollTexts[n];
  ShowScriptMethodMessage("Invalid nScrollNumber Number!");
  return nullptr;
}

// The same contract as ScrollText, for slots 0 to 99. The equal signature lets either function
// serve as the Get argument of the templates below.
TextSprite* ZoneText(CScriptObject& self, int32_t n) {
  if (n >= 0 && n < kZoneTextCount) return &self.ZoneTexts[n];
  ShowScriptMethodMessage("Invalid nScrollNumber Number!");
  return nullptr;
}

bool ValidTrajectory(int32_t n) {
  if (n >= 0 && n < kTrajectoryCount) return true;
  ShowScriptMethodMessage("Invalid TrajectoryNumber Number!");
  return false;
}

DDSurface* BackSurface(CScriptObject& self) {
  return self.Display ? self.Display->BackSurface : nullptr;
}

void CreateTextSprite(CScriptObject& self, TextSprite& text, const HostArgs& a, bool scroll) {
  // Argument 0 is the slot number the caller has already used, so the name to load is 1, the font
  // metrics are 2 to 4 and the surface size is 5 and 6. Without a display, LoadByName gets null
  // for both the DirectDraw object and the back surface.
  text.LoadByName(self.Display ? self.Display->DirectDraw : nullptr, a.String(1), BackSurface(self),
                  false);
  text.SetFontMetrics(a.Long(2), a.Long(3), a.Long(4));
  // A scroll text starts with the default line until ScrollTextSetText replaces it; a zone text
  // gets no text here.
  if (scroll) text.SetText(kScrollTextStart);
  text.CreateSurfaceSized(a.Long(5), a.Long(6));
  text.SetColorKey(0, 0, true);
  text.CreateResizedSurface(self.Layout ? self.Layout->LayoutWidth : 0,
                            self.Layout ? self.Layout->LayoutHeight : 0);
}

void DrawText(CScriptObject& self, TextSprite& text, int32_t alpha) {
  DDSurface* back = BackSurface(self);
  if (!back) return;
  // The target is set again at each draw, so the sprite follows a back surface that was replaced
  // after the sprite was created.
  text.BackTarget = back;
  // Alpha 254 and below, negative values included, goes through DrawAlpha; 255 and above takes the
  // plain Draw.
  if (alpha < 255)
    text.DrawAlpha(back, alpha);
  else
    text.Draw();
}

using TextOf = TextSprite* (*)(CScriptObject&, int32_t);

// Get and Scroll are fixed at compile time, so one body serves both families: Create<ScrollText,
// true> and Create<ZoneText, false> become separate handlers.
template <TextOf Get, bool Scroll>
Variant Create(CScriptObject& self, const HostArgs& a) {
  if (TextSprite* t = Get(self, a.Long(0))) CreateTextSprite(self, *t, a, Scroll);
  return {};
}
template <TextOf Get>
Variant Mask(CScriptObject& self, const HostArgs& a) {
  if (TextSprite* t = Get(self, a.Long(0))) t->LoadMask(a.String(1));
  return {};
}
template <TextOf Get>
Variant Draw(CScriptObject& self, const HostArgs& a) {
  if (TextSprite* t = Get(self, a.Long(0))) {
    // Has the same effect as Place followed by Display; the position must be set before the draw
    // that uses it.
    t->SetPosition(a.Long(1), a.Long(2));
    DrawText(self, *t, a.Long(3));
  }
  return {};
}
template <TextOf Get>
Variant Place(CScriptObject& self, const HostArgs& a) {
  if (TextSprite* t = Get(self, a.Long(0))) t->SetPosition(a.Long(1), a.Long(2));
  return {};
}
template <TextOf Get>
Variant PlaceResize(CScriptObject& self, const HostArgs& a) {
  if (TextSprite* t = Get(self, a.Long(0))) t->SetRect(a.Long(1), a.Long(2), a.Long(3), a.Long(4));
  return {};
}
template <TextOf Get>
Variant Display(CScriptObject& self, const HostArgs& a) {
  if (TextSprite* t = Get(self, a.Long(0))) DrawText(self, *t, a.Long(1));
  return {};
}
template <TextOf Get>
Variant SetBackground(CScriptObject& self, const HostArgs& a) {
  if (TextSprite* t = Get(self, a.Long(0))) t->SetBackgroundColor(a.Long(1));
  return {};
}

Variant ScrollTextSetText(CScriptObject& self, const HostArgs& a) {
  if (TextSprite* t = ScrollText(self, a.Long(0))) t->SetText(a.String(1));
  return {};
}
Variant ZoneTextSetText(CScriptObject& self, const HostArgs& a) {
  if (TextSprite* t = ZoneText(self, a.Long(0))) {
    t->SetText(a.String(1));
    // A zone text renders its glyphs as soon as the text changes; ScrollTextSetText only hands
    // over the text.
    t->DrawGlyphs();
  }
  return {};
}
Variant ScrollTextScroll(CScriptObject& self, const HostArgs& a) {
  if (TextSprite* t = ScrollText(self, a.Long(0))) t->ScrollLeft(a.Long(1));
  return {};
}

// x from the text before the first ",", y from the text after it; a line without ","
// gives both from the whole line.
ScriptTrajectoryPoint TrajectoryPoint(std::string_view line) {
  // "10,20" gives 10 and 20. Only the first comma splits, so "1,2,3" hands "2,3" to WinAtoi for y.
  const size_t comma = line.find(',');
  if (comma == std::string_view::npos) {
    const int32_t v = ombrix::WinAtoi(line);
    return {v, v};
  }
  return {ombrix::WinAtoi(line.substr(0, comma)), ombrix::WinAtoi(line.substr(comma + 1))};
}

// Point i of trajectory n; null for a point never loaded (it reads as 0, 0) or outside.
const ScriptTrajectoryPoint* PointAt(CScriptObject& self, int32_t n, int32_t i) {
  // A trajectory grows only as far as points were loaded, so the upper bound is the vector's size,
  // not kTrajectoryPoints. The pointer is for immediate reading: a later load that grows the
  // vector may move the points.
  if (n < 0 || n >= kTrajectoryCount || i < 0) return nullptr;
  const std::vector<ScriptTrajectoryPoint>& points = self.Trajectories[n];
  return static_cast<size_t>(i) < points.size() ? &points[i] : nullptr;
}

Variant TrajectoryLoad(CScriptObject& self, const HostArgs& a) {
  const int32_t n = a.Long(0);
  if (!ValidTrajectory(n)) return Variant::Long(0);
  const std::string& file = a.String(1);
  std::string bytes;
  if (!ombrix::fs::FileExists(file) || !ombrix::ReadFileBytes(ombrix::fs::ResolvePath(file), bytes))
    return Variant::Long(0);
  // Points past those loaded keep what an earlier load left there (0 when none did).
  std::vector<ScriptTrajectoryPoint>& points = self.Trajectories[n];
  int32_t count = 0;
  for (const std::string& line : ombrix::SplitTextLines(bytes)) {
    if (count == kTrajectoryPoints) break;
    // Lines starting with "//" are skipped without using up an index, so "// path", "10,20",
    // "30,40" fill points 0 and 1 and give a count of 2. An empty line coming from the splitter is
    // not skipped and takes a point.
    if (line.size() >= 2 && line[0] == '/' && line[1] == '/') continue;
    // The vector grows by one only when the write position reaches its end. After a load of five
    // points, a load of three overwrites 0 to 2 and leaves the size at five, while the returned
    // count is 3.
    if (static_cast<size_t>(count) == points.size()) points.emplace_back();
    points[count++] = TrajectoryPoint(line);
  }
  return Variant::Long(count);
}
Variant TrajectoryReset(CScriptObject& self, const HostArgs& a) {
  // TrajectoryLoad does not move the cursor, so a script that wants to begin at the first point of
  // a newly loaded file has to reset it here.
  if (ValidTrajectory(a.Long(0))) self.TrajectoryCursors[a.Long(0)] = 0;
  return {};
}
Variant TrajectoryNext(CScriptObject& self, const HostArgs& a) {
  const int32_t n = a.Long(0);
  if (!ValidTrajectory(n)) return Variant::Long(-1);
  int32_t& cursor = self.TrajectoryCursors[n];
  // The cursor moves before it is reported: after a reset the first call answers 1, so point 0 has
  // to be read before it. The wrap is at kTrajectoryPoints, not at the number loaded, and
  // positions past the stored points read as 0.
  if (++cursor >= kTrajectoryPoints) cursor = 0;
  return Variant::Long(cursor);
}
Variant TrajectoryGetX(CScriptObject& self, const HostArgs& a) {
  const int32_t n = a.Long(0);
  if (!ValidTrajectory(n)) return Variant::Long(0);
  const ScriptTrajectoryPoint* p = PointAt(self, n, self.TrajectoryCursors[n]);
  return Variant::Long(p ? p->x : 0);
}
Variant TrajectoryGetY(CScriptObject& self, const HostArgs& a) {
  const int32_t n = a.Long(0);
  if (!ValidTrajectory(n)) return Variant::Long(0);
  const ScriptTrajectoryPoint* p = PointAt(self, n, self.TrajectoryCursors[n]);
  return Variant::Long(p ? p->y : 0);
}
// The unchecked readers answer 0 outside the arrays instead of reading past them.
Variant TrajectoryGetIndex(CScriptObject& self, const HostArgs& a) {
  const int32_t n = a.Long(0);
  return Variant::Long(n >= 0 && n < kTrajectoryCount ? self.TrajectoryCursors[n] : 0);
}
Variant TrajectoryGetXAt(CScriptObject& self, const HostArgs& a) {
  const ScriptTrajectoryPoint* p = PointAt(self, a.Long(0), a.Long(1));
  return Variant::Long(p ? p->x : 0);
}
Variant TrajectoryGetYAt(CScriptObject& self, const HostArgs& a) {
  const ScriptTrajectoryPoint* p = PointAt(self, a.Long(0), a.Long(1));
  return Variant::Long(p ? p->y : 0);
}

}  // namespace

void AddScriptTextMethods(ScriptMethodMap& m) {
  using P = ParamKind;
  using R = ResultKind;
  const P L = P::Long;
  // Both Create names take these seven parameters: the slot number, then the six that
  // CreateTextSprite reads.
  const std::vector<P> create = {L, P::String, L, L, L, L, L};
  m["ScrollTextCreate"] = {create, R::None, Create<ScrollText, true>};
  m["ScrollTextMask"] = {{L, P::String}, R::None, Mask<ScrollText>};
  m["ScrollTextDraw"] = {{L, L, L, L}, R::None, Draw<ScrollText>};
  m["ScrollTextPlaceResize"] = {{L, L, L, L, L}, R::None, PlaceResize<ScrollText>};
  m["ScrollTextPlace"] = {{L, L, L}, R::None, Place<ScrollText>};
  m["ScrollTextDisplay"] = {{L, L}, R::None, Display<ScrollText>};
  m["ScrollTextSetText"] = {{L, P::String}, R::None, ScrollTextSetText};
  m["ScrollTextScroll"] = {{L, L}, R::None, ScrollTextScroll};
  m["ScrollTextSetBackGroundColor"] = {{L, L}, R::None, SetBackground<ScrollText>};
  m["ZoneTextCreate"] = {create, R::None, Create<ZoneText, false>};
  m["ZoneTextMask"] = {{L, P::String}, R::None, Mask<ZoneText>};
  m["ZoneTextDraw"] = {{L, L, L, L}, R::None, Draw<ZoneText>};
  m["ZoneTextPlaceResize"] = {{L, L, L, L, L}, R::None, PlaceResize<ZoneText>};
  m["ZoneTextPlace"] = {{L, L, L}, R::None, Place<ZoneText>};
  m["ZoneTextDisplay"] = {{L, L}, R::None, Display<ZoneText>};
  m["ZoneTextSetText"] = {{L, P::String}, R::None, ZoneTextSetText};
  m["ZoneTextSetBackGroundColor"] = {{L, L}, R::None, SetBackground<ZoneText>};
  m["TrajectoryLoad"] = {{L, P::String}, R::Long, TrajectoryLoad};
  m["TrajectoryReset"] = {{L}, R::None, TrajectoryReset};
  m["TrajectoryNext"] = {{L}, R::Long, TrajectoryNext};
  m["TrajectoryGetX"] = {{L}, R::Long, TrajectoryGetX};
  m["TrajectoryGetY"] = {{L}, R::Long, TrajectoryGetY};
  m["TrajectoryGetIndex"] = {{L}, R::Long, TrajectoryGetIndex};
  m["TrajectoryGetXAt"] = {{L, L}, R::Long, TrajectoryGetXAt};
  m["TrajectoryGetYAt"] = {{L, L}, R::Long, TrajectoryGetYAt};
}
