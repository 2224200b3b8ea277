// Generation of the per-game LED files.
#include "studio/hardware/model/led_autogeneration.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <system_error>
#include <unordered_map>

#include "common/path_text.h"
#include "common/text_lines.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "studio/model/file_error.h"

namespace ombrix::hardware {
namespace {

using Directions = std::vector<const char*>;

const Directions kHorizontal = {"JOYLEFT", "JOYRIGHT"};
const Directions kVertical = {"JOYUP", "JOYDOWN"};
const Directions kFourWay = {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT"};
const Directions kEightWay = {"JOYUP",     "JOYDOWN",     "JOYLEFT",    "JOYRIGHT",
                              "JOYUPLEFT", "JOYDOWNLEFT", "JOYUPRIGHT", "JOYDOWNRIGHT"};

const Directions* SingleDirections(std::string_view type) {
  if (type == "joy2way" || type == "paddle" || type == "wheel") return &kHorizontal;
  if (type == "vjoy2way") return &kVertical;
  if (type == "joy4way" || type == "stick") return &kFourWay;
  if (type == "joy8way" || type == "trackball") return &kEightWay;
  return nullptr;
}

const Directions* DoubleDirections(std::string_view type) {
  if (type == "doublejoy2way") return &kHorizontal;
  if (type == "vdoublejoy2way") return &kVertical;
  if (type == "doublejoy4way") return &kFourWay;
  if (type == "doublejoy8way") return &kEightWay;
  return nullptr;
}

void AddDirections(std::string_view player, const Directions& directions,
                   std::vector<std::string>& out) {
  for (const char* direction : directions) out.push_back(std::string(player) + " " + direction);
}

// The folder's files by lower-cased name, to write over an existing file of another case.
class FolderNames {
 public:
  explicit FolderNames(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      names_.emplace(ToLower1252(entry.path().filename().string()), entry.path().filename().string());
  }
  // The name on disk for `name`, or nullptr when no file of that name exists.
  const std::string* Find(const std::string& name) const {
    const auto found = names_.find(ToLower1252(name));
    return found == names_.end() ? nullptr : &found->second;
  }
  void Add(const std::string& name) { names_.emplace(ToLower1252(name), name); }

 private:
  std::unordered_map<std::string, std::string> names_;
};

// Writes the file `target` (a link's final target, see WriteTarget) whole through a
// temporary file beside it renamed over it; false with errno set when a step fails (nothing
// is left behind). The many files of one generation are not flushed to the disk one by one,
// which is why this is not WriteFileAtomically.
bool WriteReplacing(const std::string& target, const std::string& bytes) {
  const std::string tmp = target + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool ok = ::close(fd) == 0 && done == bytes.size() && std::rename(tmp.c_str(), target.c_str()) == 0;
  if (!ok) {
    const int error = errno;
    ::unlink(tmp.c_str());
    errno = error;
  }
  return ok;
}

// Files to write, written by a few threads at once: writing many small files costs far
// more than making their lines.
class FileBatch {
 public:
  static constexpr size_t kSize = 2048;
  static constexpr unsigned kThreads = 4;

  // The files of one folder (a native path).
  explicit FileBatch(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::weakly_canonical(folder_, ec);
    realFolder_ = ec ? folder_ : real.string();
  }

  // The folder's file `name`. A file that is a symbolic link is written through it: its
  // final target is replaced and the link stays. A file already waiting in the batch (a game
  // listed twice, a link to another game's file or two links to one file) takes the later
  // bytes: two threads never write one file.
  void Add(const std::string& name, std::string bytes) {
    std::string path = folder_ + "/" + name;
    std::string target = WriteTarget(path);
    // Each file known by its real path: the folder's, or the link target's.
    std::string key = realFolder_ + "/" + name;
    if (target != path) {
      std::error_code ec;
      const std::filesystem::path real = std::filesystem::weakly_canonical(target, ec);
      key = ec ? target : real.string();
    }
    const auto [at, added] = index_.try_emplace(std::move(key), files_.size());
    if (!added) {
      files_[at->second].path = std::move(path);
      files_[at->second].bytes = std::move(bytes);
      return;
    }
    files_.push_back({std::move(path), std::move(target), std::move(bytes)});
    if (files_.size() == kSize) Flush();
  }

  // Writes every file added; raises FileError for the first one that failed.
  void Flush() {
    if (files_.empty()) return;
    std::vector<int> errors(files_.size(), 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
      for (size_t i; (i = next++) < files_.size();)
        if (!WriteReplacing(files_[i].target, files_[i].bytes)) errors[i] = errno ? errno : EIO;
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < kThreads; ++t) threads.emplace_back(work);
    work();
    for (auto& thread : threads) thread.join();
    for (size_t i = 0; i < files_.size(); ++i) {
      if (errors[i] == 0) continue;
      const std::string path = files_[i].path;
      files_.clear();
      index_.clear();
      errno = errors[i];
      studio::ThrowCannotCreate(path);
    }
    files_.clear();
    index_.clear();
  }

 private:
  struct File {
    std::string path;    // as named, for the error
    std::string target;  // the file written
    std::string bytes;
  };
  std::string folder_;
  std::string realFolder_;  // the folder through its links
  std::vector<File> files_;
  std::unordered_map<std::string, size_t> index_;  // position of each real path in files_
};

}  // namespace

std::vector<std::string> ControlTypeControls(std::string_view player, std::string_view type) {
  std::vector<std::string> out;
  if (const Directions* single = SingleDirections(type)) {
    AddDirections(player, *single, out);
  } else if (const Directions* both = DoubleDirections(type)) {
    const bool first = player == "PLAYER 1";
    AddDirections(first ? "PLAYER 1" : "PLAYER 3", *both, out);
    AddDirections(first ? "PLAYER 2" : "PLAYER 4", *both, out);
  } else if (type == "lightgun") {
    out.push_back(std::string(player) + " CUSTOM1");
  }
  return out;
}

void AppendGeneratedGameLines(const WiringMap& map, const GameControls& controls,
                              std::vector<std::string>& lines) {
  static const std::string kPlayers[] = {"PLAYER 1", "PLAYER 2", "PLAYER 3", "PLAYER 4"};
  for (int p = 0; p < 4 && controls.coins >= p + 1; ++p)
    map.AppendControlLines(kPlayers[p] + " COIN", lines);
  for (int p = 0; p < 4 && controls.players >= p + 1; ++p) {
    for (int b = 1; b <= 8 && controls.buttons >= b; ++b)
      map.AppendControlLines(kPlayers[p] + " BUTTON " + std::to_string(b), lines);
    for (const std::string& name : ControlTypeControls(kPlayers[p], controls.type))
      map.AppendControlLines(name, lines);
  }
}

LedGenerationResult GenerateGameLedFiles(const EmulatorXmlList& list, const WiringMap& map,
                                         std::string_view ledFolder, bool newRomsOnly,
                                         const std::function<void(size_t, size_t)>& progress) {
  LedGenerationResult result;
  const std::string folder = fs::ResolvePath(ledFolder.empty() ? std::string_view(".") : ledFolder);
  FolderNames existing(folder);
  FileBatch batch(folder);
  std::vector<std::string> lines;
  for (size_t i = 0; i < list.inputs.size(); ++i) {
    if (progress) progress(i, list.inputs.size());
    const XmlGameInput& input = list.inputs[i];
    lines.clear();
    GameControls controls;
    try {
      controls = ResolveGameControls(input, list.hasControlLines);
    } catch (const studio::ConversionError&) {
      batch.Flush();  // the games before this one keep their files
      throw;
    }
    AppendGeneratedGameLines(map, controls, lines);
    if (!IsSinglePathComponent(input.game)) {
      ++result.refused;
      continue;
    }
    const std::string name = input.game + ".led";
    const std::string* onDisk = existing.Find(name);
    if (onDisk && newRomsOnly) {
      ++result.kept;
      continue;
    }
    batch.Add(onDisk ? *onDisk : name, JoinTextLines(lines));
    if (!onDisk) existing.Add(name);
    ++result.written;
  }
  batch.Flush();
  return result;
}

}  // namespace ombrix::hardware
