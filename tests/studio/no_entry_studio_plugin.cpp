// A shared library without the studio plug-ins' entry point.
extern "C" int NotTheEntry() { return 1; }
