// The hardware manager's windows registered with the studio's main form: the hardware
// manager itself ("Ledwiz / GPWiz Manager") and the per-screen LED-Wiz and GP-Wiz49 option
// dialogs.
#pragma once

class TOmbrixStudioMain;

// Makes the three windows once (the main form their parent) and registers their runners.
void InstallHardwareDialogs(TOmbrixStudioMain& main);
