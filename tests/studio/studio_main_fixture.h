// A main form over a scratch studio folder holding the installation's icons, with
// recorded prompts and dialog runners that record what they were given.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "studio/forms/studio_main.h"
#include "tests/studio/studio_test_support.h"

namespace studio_test {

struct DialogRecord {
  ombrix::studio::StudioDialog dialog;
  ombrix::studio::DialogCall call;
};

class StudioMainFixture {
 public:
  explicit StudioMainFixture(const std::string& name);
  ~StudioMainFixture();

  // Makes the form (files its creation reads, such as plug-ins, are written before).
  void Start(const std::string& programsFolder = "");

  // Registers a runner for `dialog` that records its call, lets `answer` fill it in, and
  // returns what `answer` returns (OK when there is none).
  void Fake(ombrix::studio::StudioDialog dialog,
            std::function<bool(ombrix::studio::DialogCall&)> answer = nullptr);
  // A new project `name` made through the form (New Project answered with the name).
  void NewProject(const std::string& name);
  // Screen files written into the project folder, then "Rebuild/Repair List".
  void AddScreens(const std::map<std::string, std::string>& files);
  std::string ProjectFile(const std::string& name) const;
  // The row whose text is `text` selected in the screen list.
  void SelectRowOf(const std::string& text);

  ScratchFolder studio;
  RecordingPrompts prompts;
  std::unique_ptr<TOmbrixStudioMain> form;
  std::vector<DialogRecord> opened;
};

}  // namespace studio_test
