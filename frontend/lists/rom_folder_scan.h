// Game lists built from the ROM folder: plain, sorted and by-title scans, with one or
// several extensions, and the search of a ROM's file name as stored on disk.
//
// All read ROMDIR (a folder ending with "\"), ROMEXTENSION, MULTIEXTENSION and EXT of
// FrontEndConfig, clear ListEmpty, and fill GameListStore.GameNames with lower-case names
// (a file's name up to its last ".", the whole name when it has none). The multi-extension
// forms empty GameNames and GameExtensions first and add each file's extension (as on
// disk) at the same index; the single-extension forms replace GameNames only when the
// folder search finds a file and leave GameExtensions as it was. Main thread only.
#pragma once

#include <string>
#include <string_view>

// Folder order (NTFS order), extension by extension for the multi-extension form.
void BuildListSingleExt();
void BuildListMultiExt();
// Ordered by name (bytes; a prefix first); equal names: the one found later first.
void BuildListSortedSingleExt();
void BuildListSortedMultiExt();
// The plain scan, then the title pass.
void BuildListByTitleSingleExt();
void BuildListByTitleMultiExt();

// The title pass: GameNames (with GameExtensions when `withExtensions`) reordered by the
// upper-cased TitleDictionary title of each name up to its last "." (the name itself when
// the dictionary has none); equal titles: the later game first. Names come out lower-case.
// `progressText` is the progress screen's text.
void SortListByTitle(bool withExtensions, const std::string& progressText);

// The file name of `game` in ROMDIR as stored on disk, without extension; `game` itself
// when no file "game.*" exists. Each step is added to the run log.
std::string FindRomFileName(const std::string& game);

// Upper-cases the text in place (Windows-1252).
void MakeUpperString(std::string& text);

// Name and extension of a file name: the parts before and after its last "."; without a
// ".", the name is the whole text and the extension `noDotExtension`.
std::string NamePart(std::string_view fileName);
std::string ExtensionPart(std::string_view fileName, std::string_view noDotExtension);
