// Syntax tree of a compiled script text: expressions, statements, procedures, classes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/script/operators.h"
#include "platform/script/variant.h"

namespace ombrix::script {

enum class EK : uint8_t {
  Const,      // value
  Name,       // unresolved name (parser output; the binder rewrites it)
  Local,      // frame slot
  Global,     // engine global slot
  Dyn,        // procedure name not known at compile time: a global at run time, else local slot
  Field,      // field of Me
  Me,
  Neg, Not,
  Binary,
  ProcCall,   // user procedure (engine procedure number in slot)
  MeCall,     // procedure member of Me's class (member number in slot)
  Builtin,    // runtime function (builtin number in slot)
  HostCall,   // member of a named host object (object number in slot, member id in member)
  Dot,        // a.name(args)
  Index,      // a(args) on a value (array element, default member)
  New,        // New ClassName
};

struct Unit;
struct ClassDef;
struct DimItem;
struct Code;

struct Expr {
  EK kind = EK::Const;
  BinOp op = BinOp::Add;
  bool parens = false;    // written in parentheses: never passed ByRef
  bool has_args = false;  // a name followed by an argument list (even empty)
  int32_t slot = 0;
  int32_t member = 0;
  int32_t line = 0, column = 0;
  int32_t height = 1;  // height of the subtree (bounded by the parser)
  Expr* a = nullptr;  // operand / object
  Expr* b = nullptr;
  std::vector<Expr*> args;  // nullptr = omitted argument
  std::string name;        // upper-cased name (Name, Dyn, Dot, New)
  Variant value;           // Const
  // call-site cache of Dot: layout of the object last seen and its member number
  mutable const void* cache_layout = nullptr;
  mutable int32_t cache_member = -1;
};

enum class SK : uint8_t {
  Assign, Call, If, Select, For, ForEach, Do, Exit, Dim, ReDim, Erase, Const, OnError, With,
  Nop
};

enum class ExitKind : uint8_t { For, Do, Proc };

struct Stmt;
using Block = std::vector<Stmt*>;

struct CaseItem {
  uint8_t kind = 0;  // 0 value, 1 range (a To b), 2 Is <op> a
  BinOp op = BinOp::Eq;
  Expr* a = nullptr;
  Expr* b = nullptr;
};

struct CaseClause {
  std::vector<CaseItem> items;
  Block body;
};

struct DimItem {
  Expr* target = nullptr;     // Name / Local / Global / Field
  std::vector<Expr*> bounds;  // upper bounds; empty: plain variable
  bool dynamic = false;       // "Dim a()"
};

struct Stmt {
  SK kind = SK::Nop;
  bool flag = false;  // Assign: Set; Do: test before body; ReDim: Preserve; OnError: resume next
  bool flag2 = false; // Do: Until (else While)
  ExitKind exit = ExitKind::For;
  int32_t line = 0, column = 0;
  int32_t slot = 0;   // With / ForEach / For: hidden local slots
  Expr* target = nullptr;
  Expr* value = nullptr;
  Expr* value2 = nullptr;  // For: To
  Expr* value3 = nullptr;  // For: Step
  Block body;
  Block else_body;
  std::vector<std::pair<Expr*, Block>> elseifs;
  std::vector<CaseClause> cases;
  std::vector<DimItem> dims;
};

enum class ProcKind : uint8_t { Sub, Function, PropGet, PropLet, PropSet };

struct Param {
  std::string name;
  bool byref = true;
};

struct Proc {
  std::string name;      // upper-cased
  std::string raw_name;  // as written
  ProcKind kind = ProcKind::Sub;
  bool is_public = true;
  bool is_default = false;
  std::vector<Param> params;
  std::vector<std::string> locals;  // Dim'd names, in order
  int32_t hidden = 0;               // hidden slots (With, For Each) at slots 0..hidden-1
  int32_t first_param = 0;
  int32_t result_slot = -1;
  int32_t nlocals = 0;
  int32_t line = 0;
  Block body;
  ClassDef* owner = nullptr;
  Unit* unit = nullptr;
  std::unordered_map<std::string, int32_t> local_index;  // filled by the binder
  std::vector<const DimItem*> arrays;  // Dim'd arrays, made at entry (binder)
  std::vector<std::pair<std::string, Expr*>> const_exprs;  // local constants, as written
  std::unordered_map<std::string, Variant> consts;         // their values (binder)
  // bytecode of the body, made on the first call: without and with statement counting
  mutable std::shared_ptr<const Code> code[2];
  mutable const Code* code_ptr[2] = {nullptr, nullptr};
};

// A member of a class: a field or procedures (Get/call, Let, Set).
struct ClassMember {
  std::string name;
  int32_t field = -1;
  Proc* get = nullptr;  // Function, Sub or Property Get
  Proc* let = nullptr;
  Proc* set = nullptr;
  bool is_public = true;
  std::vector<Expr*> field_bounds;  // "Dim a(3)" field
};

struct ClassDef {
  std::string name;
  std::string raw_name;
  std::vector<ClassMember> members;  // member numbers are index + 1 (0 = default)
  std::unordered_map<std::string, int32_t> index;
  int32_t default_member = -1;  // member number
  int32_t nfields = 0;
  Proc* init = nullptr;
  Proc* term = nullptr;
  Unit* unit = nullptr;
  int32_t line = 0;
};

// One compiled text; owns every node. Procedures and classes point back to it.
struct Unit {
  std::string text;
  std::vector<std::unique_ptr<Expr>> exprs;
  std::vector<std::unique_ptr<Stmt>> stmts;
  std::vector<std::unique_ptr<Proc>> procs;
  std::vector<std::unique_ptr<ClassDef>> classes;
  Proc top;  // the text's immediate code (hidden slots only; its names are globals)
  bool option_explicit = false;
  // names the text declares at its top level
  std::vector<std::string> global_dims;
  std::vector<std::pair<std::string, Expr*>> global_consts;
  // filled by the binder: what running the text installs into the engine
  struct Install {
    uint8_t kind;  // 0 procedure, 1 class, 2 constant, 3 declared variable
    int32_t index;
    const void* def;
    Variant value;
  };
  std::vector<Install> installs;
  std::vector<std::pair<std::string, std::pair<uint8_t, int32_t>>> names;  // name -> kind, index
};

}  // namespace ombrix::script
