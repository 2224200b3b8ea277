// The exit password screen, the parental password screen and their key collection.
#include "frontend/app/password_screens.h"

#include "frontend/app/app_actions.h"
#include "frontend/app/frame_dump.h"
#include "frontend/app/message_loop.h"
#include "frontend/app/program_start.h"
#include "frontend/app/screen_state.h"
#include "frontend/app/window_messages.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/activation_calls.h"
#include "platform/fs/fs.h"
#include "platform/input/input.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

#include <vector>

int32_t ExitPasswordKeyCount = 0;
Sprite PasswordSprite;

namespace {

constexpr int32_t kEntryLength = 6;
constexpr uint32_t kParentalTimeoutMs = 20000;

uint32_t Now() { return ombrix::win::GetTickCount(); }

int32_t LayoutW() {
  const auto& c = FrontEndConfig;
  return c.LayoutWidth > 0 ? c.LayoutWidth : c.RESOLUTIONX;
}
int32_t LayoutH() {
  const auto& c = FrontEndConfig;
  return c.LayoutHeight > 0 ? c.LayoutHeight : c.RESOLUTIONY;
}

// Presses noted and not yet taken by a key step. A step takes at most the six positions of
// an entry, so a few more than that are kept.
constexpr size_t kMaxPendingPresses = 16;
std::vector<int> PendingPresses;

// The presses noted since the last step, in order, into entry (and "*" into shown when
// given) from `count` on; keys past the entry's end are dropped.
void CollectKeys(std::string& entry, std::string* shown, int32_t& count) {
  for (const int vk : PendingPresses) {
    if (count >= 0 && count < static_cast<int32_t>(entry.size())) {
      entry[static_cast<size_t>(count)] = static_cast<char>(vk);
      if (shown != nullptr && count < static_cast<int32_t>(shown->size()))
        (*shown)[static_cast<size_t>(count)] = '*';
    }
    ++count;
  }
  PendingPresses.clear();
}

void LoadPasswordSprite(const std::string& path) {
  auto& d = DisplayEngine;
  PasswordSprite.Init(d.DirectDraw7, path, d.BackSurface, false, true);
  PasswordSprite.SetColorKey(0, 0, true);
  PasswordSprite.SetRect(0, 0, LayoutW(), LayoutH());
}

void PresentBackSurface() {
  auto& d = DisplayEngine;
  d.SetPresentSurface(d.BackSurface, LayoutW(), LayoutH());
  d.PresentFrame();
}

}  // namespace

bool TakeModalInput() {
  ombrix::input::InputEvent event;
  bool quit = false;
  while (ombrix::input::PollInputEvent(event)) {
    if (event.kind == ombrix::input::EventKind::KeyDown && !event.repeat) NotePasswordKeyPress(event.vk);
    if (event.kind == ombrix::input::EventKind::Snap) SaveSnapFrame(event.name);
    if (event.kind == ombrix::input::EventKind::Quit) quit = true;
  }
  if (quit) PostQuitMessage(0);
  return !quit;
}

void NotePasswordKeyPress(int vk) {
  if (vk > 0 && vk <= 254 && PendingPresses.size() < kMaxPendingPresses) PendingPresses.push_back(vk);
}

void OpenExitPasswordScreen() {
  ExitPasswordEntry = "XXXXXX";
  PasswordScreenOpen = 1;
  ombrix::win::Sleep(1000);
}

bool PasswordKeyScan(std::string expected, std::string& entry, std::string& shown, int32_t& count) {
  LastPollTick = Now();
  CollectKeys(entry, &shown, count);
  return expected == entry;
}

void AskExitPassword() {
  auto& d = DisplayEngine;
  const std::string picture = ombrix::fs::GetCurrentFolder() + "\\systemlayout\\askpassword.png";
  d.ClearBackSurface(0);
  if (!ombrix::fs::FileExists(picture)) {
    d.DrawTextOnSurface(50, 100, "Enter Password to Exit", 8, 20, 0xFFFFFF);
    d.DrawTextOnSurface(50, 120, ExitPasswordEntry, 8, 20, 0xFFFFFF);
  } else {
    LoadPasswordSprite(picture);
    PasswordSprite.Draw();
  }
  PresentBackSurface();
}

void PasswordEntryStep() {
  LastPollTick = Now();
  if (ExitPasswordEntry.size() != kEntryLength) ExitPasswordEntry = "XXXXXX";
  CollectKeys(ExitPasswordEntry, nullptr, ExitPasswordKeyCount);
  if (ExitPasswordKeyCount > 5) {
    PasswordScreenOpen = 0;
    ExitPasswordKeyCount = 0;
    PendingPresses.clear();
  }
  if (ExitPasswordEntry != FrontEndConfig.PASSWORD) {
    ExitPasswordAccepted = 0;
    return;
  }
  ExitPasswordAccepted = 1;
  // The screen is closed before the exit, so the converted layout pictures (kept while the
  // screen was open) go with it.
  PasswordScreenOpen = 0;
  ExitPasswordKeyCount = 0;
  EndFrontEnd(ActiveScreenFile + ".mem");
}

bool AskParentalPassword(const std::string& password) {
  auto& d = DisplayEngine;
  DebugPrint("Parental password asked");  // never the password itself
  LastPollTick = Now();
  ombrix::win::Sleep(250);
  if (!DisplayStarted) return true;
  std::string shown(kEntryLength, ' ');
  std::string entry(kEntryLength, ' ');
  int32_t count = 0;
  PendingPresses.clear();  // keys pressed before the screen asked are not part of the entry
  LoadPasswordSprite(ombrix::fs::GetCurrentFolder() + "\\systemlayout\\parentalcontrol.png");
  const uint32_t start = Now();
  while (Now() - start <= kParentalTimeoutMs) {
    // The loop is modal: the keys' state comes from the events taken here.
    if (!TakeModalInput()) return false;
    d.ClearBackSurface(0);
    PasswordSprite.Draw();
    d.DrawTextOnSurface(50, 100, "Enter Password ", 8, 20, 0xFFFFFF);
    d.DrawTextOnSurface(50, 120, shown, 8, 20, 0xFFFFFF);
    PresentBackSurface();
    if (Now() - LastPollTick > static_cast<uint32_t>(FrontEndConfig.REPEATKEYDELAY)) {
      if (PasswordKeyScan(password, entry, shown, count)) return true;
      if (count > 5) return false;
    }
    // One frame's time, so that the virtual clock moves on as well.
    ombrix::win::Sleep(16);
  }
  return false;
}
