// TSelectLayoutDlg ("Select a Layout"): one of the studio's layouts (studio/model/
// layout_choice.h) chosen with its preview, and layout folders imported from elsewhere.
//
// Callers set the studio folder, show the dialog modally and, after "Select", read
// LayoutFolder(): the chosen layout's folder with a closing separator, or an empty text
// when no layout was clicked.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "studio/model/user_prompts.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class TSelectLayoutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSelectLayoutDlg(QWidget* parent = nullptr);

  void SetStudioFolder(const std::string& studioFolder) { studioFolder_ = studioFolder; }
  void SetPrompts(ombrix::studio::UserPrompts* prompts) { prompts_ = prompts; }
  const std::string& LayoutFolder() const { return layoutFolder_; }

  // The result emptied and the layouts listed (each showing).
  void FormShow();
  // A layout clicked: its preview, or the note when it has none; it becomes the result.
  void ListBoxLayoutsClick(QListWidgetItem* item);
  // "Import Layout": a folder asked for and imported; the list made again.
  void ButtonImportClick();

  QListWidget* ListBoxLayouts;
  QLabel* ImagePreview;
  QLabel* LabelNoPreview;  // "No Preview Available"
  QPushButton* ButtonImport;
  QPushButton* btSelect;
  QPushButton* btCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string studioFolder_;
  std::string layoutFolder_;
  std::vector<std::string> layouts_;  // the names on disk, row by row
  ombrix::studio::UserPrompts* prompts_ = nullptr;
};
