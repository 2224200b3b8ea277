// TOmbrixWizardFrame: the base of the studio's option frames. A frame knows a fixed set of
// configuration keys; it reads them from and writes them to the key list that its host
// dialog shares among its frames (see studio/model/wizard_frame_keys.h for the protocol).
//
// A derived frame places its controls on PanelBase (480 pixels high, at the top of the
// scroll box ScrollBoxBase that fills the frame), overrides LoadSettings (controls from
// GetValue) and SaveSettings (SetValue from the controls), and never touches the file.
#pragma once

#include <QFrame>
#include <string>
#include <string_view>

#include "studio/model/wizard_frame_keys.h"

class QScrollArea;

class TOmbrixWizardFrame : public QFrame {
  Q_OBJECT

 public:
  explicit TOmbrixWizardFrame(QWidget* parent = nullptr);

  // Binds the frame to `fileName` and to the host's `keyList` (kept alive by the host).
  void Attach(const std::string& fileName, ombrix::KeyLines& keyList);
  // Writes the whole key list to the attached file (CR LF after every line). Raises
  // ombrix::studio::FileError when it cannot be written.
  void SaveFile();
  // See WizardFrameKeys::GetValue / SetValue.
  std::string GetValue(std::string_view key) const;
  void SetValue(std::string_view key, std::string_view value);

  // The controls into the key list, and the key list into the controls. Nothing in the
  // base. A number a frame converts with StudioStrToInt raises ConversionError, which
  // abandons the host's set-up.
  virtual void SaveSettings() {}
  virtual void LoadSettings() {}

  // The folder dialog owned by the frame's window, titled "Please specify a directory";
  // the chosen folder (absolute, "/" separators) or an empty text on cancel. The "..."
  // buttons put the result into their field as it is, so cancelling empties the field.
  QString BrowseFolder();

  const ombrix::studio::WizardFrameKeys& Keys() const { return keys_; }
  // The shared key list (attached first).
  ombrix::KeyLines& KeyList() { return *keys_.Lines(); }

  QScrollArea* ScrollBoxBase;
  QWidget* PanelBase;

 private:
  ombrix::studio::WizardFrameKeys keys_;
};
