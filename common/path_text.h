// Paths as texts that the tools compose and write into files.
//
// A folder text may come from a file written on Windows ("C:\Ombrix\Projects\Arcade") or be
// native ("/home/me/ombrix"). A name joined to it takes the separator that the folder text
// already uses, so a Windows-made project stays consistent and a new one is native.
#pragma once

#include <string>
#include <string_view>

namespace ombrix {

// The separator of a folder text: the last "\" or "/" it holds; "/" when it has none.
char PathSeparatorOf(std::string_view folder);

// `folder`, one separator (PathSeparatorOf) and `name`; no separator is doubled when the
// folder already ends in one. An empty folder gives `name`; an empty name gives the folder
// followed by its separator.
std::string JoinPathText(std::string_view folder, std::string_view name);

// True when the name is one path component: not empty, not "." or "..", and without "\"
// or "/" (and without NUL).
bool IsSinglePathComponent(std::string_view name);

}  // namespace ombrix
