// One editor per user: a second start, with or without a layout, asks the running one to
// come to the front and ends without opening a window of its own.
#include "editor/forms/single_instance.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "platform/win/process.h"
#include "tests/editor/editor_form_fixture.h"

namespace {

using editor_test::ScratchFolder;

TEST(SingleInstance, ALaterClaimWakesTheFirst) {
  ScratchFolder folder("instance");
  const QString name = QString::fromStdString(folder.File("editor.socket"));
  SingleInstance first(name);
  int activations = 0;
  QObject::connect(&first, &SingleInstance::Activated, [&] { ++activations; });
  ASSERT_TRUE(first.Claim());
  SingleInstance second(name);
  EXPECT_FALSE(second.Claim());
  // The wake-up is delivered by the event loop, which qWaitFor keeps running for up to three
  // seconds; a plain check here could still see 0.
  EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 3000));
}

TEST(SingleInstance, TheSecondProgramEndsAtOnceAndTheFirstRunsOn) {
  ScratchFolder runtime("runtime");
  // A runtime directory is meant to be open to its owner alone, so the folder gets mode 0700
  // before a program uses it.
  std::filesystem::permissions(runtime.path(), std::filesystem::perms::owner_all);
  ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  const std::string program = std::string("\"") + OMBRIX_BIN_DIR + "/OmbrixLayoutEditor\"";
  ombrix::win::Process first;
  ASSERT_TRUE(first.Start(program));
  const std::string socket = runtime.File("OmbrixLayoutEditor.socket");
  // The socket file shows that the first program is up. A second one started earlier could take
  // the first's place and run on instead of ending.
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(socket); }, 10000));
  for (const std::string& arguments : {std::string(), " \"" + runtime.File("some layout.cfg") + "\""}) {
    ombrix::win::Process second;
    ASSERT_TRUE(second.Start(program + arguments));
    EXPECT_TRUE(second.Wait(10000)) << arguments;
    EXPECT_EQ(second.ExitCode(), 0u);
  }
  EXPECT_FALSE(first.HasEnded());
  // The first program does not end by itself, so it is stopped here and waited for before its
  // runtime folder goes out of scope.
  first.Terminate(0);
  first.Wait();
  ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
