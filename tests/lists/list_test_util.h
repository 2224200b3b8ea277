// A temporary front-end folder made current for a list test, with a fresh configuration
// record, list store and list-building state.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/app/app_actions.h"
#include "frontend/app/program_start.h"
#include "frontend/app/screen_state.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_neighbours.h"
#include "frontend/lists/list_state.h"

class ListFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("ombrix_lists_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(root_ / "roms");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);

    FrontEndConfig.ResetDefaults();
    FrontEndConfig.ROMDIR = RomDir();
    FrontEndConfig.EXT.clear();
    GameListStore = GameListStoreRecord{};
    TitleDictionary.LoadByName("");
    CurrentConfigName = "Test.LIST.CFG";
    ActiveConfigName = "Test.LIST.CFG";
    PnpSelectorActive = 0;
    ListEmpty = 0;
    BuildNoticeShown = 0;
    ListSelectionPos = 0;
    PreviewMode = 1;  // no first-use notice (it pauses a second)
    FavoritesShown = 0;
    FilterText.clear();
    FilterDialogOpen = 0;
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
    PreviewMode = 0;
  }

  // The ROM folder as ROMDIR names it (ending with a separator).
  std::string RomDir() const { return (root_ / "roms").string() + "/"; }

  // Writes `bytes` to `name` (relative to the folder) and returns `name`.
  std::string Write(const std::string& name, std::string_view bytes) const {
    const auto path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return name;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Empty ROM files, in the order given (the scans see them in NTFS order anyway).
  void AddRoms(const std::vector<std::string>& files) const {
    for (const auto& file : files) Write("roms/" + file, "");
  }
  // A title dictionary in the quoted form, loaded into TitleDictionary.
  void LoadTitles(const std::vector<std::pair<std::string, std::string>>& titles) const {
    std::string text;
    for (const auto& [key, title] : titles) text += key + " \"" + title + "\"\r\n";
    TitleDictionary.LoadByName(Write("titles.txt", text));
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};

// The entries of a list, for comparisons.
inline std::vector<std::string> Entries(const StringArray& list) { return list.Items(); }
