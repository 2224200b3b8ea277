// TPalette: the tools palette, a tool window on top of the editor that shows the selected
// object's properties on twelve pages and edits them (the pages, fill order, Apply and row
// tables are the model's: editor/model/palette_*.h).
#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "editor/forms/help_box.h"
#include "editor/model/layout_object.h"
#include "editor/model/palette_controls.h"
#include "editor/model/palette_editing.h"
#include "editor/model/palette_pages.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TEditorMain;

class TPalette : public QWidget {
  Q_OBJECT

 public:
  explicit TPalette(TEditorMain* editor);

  // Every page hidden (a layout was opened or created; nothing is selected).
  void HideAllPages();
  // Every page hidden and the caption "No Object Selected." (a list click found no object).
  void ShowNoObject();
  // Fills every control of every page from the selected object, in the model's order. A
  // spin box, check box or radio button whose state changes runs its handler (which writes
  // the value back, with the side effects of the opacity, mask and speed rules); combos and
  // edits run none. The canvas is redrawn once at the end when a handler asked for it.
  void FillControls(const ombrix::editor::TLayoutObject& object);
  // Shows the pages and controls that fit the object's kind, the page shown before (or
  // "General"), and the caption "Properties for : " and its name. An invisible object hides
  // every page but "Trajectory contextual" and keeps the caption.
  void LoadObject(const ombrix::editor::TLayoutObject& object);

  // ---- Buttons ----
  // Apply (the four Apply buttons; the list item editor's Auto Apply): the model's Apply
  // from the controls, then the canvas and the object list are redrawn. A value that does
  // not convert ends it in the error box, the keys before it written.
  void BitBtn1Click();
  void btApplyScrolltextClick();
  void BtReflectionApplyClick();
  void btChangeImageClick();
  void btChangeSelectionClick();
  void btChangeMaskClick();
  void btChangeSelectionMaskClick();
  void btChangeFontClick();
  void btChangeColorClick();
  void ButtonFrameColorClick();
  void ButtonColorSelClick();
  void btImportVideoClick();
  void btImportSelectionVideoClick();
  void btDelVideoClick();
  void btDelSelectionVideoClick();
  // The five trajectory file buttons: 0 the main trajectory, 1 to 4 the contextual groups
  // in the order "enteritem", "exititem", "enteritem2", "exititem2".
  void BrowseTrajectory(int group);
  void btListEditorClick();
  void BtListEditorOffsetClick();
  // The trajectory tool, its end fields taken from the selected object.
  void btTrajToolClick();
  void ShowHelp(THelpBox::Page page);

  // ---- Page and change handlers ----
  void PageFontShow();
  void PageEffectShow();
  void CheckBoxUseSpecificAlphaClick();
  void ComboBoxAlphaItemListChange();
  void CheckBoxFontdefClick();
  void ComboBoxItemNumberChange();
  void RadioFreeModeClick();
  void RadioOffsetModeClick();
  void CheckBoxUseImageMaskClick();
  void SpinEditSpeedChange();
  void ComboBoxActionChange();

  // The selected object (nullptr when none) and the layout's resolution.
  ombrix::editor::TLayoutObject* Selected();
  int32_t ResolutionX() const;
  int32_t ResolutionY() const;

  // The control a table of the model names.
  QWidget* Control(ombrix::editor::Ctl control) const { return controls_[static_cast<int>(control)]; }
  QWidget* Page(ombrix::editor::PalettePage page) const { return pages_[page]; }

  QTabWidget* PageControl;
  std::array<QWidget*, ombrix::editor::kPageCount> pages_{};

  // General
  QLineEdit *EditX, *EditY, *EditW, *EditH, *EditText;
  QLabel* LabelTextDir;
  QSpinBox *SpinEditNbItems, *SpinEditSpace, *SpinEditSelectionPos;
  QCheckBox *CheckBoxFixSelection, *CheckBoxSelectionForeGround, *CheckBoxIncludeOffset;
  QComboBox* ComboBoAlign;
  QCheckBox* CheckBoxHighlightSelection;
  QSpinBox* SpinEditFontSelectionDifSize;
  QLabel* LabelDiffSize;
  QPushButton *ButtonColorSel, *btApply;
  // Effects
  QSpinBox *SpinEditAlpha, *SpinEditSelectionAlpha, *SpinEditSpeed, *SpinEditscrolldelay, *SpinEditAngle;
  QComboBox* ComboBoxScroll;
  QCheckBox *CheckBoxusetransparentcolor, *CheckBoxMirrored, *CheckBoxFlipped, *CheckBoxUseSpecificAlpha;
  QComboBox* ComboBoxAlphaItemList;
  QLabel* Labelspecificalpha;
  QPushButton *BtApplyEffect2, *btHelpAlpha;
  // Images
  QLabel *ImageMain, *ImageSelection;
  QPushButton *btChangeImage, *btChangeSelection, *btImportVideo, *BtHelpVideo, *btDelVideo;
  QPushButton *btImportSelectionVideo, *bthelpvideo2, *btDelSelectionVideo, *ButtonFrameColor;
  QCheckBox *CheckBoxVideoSound, *CheckBoxvideorunonce, *CheckBoxFrameAround;
  QSpinBox* SpinEditFrameWidth;
  // Font
  QLabel* LabelFont;
  QPushButton *btChangeFont, *btChangeColor;
  QCheckBox* CheckBoxFontdef;
  QComboBox* ComboBoxItemNumber;
  QLabel* Labelspecificfont;
  // Mask
  QLabel *ImageMask, *SelectionMask;
  QPushButton *btChangeMask, *btChangeSelectionMask, *btApplyMask, *btHelpMask;
  QCheckBox *CheckBoxUseImageMask, *CheckBoxUseSelectionMask, *CheckBoxGradualMask;
  // List Editor
  QPushButton* BtApplyeffect;
  QTabWidget* PageControl1;
  QRadioButton *RadioFreeMode, *RadioOffsetMode;
  QPushButton *btListEditor, *btHelpListEditor, *BtListEditorOffset;
  QLabel *Labellistitems, *LabelDynamicOffset;
  QPlainTextEdit* MemoListItemPosition;
  QLineEdit* EditDynamicOffset;
  QCheckBox* CheckBoxIncludeHoffset;
  QSpinBox *SpinEditHselOffset, *SpinEditVSelOffset, *SpinEditRselOffset, *SpinEditBselOffset;
  // Action, Display Event
  QComboBox *ComboBoxAction, *ComboBoxDisplayEvent;
  QCheckBox* CheckBoxBlink;
  QSpinBox *SpinEditvisibleblink, *SpinEdithiddenblink;
  // Scroll Text
  QSpinBox *SpinEditCharbyRow, *SpinEditFontWidth, *SpinEditFontHeight, *SpinEditScrollSpeed,
      *SpinEditScrollTextDelay;
  QLineEdit* EditScrollText;
  QPushButton* btApplyScrolltext;
  // Trajectory
  QCheckBox *CheckBoxTrajectory, *CheckBoxIgnoreResizing, *CheckBoxTrajectoryOnlyOnePass;
  QLineEdit* EditTrajectoryFile;
  QPushButton* btBrowseTrajectory;
  QPushButton* btTrajTool;
  QSpinBox *SpinEditReplicated, *SpinEditStartIndex, *SpinEditReplicIndex, *SpinEditTrajTime,
      *SpinEditTrajXtoAdd, *SpinEditTrajYtoAdd;
  // Reflection
  QLineEdit *Editsrcx, *Editsrcy, *Editsrcw, *Editsrch;
  QPushButton* BtReflectionApply;
  // Trajectory contextual: the four groups' file buttons, in the order of BrowseTrajectory
  QTabWidget* PageControl2;
  std::array<QPushButton*, 4> ContextBrowseButtons{};

 private:
  void BuildGeneralPage();
  void BuildEffectPage();
  void BuildImagePage();
  void BuildFontPage();
  void BuildMaskPage();
  void BuildListEditorPage();
  void BuildActionPage();
  void BuildDisplayEventPage();
  void BuildScrollTextPage();
  void BuildTrajectoryPage();
  void BuildReflectionPage();
  void BuildTrajectoryContextPage();
  void ConnectImmediateWrites();
  QWidget* AddPage(ombrix::editor::PalettePage page);
  QSpinBox* Spin(ombrix::editor::Ctl control, QWidget* page);
  QCheckBox* Check(ombrix::editor::Ctl control, const char* caption, QWidget* page);
  QLineEdit* Edit(ombrix::editor::Ctl control, QWidget* page);
  QComboBox* Combo(ombrix::editor::Ctl control, QWidget* page);
  QLabel* Preview(ombrix::editor::Ctl control, QWidget* page);
  void Register(ombrix::editor::Ctl control, QWidget* widget);
  void Feature(ombrix::editor::PaletteFeature feature, std::initializer_list<QWidget*> widgets,
               bool enableOnly = false);

  void Fill(const ombrix::editor::FillStep& step, const ombrix::editor::TLayoutObject& object);
  // The editor's picture command for the object's picture or its selection picture.
  void ChangePicture(bool selection);
  void ChangeMask(std::string ombrix::editor::TLayoutObject::*key);
  // Shows the controls of free mode or of offset mode and unchecks the other mode.
  void ShowListMode(bool freeMode);
  void Redraw();
  void RepaintObjectList();
  void ShowSampleFont(const ombrix::editor::PaletteFont& font);
  // Shows a colour key's value in a control's colour `role` and keeps the value as it is.
  void ShowColour(ombrix::editor::Ctl control, QPalette::ColorRole role, int32_t colorRef);
  void RefillRowCombo(QComboBox* combo);
  int ChosenEntry(const QComboBox* combo) const;
  bool ChooseColour(int32_t& colorRef, bool startFromLast);
  // Copies a chosen file into the layout folder under `name` (its own name when empty) and
  // makes the layout folder current; returns the name used, empty when cancelled.
  std::string ImportFile(const QString& filter, const std::string& name);
  void ApplyGuarded(const std::function<void()>& body);

  TEditorMain* editor_;
  std::array<QWidget*, ombrix::editor::kCtlCount> controls_{};
  struct FeatureWidgets {
    std::vector<QWidget*> widgets;
    bool enableOnly = false;
  };
  std::vector<std::pair<ombrix::editor::PaletteFeature, FeatureWidgets>> features_;
  ombrix::editor::PaletteFont sample_;
  // The colour each colour control shows, as the key holds it (a COLORREF may carry bits a
  // QColor drops: -16777208 must come back as it was until the user picks a colour).
  std::array<int32_t, ombrix::editor::kCtlCount> shownColours_{};
  QColor lastDialogColour_;
  bool filling_ = false;
  bool redrawPending_ = false;
};
