// The palette filled from the selected object, its pages and controls per kind, and the
// row combos of the Font and Effects pages.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include "common/win_text.h"
#include "editor/forms/editor_main.h"
#include "editor/forms/layout_painter.h"
#include "editor/forms/object_list_box.h"
#include "editor/forms/palette.h"
#include "editor/model/editor_error.h"
#include "editor/model/layout_keys.h"
#include "platform/fs/fs.h"

using namespace ombrix::editor;
using ombrix::ToLower1252;

namespace {

// Shows the selected object in the palette and picks the pages and controls that fit its kind.
// FillControls walks the model's fill steps and hands each to Fill, while filling_ gathers the
// redraws asked for by the controls' handlers into a single one. LoadObject deals with tabs,
// feature groups and the caption, and refills a row combo when its page stays in front. The sample
// font and the colours as stored are kept in sample_ and shownColours_, where the button handlers
// and Apply read them again.
const LayoutKey& KeyNamed(std::string_view name) {
  const LayoutKey* key = FindLayoutKey(ToLower1252(name));
  // The tables name only the 98 keys.
  if (key == nullptr) throw EditorError("no layout key " + std::string(name));
  return *key;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, int32_t colorRef) {
  QPalette palette = widget->palette();
  palette.setColor(role, FromColorRef(colorRef));
  widget->setPalette(palette);
}

// The picture of a layout file (through the current folder, the layout's), or nothing.
QPixmap PreviewOf(const std::string& file) {
  // A missing or undecodable file gives a null pixmap, which empties the preview label, so the
  // picture of the object shown before does not stay behind.
  if (file.empty() || !ombrix::fs::FileExists(file)) return {};
  QImage picture(ShownPath(ombrix::fs::ResolvePath(file)));
  return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

}  // namespace

TLayoutObject* TPalette::Selected() {
  // The pointer leads into the editor's own layout and is looked up on every call, so a write
  // through it changes the layout at once. An index below zero or past the last object means
  // nothing is selected.
  if (editor_->SelectedObject < 0 || editor_->SelectedObject >= kObjectCount) return nullptr;
  return &editor_->Layout().Object(editor_->SelectedObject);
}

int32_t TPalette::ResolutionX() const { return editor_->Layout().Header.resolutionX; }
int32_t TPalette::ResolutionY() const { return editor_->Layout().Header.resolutionY; }

void TPalette::Redraw() {
  // Handlers that run during a fill only leave a note here; FillControls draws once after its last
  // step.
  if (filling_) {
    redrawPending_ = true;
    return;
  }
  editor_->Redraw();
}

void TPalette::RepaintObjectList() { editor_->ListObjects->viewport()->update(); }

void TPalette::HideAllPages() {
  for (int i = 0; i < PageControl->count(); ++i) PageControl->setTabVisible(i, false);
  // Hiding the tab widget itself matters as well: LoadObject takes a hidden PageControl to mean
  // that no page was shown before.
  PageControl->hide();
}

void TPalette::ShowNoObject() {
  HideAllPages();
  setWindowTitle(QStringLiteral("No Object Selected."));
}

void TPalette::FillControls(const TLayoutObject& object) {
  filling_ = true;
  redrawPending_ = false;
  // The handlers started by a step write to Selected(), so the object passed in should be the
  // selected one. A later step then reads the keys as the earlier handlers left them, which makes
  // the order of the steps count.
  for (const FillStep& step : FillOrder()) Fill(step, object);
  filling_ = false;
  if (redrawPending_) editor_->Redraw();
}

void TPalette::Fill(const FillStep& step, const TLayoutObject& object) {
  QWidget* widget = Control(step.control);
  const LayoutKey& key = KeyNamed(step.key);
  switch (step.form) {
    case FillForm::Value:
      if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        // Qt limits the value to the box's range first. If that changes the box and it writes at
        // once, the limited value goes back into the key.
        spin->setValue(object.*key.integer);  // runs the box's handler when the value changes
      } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setChecked(object.*key.flag);  // check boxes and radio buttons: their handler too
      } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(object.*key.integer);
      } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        const QSignalBlocker quiet(edit);
        edit->setText(DisplayText(KeyValueText(object, key)));
      } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        const QSignalBlocker quiet(memo);
        memo->setPlainText(DisplayText(object.*key.text));
      }
      return;
    case FillForm::Opposite:
      static_cast<QAbstractButton*>(widget)->setChecked(!(object.*key.flag));
      return;
    case FillForm::AlignEntry:
    case FillForm::ActionEntry: {
      const int entry = step.form == FillForm::AlignEntry ? AlignEntryOf(object.*key.text)
                                                          : ActionEntryOf(object.*key.text);
      // AlignEntryOf and ActionEntryOf turn the key's text into a combo index, with a negative
      // result for a text they do not list.
      if (entry < 0) return;  // another text leaves the combo on its entry
      auto* combo = static_cast<QComboBox*>(widget);
      const QSignalBlocker quiet(combo);
      combo->setCurrentIndex(entry);
      return;
    }
    case FillForm::Preview:
      static_cast<QLabel*>(widget)->setPixmap(PreviewOf(object.*key.text));
      return;
    // The four font steps each put one part into sample_ and leave the switch by break, so the
    // label is drawn again after each part. The pixel height comes from ObjectFont, not from the
    // step's own key.
    case FillForm::FontFace: sample_.face = object.*key.text; break;
    case FillForm::FontColor: sample_.color = object.*key.integer; break;
    case FillForm::FontPoints: sample_.points = object.*key.integer; break;
    case FillForm::FontPixels: sample_.pixels = ObjectFont(object).pixels; break;
    case FillForm::Background: ShowColour(step.control, QPalette::Base, object.*key.integer); return;
    case FillForm::TextColor: ShowColour(step.control, QPalette::ButtonText, object.*key.integer); return;
  }
  ShowSampleFont(sample_);
}

void TPalette::ShowColour(Ctl control, QPalette::ColorRole role, int32_t colorRef) {
  shownColours_[static_cast<int>(control)] = colorRef;
  SetColour(Control(control), role, colorRef);
}

void TPalette::ShowSampleFont(const PaletteFont& font) {
  // Keeping sample_ equal to what the label shows lets btChangeColorClick change the colour alone
  // and leave face and size as they are.
  sample_ = font;
  QFont shown = LayoutFont(DisplayText(font.face), font.style);
  if (font.points > 0) shown.setPointSize(font.points);
  // The height in pixels, set last, is what counts.
  if (font.pixels > 0) shown.setPixelSize(font.pixels);
  LabelFont->setFont(shown);
  SetColour(LabelFont, QPalette::WindowText, font.color);
}

void TPalette::LoadObject(const TLayoutObject& object) {
  // With every page hidden (at start, after an open, after a hidden entry) no page was
  // shown before: Qt's current index then points at the last hidden tab.
  const int remembered = PageControl->isHidden() ? -1 : PageControl->currentIndex();
  if (!object.visible) {
    bool anyShown = false;
    for (int page = 0; page < kPageCount; ++page) {
      // The contextual tab keeps the state the previous object gave it. If it was visible, the tab
      // widget stays up with that one page; if not, anyShown ends false and the whole widget is
      // hidden.
      if (page != kPageTrajectoryContext) PageControl->setTabVisible(page, false);
      anyShown |= PageControl->isTabVisible(page);
    }
    PageControl->setVisible(anyShown);
    return;
  }
  const int kind = object.Kind();
  std::array<bool, kPageCount> shown{};
  for (int page = 0; page < kPageCount; ++page) {
    shown[page] = PageShownForKind(static_cast<PalettePage>(page), kind);
    // Tab indexes and PalettePage values must match, since the loop counter serves as both.
    PageControl->setTabVisible(page, shown[page]);
  }
  for (const auto& [feature, group] : features_) {
    const bool on = FeatureForKind(feature, kind);
    for (QWidget* widget : group.widgets) {
      // Groups marked enableOnly stay in view and are greyed out; the others disappear.
      if (group.enableOnly) widget->setEnabled(on);
      else widget->setVisible(on);
    }
  }
  PageControl->show();
  const int page = PageToShow(remembered, shown);
  // Compared only after the tabs were switched, because hiding the current tab makes Qt move the
  // index by itself. When the index already matches, setCurrentIndex sends no currentChanged, so
  // the row combos are refilled by hand below.
  const bool same = PageControl->currentIndex() == page;
  PageControl->setCurrentIndex(page);
  // The page is shown again for this object: its row combo follows the object's rows.
  if (same && page == kPageFont) PageFontShow();
  if (same && page == kPageEffect) PageEffectShow();
  setWindowTitle(QStringLiteral("Properties for : ") + DisplayText(object.name));
}

void TPalette::RefillRowCombo(QComboBox* combo) {
  const QSignalBlocker quiet(combo);
  combo->clear();
  // The upper bound is included, so a box showing 3 gives four entries, for rows 0 to 3.
  // SpinEditNbItems must already hold this object's count.
  for (int row = 0; row <= SpinEditNbItems->value(); ++row) {
    combo->addItem(QString::fromStdString(RowEntryText(row)));
  }
  // Qt makes the first entry added to an empty combo the current one; this undoes it, so no row is
  // chosen until the user picks one.
  combo->setCurrentIndex(-1);
}

void TPalette::PageFontShow() { RefillRowCombo(ComboBoxItemNumber); }

void TPalette::PageEffectShow() { RefillRowCombo(ComboBoxAlphaItemList); }

int TPalette::ChosenEntry(const QComboBox* combo) const { return combo->currentIndex(); }
