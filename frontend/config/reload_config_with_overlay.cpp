// Putting the screen's own configuration back, overlay included, after an item's own one.
#include "frontend/config/front_end_config.h"
#include "frontend/config/reload_config_with_overlay.h"
#include "platform/fs/fs.h"

void ReloadConfigWithOverlay() {
  if (ItemConfigLoaded == 0) return;
  FrontEndConfig.ResetWithName(SavedScreenFileName);
  FrontEndConfig.ReadConfigFile();
  if (ombrix::fs::FileExists(FrontEndConfig.GLOBALFILE))
    FrontEndConfig.ReadGlobalConfigFile(FrontEndConfig.GLOBALFILE);
  ItemConfigLoaded = 0;
}
