// A temporary installation folder made current for activation tests: screen files, layouts,
// ROM folders, and the debug output read back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/layout_writer.h"
#include "frontend/app/app_actions.h"
#include "frontend/app/program_start.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/configuration_activation.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_position_file.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/lists_services.h"

// The entries of a list, for comparisons.
inline std::vector<std::string> Entries(const StringArray& list) { return list.Items(); }

// Where the debug output of the test program goes (set before anything writes to it).
std::string DebugLogPath();

class ActivationTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `bytes` to `name` (relative to the folder) and returns `name`.
  std::string Write(const std::string& name, std::string_view bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const { return std::filesystem::exists(root_ / name); }
  void Remove(const std::string& name) const { std::filesystem::remove(root_ / name); }

  // A screen file "name" whose layout folder is "layouts/<layout>" and ROM folder
  // "roms/<layout>"; `extra` lines are appended (CR LF each).
  std::string WriteScreen(const std::string& name, const std::string& layout,
                          const std::vector<std::string>& extra = {}) const;
  // A current-syntax layout in "layouts/<layout>" showing only the objects named in `shown`;
  // `properties` are "object_key=value" lines added after.
  void WriteLayout(const std::string& layout, const std::vector<std::string>& shown,
                   const std::vector<std::string>& properties = {}, int32_t width = 640,
                   int32_t height = 480) const;
  // Empty ROM files in "roms/<layout>".
  void AddRoms(const std::string& layout, const std::vector<std::string>& files) const;

  // ActivateConfiguration as the front end's callers run it (the name pushed on the history
  // first), then LoadConfigScriptAndListPosition.
  int Enter(const std::string& screen);

  // The debug output since the test (or the last MarkLog) began.
  std::string LogSince() const;
  void MarkLog();
  // True when every part occurs in the log, in the order given.
  bool LogHasInOrder(const std::vector<std::string>& parts) const;

  // The keys of the main list widget's items.
  static std::vector<std::string> Keys(bool picture);

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
  size_t logStart_ = 0;
};
