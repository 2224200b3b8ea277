// A studio plug-in for the tests: appends the three texts it is called with to the file
// named by STUDIO_PLUGIN_RECORD, one call a line: [screen][project][studio].
#include <cstdio>
#include <cstdlib>

extern "C" void CallPlugin(const char* screenFile, const char* projectFolder, const char* studioFolder) {
  const char* record = std::getenv("STUDIO_PLUGIN_RECORD");
  if (!record) return;
  if (FILE* out = std::fopen(record, "a")) {
    std::fprintf(out, "[%s][%s][%s]\n", screenFile ? screenFile : "(null)",
                 projectFolder ? projectFolder : "(null)", studioFolder ? studioFolder : "(null)");
    std::fclose(out);
  }
}
