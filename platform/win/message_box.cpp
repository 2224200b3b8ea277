// Message boxes: logged always, shown by the dialog backend unless headless.
#include "platform/win/message_box.h"

#include "platform/win/message_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace ombrix::win {
namespace {

// Logs each message box, then answers it from the dialog backend or with a default. ShowMessageBox
// logs before anything is shown, and the log lock is released before the dialog opens, so an open
// box does not hold up messages from other threads.
std::mutex gLogMutex;

void LogMessage(std::string_view caption, std::string_view text) {
  std::string line(caption);
  line += ": ";
  line += text;
  std::lock_guard<std::mutex> lock(gLogMutex);
  std::fprintf(stderr, "[message] %s\n", line.c_str());
  const char* path = std::getenv("OMBRIX_MESSAGE_LOG");
  if (path && *path) {
    // Opened and closed for each message, so the line has left the program's buffers before a
    // dialog can block.
    if (FILE* f = std::fopen(path, "ab")) {
      line += "\n";
      std::fwrite(line.data(), 1, line.size(), f);
      std::fclose(f);
    }
  }
}

MessageBoxAnswer DefaultAnswer(MessageBoxButtons buttons) {
  switch (buttons) {
    case MessageBoxButtons::Ok:
    case MessageBoxButtons::OkCancel: return MessageBoxAnswer::Ok;
    case MessageBoxButtons::YesNo:
    case MessageBoxButtons::YesNoCancel: return MessageBoxAnswer::Yes;
  }
  return MessageBoxAnswer::Ok;
}

}  // namespace

bool IsHeadless() {
  const char* v = std::getenv("OMBRIX_VIDEO");
  return v && std::strcmp(v, "headless") == 0;
}

MessageBoxAnswer ShowMessageBox(std::string_view caption, std::string_view text,
                                MessageBoxButtons buttons) {
  LogMessage(caption, text);
  if (IsHeadless()) return DefaultAnswer(buttons);
  MessageBoxAnswer answer = DefaultAnswer(buttons);
  // On failure the default is worked out again, so nothing the backend may have put in answer is
  // used.
  if (!ShowMessageDialog(caption, text, buttons, answer)) return DefaultAnswer(buttons);
  return answer;
}

}  // namespace ombrix::win
