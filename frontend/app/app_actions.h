// Actions and screens of the front end that the start-up, the message loop, the per-frame
// routine and the keyboard input call: list navigation, run and list-editing actions,
// configuration navigation, list positions, built-in and password screens, music and video
// windows, the screen saver, the loading and greetings screens, credits, joystick and mouse.
#pragma once

#include <cstdint>
#include <string>

// List navigation state, maintained by the window procedure.
extern int32_t KeyRepeatCount;        // WM_KEYDOWN messages of the held key (0 after key-up)
extern uint8_t BrowseEffectsEnabled;  // 0 while a key is held with TURBOBROWSE (initially 1)
extern int32_t ItemTransition;        // 1/2 while moving forward/backward, 3/4 after key-up
extern uint8_t LayoutHasSubfolders;   // the layout folder holds a sub-folder
extern uint8_t PictureListActive;     // the picture list is the main list
extern uint8_t TextListActive;        // the text list is in use
extern uint8_t FavoritesShown;        // the user (favourites) list is the shown list
extern uint8_t PlayQueuePlaying;      // the jukebox / video queue plays
extern uint8_t LayoutMusicPending;    // the next music check starts the layout music

// Screen modes.
extern uint8_t PasswordScreenOpen;
extern uint8_t ConfigSelectionOpen;
extern uint8_t SubListOpen;
extern uint8_t FilterDialogOpen;
extern uint8_t ExitPasswordAccepted;
extern uint8_t PicturesConverted;
extern int32_t ConfigListKind;  // 1 ".cfg", 2 ".dat"
extern std::string ExitPasswordEntry;

// List navigation and run actions.
void NextGame();
void PrevGame();
void PageDown();
void PageUp();
void RunRandomGame();
void AddToList();
void RemoveFromList();
void RunGameAction();
void GoBack();
void OpenSelectedEntry(uint32_t vk);
void NavigateList(uint32_t vk);
void ReloadList(const std::string& itemName);
void ApplySelectionLedAndReload();
// The current item's key (the picture list's when it is the main list, else the text list's).
std::string CurrentItemName();

// List positions.
void SaveListPos(const std::string& path);

// Joystick and mouse.
void JoystickInput();
void InitDirectInputMouse();
void MouseClick(int32_t x, int32_t y);

// Built-in and password screens.
void PasswordEntryStep();
void AskExitPassword();
void DrawConfigSelection();
void DrawSubListScreen();
void ShowDeviceStatusScreen();

// Music and video windows.
bool VideoWindowExists();
bool VideoWindowPlaying();
void CloseVideoWindow();
void StopVideoWindow();
void VideoScreenKeys();
bool MusicWindowExists();
bool IsMusicPlaying();
void CloseMusicWindow();
void ToggleMusicPause();
void PlayMusicFile(const std::string& path);
void SetMusicRepeat(bool repeat);
void PlayVideoFile(const std::string& path);
void PlayIntroVideo(const std::string& path, bool sound);

// Screen saver, layout media, loading, greetings and shutdown, credits.
void ScreenSaverStep();
void DeleteConvertedLayoutPictures();
bool PrepareLoadingVideo();
void ShowLoadingScreen();
void ShowGreetingsAndExit();
bool ShutdownPc();
void SaveScreenPreview();
void InsertCoinSlot1();
void InsertCoinSlot2();
