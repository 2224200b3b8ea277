// File-name helpers, recursive file lists, layout folder import and the layout-line
// descrambler of the studio.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "studio/model/user_prompts.h"

namespace ombrix::studio {

// Appends to `out` every file of `folder` that matches `mask` (wildcards, any case; hidden
// files included), then, when `recurse` is set, those of each sub-folder (hidden ones, "."
// names, left out), a folder's own files before its sub-folders', each level in the order
// platform/fs lists it. Each entry is the file's path relative to `root` (the folder itself
// or one of its parents), written with the separator of the folder text: "a.zip",
// "sub/b.zip".
void FindFilesRecursive(std::string_view folder, std::string_view mask, std::string_view root,
                        std::vector<std::string>& out, bool recurse);

// The text "\images".
std::string ImagesSubfolderName();

// The name without its last "." and what follows it ("a.b.c" gives "a.b"); a name without
// "." comes back unchanged.
std::string StripLastExtension(std::string_view name);

// The last separator ("\" or "/") of the path and everything after it ("C:\x\Layout1" gives
// "\Layout1", "/x/Neon" gives "/Neon"); empty when the path holds no separator.
std::string LastPathComponent(std::string_view path);

// Copies everything in `sourceFolder` (files and sub-folders, recursively) into
// `destinationFolder`, creating it with its missing parents first. A file that exists at
// its target is replaced only when `prompts` answers Yes or YesToAll; Cancel, in the
// question or in the progress, ends the copy. When the destination cannot be created, or a
// file cannot be copied, `prompts.ShowError` receives the reason and the copy ends.
// Returns true when everything was copied.
bool CopyFolderContents(std::string_view sourceFolder, std::string_view destinationFolder,
                        UserPrompts& prompts);

// Copies the layout folder `sourceFolder` into the studio's "projects/layouts" folder (as
// spelt on disk when it exists and the studio folder is native) under the folder's own name (trailing separators ignored), or that name followed by "_" and the
// tick count when a folder of that name exists; then shows "Layout has been imported in
// OmbrixStudio in :" followed by the new folder's path (also after a failed copy).
// Returns the new folder's path.
std::string ImportLayout(std::string_view studioFolder, std::string_view sourceFolder,
                         UserPrompts& prompts);

// The layout line `line`, stored scrambled as line `lineIndex` of a layout file, with every
// byte lowered (mod 256) by that line's shift under `rule` (2: the current rule; any other
// number: the older rule). Same length.
std::string DeCrypte(std::string_view line, int lineIndex, int rule);

}  // namespace ombrix::studio
