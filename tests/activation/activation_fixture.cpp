// The installation folder of the activation tests.
#include "activation_fixture.h"

#include <cstdlib>

#include "frontend/app/run_state.h"
#include "frontend/scripting/scripting_services.h"

std::string DebugLogPath() {
  // The static local runs the set-up once, on the first call, so the path is ready even if another
  // initializer asks for it before `kLogPath` is built.
  static const std::string path = [] {
    // The process id keeps test programs running at the same time from sharing a log. The
    // variables set below replace inherited values, as their last argument is 1.
    const auto file = std::filesystem::temp_directory_path() /
                      ("ombrix_activation_debug_" + std::to_string(::getpid()) + ".log");
    ::setenv("OMBRIX_DEBUG_LOG", file.c_str(), 1);
    ::setenv("OMBRIX_VIDEO", "headless", 1);
    ::setenv("OMBRIX_CLOCK", "virtual", 1);
    ::setenv("OMBRIX_LEDWIZ", "sim", 1);
    ::setenv("OMBRIX_AUDIO", "none", 1);
    return file.string();
  }();
  return path;
}

namespace {
// Before any debug output is written.
const std::string kLogPath = DebugLogPath();
}  // namespace

void ActivationTest::SetUp() {
  // The counter separates the tests of one process and the process id separates processes, so no
  // test starts in another's folder.
  static int counter = 0;
  root_ = std::filesystem::temp_directory_path() /
          ("ombrix_activation_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
  std::filesystem::create_directories(root_);
  // Must be read before the switch below, since TearDown returns to it.
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(root_);

  // These globals outlive a test. Each one is put back here so that a test does not depend on
  // which ran before it; new global state that activation reads belongs in this list too.
  FrontEndConfig = FrontEndConfigRecord("Ombrix.cfg");
  GameListStore = GameListStoreRecord{};
  TitleDictionary.LoadByName("");
  CloneMap.LoadByName("");
  CurrentConfigName.clear();
  ActiveConfigName.clear();
  ActiveScreenFile.clear();
  ConfigHistory.clear();
  PnpSelectorActive = 0;
  ListEmpty = 0;
  PreviewMode = 0;
  TestScreenMode = 0;
  PlugAndPlayStart = 0;
  GoBackInProgress = 0;
  CommandEntryRun = 0;
  FavoritesShown = 0;
  PictureListActive = 0;
  TextListActive = 0;
  FavoritesShown = 0;
  SavedListRow = 0;
  SavedListOffset = 0;
  MainListClear(true);
  MainListClear(false);
  MainListSetFixedSelection(true, false);
  MainListSetFixedSelection(false, false);
  DisplayEngine.UseFlipChain = true;  // exclusive: the display is not re-created
  // Marked last, so that output caused by the resets above stays out of LogSince.
  MarkLog();
}

void ActivationTest::TearDown() {
  // The process leaves the folder before it is deleted. The error code overload keeps a failed
  // removal from throwing out of TearDown.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::string ActivationTest::Write(const std::string& name, std::string_view bytes) const {
  const auto path = root_ / name;
  // Lets names such as "roms/Games/a.zip" be written without preparing their folders.
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps CR LF and zero bytes as given. The temporary stream closes at the end of the
  // statement, so the bytes are in the file before the name is returned.
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  return name;
}

std::string ActivationTest::Read(const std::string& name) const {
  // A file that cannot be opened reads as an empty string; use Exists to tell it from an empty
  // file.
  std::ifstream in(root_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ActivationTest::WriteScreen(const std::string& name, const std::string& layout,
                                        const std::vector<std::string>& extra) const {
  // The layout name links the helpers: with "Games" the screen points to "layouts\Games" and
  // "roms\Games", the folders that WriteLayout and AddRoms fill.
  std::string text = "TEMPLATEDIR=layouts\\" + layout + "\r\nROMDIR=roms\\" + layout +
                     "\r\nROMEXTENSION=zip\r\nSNAPEXTENSION=png\r\nMETADATADIR=meta\r\n"
                     "RESOLUTIONX=640\r\nRESOLUTIONY=480\r\n";
  for (const auto& line : extra) text += line + "\r\n";
  std::filesystem::create_directories(root_ / "roms" / layout);
  return Write(name, text);
}

void ActivationTest::WriteLayout(const std::string& layout, const std::vector<std::string>& shown,
                                 const std::vector<std::string>& properties, int32_t width,
                                 int32_t height) const {
  ombrix::LayoutHeader header;
  header.resolutionX = width;
  header.resolutionY = height;
  ombrix::LayoutWriter writer(header);
  // Every known object gets an explicit "visible" line, -1 when shown and 0 otherwise. A name in
  // `shown` that matches no known object is ignored without an error.
  for (const auto& object : ombrix::kLayoutObjectNames) {
    bool visible = false;
    for (const auto& name : shown) visible = visible || name == object;
    writer.AddProperty(object, "visible", visible ? -1 : 0);
  }
  for (const auto& line : properties) writer.AddLine(line);
  Write("layouts/" + layout + "/Layout.cfg", writer.FileBytes());
}

void ActivationTest::AddRoms(const std::string& layout, const std::vector<std::string>& files) const {
  for (const auto& file : files) Write("roms/" + layout + "/" + file, "");
}

int ActivationTest::Enter(const std::string& screen) {
  ConfigHistory.push_back(screen);
  // The result handed back is that of the activation alone; the script and position are loaded
  // whatever it was.
  const int result = ActivateConfiguration(screen);
  LoadConfigScriptAndListPosition();
  return result;
}

std::string ActivationTest::LogSince() const {
  std::ifstream in(kLogPath, std::ios::binary);
  std::string all(std::istreambuf_iterator<char>(in), {});
  // The check guards `substr`, which throws when the start lies past the end, as it would if the
  // log had become shorter than the mark.
  return logStart_ <= all.size() ? all.substr(logStart_) : std::string();
}

void ActivationTest::MarkLog() {
  std::error_code ec;
  const auto size = std::filesystem::file_size(kLogPath, ec);
  // Before the first output the file may not exist; the size query then fails and the mark is 0,
  // the start of the log.
  logStart_ = ec ? 0 : static_cast<size_t>(size);
}

bool ActivationTest::LogHasInOrder(const std::vector<std::string>& parts) const {
  const std::string log = LogSince();
  size_t at = 0;
  for (const auto& part : parts) {
    const size_t found = log.find(part, at);
    if (found == std::string::npos) {
      ADD_FAILURE() << "not found in order: \"" << part << "\"\n" << log;
      return false;
    }
    // The search resumes after the match, so parts cannot overlap: "ab" then "b" fails on a log
    // holding only "ab", and a repeated part must occur twice.
    at = found + part.size();
  }
  return true;
}

std::vector<std::string> ActivationTest::Keys(bool picture) {
  std::vector<std::string> keys;
  for (int32_t i = 0; i < MainListCount(picture); ++i) keys.push_back(MainListItemKey(picture, i));
  return keys;
}
