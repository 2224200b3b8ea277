// TEditorMain: the layout editor's main window: its commands, the object list, the design
// canvas and the editing of the selected object on it.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>
#include <string>

#include "editor/forms/editor_prompts.h"
#include "editor/forms/layout_painter.h"
#include "editor/model/canvas_geometry.h"
#include "editor/model/front_end_preview.h"
#include "editor/model/layout_document.h"
#include "editor/model/script_sections.h"
#include "editor/model/trajectory_recorder.h"

class QAction;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class TDesignCanvas;
class TObjectListBox;
class TPalette;
class TPropertyDlg;
class TListEditorDlg;
class TNewLayoutDlg;
class THelpBox;
class TTrajectoryOverlay;
class TTrajectoryToolDlg;

class TEditorMain : public QMainWindow {
  Q_OBJECT

 public:
  // `arguments` are the program's arguments without its own name; exactly one (a layout
  // file's path) opens that layout when the window is first shown. `prompts` answers the
  // window's questions (Qt dialogs when none is given).
  explicit TEditorMain(const QStringList& arguments = {},
                       std::unique_ptr<ombrix::editor::EditorPrompts> prompts = nullptr,
                       QWidget* parent = nullptr);
  ~TEditorMain() override;

  // ---- State ----
  ombrix::editor::LayoutDocument& Layout() { return *layout_; }
  std::string LayoutFolder;     // the open layout's folder
  std::string FrontEndFolder;   // the installation folder
  int SelectedObject = -1;      // the selected kind, -1 for none
  bool ObjectSelected = false;
  int SelectedListIndex = -1;
  bool Dragging = false;
  bool Resizing = false;
  int GrabX = 0, GrabY = 0;
  bool LayoutLoaded = false;
  bool CleanFolder = false;

  // ---- Commands ----
  void FormShow();
  // Opens a layout file: the file is read into a new layout that replaces the open one only
  // when it was read whole; a failed open leaves the window as it was. From the command
  // line the caption becomes the path.
  void OpenLayout(const std::string& path, bool fromCommandLine);
  void New1Click();
  void Load1Click();
  void Save1Click();
  void Properties1Click();
  void Redraw();
  void SyncObjectMenus();
  void SelectObject(int kind);
  void ShowObjectInPalette();
  void ShowSelectedBounds();
  // The handler of the Objects-menu entry of `kind`: switches its visibility, selects it.
  void ObjectMenuClick(int kind);
  void btShowClick();
  void ListObjectsDblClick() { btShowClick(); }
  void ListObjectsMouseDown();
  void BtIncLayerClick();
  void BtDecLayerClick();
  void baseMouseDown(int x, int y);
  void BaseMouseMove(int x, int y);
  void baseMouseUp();
  // The three picture commands: the object's picture, its selection picture, the picture
  // shown while the game's own picture is missing (the same key as the first).
  enum class PictureSlot { Image, Selection, Missing };
  void DefineImage(PictureSlot slot);
  // Writes the layout file `path`; with CleanFolder set, first offers the folder's unused
  // files for deletion and afterwards shrinks the objects' pictures. Shows the error and
  // returns false when it cannot be written.
  bool SaveLayout(const std::string& path);
  void CleanandSave1Click();
  // The three previews in the front end (the View menu).
  void PreviewinOmbrixFE1Click();
  void PreviewVertical1Click();
  void PreviewVertical2Click();
  // The trajectory recorder (the Trajectory menu and the overlay) and the trajectory tool.
  void StartEdition1Click();
  void StopEdition1Click();
  void SaveTrajectory1Click();
  void Cancel1Click();
  void PaintBox1MouseDown(int x, int y, bool leftButton);
  void rajectoryTool1Click();
  ombrix::editor::TrajectoryRecorder Recorder;
  ombrix::editor::FrontEndPreview& Previews() { return *previews_; }

  // ---- Components ----
  QAction* New1;
  QAction* Load1;
  QAction* Save1;
  QAction* CleanSaveOptimize1;
  QAction* Properties1;
  QMenu* ObjectsMenu;
  std::array<QAction*, ombrix::editor::kObjectCount> ObjectActions{};  // by kind
  QMenu* ImagesMenu;
  QAction* Defineimageforselectedobject1;
  QAction* Defineselectionimageforselectedobject1;
  QAction* DefineMissingObjectimageforselectedobject1;
  QMenu* ViewMenu;
  QAction* PreviewinOmbrixFE1;
  QAction* PreviewVertical1;
  QAction* PreviewVertical2;
  QAction* StartEdition1;
  QAction* StopEdition1;
  QAction* SaveTrajectory1;
  QAction* Cancel1;
  QAction* rajectoryTool1;
  QAction* btNew;
  QAction* btLoad;
  QAction* btSave;
  QAction* btProperties;
  QAction* btImage;
  QAction* btImageSelection;
  QAction* btImageMissing;
  QLabel* LabelXY;
  QTabWidget* PageControl1;
  QScrollArea* ScrollBox;
  TDesignCanvas* base;
  TTrajectoryOverlay* PaintBox1;
  QListWidget* ListBox1;  // the Script page: the lines of the last layout file read
  // The Script page's memos, by section: MemoGlobal to MemoOnLayerDisplay.
  std::array<QPlainTextEdit*, ombrix::editor::kScriptSectionCount> ScriptMemos{};
  TObjectListBox* ListObjects;
  QPushButton* BtIncLayer;
  QPushButton* BtDecLayer;
  QPushButton* btShow;
  TPalette* Palette;
  TPropertyDlg* PropertyDlg;
  TListEditorDlg* ListEditorDlg;
  TNewLayoutDlg* NewLayoutDlg;
  THelpBox* HelpBox;
  TTrajectoryToolDlg* TrajectoryToolDlg;

  ombrix::editor::EditorPrompts& Prompts() { return *prompts_; }
  ombrix::editor::PictureCache& Pictures() { return pictures_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void BuildPanels();
  void EnableLayoutCommands();
  void FillObjectList();
  void ClearSelection();
  void EnableImageCommands(const ombrix::editor::TLayoutObject& object);
  void FollowImageMenu();
  void ToggleOtherList(int kind);
  void DrawFrame(const ombrix::editor::TLayoutObject& object);
  void ListObjectsDrawItem(QPainter& painter, const QRect& rect, int row);
  int CurrentEntry() const;
  void SetCurrentEntry(int row);
  void ApplyCanvasSize();
  void BuildScriptPage();
  void ShowScriptPage(const std::string& layoutFolder);
  void ConnectTrajectoryCommands();
  void ApplyRecorderMenus();
  void Preview(ombrix::editor::PreviewKind kind);
  void OptimisePictures();

  QStringList arguments_;
  bool shown_ = false;
  std::unique_ptr<ombrix::editor::EditorPrompts> prompts_;
  std::unique_ptr<ombrix::editor::LayoutDocument> layout_;
  ombrix::editor::PictureCache pictures_;
  ombrix::editor::CanvasDrag drag_;
  ombrix::editor::CanvasSize canvasSize_;
  std::unique_ptr<ombrix::editor::FrontEndPreview> previews_;
};
