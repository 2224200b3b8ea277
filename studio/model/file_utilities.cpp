// File-name helpers, recursive file lists, folder copies and layout import.
#include "studio/model/file_utilities.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/layout_scramble.h"
#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"

namespace ombrix::studio {
namespace {

namespace stdfs = std::filesystem;

// Lists folders recursively, copies them with their sub-folders and imports layouts. Paths given
// as text are resolved to native ones before std::filesystem creates or copies anything.
// CopyFolderContents collects the whole tree first and then copies file by file, asking its
// prompts on the way; ImportLayout chooses the target name and leaves the copying to it. DeCrypte
// stands apart and undoes the shift of a single line.
bool EndsInSeparator(std::string_view path) {
  return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

std::string WithSeparator(std::string_view folder) {
  std::string out(folder);
  if (!EndsInSeparator(out)) out += PathSeparatorOf(folder);
  return out;
}

// One file to copy: its source and its target, both native.
struct CopyItem {
  stdfs::path source;
  stdfs::path target;
};

// Only records what is to be copied, depth first, so a folder is listed before the folders inside
// it.
void CollectCopies(const stdfs::path& from, const stdfs::path& to, std::vector<CopyItem>& files,
                   std::vector<stdfs::path>& folders) {
  for (const auto& found : fs::FindFiles((from / "*.*").string())) {
    const stdfs::path source = from / found.name;
    if (found.isDirectory) {
      folders.push_back(to / found.name);
      CollectCopies(source, to / found.name, files, folders);
    } else {
      files.push_back({source, to / found.name});
    }
  }
}

}  // namespace

void FindFilesRecursive(std::string_view folder, std::string_view mask, std::string_view root,
                        std::vector<std::string>& out, bool recurse) {
  // The prefix is cut by length, without comparing texts, so root must be the beginning of folder
  // exactly as spelt. Folder "/r/sub" with root "/r" gives dir "/r/sub/", then "/sub/", and
  // finally the prefix "sub/".
  const std::string dir = WithSeparator(folder);
  // The folder's text after the root and the one separator that follows it.
  std::string prefix = dir.size() > root.size() ? dir.substr(root.size()) : std::string();
  if (!prefix.empty() && (prefix.front() == '\\' || prefix.front() == '/')) prefix.erase(0, 1);
  // One listing serves both passes: the files that match, then the sub-folders.
  const std::vector<fs::FoundFile> entries = fs::FindFiles(dir + "*.*");
  for (const auto& found : entries)
    if (!found.isDirectory && fs::MatchesWildcard(mask, found.name)) out.push_back(prefix + found.name);
  if (!recurse) return;
  for (const auto& found : entries) {
    if (!found.isDirectory || found.name.starts_with('.')) continue;
    // The root is passed on unchanged, so entries from deeper levels stay relative to the same
    // folder.
    FindFilesRecursive(dir + found.name, mask, root, out, true);
  }
}

std::string ImagesSubfolderName() { return "\\images"; }

// The text is not treated as a path: ".cfg" gives an empty text, and "a.b/c" gives "a".
std::string StripLastExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string LastPathComponent(std::string_view path) {
  const size_t last = path.find_last_of("\\/");
  return last == std::string_view::npos ? std::string() : std::string(path.substr(last));
}

bool CopyFolderContents(std::string_view sourceFolder, std::string_view destinationFolder,
                        UserPrompts& prompts) {
  const stdfs::path to = fs::ResolvePath(destinationFolder);
  std::error_code ec;
  stdfs::create_directories(to, ec);
  // A path can exist without being a folder; when ec holds no error, the message uses the text for
  // ENOTDIR.
  if (ec || !stdfs::is_directory(to)) {
    prompts.ShowError("Cannot create folder \"" + std::string(destinationFolder) + "\". " +
                      (ec ? ec.message() : std::string(std::strerror(ENOTDIR))));
    return false;
  }
  std::vector<CopyItem> files;
  std::vector<stdfs::path> folders;
  // Collecting everything first gives the progress its total before the first file is copied.
  CollectCopies(fs::ResolvePath(sourceFolder), to, files, folders);
  // Folders come before files because copy_file does not create a missing parent. Empty folders
  // are carried over this way too.
  for (const auto& folder : folders) stdfs::create_directories(folder, ec);
  bool overwriteAll = false;
  for (size_t i = 0; i < files.size(); ++i) {
    // Cancelling here leaves the files copied so far in place.
    if (!prompts.CopyProgress(i, files.size(), files[i].source.filename().string())) return false;
    if (stdfs::exists(files[i].target) && !overwriteAll) {
      const OverwriteAnswer answer = prompts.AskOverwrite(files[i].target.string());
      if (answer == OverwriteAnswer::Cancel) return false;
      if (answer == OverwriteAnswer::No) continue;
      // A plain Yes covers this file alone; after YesToAll the test above no longer asks.
      overwriteAll = answer == OverwriteAnswer::YesToAll;
    }
    stdfs::copy_file(files[i].source, files[i].target, stdfs::copy_options::overwrite_existing, ec);
    if (ec) {
      prompts.ShowError("Cannot copy \"" + files[i].source.string() + "\" to \"" +
                        files[i].target.string() + "\". " + ec.message());
      return false;
    }
  }
  prompts.CopyProgress(files.size(), files.size(), std::string());
  return true;
}

std::string ImportLayout(std::string_view studioFolder, std::string_view sourceFolder,
                         UserPrompts& prompts) {
  prompts.BeginWait();
  // With a trailing separator left on, the last component would be that separator alone and the
  // name would end up empty.
  std::string_view source = sourceFolder;
  while (source.size() > 1 && EndsInSeparator(source)) source.remove_suffix(1);
  std::string name = LastPathComponent(source);
  // Drops the separator that LastPathComponent leaves in front, so "/Neon" becomes "Neon".
  if (!name.empty()) name.erase(0, 1);
  std::string layouts = JoinPathText(JoinPathText(studioFolder, "projects"), "layouts");
  // A native folder takes the spelling found on disk, so the message names a folder that the
  // user finds as it is written.
  if (!fs::IsWindowsStylePath(layouts)) layouts = fs::ResolvePath(layouts);
  std::string folder = JoinPathText(layouts, name);
  // An existing layout is not merged into: a second import of "Neon" at tick 81234 goes to
  // "Neon_81234".
  if (fs::IsDirectory(folder)) folder += "_" + std::to_string(win::GetTickCount());
  std::error_code ec;
  // The result is not examined here, because CopyFolderContents creates the folder again and
  // reports a failure.
  stdfs::create_directories(fs::ResolvePath(folder), ec);
  prompts.ProcessEvents();
  CopyFolderContents(WithSeparator(source), folder, prompts);
  prompts.EndWait();
  prompts.ShowMessage("Layout has been imported in OmbrixStudio in :" + folder);
  return folder;
}

std::string DeCrypte(std::string_view line, int lineIndex, int rule) {
  std::string out(line);
  const uint8_t shift =
      rule == 2 ? LayoutShiftB(static_cast<uint32_t>(lineIndex))
                : LayoutShiftA(static_cast<uint8_t>(static_cast<uint32_t>(lineIndex)));
  UnscrambleLine(out, shift);
  return out;
}

}  // namespace ombrix::studio
