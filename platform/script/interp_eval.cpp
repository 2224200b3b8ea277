// Expression evaluation: variables, operators (with fast paths for common subtypes),
// calls of procedures, built-ins, host members and object members, assignment targets.
#include <cmath>

#include "platform/script/arg_buffer.h"
#include "platform/script/conversions.h"
#include "platform/script/fast_ops.h"
#include "platform/script/interpreter.h"
#include "platform/script/objects.h"

namespace ombrix::script {

namespace {

// Evaluates expression trees against a call frame and stores values into assignment targets. Eval
// switches on the node kind, leaving operators to EvalBinary and calls to EvalCallable, which
// passes variables and array elements by reference. VarRef finds the storage of a variable and
// LRef that of an array element; argument passing and assignment both build on them. The peek
// helpers return pointers into live variables to save copies, so such a pointer must not outlive
// code that can run script. Nodes also carry a cache of resolved names and member numbers, which
// evaluation updates.
bool IsPlainVar(const Expr* a) {
  return !a->parens && !a->has_args &&
         (a->kind == EK::Local || a->kind == EK::Global || a->kind == EK::Field || a->kind == EK::Dyn);
}

// The node only shows that a variable is followed by arguments. Whether it holds an array is known
// at run time, when LRef looks at the value.
bool IsVarElement(const Expr* a) {
  return !a->parens && a->has_args &&
         (a->kind == EK::Local || a->kind == EK::Global || a->kind == EK::Field || a->kind == EK::Dyn);
}

// The value of a plain local or a constant without copying it; nullptr otherwise.
inline const Variant* Peek(const Expr* e, Frame& f) {
  if (e->kind == EK::Local && !e->has_args) return &f.locals[e->slot].Deref();
  if (e->kind == EK::Const) return &e->value;
  return nullptr;
}

// Other subtypes are not converted here, so an index such as 1.5 or "2" takes the ordinary path
// through ToLong.
inline bool SmallIndex(const Variant& k, int32_t& out) {
  if (k.type == VT::Integer) { out = k.i; return true; }
  if (k.type == VT::Long) { out = k.l; return true; }
  return false;
}

// a(k) read in place: a local one-dimensional array with an Integer/Long local or
// constant index in bounds; nullptr otherwise (the ordinary path then raises the errors).
// Nothing is evaluated, so the pointer stays valid until other script code runs.
inline const Variant* PeekElement(const Expr* e, Frame& f) {
  if (e->kind != EK::Local || !e->has_args || e->args.size() != 1 || !e->args[0]) return nullptr;
  const Variant& base = f.locals[e->slot].Deref();
  if (base.type != VT::Array || base.a->Dims() != 1) return nullptr;
  const Variant* k = Peek(e->args[0], f);
  int32_t idx;
  if (!k || !SmallIndex(*k, idx) || idx < 0 || idx > base.a->ubound[0]) return nullptr;
  return &base.a->data[static_cast<size_t>(idx)];
}

// An operand read in place; the first operand's element only when the second one cannot
// run script code (which might resize the array).
inline const Variant* PeekFirst(const Expr* e, Frame& f) {
  const Variant* p = Peek(e->a, f);
  if (!p) {
    const Variant* b = Peek(e->b, f);
    // In a(1) < f() the function could ReDim a and free the element, so the first operand is then
    // evaluated into a copy. An object as second operand counts as script code too, because it has
    // to be reduced to its default value.
    if (b && b->type != VT::Object) p = PeekElement(e->a, f);
  }
  return p;
}
// Does not look at the first operand: call it after that one has been evaluated, with nothing but
// the comparison left to run.
inline const Variant* PeekSecond(const Expr* e, Frame& f) {
  const Variant* p = Peek(e->b, f);
  if (!p) p = PeekElement(e->b, f);
  return p;
}

}  // namespace

const Variant* PeekArrayElement(const Expr* e, Frame& f) { return PeekElement(e, f); }

// Fills buf with the call's arguments: plain variables and array elements by reference.
static void EvalArgs(Interpreter& in, const Expr* e, Frame& f, ArgBuffer& buf) {
  int n = static_cast<int>(e->args.size());
  for (int i = 0; i < n; ++i) {
    const Expr* a = e->args[i];
    // An omitted argument keeps its position, so the callee still sees the full argument count.
    if (!a) {
      buf[i] = Variant::MakeMissing();
    } else if (a->kind == EK::Local && !a->has_args && !a->parens) {
      Variant& slot = buf[i];  // still Empty: no release needed
      slot.type = VT::Ref;
      // Deref follows an existing reference first, so a by-reference parameter that is passed on
      // refers to the original variable and not to this frame's slot.
      slot.r = &f.locals[a->slot].Deref();
    } else if (IsPlainVar(a)) {
      // VarRef gives null when the name turns out to be a procedure; Eval then calls it and its
      // result is passed by value.
      Variant* p = in.VarRef(a, f);
      if (p) buf[i] = Variant::MakeRef(&p->Deref());
      else buf[i] = in.Eval(a, f);
    } else if (IsVarElement(a)) {
      Variant* p = in.LRef(a, f);  // evaluates the indices and checks the bounds
      if (!p) {
        buf[i] = in.Eval(a, f);
        continue;
      }
      // Looked up only after LRef, whose index expressions can run script that puts a different
      // array into the variable. The reference points into the array's storage, so the buffer is
      // told which array it belongs to.
      Variant* var = in.VarRef(a, f);
      buf.Hold(var->Deref().a);
      buf[i] = Variant::MakeRef(p);
    } else if (a->kind == EK::Binary && a->op != BinOp::Is) {
      buf[i] = in.EvalBinary(a, f);
    } else {
      buf[i] = in.Eval(a, f);
    }
  }
}

Variant* Interpreter::VarRef(const Expr* e, Frame& f) {
  switch (e->kind) {
    case EK::Local: return &f.locals[e->slot];
    case EK::Global: {
      GlobalVar& g = globals_[e->slot];
      if (!g.declared) {
        // On a variable node a non-zero member means that names must be declared, so first use is
        // an error instead of a declaration.
        if (e->member) Throw(kErrUndefined);
        g.declared = true;  // an implicit global exists from its first use
      }
      return &g.value;
    }
    case EK::Field: return &f.me->fields[e->slot];
    case EK::Dyn: {
      // The name is resolved again only when the generation has changed. cache_member then holds a
      // global's index, -1 for an unknown name, or -2 minus the procedure's index: procedure 0
      // becomes -2 and procedure 3 becomes -5.
      if (e->cache_layout != reinterpret_cast<const void*>(generation_)) {
        auto it = names_.find(e->name);
        e->cache_member = -1;
        if (it != names_.end() && it->second.kind == NameKind::Var) e->cache_member = it->second.index;
        else if (it != names_.end() && it->second.kind == NameKind::Proc) e->cache_member = -2 - it->second.index;
        e->cache_layout = reinterpret_cast<const void*>(generation_);
      }
      // The operator field has no other use on this node kind and serves as a flag: Concat means
      // that the node's slot is a global, otherwise it is a local of the frame.
      bool top = e->op == BinOp::Concat;
      if (e->cache_member >= 0) {
        GlobalVar& g = globals_[e->cache_member];
        // A global that exists in the table but is not declared yet does not count inside a
        // procedure; the name falls through to the local slot below, or to the error when
        // declarations are required.
        if (g.declared) return &g.value;
        if (top) {
          if (e->member) Throw(kErrUndefined);
          g.declared = true;
          return &g.value;
        }
      }
      if (e->cache_member < -1) return nullptr;  // a procedure
      if (e->member) Throw(kErrUndefined);
      if (top) {
        globals_[e->slot].declared = true;
        return &globals_[e->slot].value;
      }
      return &f.locals[e->slot];
    }
    default: return nullptr;
  }
}

Variant* Interpreter::LRef(const Expr* e, Frame& f) {
  if (IsPlainVar(e) || (!e->has_args && (e->kind == EK::Local || e->kind == EK::Global ||
                                         e->kind == EK::Field || e->kind == EK::Dyn)))
    return VarRef(e, f);
  const Expr* base_expr = nullptr;
  if (e->has_args && (e->kind == EK::Local || e->kind == EK::Global || e->kind == EK::Field || e->kind == EK::Dyn)) {
    base_expr = nullptr;
  } else if (e->kind == EK::Index) {
    base_expr = e->a;
  } else {
    return nullptr;
  }
  int n = static_cast<int>(e->args.size());
  ArgBuffer idx(n);
  // Indices are evaluated before the base is located, because they can run script that resizes or
  // replaces the array and would leave an earlier pointer dangling.
  for (int i = 0; i < n; ++i) {
    if (!e->args[i]) Throw(kErrSubscript);
    idx[i] = EvalValue(e->args[i], f);
  }
  // For a(1)(2) the recursion first yields the element a(1), which must itself hold an array; the
  // index 2 is then applied to that one.
  Variant* base = base_expr ? LRef(base_expr, f) : VarRef(e, f);
  // Null is not an error here: callers take it to mean that there is no array storage and fall
  // back to a value or a default member.
  if (!base || base->Deref().type != VT::Array) return nullptr;
  return &ElementRef(*base, idx.args());
}

bool Interpreter::EvalTruth(const Expr* e, Frame& f) {
  // Comparisons are decided without building a Boolean value. The range test depends on the
  // comparison operators standing together in the enum, from Eq to Ge.
  if (e->kind == EK::Binary && e->op >= BinOp::Eq && e->op <= BinOp::Ge) {
    const Variant* pa = PeekFirst(e, f);
    // The temporary stays Empty when the operand can be read in place. An object is never compared
    // through the peeked pointer; EvalOperand supplies the value to use instead.
    Variant ta = pa && pa->type != VT::Object ? Variant() : EvalOperand(e->a, f);
    if (!pa || pa->type == VT::Object) pa = &ta;
    const Variant* pb = PeekSecond(e, f);
    Variant tb = pb && pb->type != VT::Object ? Variant() : EvalOperand(e->b, f);
    if (!pb || pb->type == VT::Object) pb = &tb;
    return CompareTruth(e->op, *pa, *pb);
  }
  Variant v = EvalValue(e, f);
  // Boolean and Integer share the same field, so one test serves both.
  if (v.type == VT::Boolean || v.type == VT::Integer) return v.i != 0;
  if (v.type == VT::Null) return false;
  return ToBool(v);
}

// v(args) for a variable; storage() gives the variable's current value (it is read again
// after the arguments are evaluated, which may change it).
template <typename Storage>
static Variant IndexVar(Interpreter& in, Storage storage, const Expr* e, Frame& f) {
  int n = static_cast<int>(e->args.size());
  if (n == 1 && e->args[0]) {
    Variant tk;
    const Variant* pk = Peek(e->args[0], f);
    if (!pk || pk->type == VT::Object) {
      tk = in.EvalValue(e->args[0], f);
      pk = &tk;
    }
    const Variant& v = storage();
    if (v.type == VT::Array && v.a->Dims() == 1) {
      int32_t i;
      // ToLong rounds halves to the even number, so v(1.5) and v(2.5) both read element 2.
      if (!SmallIndex(*pk, i)) i = ToLong(*pk);
      if (i < 0 || i > v.a->ubound[0]) Throw(kErrSubscript);
      return v.a->data[static_cast<size_t>(i)];
    }
    // Copies keep the base and the index independent of the live variables they may have been read
    // from while IndexValue works.
    Variant base = v;
    Variant arg = *pk;
    return in.IndexValue(base, Args{&arg, 1});
  }
  Variant base = storage();
  ArgBuffer buf(n);
  // Array indices are plain values and none may be omitted. For anything else the list is treated
  // as call arguments, which can be omitted or passed by reference.
  if (base.type == VT::Array) {
    for (int i = 0; i < n; ++i) {
      if (!e->args[i]) Throw(kErrSubscript);
      buf[i] = in.EvalValue(e->args[i], f);
    }
  } else {
    EvalArgs(in, e, f, buf);
  }
  return in.IndexValue(base, buf.args());
}

Variant Interpreter::Eval(const Expr* e, Frame& f) {
  switch (e->kind) {
    case EK::Const:
      return e->value;
    case EK::Local: {
      if (!e->has_args) return f.locals[e->slot].Deref();
      return IndexVar(*this, [&]() -> const Variant& { return f.locals[e->slot].Deref(); }, e, f);
    }
    case EK::Global: {
      GlobalVar& g = globals_[e->slot];
      if (!g.declared) {
        if (e->member) Throw(kErrUndefined);
        g.declared = true;
      }
      if (!e->has_args) return g.value;
      return IndexVar(*this, [&]() -> const Variant& { return g.value; }, e, f);
    }
    case EK::Field: {
      if (!e->has_args) return f.me->fields[e->slot];
      return IndexVar(*this, [&]() -> const Variant& { return f.me->fields[e->slot]; }, e, f);
    }
    case EK::Dyn: {
      Variant* p = VarRef(e, f);
      // No storage means that the name is a procedure, and VarRef has just left its index in the
      // node's cache for EvalCallable.
      if (!p) return EvalCallable(e, f, InvokeKind::Get);
      if (!e->has_args) return p->Deref();
      return IndexVar(*this, [&]() -> const Variant& { return p->Deref(); }, e, f);
    }
    case EK::Me:
      return Variant::Obj(f.me);
    case EK::Neg: {
      Variant a = EvalValue(e->a, f);
      // The negative of -32768 does not fit 16 bits and that of INT32_MIN does not fit 32, so both
      // are left to Negate along with the remaining subtypes.
      if (a.type == VT::Integer && a.i != -32768) { a.i = static_cast<int16_t>(-a.i); return a; }
      if (a.type == VT::Long && a.l != INT32_MIN) { a.l = -a.l; return a; }
      if (a.type == VT::Double) { a.d = -a.d; return a; }
      return Negate(a);
    }
    case EK::Not:
      return LogicalNot(EvalValue(e->a, f));
    case EK::Binary:
      return EvalBinary(e, f);
    case EK::ProcCall: case EK::MeCall: case EK::Builtin: case EK::HostCall: case EK::Dot:
    case EK::Index:
      return EvalCallable(e, f, InvokeKind::Get);
    case EK::New:
      return NewObjectByName(e->name);
    default:
      Throw(kErrTypeMismatch);
  }
}

Variant Interpreter::EvalBinary(const Expr* e, Frame& f) {
  BinOp op = e->op;
  if (op == BinOp::Is) {
    // Eval is used instead of EvalOperand so that the objects themselves reach the operator and
    // not their default values.
    Variant a = Eval(e->a, f);
    Variant b = Eval(e->b, f);
    return BinaryOp(op, a.Deref(), b.Deref());
  }
  // operands are built in place (no temporaries to move) unless a plain local or constant
  const Variant* pa = Peek(e->a, f);
  Variant ta = pa && pa->type != VT::Object ? Variant() : EvalOperand(e->a, f);
  if (!pa || pa->type == VT::Object) pa = &ta;
  const Variant* pb = Peek(e->b, f);
  Variant tb = pb && pb->type != VT::Object ? Variant() : EvalOperand(e->b, f);
  if (!pb || pb->type == VT::Object) pb = &tb;
  return ApplyBinary(op, *pa, *pb);
}

Variant Interpreter::InvokeMember(const Variant& obj, const Expr* e, InvokeKind kind, const Args& args) {
  const Variant& o = obj.Deref();
  if (o.type != VT::Object) Throw(kErrObjectRequired);
  // An object variant with a null pointer is Nothing, which has an error of its own, distinct from
  // a value that is no object at all.
  if (!o.o) Throw(kErrObjectNotSet);
  int m;
  // A member number is reused while the object reports the same layout. A host object returns its
  // own address as layout, so its entry is hit only by calls on that same object. Failed lookups
  // are not cached.
  if (e->cache_layout == o.o->Layout() && e->cache_member >= 0) {
    m = e->cache_member;
  } else {
    m = o.o->FindMember(e->name);
    if (m < 0) Throw(kErrNoMember);
    e->cache_layout = o.o->Layout();
    e->cache_member = m;
  }
  // Holds a reference during the call, since the method may clear the very variable that obj
  // refers to.
  Variant keep = o;
  Variant r;
  keep.o->Invoke(*this, m, kind, args, r);
  return r;
}

Variant Interpreter::EvalCallable(const Expr* e, Frame& f, InvokeKind kind) {
  int n = static_cast<int>(e->args.size());
  switch (e->kind) {
    case EK::Dot: {
      Variant obj = Eval(e->a, f);
      ArgBuffer buf(n);
      EvalArgs(*this, e, f, buf);
      return InvokeMember(obj, e, kind, buf.args());
    }
    case EK::Index: {
      Variant base = Eval(e->a, f);
      ArgBuffer buf(n);
      EvalArgs(*this, e, f, buf);
      return IndexValue(base, buf.args());
    }
    default: break;
  }
  ArgBuffer buf(n);
  EvalArgs(*this, e, f, buf);
  switch (e->kind) {
    case EK::ProcCall: {
      const ProcEntry& pe = procs_[e->slot];
      if (!pe.proc) Throw(kErrTypeMismatch);
      return CallProc(pe.proc, nullptr, buf.args());
    }
    case EK::MeCall: {
      // Keeps the current object alive even if the method drops the last other reference to it.
      Variant keep = Variant::Obj(f.me);
      Variant r;
      f.me->Invoke(*this, e->member, kind, buf.args(), r);
      return r;
    }
    case EK::Builtin: {
      const Builtin& b = BuiltinAt(e->slot);
      // Built-ins do not get to see a wrong argument count, so their functions can rely on the
      // limits in the table.
      if (n < b.min_args || n > b.max_args) Throw(kErrWrongArgs);
      Variant r;
      b.fn(*this, buf.args(), r);
      return r;
    }
    case EK::HostCall: {
      Variant r;
      named_[e->slot].obj->Invoke(*this, e->member, kind, buf.args(), r);
      return r;
    }
    case EK::Dyn: {
      // a procedure defined by a later text
      int32_t idx = -2 - e->cache_member;
      const ProcEntry& pe = procs_[idx];
      if (!pe.proc) Throw(kErrTypeMismatch);
      return CallProc(pe.proc, nullptr, buf.args());
    }
    default: {
      // a variable used as a statement: call its default member when it holds an object
      Variant v = Eval(e, f);
      return v;
    }
  }
}

void Interpreter::Assign(const Expr* t, Variant value, bool is_set, Frame& f) {
  if (value.type == VT::Ref) value = Variant(value.Deref());
  // A plain assignment stores an object's default value, while Set stores the object itself and
  // refuses anything else.
  if (!is_set && value.type == VT::Object) value = DefaultValue(value);
  if (is_set && value.type != VT::Object) Throw(kErrObjectRequired);
  int n = static_cast<int>(t->args.size());
  InvokeKind kind = is_set ? InvokeKind::Set : InvokeKind::Let;
  switch (t->kind) {
    case EK::Local: case EK::Global: case EK::Field: case EK::Dyn: {
      if (t->kind == EK::Global && globals_[t->slot].is_const) Throw(kErrIllegalAssign);
      if (!t->has_args) {
        Variant* p = VarRef(t, f);
        if (!p) Throw(kErrIllegalAssign);
        // Checked after VarRef, because only that call brings cache_member up to date.
        if (t->kind == EK::Dyn && t->cache_member >= 0 && globals_[t->cache_member].is_const) Throw(kErrIllegalAssign);
        // Deref makes an assignment to a by-reference parameter write the caller's variable.
        p->Deref() = std::move(value);
        return;
      }
      if (n == 1 && t->args[0] && t->kind == EK::Local) {
        Variant k = EvalValue(t->args[0], f);
        Variant& v = f.locals[t->slot].Deref();
        int32_t i;
        // Writing in place is allowed only while no other value shares the array, or the change
        // would show there too. References that are locks are subtracted, as they do not count as
        // sharing. Other cases go through ElementRef.
        if (v.type == VT::Array && v.a->Dims() == 1 && v.a->refs - v.a->locks <= 1 && SmallIndex(k, i)) {
          if (i < 0 || i > v.a->ubound[0]) Throw(kErrSubscript);
          v.a->data[static_cast<size_t>(i)] = std::move(value);
          return;
        }
      }
      // The extra entry at the end is for the assigned value, which a default member receives as
      // its last argument; an array gets just the first n entries as indices.
      ArgBuffer buf(n + 1);
      for (int i = 0; i < n; ++i) {
        if (!t->args[i]) Throw(kErrSubscript);
        buf[i] = EvalValue(t->args[i], f);
      }
      Variant* p = VarRef(t, f);
      if (!p) Throw(kErrIllegalAssign);
      Variant& v = p->Deref();
      if (v.type == VT::Array) {
        ElementRef(v, buf.args(n)) = std::move(value);
        return;
      }
      if (v.type == VT::Object && v.o) {
        Variant keep = v;
        buf[n] = std::move(value);
        Variant r;
        keep.o->Invoke(*this, 0, kind, buf.args(), r);
        return;
      }
      Throw(kErrTypeMismatch);
    }
    case EK::Dot: {
      // The value was computed by the caller, so the right side of the assignment runs before the
      // object and its arguments.
      Variant obj = Eval(t->a, f);
      ArgBuffer buf(n + 1);
      EvalArgs(*this, t, f, buf);
      buf[n] = std::move(value);
      InvokeMember(obj, t, kind, buf.args());
      return;
    }
    case EK::Index: {
      ArgBuffer buf(n + 1);
      for (int i = 0; i < n; ++i) {
        if (!t->args[i]) Throw(kErrSubscript);
        buf[i] = EvalValue(t->args[i], f);
      }
      Variant* base = LRef(t->a, f);
      if (base && base->Deref().type == VT::Array) {
        ElementRef(*base, buf.args(n)) = std::move(value);
        return;
      }
      // Without an array to store into, the target must be an object whose default member, number
      // 0, takes the indices followed by the value.
      Variant b = Eval(t->a, f);
      if (b.type == VT::Object && b.o) {
        buf[n] = std::move(value);
        Variant r;
        b.o->Invoke(*this, 0, kind, buf.args(), r);
        return;
      }
      Throw(kErrTypeMismatch);
    }
    case EK::MeCall: {
      ArgBuffer buf(n + 1);
      EvalArgs(*this, t, f, buf);
      buf[n] = std::move(value);
      Variant keep = Variant::Obj(f.me);
      Variant r;
      f.me->Invoke(*this, t->member, kind, buf.args(), r);
      return;
    }
    case EK::HostCall: {
      ArgBuffer buf(n + 1);
      EvalArgs(*this, t, f, buf);
      buf[n] = std::move(value);
      Variant r;
      named_[t->slot].obj->Invoke(*this, t->member, kind, buf.args(), r);
      return;
    }
    default:
      Throw(kErrIllegalAssign);
  }
}

}  // namespace ombrix::script
