// The board library's backends, chosen by name, and its calls under their export names.
#include "platform/devices/ledwiz.h"

#include <cstdlib>

#include "platform/devices/hid_ledwiz.h"
#include "platform/devices/sim_ledwiz.h"

namespace ombrix::devices {
namespace {

// Creates the program's single board backend from environment variables and forwards the plain
// functions to it. The first call to reach Library runs MakeProgramLibrary, which reads the
// variables and asks MakeLedWizLibrary for the object; later calls reuse the same pointer. The
// forwarding functions add no checks or locking, so range checks and thread safety rest with the
// backend.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

LedWizLibrary* MakeProgramLibrary() {
  const std::string name = Environment("OMBRIX_LEDWIZ");
  // Names other than "sim" become "hid" here, so the factory cannot return nullptr and Library can
  // dereference the result unchecked.
  auto library = MakeLedWizLibrary(name == "sim" ? "sim" : "hid", Environment("OMBRIX_LEDWIZ_LOG"));
  // Never destroyed: LED worker threads may still call it while the program ends.
  return library.release();
}

}  // namespace

std::unique_ptr<LedWizLibrary> MakeLedWizLibrary(std::string_view name,
                                                 const std::string& simLogPath) {
  if (name == "sim") return std::make_unique<SimLedWiz>(simLogPath);
  if (name == "hid") return std::make_unique<HidLedWiz>();
  return nullptr;
}

LedWizLibrary& Library() {
  // A function-local static is initialised once even when several threads make the first call
  // together. Changing the environment afterwards has no effect.
  static LedWizLibrary* const library = MakeProgramLibrary();
  return *library;
}

void InitLedWizards() { Library().InitLedWizards(); }
bool Init(uint8_t device) { return Library().Init(device); }
void PBCLEAR() { Library().PBCLEAR(); }
void SBCLEAR() { Library().SBCLEAR(); }
void PB(uint8_t device, uint8_t output, uint8_t value) { Library().PB(device, output, value); }
void SB(uint8_t device, uint8_t output) { Library().SB(device, output); }
void SBOFF(uint8_t device, uint8_t output) { Library().SBOFF(device, output); }
void PULSE(uint8_t device, uint8_t speed) { Library().PULSE(device, speed); }
void APPLY() { Library().APPLY(); }
void PBA(uint8_t device, const ProfileValues& values) { Library().PBA(device, values); }
void SBA(uint8_t device, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t speed) {
  Library().SBA(device, b0, b1, b2, b3, speed);
}
void LedWiz_AllLedOn() { Library().AllLedOn(); }
void LedWiz_AllLedOff() { Library().AllLedOff(); }
void LedWiz_AllLedBlinkMode(uint8_t mode) { Library().AllLedBlinkMode(mode); }
void FreeAll() { Library().FreeAll(); }
bool Wiz_GetDeviceStatus(uint8_t device) { return Library().GetDeviceStatus(device); }
bool GPWiz_SetMode(uint8_t device, uint8_t mode) { return Library().SetGpWizMode(device, mode); }

}  // namespace ombrix::devices
