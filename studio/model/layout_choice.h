// The studio's layouts: the sub-folders of "projects/Layouts" in the studio folder, each
// one layout with its "layout.cfg" and, once the front end has shown it, its "preview.bmp".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::studio {

// The layouts folder, as found on disk (any case) when it exists: the studio folder,
// "projects" and "Layouts".
std::string LayoutsFolder(std::string_view studioFolder);

// The names of the layouts folder's sub-folders in name order ("." and ".." left out);
// none when it is missing.
std::vector<std::string> ListLayouts(std::string_view studioFolder);

// The path of the layout's "preview.bmp" when it exists, else an empty text.
std::string LayoutPreviewPicture(std::string_view studioFolder, std::string_view layout);

// What a chosen layout writes into a screen's TEMPLATEDIR: the layouts folder, the
// layout's name and a closing separator ("/home/cab/Projects/Layouts/Neon/").
std::string ChosenLayoutFolder(std::string_view studioFolder, std::string_view layout);

}  // namespace ombrix::studio
