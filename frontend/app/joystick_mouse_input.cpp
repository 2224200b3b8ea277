// Joystick and mouse polls of the list screen and the layout's click zones.
#include "frontend/app/joystick_mouse_input.h"

#include "frontend/app/app_actions.h"
#include "frontend/app/list_navigation.h"
#include "frontend/app/run_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/lists_services.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/input/input.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

// Turns mouse motion, joystick state and clicks into list actions. JoystickInput is the poll: it
// handles the mouse first, then acts on one joystick control at most. Both send an input name
// through a routing helper, where the main script can replace the default action; clicks call
// their action directly. The zones are filled by the setters and searched in index order by
// MouseClick. MouseDeviceReady links the set-up, the polls and the release of the mouse.
std::array<ClickZone, kClickZoneCount> ClickZones;
uint8_t MouseDeviceReady = 0;

// With left equal to right no point can pass both tests in MouseClick, so the zone is off. The
// action text stays and works again once a rectangle is set.
void ClearClickZones() {
  for (ClickZone& zone : ClickZones) zone.Left = zone.Top = zone.Right = zone.Bottom = -1;
}

void SetClickZoneRect(int zone, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (zone < 0 || zone >= kClickZoneCount) return;
  // The whole zone is replaced, so its present action is copied in. That lets the rectangle and
  // the action be set in either order.
  ClickZones[static_cast<size_t>(zone)] = {left, top, right, bottom, ClickZones[static_cast<size_t>(zone)].Action};
}

// The text is not checked here. A zone with an unknown action does nothing but still takes the
// click from the zones after it.
void SetClickZoneAction(int zone, const std::string& action) {
  if (zone < 0 || zone >= kClickZoneCount) return;
  ClickZones[static_cast<size_t>(zone)].Action = action;
}

void InitDirectInputMouse() {
  ombrix::input::AcquireMouse();
  // Reading once drops the motion that came before.
  ombrix::input::MouseState state;
  ombrix::input::ReadMouse(state);
  MouseDeviceReady = 1;
}

void UnacquireMouseDevice() {
  // MouseDeviceReady stays set, which is what lets the next MouseInput acquire the mouse again.
  if (FrontEndConfig.MOUSETYPE > 0 && MouseDeviceReady) ombrix::input::UnacquireMouse();
}

namespace {

uint32_t Now() { return ombrix::win::GetTickCount(); }

// An input name with the plug-ins and the main script (as keys are), or the default action.
void RouteWithPlugins(const std::string& name, void (*action)()) {
  DebugPrint("INPUT:" + name);
  // The plug-ins hear the name even when the main script then takes the input over.
  for (auto& slot : PluginSlots)
    if (slot.Loaded) slot.Object.SetActionKeyPressed(name);
  if (FrontEndConfig.CONTROLSCRIPT == "YES") {
    // The name is stored before the section runs, so the script can tell which input called it.
    MainScriptObject.SetActionKeyPressed(name);
    RunMainScript(MainScriptSections.OnControlAction);
    return;
  }
  action();
}

// An input name of the joystick: the main script only, never the plug-ins.
void RouteJoystick(const std::string& name, void (*action)()) {
  DebugPrint("INPUT:" + name);
  if (FrontEndConfig.CONTROLSCRIPT == "YES") {
    MainScriptObject.SetActionKeyPressed(name);
    RunMainScript(MainScriptSections.OnControlAction);
    return;
  }
  action();
}

}  // namespace

void MouseInput() {
  const auto& c = FrontEndConfig;
  if (c.MOUSETYPE <= 0 || c.MOUSETYPE == 4 || !MouseDeviceReady) return;
  // Taken again on every poll: a launch gave it up.
  ombrix::input::AcquireMouse();
  ombrix::input::MouseState state;
  if (!ombrix::input::ReadMouse(state)) return;
  const int32_t v = c.MOUSETYPE == 1 ? state.dx : state.dy;
  const int32_t t = c.MOUSESENSITIVITY;
  // The limit itself does not count: with a sensitivity of 5, a motion of 5 does nothing, 6 steps
  // down and -6 steps up. A poll gives one step at most, however large the motion.
  if (v > t) {
    LastInputTick = Now();
    RouteWithPlugins("PLAYER1_DOWN", NextGame);
  } else if (v < -t) {
    LastInputTick = Now();
    RouteWithPlugins("PLAYER1_UP", PrevGame);
  }
}

void JoystickInput() {
  // Comes before the IGNOREJOYSTICK test, so the mouse keeps working when the joystick is ignored.
  MouseInput();
  const auto& c = FrontEndConfig;
  if (c.IGNOREJOYSTICK != "NO") return;
  JoystickState joy;
  DisplayEngine.PollJoystick(joy);
  // Runs on each poll that gets this far, whether or not a control is pressed.
  if (c.INPUTSCRIPT == "YES") RunMainScript(MainScriptSections.OnInputTest);
  auto stepRepeated = [&](const char* name, void (*action)()) {
    // In analog mode the stick's level is the number of steps: LevelY 3 moves three items, 0 none.
    // Otherwise it is one step per poll.
    const int32_t n = c.JOYANALOGMODE == "YES" ? joy.LevelY : 1;
    for (int32_t i = 0; i < n; ++i) {
      RouteJoystick(name, action);
      ReloadList(CurrentItemName());
    }
  };
  // The first match wins, so button 3 held together with a direction only removes the item. The
  // joystick's numbers differ from the names sent: button 3 is PLAYER1_BUTTON2 and button 4 is
  // PLAYER1_BUTTON1.
  if (joy.Button3) {
    LastInputTick = Now();
    RouteJoystick("PLAYER1_BUTTON2", RemoveFromList);
  } else if (joy.Button4) {
    LastInputTick = Now();
    RouteJoystick("PLAYER1_BUTTON1", AddToList);
  } else if (joy.Down) {
    LastInputTick = Now();
    stepRepeated("PLAYER1_DOWN", NextGame);
  } else if (joy.Up) {
    LastInputTick = Now();
    stepRepeated("PLAYER1_UP", PrevGame);
  } else if (joy.Right) {
    LastInputTick = Now();
    // Left and right move one page per poll and take no account of the analog level.
    RouteJoystick("PLAYER1_RIGHT", PageDown);
    ReloadList(CurrentItemName());
  } else if (joy.Left) {
    LastInputTick = Now();
    RouteJoystick("PLAYER1_LEFT", PageUp);
    ReloadList(CurrentItemName());
  } else if (joy.Button2) {
    LastInputTick = Now();
    RouteJoystick("PLAYER2_START", GoBack);
  } else if (joy.Button1) {
    LastInputTick = Now();
    RouteJoystick("PLAYER1_START", RunGameAction);
  }
}

void MouseClick(int32_t x, int32_t y) {
  for (const ClickZone& zone : ClickZones) {
    // A zone from 0 to 100 holds 99 but not 100, so zones that share an edge never both match.
    // Where zones overlap, the lower index wins.
    if (x < zone.Left || x >= zone.Right || y < zone.Top || y >= zone.Bottom) continue;
    const std::string& a = zone.Action;
    // The page actions are the other way round: NEXTPAGE moves back a page.
    if (a == "NEXTGAME") NextGame();
    else if (a == "PREVGAME") PrevGame();
    else if (a == "NEXTPAGE") PageUp();
    else if (a == "PREVPAGE") PageDown();
    else if (a == "RUNGAME") RunGameAction();
    else if (a == "GOBACK") GoBack();
    else if (a == "EXIT") ExitAction();
    return;
  }
}
