// vbsrun: runs VBScript files, or tables of script texts with their expected output.
//   vbsrun FILE.vbs              prints what the script echoes, then its error if any
//   vbsrun --table FILE...       runs every case of the tables; exit code 1 on a mismatch
//   --tree before either runs every procedure through the tree walk instead of bytecode
// A table holds cases "### name", the script lines, ">>>", the expected lines. Output lines
// are WScript.Echo lines, then "error N line L" for a run-time error or
// "compile error N line L col C" for a compile error.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script/conversions.h"
#include "platform/script/engine.h"
#include "platform/script/interpreter.h"

namespace {

using ombrix::script::Args;
using ombrix::script::Engine;
using ombrix::script::InvokeKind;
using ombrix::script::Interpreter;
using ombrix::script::Variant;
using ombrix::script::VT;

// The WScript object of the runner: Echo, and RunText / LastErrorNumber / LastErrorLine
// to drive nested runs on the same engine.
class WScriptObject : public ombrix::script::Object {
 public:
  explicit WScriptObject(std::vector<std::string>& out) : out_(out) {}
  void SetEngine(Engine* e) { engine_ = e; }
  std::string TypeName() const override { return "WScript"; }
  int FindMember(std::string_view n) override {
    if (n == "ECHO") return 1;
    if (n == "RUNTEXT") return 2;
    if (n == "LASTERRORNUMBER") return 3;
    if (n == "LASTERRORLINE") return 4;
    return -1;
  }
  void LastRelease() override {}
  void Invoke(Interpreter& in, int member, InvokeKind, const Args& args, Variant& result) override {
    switch (member) {
      case 1: {
        std::string line;
        for (int i = 0; i < args.n; ++i) {
          if (i) line += ' ';
          Variant v = args[i];
          if (v.type == VT::Object && v.o) v = in.DefaultValue(v);
          if (v.type == VT::Null) line += "Null";
          else if (v.type == VT::Object || v.type == VT::Array) line += ombrix::script::TypeNameOf(v);
          else line += ombrix::script::ToString(v);
        }
        out_.push_back(line);
        return;
      }
      case 2:
        if (args.n != 1) ombrix::script::Throw(450);
        result = Variant::Bool(engine_->Run(ombrix::script::ToString(args[0])));
        return;
      case 3: result = Variant::Long(engine_->LastError().number); return;
      case 4: result = Variant::Long(engine_->LastError().line); return;
      default: ombrix::script::Throw(438);
    }
  }

 private:
  Engine* engine_ = nullptr;
  std::vector<std::string>& out_;
};

bool g_tree = false;

std::vector<std::string> RunScript(const std::string& text) {
  std::vector<std::string> out;
  WScriptObject ws(out);  // outlives the engine, whose globals may refer to it
  Engine engine;
  engine.interpreter().bytecode = !g_tree;
  ws.SetEngine(&engine);
  engine.AddNamedObject("WScript", &ws, false);
  engine.SetStepBudget(50'000'000);
  if (!engine.Run(text)) {
    const auto& e = engine.LastError();
    char buf[128];
    if (e.compile)
      std::snprintf(buf, sizeof buf, "compile error %d line %d col %d", e.number, e.line, e.column);
    else
      std::snprintf(buf, sizeof buf, "error %d line %d", e.number, e.line);
    out.push_back(buf);
  }
  return out;
}

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') continue;
    if (text[i] == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += text[i];
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

int RunTable(const char* path, int& cases) {
  std::vector<std::string> lines = Lines(ReadFile(path));
  int failures = 0;
  size_t i = 0;
  while (i < lines.size()) {
    if (lines[i].rfind("### ", 0) != 0) {
      ++i;
      continue;
    }
    std::string name = lines[i].substr(4);
    size_t line_no = i + 1;
    ++i;
    std::string script;
    while (i < lines.size() && lines[i] != ">>>") {
      script += lines[i] + "\r\n";
      ++i;
    }
    ++i;
    std::vector<std::string> expected;
    while (i < lines.size() && lines[i].rfind("### ", 0) != 0) expected.push_back(lines[i++]);
    while (!expected.empty() && expected.back().empty()) expected.pop_back();
    ++cases;
    std::vector<std::string> got = RunScript(script);
    if (got != expected) {
      ++failures;
      std::cout << path << ":" << line_no << ": case \"" << name << "\" failed\n  expected:\n";
      for (auto& l : expected) std::cout << "    " << l << "\n";
      std::cout << "  got:\n";
      for (auto& l : got) std::cout << "    " << l << "\n";
    }
  }
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--tree") {
    g_tree = true;
    --argc;
    ++argv;
  }
  if (argc >= 3 && std::string(argv[1]) == "--table") {
    int failures = 0, cases = 0;
    for (int i = 2; i < argc; ++i) failures += RunTable(argv[i], cases);
    std::cout << cases << " cases, " << failures << " failed\n";
    return failures ? 1 : 0;
  }
  if (argc != 2) {
    std::cerr << "usage: vbsrun FILE.vbs | vbsrun --table FILE...\n";
    return 2;
  }
  std::vector<std::string> out = RunScript(ReadFile(argv[1]));
  for (auto& l : out) std::cout << l << "\n";
  return !out.empty() && out.back().find("error ") != std::string::npos ? 1 : 0;
}
