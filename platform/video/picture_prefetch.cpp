// Pictures decoded ahead: a few worker threads take the files in the order given.
#include "platform/video/picture_prefetch.h"

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/fs/fs.h"

namespace ombrix::video {

namespace {

constexpr size_t kWorkers = 3;

// What tells one version of a file from another.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec changed{};

  bool operator==(const FileIdentity& o) const {
    return device == o.device && inode == o.inode && size == o.size && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

std::optional<FileIdentity> IdentityOf(FILE* file) {
  struct stat info {};
  if (::fstat(::fileno(file), &info) != 0) return std::nullopt;
  return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

std::optional<FileIdentity> IdentityOf(std::string_view path) {
  FILE* file = fs::OpenFile(path, "rb");
  if (file == nullptr) return std::nullopt;
  const std::optional<FileIdentity> identity = IdentityOf(file);
  std::fclose(file);
  return identity;
}

struct Entry {
  std::string path;
  bool started = false, done = false;
  // A loader waits for it and erases it itself.
  bool claimed = false;
  // Set when done: the file opened (identity) and what it decoded to.
  std::optional<FileIdentity> identity;
  std::optional<Picture> picture;
};

// Never destroyed: a worker may still be decoding when the process ends.
struct Prefetch {
  std::mutex mutex;
  std::condition_variable changed;
  std::list<Entry> entries;  // stable addresses while the workers fill them
  size_t running = 0;        // workers alive
};

Prefetch& State() {
  static Prefetch* state = new Prefetch;
  return *state;
}

// Reads and decodes one file, as LoadPicture does.
void Decode(Entry& entry, std::optional<FileIdentity>& identity, std::optional<Picture>& picture) {
  FILE* file = fs::OpenFile(entry.path, "rb");
  if (file == nullptr) return;
  identity = IdentityOf(file);
  try {
    picture = ReadPicture(file);
  } catch (...) {
    std::fclose(file);
    throw;
  }
  std::fclose(file);
}

void Work() {
  Prefetch& state = State();
  std::unique_lock lock(state.mutex);
  for (;;) {
    const auto next = std::find_if(state.entries.begin(), state.entries.end(), [](const Entry& e) { return !e.started; });
    if (next == state.entries.end()) break;
    Entry& entry = *next;
    entry.started = true;
    lock.unlock();
    std::optional<FileIdentity> identity;
    std::optional<Picture> picture;
    try {
      Decode(entry, identity, picture);
    } catch (const std::bad_alloc&) {
      identity.reset();  // not taken: the loader tries the file itself
    }
    lock.lock();
    entry.identity = identity;
    entry.picture = std::move(picture);
    entry.done = true;
    state.changed.notify_all();
  }
  --state.running;
  state.changed.notify_all();
}

// Waits for the entries being decoded, then erases all but those a loader claimed.
void EraseEntries(std::unique_lock<std::mutex>& lock) {
  Prefetch& state = State();
  const auto erasable = [](const Entry& e) { return !e.claimed; };
  state.changed.wait(lock, [&] {
    return std::none_of(state.entries.begin(), state.entries.end(),
                        [&](const Entry& e) { return erasable(e) && e.started && !e.done; });
  });
  state.entries.remove_if(erasable);
}

}  // namespace

void PrefetchPictures(const std::vector<std::string>& paths) {
  Prefetch& state = State();
  std::unique_lock lock(state.mutex);
  EraseEntries(lock);
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    if (std::any_of(state.entries.begin(), state.entries.end(),
                    [&](const Entry& e) { return e.path == path && !e.claimed; }))
      continue;
    state.entries.emplace_back().path = path;
  }
  while (state.running < std::min(kWorkers, state.entries.size())) {
    try {
      std::thread(Work).detach();
      ++state.running;
    } catch (const std::system_error&) {
      break;
    }
  }
  // Without a worker, nothing is read ahead.
  if (state.running == 0) state.entries.clear();
}

void DropPrefetchedPictures() {
  Prefetch& state = State();
  std::unique_lock lock(state.mutex);
  EraseEntries(lock);
}

std::optional<std::optional<Picture>> TakePrefetchedPicture(std::string_view path) {
  Prefetch& state = State();
  std::unique_lock lock(state.mutex);
  const auto found = std::find_if(state.entries.begin(), state.entries.end(),
                                  [&](const Entry& e) { return e.path == path && !e.claimed; });
  if (found == state.entries.end()) return std::nullopt;
  if (!found->started) {
    state.entries.erase(found);  // read here at once rather than wait for a worker
    return std::nullopt;
  }
  found->claimed = true;
  state.changed.wait(lock, [&] { return found->done; });
  Entry entry = std::move(*found);
  state.entries.erase(found);
  lock.unlock();
  if (!entry.identity || !(IdentityOf(path) == entry.identity)) return std::nullopt;
  return std::move(entry.picture);
}

}  // namespace ombrix::video
