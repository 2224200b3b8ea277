// Shared libraries through dlopen.
#include "platform/win/shared_library.h"

#include <dlfcn.h>

namespace ombrix::win {

bool SharedLibrary::Load(std::string_view path) {
  // Comes before the path check, so a refused path also leaves the object with nothing loaded.
  Unload();
  errorText_.clear();
  if (path.empty() || path[0] != '/') {
    errorText_ = "not an absolute path";
    return false;
  }
  const std::string file(path);
  // RTLD_NOW makes an unresolved function fail here rather than at its first call; RTLD_LOCAL
  // keeps the library's symbols out of those loaded later.
  handle_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = ::dlerror();
    errorText_ = why ? why : "cannot be loaded";
  }
  return handle_ != nullptr;
}

void* SharedLibrary::Symbol(const char* name) const {
  return handle_ ? ::dlsym(handle_, name) : nullptr;
}

void SharedLibrary::Unload() {
  if (handle_) ::dlclose(handle_);
  handle_ = nullptr;
}

}  // namespace ombrix::win
