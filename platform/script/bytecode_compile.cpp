// Compiler of procedure bodies into bytecode. What it does not cover becomes a Tree or
// TreeExpr instruction; evaluation order, ByRef passing and error positions stay those of
// the tree walk.
#include <memory>

#include "platform/script/bytecode.h"

namespace ombrix::script {

namespace {

bool IsVarKind(const Expr* a) {
  return a->kind == EK::Local || a->kind == EK::Global || a->kind == EK::Field || a->kind == EK::Dyn;
}
bool IsPlainLocal(const Expr* a) { return a->kind == EK::Local && !a->has_args && !a->parens; }
bool IsOperatorNode(const Expr* e) { return e->kind == EK::Binary && e->op != BinOp::Is; }
bool IsComparison(const Expr* e) {
  return e->kind == EK::Binary && e->op >= BinOp::Eq && e->op <= BinOp::Ge;
}
// A local or a constant: reading it twice gives the same value and runs nothing.
bool IsPure(const Expr* e) { return e->kind == EK::Const || (e->kind == EK::Local && !e->has_args); }

class Compiler {
 public:
  Compiler(const Proc& p, bool budget) : p_(p), budget_(budget), c_(std::make_shared<Code>()) {
    next_temp_ = max_temp_ = p.nlocals;
  }

  std::shared_ptr<const Code> Run() {
    stmt_ = nullptr;
    Block(p_.body, -1);  // a budget error of a top-level statement leaves the procedure
    resume_ = -1;
    Emit(Op::End);
    Resolve();
    c_->first_temp = p_.nlocals;
    c_->nslots = max_temp_;
    return c_;
  }

 private:
  struct Loop {
    bool is_for;
    int exit;
  };

  int NewLabel() {
    labels_.push_back(-1);
    return static_cast<int>(labels_.size()) - 1;
  }
  void Bind(int label) { labels_[label] = static_cast<int>(c_->ins.size()); }
  int32_t Temp() {
    int32_t t = next_temp_++;
    if (next_temp_ > max_temp_) max_temp_ = next_temp_;
    return t;
  }
  int32_t Const(const Variant& v) {
    c_->consts.push_back(v);
    return -static_cast<int32_t>(c_->consts.size());
  }
  Ins& Emit(Op op) {
    c_->ins.push_back(Ins{op});
    c_->resume.push_back(resume_);
    c_->stmt.push_back(stmt_);
    return c_->ins.back();
  }
  int LoopExit(bool is_for) const {
    for (size_t i = loops_.size(); i-- > 0;)
      if (loops_[i].is_for == is_for) return loops_[i].exit;
    return -1;
  }

  void Resolve() {
    auto pc = [&](int label) { return label < 0 ? -1 : labels_[label]; };
    for (size_t i = 0; i < c_->ins.size(); ++i) {
      Ins& in = c_->ins[i];
      switch (in.op) {
        case Op::Jmp: case Op::JmpIf: case Op::JmpCmp: case Op::JmpCmpElem: case Op::ForPrep:
        case Op::ForNext:
          in.t = pc(in.t);
          break;
        case Op::Tree:
          in.a = pc(in.a);
          in.b = pc(in.b);
          break;
        default: break;
      }
      c_->resume[i] = pc(c_->resume[i]);
    }
  }

  // ---- statements ----

  void Block(const ombrix::script::Block& b, int parent_resume) {
    for (const Stmt* s : b) Statement(s, parent_resume);
  }

  void TreeStmt(const Stmt* s) {
    c_->stmts.push_back(s);
    Ins& in = Emit(Op::Tree);
    in.d = static_cast<int32_t>(c_->stmts.size()) - 1;
    in.a = LoopExit(true);
    in.b = LoopExit(false);
  }

  // Each statement's instructions go on after it when they fail under Resume Next; its
  // budget step fails as the enclosing statement does.
  void Statement(const Stmt* s, int parent_resume) {
    int end = NewLabel();
    int32_t mark = next_temp_;
    stmt_ = s;
    if (budget_) {
      resume_ = parent_resume;
      Emit(Op::Step);
    }
    resume_ = end;
    switch (s->kind) {
      case SK::Dim: break;  // arrays are made at scope entry
      case SK::Assign: Assign(s); break;
      case SK::Call:
        if (!CallExpr(s->target, -1, false)) TreeStmt(s);
        break;
      case SK::If: If(s, end); break;
      case SK::Do: Do(s, end); break;
      case SK::For: For(s, end); break;
      case SK::Exit: {
        if (s->exit == ExitKind::Proc) {
          Emit(Op::Ret);
          break;
        }
        int target = LoopExit(s->exit == ExitKind::For);
        if (target < 0) {
          TreeStmt(s);
          break;
        }
        Emit(Op::Jmp).t = target;
        break;
      }
      default: TreeStmt(s); break;
    }
    Bind(end);
    next_temp_ = mark;
  }

  void Assign(const Stmt* s) {
    const Expr* t = s->target;
    if (s->flag || t->kind != EK::Local) {
      TreeStmt(s);
      return;
    }
    if (!t->has_args) {
      ValueInto(s->value, t->slot);
      return;
    }
    // a(k) = v with a pure index: the value first, then the index, as the tree does
    if (t->args.size() == 1 && t->args[0] && IsPure(t->args[0])) {
      int32_t v = Operand(s->value);
      int32_t k = Operand(t->args[0]);
      c_->stmts.push_back(s);
      Ins& in = Emit(Op::ElemSet);
      in.a = t->slot;
      in.b = k;
      in.d = v;
      in.c = static_cast<int32_t>(c_->stmts.size()) - 1;
      return;
    }
    TreeStmt(s);
  }

  // The condition of an If: an error under Resume Next goes on into its branch.
  void If(const Stmt* s, int end) {
    auto branch = [&](const Expr* cond, const ombrix::script::Block& body) {
      int next = NewLabel(), start = NewLabel();
      stmt_ = s;
      resume_ = start;
      Cond(cond, next, false);
      Bind(start);
      Block(body, end);
      stmt_ = s;
      resume_ = end;
      Emit(Op::Jmp).t = end;
      Bind(next);
    };
    branch(s->value, s->body);
    for (const auto& ei : s->elseifs) branch(ei.first, ei.second);
    Block(s->else_body, end);
  }

  // A loop tested before its body is laid out with the test at the bottom: one jump less
  // per turn.
  void Do(const Stmt* s, int end) {
    bool pre = s->flag && s->value;
    int top = NewLabel(), body = NewLabel();
    stmt_ = s;
    resume_ = end;
    if (pre) Emit(Op::Jmp).t = top;
    else Bind(top);
    if (!pre && budget_) Emit(Op::Step);
    Bind(body);
    loops_.push_back({false, end});
    Block(s->body, end);
    loops_.pop_back();
    stmt_ = s;
    resume_ = end;
    if (pre) {
      Bind(top);
      if (budget_) Emit(Op::Step);
      resume_ = body;  // a failing test goes on into the body
      Cond(s->value, body, !s->flag2);
      return;
    }
    // a failing test at the end leaves the loop
    if (s->value) Cond(s->value, top, !s->flag2);
    else Emit(Op::Jmp).t = top;
  }

  void For(const Stmt* s, int end) {
    if (s->target->kind != EK::Local || s->target->has_args) {
      TreeStmt(s);
      return;
    }
    // the bounds are values taken in order: a local read now, before a later bound runs code
    int32_t from = Snapshot(s->value, !IsPure(s->value2) || (s->value3 && !IsPure(s->value3)));
    int32_t to = Snapshot(s->value2, s->value3 && !IsPure(s->value3));
    int32_t step = s->value3 ? Operand(s->value3) : Const(Variant::Int(1));
    int32_t state = Temp();
    Temp();
    Ins& prep = Emit(Op::ForPrep);
    prep.d = s->target->slot;
    prep.a = from;
    prep.b = to;
    prep.c = step;
    prep.e = state;
    prep.t = end;
    int body = NewLabel();
    Bind(body);
    loops_.push_back({true, end});
    Block(s->body, end);
    loops_.pop_back();
    stmt_ = s;
    resume_ = end;
    Ins& next = Emit(Op::ForNext);
    next.d = s->target->slot;
    next.e = state;
    next.t = body;
  }

  // Jumps to `target` when the truth of `e` equals `when`.
  void Cond(const Expr* e, int target, bool when) {
    const Expr* l = IsComparison(e) ? e->a : nullptr;
    if (l && l->kind == EK::Local && l->has_args && l->args.size() == 1 && l->args[0] &&
        IsPure(l->args[0]) && IsPure(e->b)) {
      // an element compared with a local or a constant: read in place
      int32_t k = Operand(l->args[0]);
      int32_t b = Operand(e->b);
      Ins& in = Emit(Op::JmpCmpElem);
      in.c = static_cast<int32_t>(e->op);
      in.a = l->slot;
      in.b = k;
      in.e = b;
      in.t = target;
      in.sub = when;
      return;
    }
    if (IsComparison(e)) {
      int32_t a = Operand(e->a);
      int32_t b = Operand(e->b);
      Ins& in = Emit(Op::JmpCmp);
      in.c = static_cast<int32_t>(e->op);
      in.a = a;
      in.b = b;
      in.t = target;
      in.sub = when;
      return;
    }
    int32_t v = Operand(e);
    Ins& in = Emit(Op::JmpIf);
    in.a = v;
    in.t = target;
    in.sub = when;
  }

  // ---- expressions ----

  // Stores the value of e into local `dst` as a Let assignment does.
  void ValueInto(const Expr* e, int32_t dst) {
    if (IsOperatorNode(e)) {
      Binary(e, dst);
      return;
    }
    if (e->kind == EK::Local && e->has_args && e->args.size() == 1 && e->args[0]) {
      Element(e, dst, 1);
      return;
    }
    if (CallExpr(e, dst, true)) return;
    int32_t v = Operand(e);
    Ins& in = Emit(Op::Let);
    in.d = dst;
    in.a = v;
  }

  // Where the value of e can be read: a local, a constant or a temporary filled now.
  int32_t Operand(const Expr* e) {
    if (e->kind == EK::Const) return Const(e->value);
    if (e->kind == EK::Local && !e->has_args) return e->slot;
    int32_t t = Temp();
    ExprTo(e, t);
    return t;
  }

  // Operand, with a local copied into a temporary when `copy`.
  int32_t Snapshot(const Expr* e, bool copy) {
    int32_t v = Operand(e);
    if (!copy || v < 0 || v >= p_.nlocals) return v;
    int32_t t = Temp();
    Ins& in = Emit(Op::Move);
    in.d = t;
    in.a = v;
    return t;
  }

  void Binary(const Expr* e, int32_t dst) {
    int32_t a = Operand(e->a);
    int32_t b = Operand(e->b);
    Op op = Op::Bin;
    switch (e->op) {
      case BinOp::Add: op = Op::Add; break;
      case BinOp::Sub: op = Op::Sub; break;
      case BinOp::Mul: op = Op::Mul; break;
      case BinOp::Mod: op = Op::Mod; break;
      case BinOp::IntDiv: op = Op::IntDiv; break;
      default: break;
    }
    Ins& in = Emit(op);
    in.sub = static_cast<uint8_t>(e->op);
    in.d = dst;
    in.a = a;
    in.b = b;
  }

  void Element(const Expr* e, int32_t dst, uint8_t let) {
    int32_t k = Operand(e->args[0]);
    Ins& in = Emit(Op::ElemGet);
    in.d = dst;
    in.a = e->slot;
    in.b = k;
    in.sub = let;
  }

  // The raw value of e (as Eval gives it) into temporary dst.
  void ExprTo(const Expr* e, int32_t dst) {
    switch (e->kind) {
      case EK::Const: case EK::Local:
        if (!e->has_args) {
          Ins& in = Emit(Op::Move);
          in.d = dst;
          in.a = Operand(e);
          return;
        }
        if (e->kind == EK::Local && e->args.size() == 1 && e->args[0]) {
          Element(e, dst, 0);
          return;
        }
        break;
      case EK::Binary:
        if (IsOperatorNode(e)) {
          Binary(e, dst);
          return;
        }
        break;
      case EK::Neg: case EK::Not: {
        int32_t a = Operand(e->a);
        Ins& in = Emit(e->kind == EK::Neg ? Op::Neg : Op::Not);
        in.d = dst;
        in.a = a;
        return;
      }
      default:
        if (CallExpr(e, dst, false)) return;
        break;
    }
    c_->exprs.push_back(e);
    Ins& in = Emit(Op::TreeExpr);
    in.d = dst;
    in.a = static_cast<int32_t>(c_->exprs.size()) - 1;
  }

  // A call of a procedure or built-in whose arguments are plain locals (passed ByRef) or
  // values; false (nothing emitted) for other calls. The arguments go to consecutive
  // temporaries.
  bool CallExpr(const Expr* e, int32_t dst, bool let) {
    if (e->kind != EK::ProcCall && e->kind != EK::Builtin) return false;
    for (const Expr* a : e->args)
      if (a && !IsPlainLocal(a) && !a->parens && IsVarKind(a)) return false;  // ByRef through the tree
    int32_t n = static_cast<int32_t>(e->args.size());
    if (e->kind == EK::ProcCall) {
      // locals and constants are read by the call itself; other values go to temporaries
      std::vector<CallArg> args;
      for (const Expr* a : e->args) {
        if (!a) args.push_back({CallArg::kMissing, 0});
        else if (IsPlainLocal(a)) args.push_back({CallArg::kLocal, a->slot});
        else if (a->kind == EK::Const) args.push_back({CallArg::kConst, Const(a->value)});
        else {
          int32_t t = Temp();
          ExprTo(a, t);
          args.push_back({CallArg::kTemp, t});
        }
      }
      Ins& in = Emit(Op::Call);
      in.d = dst;
      in.a = e->slot;
      in.b = static_cast<int32_t>(c_->args.size());
      in.c = n;
      in.sub = let;
      c_->args.insert(c_->args.end(), args.begin(), args.end());
      return true;
    }
    int32_t base = next_temp_;
    for (int32_t i = 0; i < n; ++i) Temp();
    for (int32_t i = 0; i < n; ++i) {
      const Expr* a = e->args[i];
      if (!a) {
        Emit(Op::Missing).d = base + i;
      } else if (IsPlainLocal(a)) {
        Ins& in = Emit(Op::MakeRef);
        in.d = base + i;
        in.a = a->slot;
      } else {
        ExprTo(a, base + i);
      }
    }
    Ins& in = Emit(Op::Builtin);
    in.d = dst;
    in.a = e->slot;
    in.b = base;
    in.c = n;
    in.sub = let;
    return true;
  }

  const Proc& p_;
  bool budget_;
  std::shared_ptr<Code> c_;
  std::vector<int> labels_;
  std::vector<Loop> loops_;
  int32_t next_temp_ = 0, max_temp_ = 0;
  int resume_ = -1;
  const Stmt* stmt_ = nullptr;
};

}  // namespace

std::shared_ptr<const Code> CompileProc(const Proc& p, bool budget) {
  return Compiler(p, budget).Run();
}

}  // namespace ombrix::script
