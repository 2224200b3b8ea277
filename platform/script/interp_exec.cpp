// Statement execution: blocks with On Error Resume Next, control flow, loops, ReDim, With.
#include "platform/script/arg_buffer.h"
#include "platform/script/conversions.h"
#include "platform/script/fast_ops.h"
#include "platform/script/interpreter.h"
#include "platform/script/objects.h"

namespace ombrix::script {

namespace {



}  // namespace

// Runs statements in order, passing Exit statements outward as Flow values and script errors as
// exceptions. ExecBlock calls Exec for each statement and Exec calls ExecBlock for nested bodies,
// so a loop consumes its own kind of exit and hands the others on. While resume_next is set in the
// frame, ExecBlock records an error and continues with the next statement, and CondTruth turns a
// failing test into the result its caller chose. The step budget is charged for statements and
// again for loop passes, so a loop with an empty body also uses it up.
bool Interpreter::CondTruth(const Expr* e, Frame& f, bool on_error) {
  if (!f.resume_next) return EvalTruth(e, f);
  try {
    return EvalTruth(e, f);
  } catch (const RuntimeError& err) {
    if (!f.resume_next) throw;
    SetErrFrom(err);
    return on_error;
  }
}

Flow Interpreter::ExecBlock(const Block& b, Frame& f) {
  for (const Stmt* s : b) {
    // Set for each statement, because nested blocks and calls in the previous one leave these
    // pointing at their own last statement.
    cur_stmt_ = s;
    cur_unit_ = f.unit;
    // A budget of 0 means no limit. The throw is outside the try below, and the counter stays
    // negative, so an enclosing block that swallows the error fails again at its next statement.
    if (step_budget && --budget_left_ < 0) Throw(kErrBudget);
    Flow fl;
    if (!f.resume_next) {
      fl = Exec(s, f);
    } else {
      try {
        fl = Exec(s, f);
      } catch (const RuntimeError& e) {
        // Read again because the failed statement can be a whole block whose body has switched
        // error handling off in the meantime.
        if (!f.resume_next) throw;
        SetErrFrom(e);
        continue;
      }
    }
    if (fl != Flow::Normal) return fl;
  }
  return Flow::Normal;
}

Flow Interpreter::Exec(const Stmt* s, Frame& f) {
  switch (s->kind) {
    case SK::Assign: {
      const Expr* t = s->target;
      if (t->kind == EK::Local && !t->has_args && !s->flag) {
        if (s->value->kind == EK::Binary && s->value->op != BinOp::Is) {
          // The right side is evaluated before the left, so the target is located after any script
          // code in the expression has run.
          f.locals[t->slot].Deref() = EvalBinary(s->value, f);
          return Flow::Normal;
        }
        if (s->value->kind == EK::Local && s->value->has_args) {
          // Objects are left to the path below, which replaces them by their default value.
          if (const Variant* p = PeekArrayElement(s->value, f); p && p->type != VT::Object) {
            f.locals[t->slot].Deref() = *p;
            return Flow::Normal;
          }
        }
        Variant v = Eval(s->value, f);
        if (v.type == VT::Object) v = DefaultValue(v);
        f.locals[t->slot].Deref() = std::move(v);
        return Flow::Normal;
      }
      Assign(t, Eval(s->value, f), s->flag, f);
      return Flow::Normal;
    }
    case SK::Call: {
      const Expr* t = s->target;
      switch (t->kind) {
        case EK::ProcCall: case EK::MeCall: case EK::Builtin: case EK::HostCall: case EK::Dot:
        case EK::Index:
          EvalCallable(t, f, InvokeKind::Call);
          break;
        default: {
          Variant v = Eval(t, f);
          if (v.type == VT::Object && v.o && !t->has_args) {
            Variant r;
            v.o->Invoke(*this, 0, InvokeKind::Call, Args{}, r);
          } else if (!t->has_args && v.type != VT::Object) {
            Throw(kErrTypeMismatch);  // not a procedure
          }
          break;
        }
      }
      return Flow::Normal;
    }
    case SK::If: {
      // under On Error Resume Next a failing condition goes on into its branch
      if (CondTruth(s->value, f, true)) return ExecBlock(s->body, f);
      for (const auto& ei : s->elseifs)
        if (CondTruth(ei.first, f, true)) return ExecBlock(ei.second, f);
      return ExecBlock(s->else_body, f);
    }
    case SK::Select: {
      // The tested value is evaluated once, while case items are evaluated in order and only until
      // the first hit.
      Variant v = EvalValue(s->value, f);
      for (const CaseClause& c : s->cases) {
        for (const CaseItem& it : c.items) {
          bool hit;
          Variant a = EvalValue(it.a, f);
          if (it.kind == 0) {
            hit = Compare(v, a) == 0;
          } else if (it.kind == 1) {
            Variant b = EvalValue(it.b, f);
            int lo = Compare(v, a), hi = Compare(v, b);
            // The Null result is ruled out first so that it is not taken for an ordering. With
            // Case 1 To 5 and the value 5, lo is positive and hi is 0, which is a hit.
            hit = lo != kCompareNull && hi != kCompareNull && lo >= 0 && hi <= 0;
          } else {
            hit = Truth(BinaryOp(it.op, v, a));
          }
          if (hit) return ExecBlock(c.body, f);
        }
      }
      return ExecBlock(s->else_body, f);
    }
    case SK::For: return ExecFor(s, f);
    case SK::ForEach: return ExecForEach(s, f);
    case SK::Do: {
      for (;;) {
        if (step_budget && --budget_left_ < 0) Throw(kErrBudget);
        if (s->flag && s->value) {
          // a failing test under On Error Resume Next goes on into the body
          bool c = CondTruth(s->value, f, !s->flag2);
          // flag2 is the test result that ends the loop: true for Until, false for While. A loop
          // without a condition leaves through an Exit statement or an error.
          if (c == s->flag2) break;
        }
        Flow fl = ExecBlock(s->body, f);
        if (fl == Flow::ExitDo) break;
        if (fl != Flow::Normal) return fl;
        if (!s->flag && s->value) {
          // The body has moved the current statement on, so it is set back before the test is
          // evaluated.
          cur_stmt_ = s;
          // a failing test at the end goes on after the loop
          bool c = CondTruth(s->value, f, s->flag2);
          if (c == s->flag2) break;
        }
      }
      return Flow::Normal;
    }
    case SK::Exit:
      if (s->exit == ExitKind::For) return Flow::ExitFor;
      if (s->exit == ExitKind::Do) return Flow::ExitDo;
      return Flow::ExitProc;
    case SK::Dim:
      return Flow::Normal;  // arrays are made at scope entry
    case SK::ReDim:
      ExecReDim(s, f);
      return Flow::Normal;
    case SK::Erase: {
      Variant* p = VarRef(s->target, f);
      if (!p) Throw(kErrIllegalAssign);
      Variant& v = p->Deref();
      if (v.type != VT::Array) Throw(kErrTypeMismatch);
      if (v.a->locks) Throw(kErrArrayFixed);
      if (v.a->fixed) {
        // A new array with the same bounds and Empty elements takes the place of the old one, so
        // other holders of the old array keep their contents.
        Array* c = new Array();
        c->fixed = true;
        c->ubound = v.a->ubound;
        c->data.resize(v.a->data.size());
        v = Variant::AdoptArr(c);
      } else {
        v = Variant::AdoptArr(new Array());
      }
      return Flow::Normal;
    }
    case SK::OnError:
      f.resume_next = s->flag;
      // Both forms of the statement clear the error object, not just the one that switches
      // handling on.
      err_->Clear();
      return Flow::Normal;
    case SK::With: {
      f.locals[s->slot] = Eval(s->value, f);
      if (f.locals[s->slot].type != VT::Object) Throw(kErrObjectRequired);
      Flow fl = ExecBlock(s->body, f);
      // Reached on an early Exit as well, since that arrives as a returned Flow, so the object is
      // released in either case.
      f.locals[s->slot].Clear();
      return fl;
    }
    default:
      return Flow::Normal;
  }
}

Flow Interpreter::ExecFor(const Stmt* s, Frame& f) {
  Variant from = EvalValue(s->value, f);
  Variant to = EvalValue(s->value2, f);
  Variant step = s->value3 ? EvalValue(s->value3, f) : Variant::Int(1);
  if (from.type == VT::String) from = Variant::Dbl(ToDouble(from));
  if (to.type == VT::String) to = Variant::Dbl(ToDouble(to));
  if (step.type == VT::String) step = Variant::Dbl(ToDouble(step));
  if (from.type == VT::Null || to.type == VT::Null || step.type == VT::Null) Throw(kErrInvalidNull);
  if (from.type == VT::Empty) from = Variant::Int(0);
  if (from.IsIntLike() && to.IsIntLike() && step.IsIntLike()) {
    // The counter is kept in 64 bits so that adding the step cannot wrap before the range check.
    int64_t i = from.type == VT::Integer ? from.i : from.l;
    int64_t end = to.type == VT::Integer ? to.i : to.l;
    int64_t st = step.type == VT::Integer ? step.i : step.l;
    // The counter stays an Integer while start and step are Integers and the value fits; the end
    // value's subtype does not matter. For i = 32767 To 32768 stores an Integer first and a Long
    // on the next pass.
    bool narrow = from.type == VT::Integer && step.type == VT::Integer;
    Variant* local = s->target->kind == EK::Local ? &f.locals[s->target->slot] : nullptr;
    auto store = [&](int64_t value) {
      Variant* var = local ? local : VarRef(s->target, f);
      if (!var) Throw(kErrIllegalAssign);
      Variant& v = var->Deref();
      // Subtypes ordered before String hold no resources to release, so they can be overwritten
      // field by field.
      if (v.type < VT::String && v.type != VT::Ref) {
        if (narrow && value >= -32768 && value <= 32767) {
          v.type = VT::Integer;
          v.l = 0;
          v.i = static_cast<int16_t>(value);
        } else {
          v.type = VT::Long;
          v.l = static_cast<int32_t>(value);
        }
        return;
      }
      v = (narrow && value >= -32768 && value <= 32767) ? Variant::Int(static_cast<int16_t>(value))
                                                          : Variant::Long(static_cast<int32_t>(value));
    };
    // Stored before the first test, so For i = 5 To 1 skips the body but leaves 5 in i.
    store(i);
    for (;;) {
      if (st >= 0 ? i > end : i < end) break;
      Flow fl = ExecBlock(s->body, f);
      if (fl == Flow::ExitFor) break;
      if (fl != Flow::Normal) return fl;
      if (step_budget && --budget_left_ < 0) Throw(kErrBudget);
      // The body may have changed the counter, so the step is added to its current value. After
      // For i = 1 To 3 it is left at 4.
      Variant& after = (local ? local : VarRef(s->target, f))->Deref();
      if (after.type == VT::Integer) i = after.i;
      else if (after.type == VT::Long) i = after.l;
      else i = static_cast<int64_t>(ToDouble(after));
      i += st;
      if (i > INT32_MAX || i < INT32_MIN) Throw(kErrOverflow);
      store(i);
    }
    return Flow::Normal;
  }
  // general case: Double, Single, Date, Boolean counters
  double end = ToDouble(to);
  double st = ToDouble(step);
  Variant* var = VarRef(s->target, f);
  if (!var) Throw(kErrIllegalAssign);
  var->Deref() = from;
  for (;;) {
    double c = ToDouble(VarRef(s->target, f)->Deref());
    if (st >= 0 ? c > end : c < end) break;
    Flow fl = ExecBlock(s->body, f);
    if (fl == Flow::ExitFor) break;
    if (fl != Flow::Normal) return fl;
    if (step_budget && --budget_left_ < 0) Throw(kErrBudget);
    Variant& cur = VarRef(s->target, f)->Deref();
    // The operator adds the step in its own subtype and decides the subtype of the counter; the
    // doubles above serve only the end test. From 0 to 1 with step 0.5 the body runs three times
    // and the counter ends at 1.5.
    cur = BinaryOp(BinOp::Add, cur, step);
  }
  return Flow::Normal;
}

Flow Interpreter::ExecForEach(const Stmt* s, Frame& f) {
  Variant coll = Eval(s->value, f);
  // The loop walks a snapshot, so elements that the body adds, removes or replaces do not affect
  // the passes still to come.
  std::vector<Variant> items;
  if (coll.type == VT::Array) {
    items = coll.a->data;
  } else if (coll.type == VT::Object && coll.o) {
    if (!coll.o->Enumerate(items)) Throw(kErrNotCollection);
  } else if (coll.type == VT::Object) {
    Throw(kErrObjectNotSet);
  } else {
    Throw(kErrNotCollection);
  }
  for (Variant& item : items) {
    Variant* var = VarRef(s->target, f);
    if (!var) Throw(kErrIllegalAssign);
    var->Deref() = std::move(item);
    Flow fl = ExecBlock(s->body, f);
    if (fl == Flow::ExitFor) break;
    if (fl != Flow::Normal) return fl;
    if (step_budget && --budget_left_ < 0) Throw(kErrBudget);
  }
  return Flow::Normal;
}

void Interpreter::ExecReDim(const Stmt* s, Frame& f) {
  for (const DimItem& d : s->dims) {
    std::vector<int32_t> ub;
    // Bounds are evaluated before the variable is located, because they can run script that
    // changes it.
    for (const Expr* b : d.bounds) ub.push_back(ToLong(EvalValue(b, f)));
    Variant* p = VarRef(d.target, f);
    if (!p) Throw(kErrIllegalAssign);
    Variant& v = p->Deref();
    if (v.type == VT::Array && (v.a->fixed || v.a->locks)) Throw(kErrArrayFixed);
    // Built before the variable is touched, so a failure here or in the checks below leaves the
    // old array in place.
    Variant fresh = MakeArray(ub);
    if (s->flag && v.type == VT::Array && !v.a->data.empty()) {
      const Array& old = *v.a;
      if (old.Dims() != static_cast<int>(ub.size())) Throw(kErrSubscript);
      // With Preserve only the last bound may change. The elements can then be copied in storage
      // order, provided the first index varies fastest: going from bounds (1,2) to (1,3) copies 6
      // of 8 elements, and element (1,2) stays at offset 5.
      for (int i = 0; i + 1 < old.Dims(); ++i)
        if (old.ubound[i] != ub[i]) Throw(kErrSubscript);
      size_t keep = std::min(old.data.size(), fresh.a->data.size());
      for (size_t i = 0; i < keep; ++i) fresh.a->data[i] = old.data[i];
    }
    v = std::move(fresh);
  }
}

}  // namespace ombrix::script
