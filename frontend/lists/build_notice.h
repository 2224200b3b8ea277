// The screens shown while a game list is built for the first time.
#pragma once

#include <cstdint>
#include <string>

// The first-use notice: the back surface cleared to black, `firstLine` and three fixed
// lines drawn, the frame presented at the layout's resolution, a 1000 ms pause, then
// BuildNoticeShown is set.
void DrawFirstUseNotice(const std::string& firstLine);

// The scans' progress screen, only while BuildNoticeShown is set: the fixed explanation and
// `text` followed by `number` in decimal. Redrawn for numbers 0 and 1, every 1000th number
// and otherwise at most every 100 ms of real time, so that the count moves on a screen of
// any clock while a folder of tens of thousands of files is not slowed down by one
// presented frame per file.
void ShowBuildingGameListNotice(const std::string& text, int32_t number);
