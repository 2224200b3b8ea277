// The engine's host interface: a fake host object with each parameter kind, errors with
// their positions, calls by name, texts run one after another and nested runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "platform/script/engine.h"

namespace ombrix::script {
namespace {

// Each entry added in the constructor pairs a name and its parameter kinds with a lambda that
// records the already converted argument, so tests can check the conversion apart from the result.
// The lambdas capture this, so a copy of the object would still write into the original.
class FakeHost : public HostObject {
 public:
  FakeHost() : HostObject("CScriptObject") {
    // The doubled result tells a returned value from an echoed argument: TakeLong(4) records 4 and
    // gives 8.
    Add({"TakeLong", {ParamKind::Long}, ResultKind::Long, [this](const HostArgs& a) {
           longs.push_back(a.Long(0));
           return Variant::Long(a.Long(0) * 2);
         }});
    Add({"TakeFloat", {ParamKind::Float}, ResultKind::Float, [this](const HostArgs& a) {
           floats.push_back(a.Float(0));
           return Variant::Sng(a.Float(0) / 2);
         }});
    Add({"TakeBool", {ParamKind::Bool}, ResultKind::Bool, [this](const HostArgs& a) {
           bools.push_back(a.Bool(0));
           return Variant::Bool(!a.Bool(0));
         }});
    Add({"TakeString", {ParamKind::String, ParamKind::Long}, ResultKind::String, [this](const HostArgs& a) {
           strings.push_back(a.String(0));
           return Variant::String(a.String(0) + std::to_string(a.Long(1)));
         }});
    Add({"Store", {ParamKind::Long, ParamKind::Long}, ResultKind::None, [this](const HostArgs& a) {
           // The mask keeps every index inside the eight slots, negative ones too: 9 lands in slot
           // 1 and -1 in slot 7. Fetch masks the same way, so both agree on the slot.
           store[a.Long(0) & 7] = a.Long(1);
           return Variant();
         }});
    Add({"Fetch", {ParamKind::Long}, ResultKind::Long,
         [this](const HostArgs& a) { return Variant::Long(store[a.Long(0) & 7]); }});
    Add({"SetOut", {ParamKind::Variant}, ResultKind::None, [](const HostArgs& a) {
           // Assigning through Ref reaches the variable the script passed, which is how a method
           // with no result still hands a value back.
           a.Ref(0) = Variant::String("written");
           return Variant();
         }});
    // Re-enters the engine while the calling text is still running. A failed inner run comes back
    // as False, not as an error in the outer text.
    Add({"RunInner", {ParamKind::String}, ResultKind::Bool,
         [this](const HostArgs& a) { return Variant::Bool(engine->Run(a.String(0))); }});
    // The name differs from TakeLong only in case, and -1 is a marker: a lookup that picked this
    // entry would give -1 where the test expects 10.
    Add({"takelong", {ParamKind::String}, ResultKind::Long,
         [](const HostArgs&) { return Variant::Long(-1); }});  // never reached: first entry wins
  }
  // Must be set before a script calls RunInner, which uses it unchecked; the fixture does so in
  // its constructor.
  Engine* engine = nullptr;
  std::vector<int32_t> longs;
  std::vector<float> floats;
  std::vector<bool> bools;
  std::vector<std::string> strings;
  // Zero at the start of each test, which lets a test show that a Store never ran.
  int32_t store[8] = {};
};

class HostInterfaceTest : public ::testing::Test {
 protected:
  HostInterfaceTest() {
    host.engine = &engine;
    engine.AddNamedObject("ScriptObject", &host, true);
  }
  // Runs a text and returns the value of the global "r" as a string (Empty when unset).
  std::string RunAndGet(const std::string& text) {
    EXPECT_TRUE(engine.Run(text)) << engine.LastError().description << " line " << engine.LastError().line;
    Variant r;
    // The value is read through a script function because Call hands back a function's result.
    // CStr makes numbers and Booleans comparable as text. The global r outlives the call, so a
    // later text that does not set it yields the earlier value.
    EXPECT_TRUE(engine.Run("Function GetR() : GetR = CStr(r) : End Function"));
    EXPECT_TRUE(engine.Call("GetR", {}, &r));
    return r.type == VT::String ? std::string(r.s->view()) : std::string();
  }
  // The host outlives the engine, whose globals may still hold references to it.
  FakeHost host;
  // Members are destroyed in reverse order of declaration, so this one has to stay below the host.
  Engine engine;
};

TEST_F(HostInterfaceTest, ConvertsArgumentsByParameterKind) {
  ASSERT_TRUE(engine.Run(
      "TakeLong 2.5\r\nTakeLong 3.5\r\nTakeLong \"7\"\r\nTakeLong True\r\n"
      "TakeFloat 0.1\r\nTakeBool 2\r\nTakeBool 0\r\nTakeBool \"True\"\r\n"
      "x = TakeString(12.5, 1)\r\n"));
  // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; True converts to -1.
  EXPECT_EQ(host.longs, (std::vector<int32_t>{2, 4, 7, -1}));
  ASSERT_EQ(host.floats.size(), 1u);
  EXPECT_EQ(host.floats[0], 0.1f);
  EXPECT_EQ(host.bools, (std::vector<bool>{true, false, true}));
  // The recorded argument is the number as text, without the 1 that the method appends to its
  // result.
  EXPECT_EQ(host.strings, (std::vector<std::string>{"12.5"}));
}

TEST_F(HostInterfaceTest, ResultsComeBackWithTheirKinds) {
  EXPECT_EQ(RunAndGet("r = TypeName(TakeLong(4)) & TakeLong(4)"), "Long8");
  EXPECT_EQ(RunAndGet("r = TypeName(TakeFloat(3)) & TakeFloat(3)"), "Single1.5");
  EXPECT_EQ(RunAndGet("r = TypeName(TakeBool(0)) & TakeBool(0)"), "BooleanTrue");
  EXPECT_EQ(RunAndGet("r = TakeString(\"id\", 7) & TypeName(TakeString(\"\", 0))"), "id7String");
}

TEST_F(HostInterfaceTest, MethodsResolveUnqualifiedQualifiedAndWithoutCase) {
  // Slot 3 receives Fetch(1) + 1 = 11, so a host call also works as part of another host call's
  // argument.
  EXPECT_EQ(RunAndGet("Store 1, 10\r\nSCRIPTOBJECT.STORE 2, 20\r\nscriptobject.store 3, Fetch(1) + 1\r\n"
                      "r = Fetch(1) & \",\" & ScriptObject.Fetch(2) & \",\" & fetch(3)"),
            "10,20,11");
  EXPECT_EQ(RunAndGet("r = TypeName(ScriptObject)"), "CScriptObject");
  // the first of two entries with one name wins
  EXPECT_EQ(RunAndGet("r = takeLong(5)"), "10");
}

TEST_F(HostInterfaceTest, VariantParameterCanWriteTheCallersVariable) {
  EXPECT_EQ(RunAndGet("Dim v\r\nSetOut v\r\nr = v"), "written");
}

TEST_F(HostInterfaceTest, WrongArgumentCountAndUnconvertibleValues) {
  struct Case {
    const char* text;
    int32_t number;
  } cases[] = {
      {"TakeLong", 450},
      {"TakeLong 1, 2", 450},
      {"x = TakeString(\"a\")", 450},
      {"TakeLong \"abc\"", 13},
      {"TakeLong Null", 13},
      {"TakeBool \"maybe\"", 13},
      {"TakeLong Array(1)", 13},
      {"TakeLong 3000000000", 6},
      {"ScriptObject.NoSuchMethod 1", 438},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(engine.Run(std::string("Dim a\r\n") + c.text)) << c.text;
    EXPECT_EQ(engine.LastError().number, c.number) << c.text;
    EXPECT_EQ(engine.LastError().line, 1) << c.text;
    EXPECT_FALSE(engine.LastError().compile);
  }
}

TEST_F(HostInterfaceTest, RuntimeErrorCarriesItsPosition) {
  std::vector<ScriptError> seen;
  engine.SetErrorHandler([&](const ScriptError& e) { seen.push_back(e); });
  EXPECT_FALSE(engine.Run("Dim x\r\nx = 1\r\n    x = x / 0\r\nx = 2\r\n"));
  const ScriptError& e = engine.LastError();
  EXPECT_FALSE(e.compile);
  EXPECT_EQ(e.number, 11);
  EXPECT_EQ(e.description, "Division by zero");
  EXPECT_EQ(e.source, "VBScript runtime error");
  // Line and column both count from 0: the third line is 2, and four leading spaces put the
  // statement at column 4.
  EXPECT_EQ(e.line, 2);
  EXPECT_EQ(e.column, 4);
  EXPECT_EQ(e.line_text, "    x = x / 0");
  // The scode is 0x800A0000 plus the error number, here 11 = 0x0B.
  EXPECT_EQ(e.scode, 0x800A000Bu);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].number, 11);
  EXPECT_EQ(RunAndGet("r = x"), "1");  // the statements after the error did not run
}

TEST_F(HostInterfaceTest, CompileErrorRunsNothing) {
  // a prepared text whose string literal spans a line break
  EXPECT_FALSE(engine.Run("Store 0, 99\r\nshowMessage \"Script Error :end not found\r\n\"\r\n"));
  const ScriptError& e = engine.LastError();
  EXPECT_TRUE(e.compile);
  EXPECT_EQ(e.number, 1033);
  EXPECT_EQ(e.description, "Unterminated string constant");
  EXPECT_EQ(e.source, "VBScript compilation error");
  EXPECT_EQ(e.line, 1);
  EXPECT_EQ(e.line_text, "showMessage \"Script Error :end not found");
  EXPECT_EQ(e.scode, 0x800A0409u);
  EXPECT_EQ(host.store[0], 0);
}

TEST_F(HostInterfaceTest, RaisedErrorKeepsItsSourceAndDescription) {
  EXPECT_FALSE(engine.Run("Err.Raise 1234, \"MySource\", \"custom\""));
  EXPECT_EQ(engine.LastError().number, 1234);
  EXPECT_EQ(engine.LastError().source, "MySource");
  EXPECT_EQ(engine.LastError().description, "custom");
  // 1234 is 0x4D2, so a script's own error numbers are mapped like the built-in ones.
  EXPECT_EQ(engine.LastError().scode, 0x800A04D2u);
}

TEST_F(HostInterfaceTest, DefinitionsStayAndLaterOnesReplace) {
  ASSERT_TRUE(engine.Run("Dim counter\r\ncounter = 5\r\nFunction Twice(n) : Twice = n * 2 : End Function"));
  ASSERT_TRUE(engine.Run("Dim counter\r\ncounter = counter + 1"));  // Dim keeps the value
  // The counter went from 5 to 6 in the second text, so doubling gives 12; the replaced function
  // then triples the same 6 to 18.
  EXPECT_EQ(RunAndGet("r = Twice(counter)"), "12");
  ASSERT_TRUE(engine.Run("Function Twice(n) : Twice = n * 3 : End Function"));
  EXPECT_EQ(RunAndGet("r = Twice(counter)"), "18");
  EXPECT_TRUE(engine.HasProcedure("twice"));
  EXPECT_FALSE(engine.HasProcedure("thrice"));
}

TEST_F(HostInterfaceTest, CallByNameWithArguments) {
  ASSERT_TRUE(engine.Run("Function Join3(a, b, c) : Join3 = a & b & c : End Function\r\n"
                         "Sub Bump(n) : n = n + 1 : End Sub"));
  Variant result;
  std::vector<Variant> args = {Variant::String("x"), Variant::Long(1), Variant::Bool(true)};
  ASSERT_TRUE(engine.Call("JOIN3", args, &result));
  ASSERT_EQ(result.type, VT::String);
  EXPECT_EQ(result.s->view(), "x1True");
  EXPECT_FALSE(engine.Call("Join3", {}, &result));
  EXPECT_EQ(engine.LastError().number, 450);
  EXPECT_FALSE(engine.Call("Missing", {}, &result));
}

// The inner text stores 1, fails on the division and never stores 2, while the outer text goes on
// and joins False with 1.
TEST_F(HostInterfaceTest, NestedRunErrorDoesNotUnwindTheOuterText) {
  EXPECT_EQ(RunAndGet("ok = RunInner(\"Store 4, 1\" & vbCrLf & \"x = 1 / 0\" & vbCrLf & \"Store 4, 2\")\r\n"
                      "r = CStr(ok) & Fetch(4)"),
            "False1");
  // The inner error is still reported although the outer run and the GetR call after it succeeded.
  // Success must therefore be read from the return value of Run, not from LastError.
  EXPECT_EQ(engine.LastError().number, 0 + 11);
  EXPECT_EQ(RunAndGet("ok = RunInner(\"Function Inner() : Inner = 42 : End Function\")\r\nr = Inner()"), "42");
}

TEST_F(HostInterfaceTest, DeepRecursionIsOutOfStackSpace) {
  EXPECT_FALSE(engine.Run("Function F(n) : F = F(n + 1) : End Function\r\nx = F(0)"));
  EXPECT_EQ(engine.LastError().number, 28);
  EXPECT_EQ(engine.LastError().description, "Out of stack space");
  // recursion through nested runs of the host method
  EXPECT_FALSE(engine.Run("Sub G() : RunInner \"G\" : Err.Raise 28 : End Sub\r\nG"));
  EXPECT_EQ(engine.LastError().number, 28);
  // the engine is still usable
  EXPECT_EQ(RunAndGet("r = 1 + 1"), "2");
}

TEST_F(HostInterfaceTest, StepBudgetEndsEndlessLoops) {
  engine.SetStepBudget(10000);
  EXPECT_FALSE(engine.Run("Do : Loop"));
  EXPECT_FALSE(engine.Run("Do\r\nx = x + 1\r\nLoop"));
  // A budget of 0 lifts the limit: the 20000 passes below would not fit in the 10000 steps set
  // before.
  engine.SetStepBudget(0);
  EXPECT_TRUE(engine.Run("For i = 1 To 20000 : Next"));
}

TEST_F(HostInterfaceTest, RepeatedTextsAreReusedAndStillCorrect) {
  const std::string text = "Dim n\r\nn = n + 1\r\nFunction GetN() : GetN = n : End Function";
  // Dim does not reset an existing global, so n counts from Empty to 5 over the five runs.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(engine.Run(text));
  EXPECT_EQ(RunAndGet("r = GetN()"), "5");
}

// LoadPicture reads the size and kind from the header of a BMP, GIF or JPEG file (sizes in
// HIMETRIC units at 96 pixels per inch).
TEST_F(HostInterfaceTest, PicturesLoadWithTheirSizeAndKind) {
  const std::string dir = ::testing::TempDir();
  // ASSERT_NE returns from the lambda only, so a file that cannot be opened is reported but the
  // test carries on.
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  };
  // 54 bytes are the 14-byte file header plus the 40-byte info header. Width and height are
  // little-endian at offsets 18 and 22, and values this small need only their low byte.
  std::string bmp(54, '\0');
  bmp[0] = 'B', bmp[1] = 'M', bmp[18] = 96, bmp[22] = 48;  // 96 x 48
  write("pic.bmp", bmp);
  // The explicit length keeps the zero bytes, at which a plain C string would end. The sizes are
  // little-endian: C0 00 is 192.
  write("pic.gif", std::string("GIF89a\xC0\x00\x60\x00", 10));  // 192 x 96
  // SOI, an APP0 segment of 16 bytes, then SOF0 with 8 bits, height 24, width 48
  std::string jpg("\xFF\xD8\xFF\xE0\x00\x10", 6);
  // The segment length counts its own two bytes, so 14 more complete the 16.
  jpg += std::string(14, '\0');
  // JPEG stores sizes big-endian with the height first: 00 18 is 24 and 00 30 is 48.
  jpg += std::string("\xFF\xC0\x00\x11\x08\x00\x18\x00\x30\x03", 10);
  write("pic.jpg", jpg);
  const std::string script = "Function Describe(path)\r\n"
                             "  Dim p\r\n"
                             "  Set p = LoadPicture(path)\r\n"
                             "  Describe = TypeName(p) & \" \" & p.Type & \" \" & p.Width & \"x\" & p.Height\r\n"
                             "End Function\r\n";
  ASSERT_TRUE(engine.Run(script));
  // An inch is 2540 HIMETRIC units, so 96 pixels give 2540, 48 give 1270 and 24 give 635.
  const std::pair<const char*, const char*> cases[] = {
      {"pic.bmp", "Picture 1 2540x1270"}, {"pic.gif", "Picture 1 5080x2540"}, {"pic.jpg", "Picture 1 1270x635"}};
  for (const auto& [name, expected] : cases) {
    Variant path = Variant::String(dir + "/" + name), r;
    ASSERT_TRUE(engine.Call("Describe", std::span<const Variant>(&path, 1), &r)) << name;
    EXPECT_EQ(std::string(r.s->view()), expected) << name;
  }
}

}  // namespace
}  // namespace ombrix::script
