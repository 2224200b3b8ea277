// A stand-in emulator for tests: records how it was started and acts as told.
//
// Everything it is told comes from environment variables, since its own arguments are
// what is under test:
//   FAKE_EMU_OUT=FILE       append a record of this run to FILE (see below)
//   FAKE_EMU_ENV=A,B        also record these environment variables
//   FAKE_EMU_HANDOFF=read   record the hand-off file "OmbrixMame.xxx" of the working folder
//   FAKE_EMU_HANDOFF=add-credits:N  record it, then add N to its first field and rewrite it
//   FAKE_EMU_PRINT=N        write N bytes to standard output ("0123456789" repeated)
//   FAKE_EMU_PRINT_ERR=N    the same on standard error
//   FAKE_EMU_SLEEP_MS=N     then sleep N milliseconds
//   FAKE_EMU_CRASH=1        then die of SIGSEGV
//   FAKE_EMU_EXIT=N         then exit with code N (default 0)
//
// Record, one item a line, texts escaped ("\\", "\"", bytes outside 0x20..0x7E as \xHH):
//   run PID
//   arg "TEXT"              one line per argument, argv[0] first
//   cwd "TEXT"
//   env NAME "TEXT"         or: env NAME unset
//   handoff F0 F1 ... F9    the ten little-endian int32 fields; or: handoff missing,
//                           handoff short N (only N bytes)
//   end
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::string Escape(const char* text) {
  std::string out = "\"";
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p == '\\' || *p == '"') {
      out += '\\';
      out += static_cast<char>(*p);
    } else if (*p < 0x20 || *p > 0x7E) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", *p);
      out += hex;
    } else {
      out += static_cast<char>(*p);
    }
  }
  return out + "\"";
}

long EnvNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::strtol(v, nullptr, 10) : fallback;
}

const char kHandoff[] = "OmbrixMame.xxx";

// The record line for the hand-off file; fills `fields` when all 40 bytes are there.
std::string ReadHandoff(int32_t fields[10], bool& complete) {
  complete = false;
  FILE* f = std::fopen(kHandoff, "rb");
  if (!f) return "handoff missing";
  unsigned char bytes[40];
  const size_t n = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  if (n < sizeof bytes) return "handoff short " + std::to_string(n);
  std::string line = "handoff";
  for (int i = 0; i < 10; ++i) {
    const uint32_t u = bytes[4 * i] | (bytes[4 * i + 1] << 8) | (bytes[4 * i + 2] << 16) |
                       (static_cast<uint32_t>(bytes[4 * i + 3]) << 24);
    fields[i] = static_cast<int32_t>(u);
    line += ' ' + std::to_string(fields[i]);
  }
  complete = true;
  return line;
}

void WriteHandoff(const int32_t fields[10]) {
  unsigned char bytes[40];
  for (int i = 0; i < 10; ++i) {
    const uint32_t u = static_cast<uint32_t>(fields[i]);
    for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<unsigned char>(u >> (8 * b));
  }
  if (FILE* f = std::fopen(kHandoff, "wb")) {
    std::fwrite(bytes, 1, sizeof bytes, f);
    std::fclose(f);
  }
}

void Print(FILE* stream, long count) {
  static const char kDigits[] = "0123456789";
  for (long i = 0; i < count; ++i) std::fputc(kDigits[i % 10], stream);
  std::fflush(stream);
}

}  // namespace

int main(int argc, char** argv) {
  std::string record = "run " + std::to_string(::getpid()) + "\n";
  for (int i = 0; i < argc; ++i) record += "arg " + Escape(argv[i]) + "\n";
  char cwd[4096];
  record += "cwd " + Escape(::getcwd(cwd, sizeof cwd) ? cwd : "?") + "\n";

  if (const char* names = std::getenv("FAKE_EMU_ENV")) {
    std::string list = names;
    size_t start = 0;
    while (start <= list.size()) {
      size_t comma = list.find(',', start);
      if (comma == std::string::npos) comma = list.size();
      const std::string name = list.substr(start, comma - start);
      if (!name.empty()) {
        const char* value = std::getenv(name.c_str());
        record += "env " + name + " " + (value ? Escape(value) : std::string("unset")) + "\n";
      }
      start = comma + 1;
    }
  }

  const char* handoff = std::getenv("FAKE_EMU_HANDOFF");
  if (handoff && *handoff) {
    int32_t fields[10] = {};
    bool complete = false;
    record += ReadHandoff(fields, complete) + "\n";
    if (complete && std::strncmp(handoff, "add-credits:", 12) == 0) {
      fields[0] += static_cast<int32_t>(std::strtol(handoff + 12, nullptr, 10));
      WriteHandoff(fields);
    }
  }
  record += "end\n";

  if (const char* out = std::getenv("FAKE_EMU_OUT"); out && *out) {
    if (FILE* f = std::fopen(out, "ab")) {
      std::fwrite(record.data(), 1, record.size(), f);
      std::fclose(f);
    }
  }

  Print(stdout, EnvNumber("FAKE_EMU_PRINT", 0));
  Print(stderr, EnvNumber("FAKE_EMU_PRINT_ERR", 0));
  if (const long ms = EnvNumber("FAKE_EMU_SLEEP_MS", 0); ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  if (EnvNumber("FAKE_EMU_CRASH", 0) != 0) {
    // The default action, also in a sanitizer build (whose handler would end with exit 1).
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
  }
  return static_cast<int>(EnvNumber("FAKE_EMU_EXIT", 0));
}
