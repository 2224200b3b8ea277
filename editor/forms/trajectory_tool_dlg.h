// TTrajectoryToolDlg ("Trajectory helper tools"): makes and reworks trajectory files on seven
// pages (lines and eased movements, rotations, zoom, synchronisation, parallax, merge and a
// text editor). It works on its own lists and the files it loads and saves only.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "editor/forms/editor_prompts.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TTrajectoryToolDlg : public QDialog {
  Q_OBJECT

 public:
  // The pages in order (the transfer buttons bring them forward by number).
  enum Page { kGeneratorPage, kRotationPage, kZoomingPage, kSynchronisationPage, kParallaxPage,
              kMergePage, kEditorPage };

  explicit TTrajectoryToolDlg(ombrix::editor::EditorPrompts& prompts, QWidget* owner = nullptr);

  // ---- Generator ----
  void btGenerateLineClick();    // "Generate Trajectory" of "Lines"
  void btGeneratePennerClick();  // "Generate Trajectory" of "Penner function"
  // ---- Rotation ----
  void btRotationEachStepClick();
  void btRotationStartToEndClick();
  // ---- Zooming ----
  void btZoomClick();
  // ---- Synchronisation ----
  void btLoadReferenceClick();
  void btSynchroniseClick();
  // ---- Parallax ----
  void btApplyOffsetClick();
  void btApplyFactorClick();
  // ---- Merge ----
  void btAddToDestClick();
  void btClearMergeClick();
  // ---- The transfer buttons ----
  void btGeneratorToRotationClick();  // generator -> rotation and zoom sources
  void btRotationToZoomClick();
  void btZoomToRotationClick();
  void btMergeToRotationClick();      // merge -> rotation and zoom sources

  // A load button: a trajectory file's lines replace the list's (or the memo's). False when
  // nothing was loaded (cancelled, or the file could not be read).
  bool LoadInto(QListWidget* list);
  bool LoadInto(QPlainTextEdit* memo);
  // A save button: the lines of the list (or memo) to a chosen file, asking before it
  // replaces one.
  void SaveFrom(QListWidget* list);
  void SaveFrom(QPlainTextEdit* memo);

  QTabWidget* PageControl;
  QTabWidget* GeneratorPages;  // "Lines" and "Penner function"
  // Lines
  QSpinBox* SpinEditStartX;
  QSpinBox* SpinEditStartY;
  QSpinBox* SpinEditEndX;
  QSpinBox* SpinEditEndY;
  QSpinBox* SpinEditStepX;
  QSpinBox* SpinEditStepY;
  QSpinBox* SpinEditStartWidth;
  QSpinBox* SpinEditStartHeight;
  QSpinBox* SpinEditEndWidth;   // disabled
  QSpinBox* SpinEditEndHeight;  // disabled
  QSpinBox* SpinEditStep;       // disabled
  QPushButton* btGenerateLine;
  // Penner function
  QSpinBox* SpinEditPennerStartX;
  QSpinBox* SpinEditPennerStartY;
  QSpinBox* SpinEditPennerEndX;
  QSpinBox* SpinEditPennerEndY;
  QComboBox* ComboPennerX;
  QComboBox* ComboPennerY;
  QSpinBox* SpinEditDuration;
  QPushButton* btGeneratePenner;
  QPlainTextEdit* MemoTrajectory;
  QPushButton* btSaveGenerated;
  QPushButton* btGeneratorToRotation;
  // Rotation
  QPushButton* btLoadForRot;
  QListWidget* ListBoxSourceForRot;
  QListWidget* ListBoxDestForRot;
  QSpinBox* SpinEditAngleIncrement;
  QCheckBox* CheckBoxClockWise;
  QPushButton* btRotationEachStep;
  QSpinBox* SpinEditStartAngle;
  QSpinBox* SpinEditFinalAngle;
  QPushButton* btRotationStartToEnd;
  QPushButton* btSaveRot;
  QPushButton* btRotationToZoom;
  // Zooming
  QPushButton* btLoadForZooming;
  QListWidget* ListBoxSourceForZooming;
  QListWidget* ListBoxDestForZooming;
  QSpinBox* SpinEditZoomStartWidth;
  QSpinBox* SpinEditZoomStartHeight;
  QSpinBox* SpinEditZoomEndWidth;
  QSpinBox* SpinEditZoomEndHeight;
  QCheckBox* CheckBoxKeepCenter;
  QPushButton* btZoom;
  QPushButton* btSaveZoom;
  QPushButton* btZoomToRotation;
  // Synchronisation
  QPushButton* btLoadReference;
  QPushButton* btLoadToSync;
  QListWidget* ListBoxRefTraj;
  QListWidget* ListBoxTrajToSync;
  QSpinBox* SpinEditReferenceStep;
  QPushButton* btSynchronise;
  QListWidget* ListBoxResultingTraj;
  QPushButton* btSaveSync;
  // Parallax trajectory
  QPushButton* btLoadParallax;
  QListWidget* ListBoxSource;
  QListWidget* ListBoxDest;
  QSpinBox* SpinEditAddX;
  QSpinBox* SpinEditAddY;
  QSpinBox* SpinEditAddW;
  QSpinBox* SpinEditAddH;
  QCheckBox* CheckBoxAddWToX;
  QCheckBox* CheckBoxAddHToY;
  QCheckBox* CheckBoxYPlusH;
  QCheckBox* CheckBoxNegativeToZero;
  QPushButton* btApplyOffset;
  QLineEdit* EditFactorX;
  QLineEdit* EditFactorY;
  QPushButton* btApplyFactor;
  QPushButton* btSaveParallax;
  // Merge Trajectories
  QPushButton* btLoadMerge;
  QListWidget* ListBoxMergeSource;
  QListWidget* ListBoxMergeDest;
  QPushButton* btAddToDest;
  QPushButton* btClearMerge;
  QPushButton* btSaveMerge;
  QPushButton* btMergeToRotation;
  // Editor
  QPlainTextEdit* MemoEditor;
  QPushButton* btLoadEditor;
  QPushButton* btSaveEditor;

  // The lines of a list or memo (bytes as the files hold them), and back.
  static std::vector<std::string> LinesOf(const QListWidget* list);
  static std::vector<std::string> LinesOf(const QPlainTextEdit* memo);
  static void Show(QListWidget* list, const std::vector<std::string>& lines);
  static void Show(QPlainTextEdit* memo, const std::vector<std::string>& lines);

 private:
  QWidget* BuildGeneratorPage();
  QWidget* BuildRotationPage();
  QWidget* BuildZoomingPage();
  QWidget* BuildSynchronisationPage();
  QWidget* BuildParallaxPage();
  QWidget* BuildMergePage();
  QWidget* BuildEditorPage();
  void ConnectButtons();
  // The chosen trajectory file to load (empty when cancelled), and to save to (empty when
  // cancelled or when replacing it was refused).
  std::string LoadFileName();
  std::string SaveFileName();
  void Save(const std::vector<std::string>& lines);

  ombrix::editor::EditorPrompts& prompts_;
};
