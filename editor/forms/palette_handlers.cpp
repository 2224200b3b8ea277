// What the palette's controls and buttons do: Apply, the controls that write at once, the
// per-row opacity and fonts, the mask and scrolling rule, pictures, masks, videos and
// trajectory files copied into the layout folder, the colour and font dialogs, the list
// item editor and the help box.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "common/path_text.h"
#include "common/qt/file_text.h"
#include "common/win_text.h"
#include "editor/forms/editor_main.h"
#include "editor/forms/layout_painter.h"
#include "editor/forms/list_editor_dlg.h"
#include "editor/forms/palette.h"
#include "editor/forms/trajectory_tool_dlg.h"
#include "editor/model/folder_files.h"
#include "editor/model/layout_keys.h"
#include "platform/fs/fs.h"

using namespace ombrix::editor;
using ombrix::FileTextLike;
using ombrix::SystemNameText;
using ombrix::ToLower1252;

namespace {

// Carries the user's changes from the palette to the selected object and runs the palette's
// buttons. Controls listed by ImmediateWrites store their value on each change, while the rest
// wait for an Apply button, which collects the values and passes them to the model under
// ApplyGuarded. Pictures go through the editor's own command; masks, videos and trajectories are
// copied into the layout folder by ImportFile. Handlers that write to an object ask Selected() for
// it first and do nothing when it returns null.
const LayoutKey& KeyOf(std::string_view name) { return *FindLayoutKey(ToLower1252(name)); }

std::string TextOf(const QLineEdit* edit) { return FileText(edit->text()); }

// A box filled from a text key: the stored bytes while the box still shows them, an edit in
// the stored value's encoding (the front end finds names and draws bitmap fonts by bytes).
std::string TextOf(const QLineEdit* edit, const std::string& stored) { return FileTextLike(edit->text(), stored); }

// The row positions' memo: one stored line, written back as is while the memo shows it.
std::vector<std::string> LinesOf(const QPlainTextEdit* memo, const std::string& stored) {
  // The result holds at least one line, since splitting an empty text still gives one empty
  // string. A memo showing two lines gives two entries, each encoded after the stored value.
  const QString text = memo->toPlainText();
  if (text == DisplayText(stored)) return {stored};
  std::vector<std::string> lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(FileTextLike(line, stored));
  return lines;
}

}  // namespace

void TPalette::ConnectImmediateWrites() {
  for (const ImmediateWrite& write : ImmediateWrites()) {
    // The key is looked up once, while the object is looked up at every signal. A change therefore
    // lands in whatever object is selected at that moment, including changes made by FillControls.
    const LayoutKey* key = FindLayoutKey(ToLower1252(KeyOfControl(write.control)));
    QWidget* widget = Control(write.control);
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
      connect(spin, &QSpinBox::valueChanged, this, [this, spin, key, write](int value) {
        TLayoutObject* object = Selected();
        if (object == nullptr) return;
        // Clearing the box to type a new number, or entering 0 or less, leaves the key at its last
        // positive value for the controls marked this way.
        if (write.aboveZeroOnly && (spin->cleanText().isEmpty() || value <= 0)) return;
        object->*key->integer = value;
        if (write.redraw) Redraw();
      });
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      connect(check, &QCheckBox::toggled, this, [this, key, write](bool on) {
        TLayoutObject* object = Selected();
        if (object == nullptr) return;
        object->*key->flag = on;
        if (write.redraw) Redraw();
      });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      // A combo writes only when the user chooses an entry.
      connect(combo, &QComboBox::activated, this, [this, key](int entry) {
        if (TLayoutObject* object = Selected()) object->*key->integer = entry;
      });
    }
  }
  connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
    // The number of rows can be changed on the General page in the meantime, so both row combos
    // are built again whenever their page comes to the front.
    if (index == kPageFont) PageFontShow();
    if (index == kPageEffect) PageEffectShow();
  });
}

void TPalette::ApplyGuarded(const std::function<void()>& body) {
  // After a failure neither the canvas nor the list is repainted here, although keys written
  // before the failing one keep their new values.
  if (!RunGuarded(editor_->Prompts(), body)) return;
  editor_->Redraw();
  RepaintObjectList();
}

void TPalette::BitBtn1Click() {
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  // Everything is read from the controls first; the object changes only inside ApplyPalette at the
  // end.
  PaletteApply v;
  v.usedifffontsizeforsel = CheckBoxHighlightSelection->isChecked();
  // Taken from the stored number, not from the box's palette, so that Apply without a new colour
  // choice writes back exactly the value the key had.
  v.selFontColor = shownColours_[static_cast<int>(Ctl::SpinEditFontSelectionDifSize)];
  v.selFontSizeDiff = SpinEditFontSelectionDifSize->value();
  v.angle = SpinEditAngle->value();
  v.nbitems = SpinEditNbItems->value();
  // Position and size travel as text and are converted under the guard, so that a bad number ends
  // in the error box.
  v.x = TextOf(EditX);
  v.y = TextOf(EditY);
  v.w = TextOf(EditW);
  v.h = TextOf(EditH);
  v.text = TextOf(EditText, object->text);
  v.selectionpos = SpinEditSelectionPos->value();
  v.fixselection = CheckBoxFixSelection->isChecked();
  v.offset = SpinEditSpace->value();
  v.includeoffset = CheckBoxIncludeOffset->isChecked();
  v.includehorizontaloffset = CheckBoxIncludeHoffset->isChecked();
  v.selectionforeground = CheckBoxSelectionForeGround->isChecked();
  v.dynamicoffset = TextOf(EditDynamicOffset, object->dynamicoffset);
  v.useimagemask = CheckBoxUseImageMask->isChecked();
  v.gradualmask = CheckBoxGradualMask->isChecked();
  v.useselectionmask = CheckBoxUseSelectionMask->isChecked();
  v.positionLines = LinesOf(MemoListItemPosition, object->listitemspositions);
  v.listfreemode = RadioFreeMode->isChecked();
  v.speed = SpinEditSpeed->value();
  v.scroll = ComboBoxScroll->currentIndex();
  v.useSpecificAlpha = CheckBoxUseSpecificAlpha->isChecked();
  // This is -1 while no row is chosen, as after each refill of the combo; the entry is passed on
  // as it is.
  v.alphaRow = ChosenEntry(ComboBoxAlphaItemList);
  v.alpha = SpinEditAlpha->value();
  v.alphaselection = SpinEditSelectionAlpha->value();
  // The key holds the alignment as text, so the entry's caption is passed, not its index; Fill
  // goes the other way with AlignEntryOf.
  v.textalign = FileText(ComboBoAlign->currentText());
  ApplyGuarded([&] { ApplyPalette(*object, v); });
}

void TPalette::btApplyScrolltextClick() {
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  // The numbers come from spin boxes and are integers already, so these keys are written directly,
  // without the guard or a redraw.
  object->nbcharbyrow = SpinEditCharbyRow->value();
  object->bitmapfontwitdth = SpinEditFontWidth->value();
  object->bitmapfontheight = SpinEditFontHeight->value();
  object->txtscrollspeed = SpinEditScrollSpeed->value();
  object->defaultext = TextOf(EditScrollText, object->defaultext);
}

void TPalette::BtReflectionApplyClick() {
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  // The four source fields are free text, so their conversion can fail and runs under the guard
  // like the main Apply.
  ApplyGuarded([&] {
    ApplyReflectionSource(*object, TextOf(Editsrcx), TextOf(Editsrcy), TextOf(Editsrcw), TextOf(Editsrch));
  });
}

// ---- Per-row opacity and fonts ----

void TPalette::CheckBoxUseSpecificAlphaClick() {
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  // With the box checked, the opacity box shows the chosen row's value instead of the object's. If
  // alpha is 255 and the row holds 128, checking moves the opacity box to 128, and its handler
  // stores that in alpha.
  const bool on = CheckBoxUseSpecificAlpha->isChecked();
  object->listalphadef = on;
  Labelspecificalpha->setVisible(on);
  // The box's own handler then writes what it shows into alpha.
  SpinEditAlpha->setValue(on ? object->itemAlphas[ChosenRow(ChosenEntry(ComboBoxAlphaItemList))] : object->alpha);
  Redraw();
}

void TPalette::ComboBoxAlphaItemListChange() {
  TLayoutObject* object = Selected();
  // With per-row opacity off, the opacity box belongs to the whole object, so choosing a row must
  // not change it.
  if (object == nullptr || !CheckBoxUseSpecificAlpha->isChecked()) return;
  SpinEditAlpha->setValue(object->itemAlphas[ChosenRow(ChosenEntry(ComboBoxAlphaItemList))]);
}

void TPalette::CheckBoxFontdefClick() {
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  const bool on = CheckBoxFontdef->isChecked();
  object->listfontdef = on;
  Labelspecificfont->setVisible(on);
  // The label switches between the row's font and the object's; neither font is written here.
  ShowSampleFont(on ? RowFont(*object, ChosenEntry(ComboBoxItemNumber)) : ObjectFont(*object));
  Redraw();
}

void TPalette::ComboBoxItemNumberChange() {
  TLayoutObject* object = Selected();
  if (object == nullptr || !CheckBoxFontdef->isChecked()) return;
  ShowSampleFont(RowFont(*object, ChosenEntry(ComboBoxItemNumber)));
}

void TPalette::btChangeFontClick() {
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  // The check box decides between one row's font and the object's for both the reading here and
  // the storing below, so it is read once.
  const bool perRow = CheckBoxFontdef->isChecked();
  const int row = ChosenRow(ChosenEntry(ComboBoxItemNumber));
  PaletteFont font = perRow ? RowFont(*object, row) : ObjectFont(*object);
  QFont dialog = LayoutFont(DisplayText(font.face), font.style);
  if (font.points > 0) dialog.setPointSize(font.points);
  // Cancelling leaves the object, the sample and the label as they were.
  if (!editor_->Prompts().ChooseFont(dialog)) return;
  // The dialog gives a size in points; the height in pixels is that size on the canvas.
  // A face from the system's list is named in UTF-8, as fontconfig finds it.
  font.face = SystemNameText(FaceName(dialog.family()), font.face);
  // A QFont holds its size either in points or in pixels and returns -1 for the other. A size
  // given only in pixels is converted at 96 dots per inch with the fraction dropped: 32 pixels
  // give 24 points, 15 pixels give 11.
  font.points = dialog.pointSize() > 0 ? dialog.pointSize() : dialog.pixelSize() * 72 / 96;
  // Here the pixel size wins if the dialog set one; otherwise the height is worked out from the
  // points just stored, so this line must follow the one above.
  font.pixels = dialog.pixelSize() > 0 ? dialog.pixelSize() : PixelsOfPoints(font.points);
  font.style = uint8_t((dialog.bold() ? kBold : 0) | (dialog.italic() ? kItalic : 0) |
                       (dialog.underline() ? kUnderline : 0) | (dialog.strikeOut() ? kStrikeOut : 0));
  if (perRow) {
    StoreRowFont(*object, row, font);
    // The count is the number of combo entries, one more than the items box showed when the combo
    // was last filled: 5 items give 6.
    RebuildFontDefinitions(*object, ComboBoxItemNumber->count());
  } else {
    StoreObjectFont(*object, font);
  }
  ShowSampleFont(font);
  editor_->Redraw();
}

void TPalette::btChangeColorClick() {
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  const bool perRow = CheckBoxFontdef->isChecked();
  const int row = ChosenRow(ChosenEntry(ComboBoxItemNumber));
  // A copy is edited, so a cancelled dialog leaves the stored colour alone.
  int32_t colour = perRow ? object->itemFontColors[row] : object->font_color;
  if (!ChooseColour(colour, false)) return;
  if (perRow) {
    object->itemFontColors[row] = colour;
    // The font definitions are rebuilt after the row's colour is stored, so that they are made
    // from the new value.
    RebuildFontDefinitions(*object, ComboBoxItemNumber->count());
  } else {
    object->font_color = colour;
  }
  PaletteFont shown = sample_;
  shown.color = colour;
  ShowSampleFont(shown);
  editor_->Redraw();
}

// ---- Colours ----

bool TPalette::ChooseColour(int32_t& colorRef, bool startFromLast) {
  // The last accepted colour is shared by all the colour buttons. Until one has been accepted
  // lastDialogColour_ is invalid, and the dialog opens on the colour passed in, even with
  // startFromLast.
  QColor colour = startFromLast && lastDialogColour_.isValid() ? lastDialogColour_ : FromColorRef(colorRef);
  if (!editor_->Prompts().ChooseColor(colour)) return false;
  // Both the remembered colour and the caller's value change only after the dialog was accepted.
  lastDialogColour_ = colour;
  colorRef = ToColorRef(colour);
  return true;
}

void TPalette::ButtonFrameColorClick() {
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  int32_t colour = object->frame_color;
  if (!ChooseColour(colour, false)) return;
  object->frame_color = colour;
  // The frame width box doubles as the colour sample, its background showing the frame colour.
  ShowColour(Ctl::SpinEditFrameWidth, QPalette::Base, colour);
  editor_->Redraw();
}

void TPalette::ButtonColorSelClick() {
  // The dialog opens on the colour it last held; Apply writes the colour.
  int32_t colour = shownColours_[static_cast<int>(Ctl::SpinEditFontSelectionDifSize)];
  if (!ChooseColour(colour, true)) return;
  ShowColour(Ctl::ButtonColorSel, QPalette::ButtonText, colour);
  // Apply reads the colour from this control's entry in shownColours_, and the next click on the
  // button starts from it too. The object itself is not touched here.
  ShowColour(Ctl::SpinEditFontSelectionDifSize, QPalette::Base, colour);
}

// ---- The mask and scrolling rule ----

void TPalette::CheckBoxUseImageMaskClick() {
  // A mask and a scrolling speed of 1 or more exclude each other, and the mask gives way whichever
  // came second. With speed 3, checking the mask shows the message and unchecks it again; the
  // handler run by that uncheck returns on this line.
  if (!CheckBoxUseImageMask->isChecked() || SpinEditSpeed->value() < 1) return;
  editor_->Prompts().ShowMessage(QString::fromLatin1(kMaskWithScrollingMessage));
  CheckBoxUseImageMask->setChecked(false);
}

void TPalette::SpinEditSpeedChange() {
  // The same rule from the other side: going from 0 to 1 with the mask on keeps the speed and
  // clears the mask. It can also run while FillControls sets the boxes, for an object that holds
  // both.
  if (SpinEditSpeed->value() < 1 || !CheckBoxUseImageMask->isChecked()) return;
  editor_->Prompts().ShowMessage(QString::fromLatin1(kScrollingWithMaskMessage));
  CheckBoxUseImageMask->setChecked(false);
}

// ---- List modes and the click action ----

void TPalette::ShowListMode(bool freeMode) {
  // The casts give the braced list a single element type, without which the loop would not
  // compile. The two loops use opposite conditions, so either the free mode controls or the offset
  // ones are in view.
  for (QWidget* w : {static_cast<QWidget*>(Labellistitems), static_cast<QWidget*>(MemoListItemPosition),
                     static_cast<QWidget*>(btListEditor)}) {
    w->setVisible(freeMode);
  }
  for (QWidget* w : {static_cast<QWidget*>(LabelDynamicOffset), static_cast<QWidget*>(EditDynamicOffset),
                     static_cast<QWidget*>(BtListEditorOffset)}) {
    w->setVisible(!freeMode);
  }
  (freeMode ? RadioOffsetMode : RadioFreeMode)->setChecked(false);
}

void TPalette::RadioFreeModeClick() { ShowListMode(true); }

void TPalette::RadioOffsetModeClick() { ShowListMode(false); }

void TPalette::ComboBoxActionChange() {
  TLayoutObject* object = Selected();
  const int entry = ComboBoxAction->currentIndex();
  // An entry indexes kActionKeys directly, so the combo's entries must stay in the order of that
  // table. No choice (-1) or an entry past the table writes nothing.
  if (object == nullptr || entry < 0 || entry >= int(kActionKeys.size())) return;
  object->action = std::string(kActionKeys[entry]);
}

// ---- Files copied into the layout folder ----

std::string TPalette::ImportFile(const QString& filter, const std::string& name) {
  const QString chosen = editor_->Prompts().OpenFileName(QString(), filter);
  if (chosen.isEmpty()) return {};
  // With an empty name a chosen pics/mask.png is stored as mask.png. With a name given, the copy
  // takes that name whatever the source was called.
  const std::string target = name.empty() ? NativePath(QFileInfo(chosen).fileName()) : name;
  // A copy that fails is not reported: the key takes the name, the drawing shows it missing.
  CopyIntoFolder(NativePath(chosen), editor_->LayoutFolder, target);
  // PreviewOf finds pictures through the current folder, so it is set to the layout's before the
  // callers refresh the palette. A layout without a folder leaves it alone.
  if (!editor_->LayoutFolder.empty()) ombrix::fs::SetCurrentFolder(editor_->LayoutFolder);
  return target;
}

void TPalette::ChangePicture(bool selection) {
  if (Selected() == nullptr) return;
  editor_->DefineImage(selection ? TEditorMain::PictureSlot::Selection : TEditorMain::PictureSlot::Image);
  editor_->ShowObjectInPalette();
  // Loading the object again picks a page by its own rule, so the Images page is brought to the
  // front afterwards.
  PageControl->setCurrentIndex(kPageImage);
}

void TPalette::btChangeImageClick() { ChangePicture(false); }

void TPalette::btChangeSelectionClick() { ChangePicture(true); }

void TPalette::ChangeMask(std::string TLayoutObject::*key) {
  // The pointer to member lets one body serve both the image mask and the selection mask.
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  const std::string name = ImportFile(QStringLiteral("Png Image (*.png)"), {});
  if (name.empty()) return;
  // The key must be written before ShowObjectInPalette, which reads the object again to refresh
  // the palette.
  object->*key = name;
  RepaintObjectList();
  editor_->Redraw();
  editor_->ShowObjectInPalette();
  PageControl->setCurrentIndex(kPageMask);
}

void TPalette::btChangeMaskClick() { ChangeMask(&TLayoutObject::imagemaskfilename); }

void TPalette::btChangeSelectionMaskClick() { ChangeMask(&TLayoutObject::selectionmaskfilename); }

void TPalette::btImportVideoClick() {
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  const std::string_view video = VideoFileOfKind(object->Kind());
  // An empty name means the kind has no video, and the file dialog is then not opened. No key is
  // written: the copy is stored under the name set for the kind, so a second import uses the same
  // name.
  if (video.empty() || ImportFile(QStringLiteral("AVI Video (*.avi)"), std::string(video)).empty()) return;
  RepaintObjectList();
  editor_->Redraw();
}

void TPalette::btImportSelectionVideoClick() {
  if (Selected() == nullptr) return;
  // The selection video has one fixed name, the same for whichever object is selected; the
  // selection only decides whether the button does anything.
  if (ImportFile(QStringLiteral("AVI Video (*.avi)"), std::string(kSelectionVideoFile)).empty()) return;
  RepaintObjectList();
  editor_->Redraw();
}

void TPalette::btDelVideoClick() {
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  const std::string_view video = VideoFileOfKind(object->Kind());
  if (video.empty()) return;
  // The answer to the confirmation is not looked at, so the list and canvas are repainted even
  // when the file was kept.
  DeleteFileConfirmed(editor_->Prompts(), FolderFilePath(editor_->LayoutFolder, video));
  if (!editor_->LayoutFolder.empty()) ombrix::fs::SetCurrentFolder(editor_->LayoutFolder);
  RepaintObjectList();
  editor_->Redraw();
}

void TPalette::btDelSelectionVideoClick() {
  if (Selected() == nullptr) return;
  DeleteFileConfirmed(editor_->Prompts(), FolderFilePath(editor_->LayoutFolder, kSelectionVideoFile));
}

void TPalette::BrowseTrajectory(int group) {
  TLayoutObject* object = Selected();
  // The group is an index into kTrajectoryFileControls and is checked before that table is read.
  if (object == nullptr || group < 0 || group >= int(kTrajectoryFileControls.size())) return;
  const std::string name = ImportFile(QStringLiteral("Trajectory (*.traj)"), {});
  if (name.empty()) return;
  const TrajectoryFileControl& control = kTrajectoryFileControls[group];
  // The table's key name leads to the member to write, so one body serves all the trajectory
  // groups. The member access binds tighter than the pointer-to-member operator, so no brackets
  // are needed.
  object->*KeyOf(control.key).text = name;
  // The edit box is updated directly, without loading the whole object again, and the table entry
  // must therefore name a QLineEdit.
  static_cast<QLineEdit*>(Control(control.edit))->setText(DisplayText(name));
}

// ---- The list item editor and the help box ----

void TPalette::btListEditorClick() {
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  // The positions are parsed from the object, not from the memo, so text typed there counts only
  // once it was applied. If parsing fails the dialog does not open.
  if (!RunGuarded(editor_->Prompts(), [&] { object->ParseItemsPositions(); })) return;
  // One dialog serves both list modes and keeps its setting between openings, so each button sets
  // the mode before FormShow and the run.
  editor_->ListEditorDlg->OffsetMode() = false;
  editor_->ListEditorDlg->FormShow();
  editor_->Prompts().RunDialog(*editor_->ListEditorDlg);
}

void TPalette::BtListEditorOffsetClick() {
  TLayoutObject* object = Selected();
  if (object == nullptr) return;
  // The offsets are likewise parsed from the stored key, so an edit not yet applied is not seen by
  // the dialog.
  if (!RunGuarded(editor_->Prompts(), [&] { object->ParseDynamicOffsets(); })) return;
  editor_->ListEditorDlg->OffsetMode() = true;
  editor_->ListEditorDlg->FormShow();
  editor_->Prompts().RunDialog(*editor_->ListEditorDlg);
}

void TPalette::btTrajToolClick() {
  const TLayoutObject* object = Selected();
  if (object == nullptr) return;
  TTrajectoryToolDlg& tool = *editor_->TrajectoryToolDlg;
  // The tool has two sets of end boxes, and both get the object's position, so either starts from
  // the same end point. The object is only read here, and Qt limits each value to its box's range.
  for (QSpinBox* x : {tool.SpinEditEndX, tool.SpinEditPennerEndX}) x->setValue(object->left);
  for (QSpinBox* y : {tool.SpinEditEndY, tool.SpinEditPennerEndY}) y->setValue(object->top);
  tool.SpinEditEndWidth->setValue(object->width);
  tool.SpinEditEndHeight->setValue(object->height);
  tool.SpinEditStartAngle->setValue(-359);
  editor_->Prompts().RunDialog(tool);
}

void TPalette::ShowHelp(THelpBox::Page page) {
  // The page is chosen before the dialog runs, since the one help box is shared by all the help
  // pages.
  editor_->HelpBox->ShowPage(page);
  editor_->Prompts().RunDialog(*editor_->HelpBox);
}
