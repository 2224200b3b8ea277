// Shared libraries loaded at run time: what LoadLibrary, GetProcAddress and FreeLibrary
// give the studio for its plug-ins.
#pragma once

#include <string>
#include <string_view>

namespace ombrix::win {

class SharedLibrary {
 public:
  SharedLibrary() = default;
  ~SharedLibrary() { Unload(); }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Loads the library at the absolute native path `path` (no search folder applies: a
  // path that is not absolute is refused). A library this object held is unloaded first.
  // False when it cannot be loaded; ErrorText then tells why.
  bool Load(std::string_view path);
  // The address of the exported symbol `name`, or nullptr (also when nothing is loaded).
  void* Symbol(const char* name) const;
  // Unloads the library (nothing when none is loaded).
  void Unload();

  bool Loaded() const { return handle_ != nullptr; }
  const std::string& ErrorText() const { return errorText_; }

 private:
  void* handle_ = nullptr;
  std::string errorText_;
};

}  // namespace ombrix::win
