// The demo's "Arcade" layout: its pictures, trajectory and layout file, made from code, and
// a list-screen set-up of the layout for drawing it in tests.
#pragma once

#include <string>
#include <vector>

namespace demo_layout {

// The games of the demo installation.
inline const std::vector<std::string> kGames = {"astro_miner", "brick_bounce", "cave_runner"};
inline const std::vector<std::string> kTitles = {"Astro Miner", "Brick Bounce", "Cave Runner"};

// Writes the layout folder (Layout.cfg, ship.traj, the pictures, snap\ and marquees\) into
// `folder` (native path). Uses the display engine's back surface to draw texts.
void WriteDemoLayout(const std::string& folder);

// The plain lines of the layout file (marker first).
std::vector<std::string> DemoLayoutLines();

// Sets the zone sprites, scroll text and main text list from the layout read into
// FrontEndConfig, as the list build does, with the demo games as items.
void SetUpDemoListScreen();

}  // namespace demo_layout
