// The editor's prompts answered from a script, with every message, error and question kept.
#pragma once

#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "editor/forms/editor_prompts.h"

namespace editor_test {

class ScriptedPrompts : public ombrix::editor::EditorPrompts {
 public:
  void ShowMessage(const QString& text) override { messages.push_back(text.toStdString()); }
  void ShowError(const QString& text) override { errors.push_back(text.toStdString()); }
  bool Confirm(const QString& text) override {
    questions.push_back(text.toStdString());
    return Next(confirmAnswers, true);
  }
  QString OpenFileName(const QString& title, const QString& filter) override {
    fileTitles.push_back(title.toStdString());
    fileFilters.push_back(filter.toStdString());
    return QString::fromStdString(Next(files, std::string()));
  }
  QString SaveFileName(const QString& title, const QString& filter, const QString& suffix) override {
    fileTitles.push_back(title.toStdString());
    fileFilters.push_back(filter.toStdString() + " ." + suffix.toStdString());
    return QString::fromStdString(Next(saveFiles, std::string()));
  }
  QString FolderName(const QString& title) override {
    folderTitles.push_back(title.toStdString());
    return QString::fromStdString(Next(folders, std::string()));
  }
  bool ChooseColor(QColor& colour) override {
    if (colours.empty()) return false;
    colour = colours.front();
    colours.pop_front();
    return true;
  }
  bool ChooseFont(QFont& font) override {
    fontsOffered.push_back(font);
    if (fonts.empty()) return false;
    font = fonts.front();
    fonts.pop_front();
    return true;
  }
  // Runs `dialogAction` on the dialog (it may fill fields and press its buttons); a dialog
  // left open counts as cancelled.
  bool RunDialog(QDialog& dialog) override {
    dialog.setResult(QDialog::Rejected);
    if (dialogAction) dialogAction(dialog);
    return dialog.result() == QDialog::Accepted;
  }

  std::vector<std::string> messages, errors, questions, fileTitles, fileFilters, folderTitles;
  std::deque<bool> confirmAnswers;      // OK when empty
  std::deque<std::string> files;        // cancelled when empty
  std::deque<std::string> saveFiles;    // cancelled when empty
  std::deque<std::string> folders;      // cancelled when empty
  std::deque<QColor> colours;           // cancelled when empty
  std::deque<QFont> fonts;              // cancelled when empty
  std::vector<QFont> fontsOffered;      // what each font dialog opened with
  std::function<void(QDialog&)> dialogAction;

 private:
  template <typename T>
  static T Next(std::deque<T>& answers, T fallback) {
    if (answers.empty()) return fallback;
    T answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace editor_test
