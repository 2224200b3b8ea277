// The five frames that edit one choice of a screen file each, hosted only by the test
// wizard (TOmbrixWizDialog): the emulator program (TEmulatorFrame), the game-list file
// (TGameListFrame), the exclusion-list file (TExcludeListFrame), the ROM folder
// (TRomDirFrame) and the title dictionary file (TMetaFileFrame). Their keys and rules are in
// studio/model/choice_frames_keys.h.
#pragma once

#include "studio/forms/option_table_frame.h"
#include "studio/model/choice_frames_keys.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

// Group "Emulator": the program ("...": a program chooser) and its command-line options.
class TEmulatorFrame : public TOptionTableFrame<ombrix::studio::EmulatorFrameModel> {
  Q_OBJECT

 public:
  explicit TEmulatorFrame(QWidget* parent = nullptr);

  QLineEdit* EditEmulator;
  QPushButton* btSelectEmulator;
  QLineEdit* EditParameters;
};

// A list file chosen with "Select" (filter "*.gamelist"); "Create" does nothing.
template <typename Model>
class TListFileFrame : public TOptionTableFrame<Model> {
 public:
  TListFileFrame(QWidget* parent, const char* group, const char* key, const char* caption);

  QLineEdit* EditGAMELIST;
  QPushButton* buttonSelect;
  QPushButton* buttonCreate;
};

// Group "GameList Selection": GAMELIST, and USEGAMELIST set to "YES".
class TGameListFrame : public TListFileFrame<ombrix::studio::GameListFrameModel> {
  Q_OBJECT

 public:
  explicit TGameListFrame(QWidget* parent = nullptr);
};

// Group "ExcludeList Selection": EXCLUDELIST.
class TExcludeListFrame : public TListFileFrame<ombrix::studio::ExcludeListFrameModel> {
  Q_OBJECT

 public:
  explicit TExcludeListFrame(QWidget* parent = nullptr);
};

// Group "Rom Dir Selection": ROMDIR, chosen with the folder browser (cancel empties it).
class TRomDirFrame : public TOptionTableFrame<ombrix::studio::RomDirFrameModel> {
  Q_OBJECT

 public:
  explicit TRomDirFrame(QWidget* parent = nullptr);

  QLineEdit* EditRomDir;
  QPushButton* ButtonRomDir;
};

// Group "Game Title / Rom name dictionary file": METAFILE, and USEMETAFILE set to "YES". The
// file chosen with "..." is shown in the grid, which is never written back.
class TMetaFileFrame : public TOptionTableFrame<ombrix::studio::MetaFileFrameModel> {
  Q_OBJECT

 public:
  explicit TMetaFileFrame(QWidget* parent = nullptr);

  // "...": a file without a filter; on OK its path into the field and its lines into the grid.
  void ButtonMetafileClick();
  // The grid filled with the lines of `path` (split at their first "=").
  void ShowDictionary(const std::string& path);

  QLineEdit* EditMetaFile;
  QPushButton* ButtonMetafile;
  QTableWidget* ValueListEditorDico;
};
