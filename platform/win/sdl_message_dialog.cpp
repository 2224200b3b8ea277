// Message boxes as SDL dialogs.
#include "platform/win/message_dialog.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace ombrix::win {

bool ShowMessageDialog(std::string_view caption, std::string_view text,
                       MessageBoxButtons buttons, MessageBoxAnswer& answer) {
  // Ties a button's label to the answer it stands for; the position in `choices` later serves as
  // the button's id.
  struct Choice {
    const char* label;
    MessageBoxAnswer answer;
  };
  std::vector<Choice> choices;
  switch (buttons) {
    case MessageBoxButtons::Ok: choices = {{"OK", MessageBoxAnswer::Ok}}; break;
    case MessageBoxButtons::OkCancel:
      choices = {{"OK", MessageBoxAnswer::Ok}, {"Cancel", MessageBoxAnswer::Cancel}};
      break;
    case MessageBoxButtons::YesNo:
      choices = {{"Yes", MessageBoxAnswer::Yes}, {"No", MessageBoxAnswer::No}};
      break;
    case MessageBoxButtons::YesNoCancel:
      choices = {{"Yes", MessageBoxAnswer::Yes},
                 {"No", MessageBoxAnswer::No},
                 {"Cancel", MessageBoxAnswer::Cancel}};
      break;
  }
  std::vector<SDL_MessageBoxButtonData> data;
  for (size_t i = 0; i < choices.size(); ++i) {
    SDL_MessageBoxButtonData b{};
    // Return presses the first button. Escape is given only to a Cancel button, so the Ok and
    // YesNo boxes have no Escape button.
    b.flags = i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
    if (choices[i].answer == MessageBoxAnswer::Cancel) b.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    // The id is the index into `choices`, which turns SDL's result back into an answer below.
    b.buttonid = static_cast<int>(i);
    b.text = choices[i].label;
    data.push_back(b);
  }
  // SDL needs null-terminated text, which a string_view does not promise; these copies must live
  // until the box closes.
  const std::string title(caption), message(text);
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.title = title.c_str();
  box.message = message.c_str();
  box.numbuttons = static_cast<int>(data.size());
  box.buttons = data.data();
  int chosen = -1;
  // SDL reports -1 when the box closes without a button. Then, as on an error, `answer` is left
  // untouched.
  if (SDL_ShowMessageBox(&box, &chosen) != 0 || chosen < 0) return false;
  answer = choices[static_cast<size_t>(chosen)].answer;
  return true;
}

}  // namespace ombrix::win
