/*
 * Hands the base OptionFrameModel a fixed table of ten screen keys, each under the TrimmedText
 * rule; the derived model adds only this table, whose order is the frame's order.
 */
#include "studio/model/layout_folders_keys.h"

namespace ombrix::studio {
namespace {

constexpr OptionRow kRows[] = {
    {"TEMPLATEDIR", Rule::TrimmedText},     {"SNAPDIR", Rule::TrimmedText},
    {"MARQUEEDIR", Rule::TrimmedText},      {"CUSTOMDIR1", Rule::TrimmedText},
    {"CUSTOMDIR2", Rule::TrimmedText},      {"PICTURELISTDIR", Rule::TrimmedText},
    {"SNAPVIDEODIR", Rule::TrimmedText},    {"CUSTOM1VIDEODIR", Rule::TrimmedText},
    {"CUSTOM2VIDEODIR", Rule::TrimmedText}, {"GAMEINFODIR", Rule::TrimmedText},
};

}  // namespace

LayoutFoldersModel::LayoutFoldersModel() : OptionFrameModel(kRows) {}

}  // namespace ombrix::studio
