// Binder: resolves the names of a parsed text to frame slots, globals, procedures, host
// members and built-ins, then installs the text's definitions into the engine.
#include <unordered_set>

#include "platform/script/interpreter.h"
#include "platform/script/objects.h"
#include "platform/script/operators.h"
#include "platform/script/parser.h"

namespace ombrix::script {

namespace {

// Turns a parsed tree into one that runs on slot numbers, rewriting each name node in place.
// Compile drives it: a cached unit is returned when still valid, otherwise the text is parsed and
// a Binder first gives numbers to procedures, classes and globals, then walks the bodies, so code
// can use definitions that come later in the text. New names collect in overlay_ and reach the
// engine's names_ after binding has succeeded; a text that throws CompileError leaves that table
// as it was. Each changed name raises generation_, which makes older cache entries stale.
struct Scope {
  // Null at the top level, where an unknown name becomes a global; inside a procedure it gets a
  // fallback slot in the frame instead.
  Proc* p = nullptr;
  const ClassDef* cls = nullptr;
  std::unordered_map<std::string, int32_t> dyn;  // unknown names -> fallback local slot
};

enum class RK : uint8_t { Local, Field, Global, Dyn, Const, Proc, MeCall, Host, Builtin };
struct Res {
  RK kind;
  int32_t slot = 0;
  // The member number for MeCall and Host. For Dyn, 2 says that slot is a global number and not a
  // frame slot.
  int32_t member = 0;
  Variant value;
};

// Must run before the body is bound, while targets are still plain names. A name can be listed
// more than once; BindProc skips the repeats.
void CollectReDims(const Block& b, std::vector<std::string>& out) {
  for (const Stmt* s : b) {
    if (s->kind == SK::ReDim)
      for (const DimItem& d : s->dims) out.push_back(d.target->name);
    CollectReDims(s->body, out);
    CollectReDims(s->else_body, out);
    for (auto& ei : s->elseifs) CollectReDims(ei.second, out);
    for (auto& c : s->cases) CollectReDims(c.body, out);
  }
}

class Binder {
 public:
  Binder(Interpreter& in, Unit& u) : in_(in), u_(u) {}

  void Run() {
    // 1. procedures and classes of the text
    for (auto& p : u_.procs) {
      // Procedures of a class are reached through its member numbers, so they take no engine name;
      // their bodies are still bound below.
      if (p->owner) continue;
      if (overlay_.count(p->name)) throw CompileError{kErrNameRedefined, p->line, 0};
      // A name that is already a procedure keeps its number, so calls bound in earlier texts,
      // which hold that number, reach the new definition once it is installed.
      int32_t idx = ExistingIndex(p->name, NameKind::Proc);
      if (idx < 0) {
        idx = static_cast<int32_t>(in_.procs_.size());
        in_.procs_.push_back({});
      }
      overlay_[p->name] = {NameKind::Proc, idx};
      u_.installs.push_back({0, idx, p.get(), {}});
    }
    for (auto& c : u_.classes) {
      if (overlay_.count(c->name)) throw CompileError{kErrNameRedefined, c->line, 0};
      int32_t idx = ExistingIndex(c->name, NameKind::Class);
      if (idx < 0) {
        idx = static_cast<int32_t>(in_.classes_.size());
        in_.classes_.push_back({});
      }
      overlay_[c->name] = {NameKind::Class, idx};
      u_.installs.push_back({1, idx, c.get(), {}});
    }
    // 2. global variables and constants
    for (const std::string& name : u_.global_dims) {
      auto it = overlay_.find(name);
      if (it != overlay_.end()) {
        // A repeated Dim is accepted and shares the slot; only a clash with a procedure or class
        // of this text is an error.
        if (it->second.kind != NameKind::Var) throw CompileError{kErrNameRedefined, 0, 0};
        continue;
      }
      int32_t idx = GlobalSlot(name);
      u_.installs.push_back({3, idx, nullptr, {}});
    }
    for (auto& [name, expr] : u_.global_consts) {
      if (overlay_.count(name)) throw CompileError{kErrNameRedefined, expr->line, expr->column};
      Scope top;
      Variant v = Fold(expr, top);
      int32_t idx = GlobalSlot(name);
      // Stored after folding, so a constant can use those declared before it but not itself or
      // later ones.
      const_values_[name] = v;
      u_.installs.push_back({2, idx, nullptr, v});
    }
    // 3. bodies
    for (auto& c : u_.classes) {
      for (const ClassMember& m : c->members)
        for (Expr*& b : const_cast<ClassMember&>(m).field_bounds) {
          Scope s;
          // With a class but no procedure, a name in a bound is looked up among the members first
          // and then as at the top level.
          s.cls = c.get();
          if (b) BindExpr(b, s);
        }
    }
    for (auto& p : u_.procs) BindProc(*p);
    Scope top;
    // The scope has no procedure, so names resolve to globals, yet u_.top is still passed along to
    // collect the arrays that Dim declares.
    top.p = nullptr;
    BindBlock(u_.top.body, top, &u_.top);
    u_.top.nlocals = u_.top.hidden;
    for (auto& [name, e] : overlay_)
      u_.names.push_back({name, {static_cast<uint8_t>(e.kind), e.index}});
  }

  void BindExpressionUnit() {
    Scope top;
    BindExpr(u_.top.body[0]->value, top);
    u_.top.nlocals = u_.top.hidden;
    for (auto& [name, e] : overlay_)
      u_.names.push_back({name, {static_cast<uint8_t>(e.kind), e.index}});
  }

 private:
  int32_t ExistingIndex(const std::string& name, NameKind kind) {
    auto it = in_.names_.find(name);
    if (it != in_.names_.end() && it->second.kind == kind) return it->second.index;
    return -1;
  }

  int32_t GlobalSlot(const std::string& name) {
    int32_t idx = ExistingIndex(name, NameKind::Var);
    if (idx < 0) {
      idx = static_cast<int32_t>(in_.globals_.size());
      // Growing the vector can move its elements, so code keeps the index and not a reference to
      // the entry.
      in_.globals_.emplace_back();
      in_.globals_.back().name = name;
    }
    overlay_[name] = {NameKind::Var, idx};
    return idx;
  }

  // Value of a constant expression (literals, other constants, operators).
  Variant Fold(Expr* e, Scope& s) {
    switch (e->kind) {
      case EK::Const: return e->value;
      case EK::Neg: return Negate(Fold(e->a, s));
      case EK::Not: return LogicalNot(Fold(e->a, s));
      case EK::Binary:
        try {
          return BinaryOp(e->op, Fold(e->a, s), Fold(e->b, s));
        } catch (const RuntimeError&) {
          // A failing operation in a constant, such as a type mismatch, is reported as a compile
          // error at the operator's place.
          throw CompileError{kErrExpectedLiteral, e->line, e->column};
        }
      case EK::Name: {
        if (!e->has_args) {
          if (s.p) {
            auto it = s.p->consts.find(e->name);
            if (it != s.p->consts.end()) return it->second;
          }
          auto it = const_values_.find(e->name);
          if (it != const_values_.end()) return it->second;
          Variant v;
          if (FindBuiltinConstant(e->name, v)) return v;
          auto g = in_.names_.find(e->name);
          if (g != in_.names_.end() && g->second.kind == NameKind::Var && in_.globals_[g->second.index].is_const)
            return in_.globals_[g->second.index].value;
        }
        break;
      }
      default: break;
    }
    throw CompileError{kErrExpectedLiteral, e->line, e->column};
  }

  // Lays out the frame as hidden slots, parameters, result, then locals. With hidden = 1, two
  // parameters and one local, a Function has parameters at 1 and 2, its result at 3, the local at
  // 4, and nlocals starts at 5.
  void BindProc(Proc& p) {
    Scope s;
    s.p = &p;
    s.cls = p.owner;
    int32_t slot = p.hidden;
    p.first_param = slot;
    for (const Param& par : p.params) p.local_index[par.name] = slot++;
    if (p.kind == ProcKind::Function || p.kind == ProcKind::PropGet) {
      auto it = p.local_index.find(p.name);
      if (it == p.local_index.end()) {
        p.result_slot = slot;
        p.local_index[p.name] = slot++;
      } else {
        // A parameter with the function's own name doubles as the result slot.
        p.result_slot = it->second;
      }
    }
    for (const std::string& name : p.locals) {
      auto it = p.local_index.find(name);
      if (it != p.local_index.end()) {
        // Only a clash with a parameter is an error. A second Dim of a name, or a Dim of the
        // function's own name, keeps the slot it already has.
        if (it->second >= p.first_param && it->second < p.first_param + static_cast<int32_t>(p.params.size()))
          throw CompileError{kErrNameRedefined, p.line, 0};
        continue;
      }
      p.local_index[name] = slot++;
    }
    for (auto& [name, expr] : p.const_exprs) p.consts[name] = Fold(expr, s);
    // Not final yet: the ReDim names below and unknown names met while binding the body each add a
    // slot.
    p.nlocals = slot;
    std::vector<std::string> redims;
    // Names that exist nowhere else become locals before the body is bound, so a use that stands
    // before the ReDim gets the same slot.
    CollectReDims(p.body, redims);
    for (const std::string& name : redims) {
      if (p.local_index.count(name)) continue;
      if (p.owner && p.owner->index.count(name)) continue;
      if (overlay_.count(name) || in_.names_.count(name)) continue;
      p.local_index[name] = p.nlocals++;
    }
    BindBlock(p.body, s, &p);
  }

  // The first match wins: locals and local constants, class members, constants of this text, its
  // other names, engine names, host members, built-ins. A class name matches none of the engine
  // kinds here and falls through to the later steps.
  Res Resolve(const std::string& name, Scope& s, bool for_redim = false, bool skip_locals = false) {
    Res r{RK::Local, 0, 0, Variant()};
    if (s.p && !skip_locals) {
      auto it = s.p->local_index.find(name);
      if (it != s.p->local_index.end()) { r.slot = it->second; return r; }
      auto c = s.p->consts.find(name);
      if (c != s.p->consts.end()) { r.kind = RK::Const; r.value = c->second; return r; }
    }
    if (s.cls) {
      auto it = s.cls->index.find(name);
      if (it != s.cls->index.end()) {
        // Member numbers start at 1, so number 1 is members[0].
        const ClassMember& m = s.cls->members[it->second - 1];
        if (m.field >= 0) { r.kind = RK::Field; r.slot = m.field; }
        else { r.kind = RK::MeCall; r.member = it->second; }
        return r;
      }
    }
    auto c = const_values_.find(name);
    if (c != const_values_.end()) { r.kind = RK::Const; r.value = c->second; return r; }
    const NameEntry* ne = nullptr;
    auto o = overlay_.find(name);
    if (o != overlay_.end()) ne = &o->second;
    else {
      auto g = in_.names_.find(name);
      if (g != in_.names_.end()) ne = &g->second;
    }
    if (ne) {
      if (ne->kind == NameKind::Var) {
        // If an earlier text used x without declaring it, x has a global slot but is not declared.
        // A procedure that reads x then gets Dyn with its own fallback slot, and the choice is
        // left to run time.
        bool implicit = o != overlay_.end() ? implicit_.count(name) != 0 : !in_.globals_[ne->index].declared;
        if (!implicit) { r.kind = RK::Global; r.slot = ne->index; return r; }
        if (!s.p) { r.kind = RK::Dyn; r.slot = ne->index; r.member = 2; return r; }
        // a procedure falls back to a local of its own when the global is still undeclared
      }
      if (ne->kind == NameKind::Proc) { r.kind = RK::Proc; r.slot = ne->index; return r; }
    }
    // ReDim needs a variable, so a host member or built-in of the same name must not capture it.
    if (!for_redim) {
      for (size_t i = 0; i < in_.named_.size(); ++i) {
        if (!in_.named_[i].global_members) continue;
        int id = in_.named_[i].obj->FindMember(name);
        if (id > 0) { r.kind = RK::Host; r.slot = static_cast<int32_t>(i); r.member = id; return r; }
      }
      Variant v;
      if (FindBuiltinConstant(name, v)) { r.kind = RK::Const; r.value = v; return r; }
      int b = FindBuiltin(name);
      if (b >= 0) { r.kind = RK::Builtin; r.slot = b; return r; }
    }
    if (s.p) {
      r.kind = RK::Dyn;
      auto it = s.dyn.find(name);
      if (it != s.dyn.end()) r.slot = it->second;
      else {
        // One slot per name and procedure, so every unresolved use of the name in this body shares
        // the same fallback variable.
        r.slot = s.p->nlocals++;
        s.dyn[name] = r.slot;
      }
      return r;
    }
    // unknown at the top level: an implicit global, or a procedure a later text defines
    r.kind = RK::Dyn;
    r.slot = GlobalSlot(name);
    implicit_.insert(name);
    r.member = 2;
    return r;
  }

  void BindName(Expr*& e, Scope& s) {
    Res r = Resolve(e->name, s);
    // inside a function, its name with arguments is a recursive call
    if (r.kind == RK::Local && e->has_args && s.p && r.slot == s.p->result_slot) {
      r = Resolve(e->name, s, false, true);
      if (r.kind == RK::Field) r = Res{RK::Dyn, 0, 0, Variant()};
    }
    switch (r.kind) {
      case RK::Local: e->kind = EK::Local; e->slot = r.slot; break;
      case RK::Field: e->kind = EK::Field; e->slot = r.slot; break;
      case RK::Global:
        e->kind = EK::Global;
        e->slot = r.slot;
        // Neither Global nor Dyn needs a member number, so the field carries the text's Option
        // Explicit setting.
        e->member = u_.option_explicit ? 1 : 0;
        break;
      case RK::Dyn:
        e->kind = EK::Dyn;
        e->slot = r.slot;
        e->member = u_.option_explicit ? 1 : 0;
        e->op = r.member == 2 ? BinOp::Concat : BinOp::Add;  // Concat marks the top level
        break;
      case RK::Const:
        if (e->has_args) {
          // A constant with arguments becomes an Index over a new Const node, and the arguments
          // stay on e. The unit owns the node; growing exprs moves the owning pointers, not the
          // nodes, so e stays valid.
          u_.exprs.push_back(std::make_unique<Expr>());
          Expr* c = u_.exprs.back().get();
          c->kind = EK::Const;
          c->value = r.value;
          c->line = e->line;
          c->column = e->column;
          e->kind = EK::Index;
          e->a = c;
        } else {
          e->kind = EK::Const;
          e->value = r.value;
        }
        break;
      case RK::Proc: e->kind = EK::ProcCall; e->slot = r.slot; break;
      case RK::MeCall: e->kind = EK::MeCall; e->member = r.member; break;
      case RK::Host: e->kind = EK::HostCall; e->slot = r.slot; e->member = r.member; break;
      case RK::Builtin: e->kind = EK::Builtin; e->slot = r.slot; break;
    }
  }

  void BindExpr(Expr*& e, Scope& s) {
    if (!e) return;
    switch (e->kind) {
      case EK::Name: BindName(e, s); break;
      case EK::Neg: case EK::Not: BindExpr(e->a, s); break;
      case EK::Binary: BindExpr(e->a, s); BindExpr(e->b, s); break;
      // Only the object is bound; the member name of a Dot depends on the object met at run time.
      case EK::Dot: case EK::Index: BindExpr(e->a, s); break;
      default: break;
    }
    // Runs after the switch so that arguments of a name just rewritten are bound too. Omitted
    // arguments are null and return at once.
    for (Expr*& a : e->args) BindExpr(a, s);
  }

  void BindBlock(Block& b, Scope& s, Proc* p) {
    for (Stmt* st : b) BindStmt(st, s, p);
  }

  void BindStmt(Stmt* st, Scope& s, Proc* p) {
    BindExpr(st->value, s);
    BindExpr(st->value2, s);
    BindExpr(st->value3, s);
    if (st->kind == SK::ReDim || st->kind == SK::Dim) {
      for (DimItem& d : st->dims) {
        if (st->kind == SK::ReDim) {
          // At the top level this call reserves a global slot for a new name, which the BindExpr
          // below then finds, even if a built-in has that name.
          Res r = Resolve(d.target->name, s, true);
          // Inside a procedure a Dyn slot is a frame slot and must not be installed as a global.
          if (!s.p && (r.kind == RK::Global || r.kind == RK::Dyn)) u_.installs.push_back({3, r.slot, nullptr, {}});
        }
        BindExpr(d.target, s);
        for (Expr*& bnd : d.bounds) BindExpr(bnd, s);
        // Keeps a pointer into st->dims, so that vector must not be resized after binding.
        if (st->kind == SK::Dim && (d.dynamic || !d.bounds.empty())) p->arrays.push_back(&d);
      }
    } else {
      BindExpr(st->target, s);
    }
    for (auto& ei : st->elseifs) {
      BindExpr(ei.first, s);
      BindBlock(ei.second, s, p);
    }
    for (CaseClause& c : st->cases) {
      for (CaseItem& it : c.items) {
        BindExpr(it.a, s);
        BindExpr(it.b, s);
      }
      BindBlock(c.body, s, p);
    }
    BindBlock(st->body, s, p);
    BindBlock(st->else_body, s, p);
  }

  Interpreter& in_;
  Unit& u_;
  std::unordered_map<std::string, NameEntry> overlay_;
  std::unordered_map<std::string, Variant> const_values_;
  std::unordered_set<std::string> implicit_;  // globals made by a first use in this text
};

}  // namespace

// The unit owns its nodes and procedures, so raw pointers to them stay valid while it is in this
// list.
void Interpreter::Retire(std::shared_ptr<Unit> unit) {
  if (unit) retired_.push_back(std::move(unit));
}

std::shared_ptr<Unit> Interpreter::Compile(std::string_view text, bool expression) {
  std::string key;
  if (!expression) {
    key.assign(text);
    auto it = cache_.find(key);
    // Bound slots depend on the names known at the time, so a unit is reused only while no name
    // has changed since.
    if (it != cache_.end() && it->second.first == generation_) return it->second.second;
  }
  std::shared_ptr<Unit> u(expression ? ParseExpressionText(text) : Parse(text));
  Binder b(*this, *u);
  if (expression) b.BindExpressionUnit();
  else b.Run();
  // install the names
  for (auto& [name, ke] : u->names) {
    NameEntry e{static_cast<NameKind>(ke.first), ke.second};
    auto it = names_.find(name);
    // Compiling the same text again finds the same numbers and leaves the generation alone.
    if (it == names_.end() || it->second.kind != e.kind || it->second.index != e.index) {
      names_[name] = e;
      ++generation_;
    }
  }
  if (!expression) {
    if (cache_.size() > 256) cache_.clear();
    // Stored with the generation after the installs. If a text adds two names at generation 7, it
    // is kept under 9 and the next compile hits; one more name from another text makes 10, and it
    // is bound again.
    cache_[key] = {generation_, u};
  }
  return u;
}

}  // namespace ombrix::script
