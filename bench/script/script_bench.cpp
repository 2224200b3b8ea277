// Benchmarks of the script engine: four small programs run by our engine and by Debian's
// lua5.4 (a child process, timed whole, less its start-up); 32 plug-in event texts dispatched
// into one engine; and a frame of 32 plug-ins' Render texts, each in its own engine.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/script/engine.h"

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that lua5.4 runs
// with the same environment as the benchmark.
extern char** environ;

namespace {

using ombrix::script::Engine;
using ombrix::script::HostArgs;
using ombrix::script::HostObject;
using ombrix::script::ParamKind;
using ombrix::script::ResultKind;
using ombrix::script::Variant;

// The same work written twice, once for each engine. A change to one text needs the same change in
// the other, or the ratio compares different work.
struct Program {
  const char* vbs;
  const char* lua;
};

// The keys are the names given to BM_Program. The pairs match step by step: Mid(t, 2, 3) takes
// three characters from the second, as string.sub(t, 2, 4) does. In "loops" the sum ends at
// -4,471,503,009, beyond 32 bits, so it cannot stay a Long. In "sort" both sides generate the same
// numbers from 12345, and the largest product plus increment, 72,297,450, still fits in 32 bits.
const std::map<std::string, Program>& Programs() {
  static const std::map<std::string, Program> programs = {
      {"loops",
       {"Function Loops(n)\r\n"
        "  Dim i, s\r\n"
        "  s = 0\r\n"
        "  For i = 1 To n\r\n"
        "    s = s + (i Mod 7) * 3 - i \\ 1000\r\n"
        "  Next\r\n"
        "  Loops = s\r\n"
        "End Function\r\n"
        "r = Loops(3000000)\r\n",
        "local function loops(n) local s = 0 for i = 1, n do s = s + (i % 7) * 3 - i // 1000 end "
        "return s end local r = loops(3000000)"}},
      {"strings",
       {"Function Strs(n)\r\n"
        "  Dim i, t, total, acc\r\n"
        "  total = 0 : acc = \"\"\r\n"
        "  For i = 1 To n\r\n"
        "    t = \"n\" & i & \":\" & (i Mod 10)\r\n"
        "    total = total + Len(t)\r\n"
        "    If i Mod 100 = 0 Then acc = acc & Mid(t, 2, 3)\r\n"
        "  Next\r\n"
        "  Strs = total + Len(acc)\r\n"
        "End Function\r\n"
        "r = Strs(300000)\r\n",
        "local function strs(n) local total, acc = 0, '' for i = 1, n do "
        "local t = 'n' .. i .. ':' .. (i % 10) total = total + #t "
        "if i % 100 == 0 then acc = acc .. string.sub(t, 2, 4) end end "
        "return total + #acc end local r = strs(300000)"}},
      {"sort",
       {"Sub QSort(a, lo, hi)\r\n"
        "  Dim i, j, p, t\r\n"
        "  i = lo : j = hi : p = a((lo + hi) \\ 2)\r\n"
        "  Do While i <= j\r\n"
        "    Do While a(i) < p : i = i + 1 : Loop\r\n"
        "    Do While a(j) > p : j = j - 1 : Loop\r\n"
        "    If i <= j Then\r\n"
        "      t = a(i) : a(i) = a(j) : a(j) = t\r\n"
        "      i = i + 1 : j = j - 1\r\n"
        "    End If\r\n"
        "  Loop\r\n"
        "  If lo < j Then QSort a, lo, j\r\n"
        "  If i < hi Then QSort a, i, hi\r\n"
        "End Sub\r\n"
        "Function SortTest(n)\r\n"
        "  Dim a(), k, x\r\n"
        "  ReDim a(n - 1)\r\n"
        "  x = 12345\r\n"
        "  For k = 0 To n - 1\r\n"
        "    x = (x * 1103 + 12345) Mod 65536\r\n"
        "    a(k) = x\r\n"
        "  Next\r\n"
        "  QSort a, 0, n - 1\r\n"
        "  SortTest = a(0) + a(n - 1)\r\n"
        "End Function\r\n"
        "r = SortTest(200000)\r\n",
        "local function qsort(a, lo, hi) local i, j = lo, hi local p = a[(lo + hi) // 2] "
        "while i <= j do while a[i] < p do i = i + 1 end while a[j] > p do j = j - 1 end "
        "if i <= j then a[i], a[j] = a[j], a[i] i = i + 1 j = j - 1 end end "
        "if lo < j then qsort(a, lo, j) end if i < hi then qsort(a, i, hi) end end "
        "local function sorttest(n) local a = {} local x = 12345 for k = 0, n - 1 do "
        "x = (x * 1103 + 12345) % 65536 a[k] = x end qsort(a, 0, n - 1) return a[0] + a[n - 1] end "
        "local r = sorttest(200000)"}},
      {"calls",
       {"Function Fib(n)\r\n"
        "  If n < 2 Then\r\n"
        "    Fib = n\r\n"
        "  Else\r\n"
        "    Fib = Fib(n - 1) + Fib(n - 2)\r\n"
        "  End If\r\n"
        "End Function\r\n"
        "Function Add3(a, b, c)\r\n"
        "  Add3 = a + b + c\r\n"
        "End Function\r\n"
        "Function Calls(n)\r\n"
        "  Dim i, s\r\n"
        "  s = 0\r\n"
        "  For i = 1 To n\r\n"
        "    s = Add3(s, i, 1) Mod 100000\r\n"
        "  Next\r\n"
        "  Calls = s + Fib(24)\r\n"
        "End Function\r\n"
        "r = Calls(500000)\r\n",
        "local function fib(n) if n < 2 then return n else return fib(n - 1) + fib(n - 2) end end "
        "local function add3(a, b, c) return a + b + c end "
        "local function calls(n) local s = 0 for i = 1, n do s = add3(s, i, 1) % 100000 end "
        "return s + fib(24) end local r = calls(500000)"}},
  };
  return programs;
}

// Wall time of one lua5.4 run of a program, in milliseconds; negative when lua5.4 is missing.
double RunLua(const std::string& code) {
  const char* lua = "/usr/bin/lua5.4";
  // The program goes to lua5.4 as one -e argument with no shell between, so its quotes need no
  // escaping. The list must end with a null pointer.
  std::vector<char*> argv = {const_cast<char*>(lua), const_cast<char*>("-e"),
                             const_cast<char*>(code.c_str()), nullptr};
  // Started before the spawn, so the result includes process start-up, which the caller subtracts.
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  // posix_spawn returns an error number directly. A failed exec may instead show up as a child
  // that exits with 127, which the status check below catches.
  if (posix_spawn(&pid, lua, nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal or ending with an error also gives -1, so a broken Lua text looks
  // the same to the caller as a missing lua5.4.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration runs the program once in our engine and once in lua5.4 (less lua's
// start-up, an empty program run just before), so that a busy machine slows both alike; the
// figures are the best of the iterations.
void BM_Program(benchmark::State& state, const std::string& name) {
  const Program& p = Programs().at(name);
  // Larger than any real run, so the first measurement replaces them.
  double ours = 1e9, lua = 1e9;
  // One failed Lua run clears this for the rest of the benchmark, and then neither lua_ms nor
  // ratio is reported.
  bool have_lua = true;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    // Built after the clock starts, so our figure includes making the engine; its destruction
    // falls after the clock is read.
    Engine engine;
    bool ok = engine.Run(p.vbs);
    ours = std::min(ours, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!ok) {
      state.SkipWithError(engine.LastError().description.c_str());
      return;
    }
    // The empty program gives the start-up cost: a run of 42 ms with a base of 2 ms counts as 40
    // ms. The floor of 0.001 keeps the ratio finite and positive if noise makes the base the
    // longer of the two.
    double base = RunLua(""), t = RunLua(p.lua);
    if (base < 0 || t < 0) have_lua = false;
    else lua = std::min(lua, std::max(t - base, 0.001));
  }
  // These counters are the figures to compare. The time the library prints for an iteration covers
  // our run and both lua5.4 processes together.
  state.counters["ours_ms"] = ours;
  if (have_lua) {
    state.counters["lua_ms"] = lua;
    state.counters["ratio"] = ours / lua;
  }
}

BENCHMARK_CAPTURE(BM_Program, loops, std::string("loops"))->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_Program, strings, std::string("strings"))->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_Program, sort, std::string("sort"))->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_Program, calls, std::string("calls"))->Unit(benchmark::kMillisecond)->Iterations(10);

// A plug-in's host object: the variable store and the drawing calls a Render text makes.
class FakePluginObject : public HostObject {
 public:
  // Most of the functions added here capture this, so the object must stay at the address where it
  // was constructed; a copy or a move would leave them working on the old one.
  FakePluginObject() : HostObject("CScriptObject") {
    // The mask keeps any index a script passes inside the 256 entries: 256 becomes 0 and -1
    // becomes 255. The other store functions do the same.
    Add({"StoreIntVar", {ParamKind::Long, ParamKind::Long}, ResultKind::None,
         [this](const HostArgs& a) { ints[a.Long(0) & 255] = a.Long(1); return Variant(); }});
    Add({"GetIntVar", {ParamKind::Long}, ResultKind::Long,
         [this](const HostArgs& a) { return Variant::Long(ints[a.Long(0) & 255]); }});
    Add({"StoreStringVar", {ParamKind::Long, ParamKind::String}, ResultKind::None,
         [this](const HostArgs& a) { strs[a.Long(0) & 255] = a.String(1); return Variant(); }});
    Add({"GetStringVar", {ParamKind::Long}, ResultKind::String,
         [this](const HostArgs& a) { return Variant::String(strs[a.Long(0) & 255]); }});
    // A made-up clock that moves 16 ms at each call, so the scripts take the same branches in
    // every run whatever the speed of the machine.
    Add({"GetMilliSecondCount", {}, ResultKind::Long,
         [this](const HostArgs&) { return Variant::Long(++ticks * 16); }});
    // The drawing calls only add their arguments to a total, which gives them a visible effect
    // without the cost of real drawing.
    Add({"SpriteDisplay", {ParamKind::Long, ParamKind::Long, ParamKind::Long}, ResultKind::None,
         [this](const HostArgs& a) { draws += a.Long(1) + a.Long(2); return Variant(); }});
    Add({"GetKeyCode", {}, ResultKind::Long, [](const HostArgs&) { return Variant::Long(0); }});
    Add({"ZoneActionDefine", {ParamKind::Long, ParamKind::Long, ParamKind::Long, ParamKind::Long,
                              ParamKind::Long},
         ResultKind::None, [this](const HostArgs& a) { draws += a.Long(3); return Variant(); }});
    Add({"SetTextColor", {ParamKind::Long, ParamKind::Long, ParamKind::Long}, ResultKind::None,
         [this](const HostArgs& a) { draws += a.Long(0); return Variant(); }});
    Add({"DrawText", {ParamKind::Long, ParamKind::Long, ParamKind::String, ParamKind::Long, ParamKind::Long},
         ResultKind::None,
         [this](const HostArgs& a) { draws += static_cast<int>(a.String(2).size()); return Variant(); }});
  }
  int32_t ints[256] = {};
  std::string strs[256];
  int64_t draws = 0;
  int32_t ticks = 0;
};

// The common functions of a plug-in followed by one event body, as the preprocessor makes them.
std::string PluginText(int slot) {
  // The slot number becomes a constant in the text, so the 32 texts all differ and none is a
  // repeat of another.
  std::string s = std::to_string(slot);
  // Variable 1 carries a position from one run to the next: with 0 stored, slot 5 computes 5 and
  // stores 8. Clamp stops it at 640, where (640 + 3) Mod 640 wraps it to 3. The score is drawn
  // only in the first half of each second of the object's clock.
  return "Function Clamp(v, lo, hi)\r\n"
         "  If v < lo Then v = lo\r\n"
         "  If v > hi Then v = hi\r\n"
         "  Clamp = v\r\n"
         "End Function\r\n"
         "Sub DrawScore(x, y)\r\n"
         "  DrawText x, y, \"Score: \" & GetIntVar(0), 8, 16\r\n"
         "End Sub\r\n"
         "\r\n"
         "Dim t, x, i\r\n"
         "t = GetMilliSecondCount()\r\n"
         "x = Clamp(GetIntVar(1) + " + s + ", 0, 640)\r\n"
         "StoreIntVar 1, (x + 3) Mod 640\r\n"
         "For i = 0 To 3\r\n"
         "  SpriteDisplay i, x + i * 10, 100\r\n"
         "Next\r\n"
         "If t Mod 1000 < 500 Then DrawScore 10, 10\r\n"
         "StoreIntVar 0, GetIntVar(0) + 1\r\n";
}

// All 32 texts share one engine and one object, so each run defines Clamp and DrawScore again and
// goes on from the variables the text before it stored.
void BM_PluginFrame(benchmark::State& state) {
  FakePluginObject obj;  // outlives the engine
  Engine engine;
  // The texts call GetIntVar, DrawText and the others by bare name, without ScriptObject in front.
  engine.AddNamedObject("ScriptObject", &obj, true);
  std::vector<std::string> texts;
  // Built before the loop, so that joining the strings is not timed.
  for (int i = 0; i < 32; ++i) texts.push_back(PluginText(i));
  for (auto _ : state) {
    for (const std::string& t : texts)
      if (!engine.Run(t)) {
        state.SkipWithError(engine.LastError().description.c_str());
        return;
      }
  }
  benchmark::DoNotOptimize(obj.draws);
  state.SetLabel("one iteration = one frame of 32 texts in one engine");
}
BENCHMARK(BM_PluginFrame)->Unit(benchmark::kMicrosecond);

// A plug-in's common functions and its PluginLoadConfig and PluginRender texts, as the
// preprocessor makes them (global variables already rewritten into the store's calls).
const char* kPluginCommon =
    "Function ClockText()\r\n"
    "  Dim s\r\n"
    "  s = Int(GetMilliSecondCount() / 1000)\r\n"
    "  ClockText = Right(\"0\" & CStr(Int(s / 60) Mod 60), 2) & \":\" & Right(\"0\" & CStr(s Mod 60), 2)\r\n"
    "End Function\r\n"
    "Function Clamp(v, lo, hi)\r\n"
    "  If v < lo Then v = lo\r\n"
    "  If v > hi Then v = hi\r\n"
    "  Clamp = v\r\n"
    "End Function\r\n";

// Gives variable 0 its starting number and string 0 its name, such as "Plugin 3". PluginRender
// reads both, so this text has to run first on the same object.
std::string PluginLoadConfig(int slot) {
  return std::string(kPluginCommon) + "\r\nStoreIntVar 0,0\r\nStoreStringVar 0,\"Plugin " +
         std::to_string(slot) + "\"\r\n";
}

// Rows are 14 apart and 12 high: slot 2 has y = 40 and a zone down to 52, with the + 12 left for
// the script to add. The colour follows the frame counter Mod 300, held at 255 for the last values
// of each cycle. ClockText turns 75000 ms into "01:15".
std::string PluginRender(int slot) {
  std::string y = std::to_string(12 + slot * 14);
  return std::string(kPluginCommon) +
         "\r\nStoreIntVar 0,GetIntVar(0) + 1\r\n"
         "ZoneActionDefine 0, 400, " + y + ", 632, " + y + " + 12\r\n"
         "SetTextColor 255, Clamp(GetIntVar(0) Mod 300, 0, 255), 0\r\n"
         "DrawText 404, " + y + ", GetStringVar(0) & \" \" & ClockText() & \" #\" & GetIntVar(0), 8, 16\r\n";
}

// One frame of the front end's plug-ins: 32 slots, each with its own engine and object,
// each running its Render text.
void BM_PluginRenderFrame(benchmark::State& state) {
  constexpr int kSlots = 32;
  // Created at full size and never grown, because growing would move the objects away from the
  // addresses their functions and the engines hold. Declared before the engines, they are also
  // destroyed after them.
  std::vector<FakePluginObject> objects(kSlots);  // outlive the engines
  std::vector<std::unique_ptr<Engine>> engines;
  std::vector<std::string> renders;
  // The untimed set-up: each engine gets its own object and runs its configuration text once, so
  // the loop below measures Render texts alone.
  for (int i = 0; i < kSlots; ++i) {
    engines.push_back(std::make_unique<Engine>());
    engines.back()->AddNamedObject("ScriptObject", &objects[i], true);
    if (!engines.back()->Run(PluginLoadConfig(i))) {
      state.SkipWithError(engines.back()->LastError().description.c_str());
      return;
    }
    renders.push_back(PluginRender(i));
  }
  for (auto _ : state) {
    // The stores keep their values between frames, so each slot's counter goes on rising and its
    // drawn text gains a character when it passes from 9 to 10.
    for (int i = 0; i < kSlots; ++i)
      if (!engines[i]->Run(renders[i])) {
        state.SkipWithError(engines[i]->LastError().description.c_str());
        return;
      }
  }
  benchmark::DoNotOptimize(objects[0].draws);
  state.SetLabel("one iteration = one frame of 32 plug-in Render texts");
}
BENCHMARK(BM_PluginRenderFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
