// The key table of the layout-folders frame: a screen's layout folder and its media
// folders, each shown as it is stored and written trimmed, in this order.
#pragma once

#include "studio/model/option_rows.h"

namespace ombrix::studio {

// TEMPLATEDIR, SNAPDIR, MARQUEEDIR, CUSTOMDIR1, CUSTOMDIR2, PICTURELISTDIR, SNAPVIDEODIR,
// CUSTOM1VIDEODIR, CUSTOM2VIDEODIR, GAMEINFODIR.
class LayoutFoldersModel : public OptionFrameModel {
 public:
  LayoutFoldersModel();
};

}  // namespace ombrix::studio
