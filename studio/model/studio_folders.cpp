/*
 * Gives the studio the installation folder found by the platform layer.
 */
#include "studio/model/studio_folders.h"

#include "platform/win/program_lookup.h"

namespace ombrix::studio {

std::string StudioFolder() { return win::InstallationFolder(); }

}  // namespace ombrix::studio
