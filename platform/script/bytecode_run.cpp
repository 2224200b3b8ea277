// The bytecode loop: each instruction does what the tree walk does for its node, in the
// same order; an error goes on at the instruction's resume point under On Error Resume Next.
#include "platform/script/bytecode.h"
#include "platform/script/conversions.h"
#include "platform/script/fast_ops.h"
#include "platform/script/interpreter.h"

namespace ombrix::script {

namespace {

// Takes only Integer and Long keys and leaves out unset for the rest. The caller then converts
// with ToLong or hands the access to the general path, so test the result before using out.
inline bool IntIndex(const Variant& k, int32_t& out) {
  if (k.type == VT::Integer) { out = k.i; return true; }
  if (k.type == VT::Long) { out = k.l; return true; }
  return false;
}

// The For counter's next value: Integer while the loop counts in Integers and it fits.
inline void StoreCounter(Variant& var, int64_t value, bool narrow) {
  Variant& v = var.Deref();
  // The type is chosen anew at each step: with narrow set, 32767 + 1 is stored as a Long 32768,
  // and a counter that comes back into range is an Integer again.
  bool as_int = narrow && value >= -32768 && value <= 32767;
  // Types below String own nothing, so the tag and number can be overwritten in place. A String or
  // later type, or a reference, goes to the assignment at the end, which replaces the held value
  // properly.
  if (v.type < VT::String && v.type != VT::Ref) {
    v.type = as_int ? VT::Integer : VT::Long;
    v.l = static_cast<int32_t>(value);
    if (as_int) {
      v.l = 0;
      v.i = static_cast<int16_t>(value);
    }
    return;
  }
  v = as_int ? Variant::Int(static_cast<int16_t>(value)) : Variant::Long(static_cast<int32_t>(value));
}

// Reads l for every type but Integer, so callers first check IsIntLike or pass a step that ForPrep
// stored as Integer or Long.
inline int64_t IntOf(const Variant& v) { return v.type == VT::Integer ? v.i : v.l; }

// The frame's slots and the constants as the instructions address them.
struct Regs {
  Variant* L;
  const Variant* K;
  int32_t temps;  // slots from here on are temporaries
  // Constants count down from -1: x = -1 is K[0] and x = -3 is K[2]. Slots are read through a
  // reference, so a ByRef local gives the caller's value.
  const Variant& R(int32_t x) const { return x >= 0 ? L[x].Deref() : K[-1 - x]; }
  // a destination: temporaries are written as they are, locals through a ByRef reference
  Variant& W(int32_t x) const { return x >= temps ? L[x] : L[x].Deref(); }
  // a temporary that was read gives up what it holds (a number may stay: nothing reads it)
  void Done(int32_t x) const {
    // Constants are negative and locals lie below temps, so neither is ever cleared here. Strings
    // and other held values are released at once instead of staying until the slot is reused.
    if (x >= temps && L[x].type >= VT::String) L[x].Clear();
  }
  // the value of an operand, taken out of a temporary
  Variant Take(int32_t x) const {
    // The temporary is left moved-from, so an instruction may take each one once. Locals and
    // constants are copied, since later code can read them again.
    if (x >= temps) return std::move(L[x]);
    return R(x);
  }
};

// p's default value when it is an object (held in hold).
inline void Value(Interpreter& in, const Variant*& p, Variant& hold) {
  // p may end up pointing into hold, so hold must live as long as p is used.
  if (p->type == VT::Object) {
    hold = in.DefaultValue(*p);
    p = &hold;
  }
}

// a op b the general way: objects give their default values first.
[[gnu::noinline]] void SlowBinary(Interpreter& in, const Regs& regs, const Ins& ins, const Variant* a,
                                  const Variant* b) {
  // The left default value is fetched before the right one. The result is built in r first because
  // the destination may also be an operand, as in x = x + 1.
  Variant ha, hb;
  Value(in, a, ha);
  Value(in, b, hb);
  Variant r = BinaryOp(static_cast<BinOp>(ins.sub), *a, *b);
  regs.W(ins.d) = std::move(r);
}

}  // namespace

// Fills one of two slots, 1 for code with Step instructions and 0 for code without. The shared
// pointer owns the code and code_ptr is a plain copy for quick access, so compiling the same slot
// again can free code that a running RunCode still uses.
const Code* Interpreter::CompileCode(const Proc* p, int budgeted) {
  p->code[budgeted] = CompileProc(*p, budgeted == 1);
  p->code_ptr[budgeted] = p->code[budgeted].get();
  return p->code_ptr[budgeted];
}

// Runs a compiled body on frame f, whose locals must have room for c.nslots slots: the locals
// first, then the temporaries. Gives Normal at the end of the body, ExitProc for Ret, or the flow
// of a Tree statement that no loop in this body handles.
Flow Interpreter::RunCode(const Code& c, Frame& f) {
  const Ins* code = c.ins.data();
  const Variant* K = c.consts.data();
  Variant* L = f.locals;
  const int32_t temps = c.first_temp;
  // Declared outside the try because the handler looks up the failing instruction by it. Each
  // instruction therefore changes pc only after everything in it that can throw; advancing earlier
  // would pick the wrong resume point and error position.
  size_t pc = 0;
  const Regs regs{L, K, temps};
  // a call's result into R[d] (none when d < 0), as a Let stores it when sub is 1
  auto StoreResult = [&](const Ins& in, Variant r) {
    // A call used as a statement has d = -1 and its result is dropped, without asking an object
    // for its default value.
    if (in.d < 0) return;
    if (in.sub && r.type == VT::Object) r = DefaultValue(r);
    Put(regs.W(in.d), std::move(r));
  };
  // threaded dispatch: each instruction jumps straight to the next one's code (from outside
  // the block of its own temporaries, which are destroyed first)
  static const void* const kLabels[] = {
      &&op_Step, &&op_Tree, &&op_TreeExpr, &&op_Let, &&op_Move, &&op_MakeRef, &&op_Missing,
      &&op_Bin, &&op_Add, &&op_Sub, &&op_Mul, &&op_Mod, &&op_IntDiv, &&op_Neg, &&op_Not,
      &&op_ElemGet, &&op_ElemSet, &&op_Jmp, &&op_JmpIf, &&op_JmpCmp, &&op_JmpCmpElem, &&op_Call,
      &&op_Builtin, &&op_ForPrep, &&op_ForNext, &&op_Ret, &&op_End};
  // Checks the number of labels only. Their order must follow the Op enumeration by hand, since
  // the opcode's number is the index into the table.
  static_assert(sizeof kLabels / sizeof kLabels[0] == static_cast<size_t>(Op::End) + 1);
  const Ins* ins = nullptr;
// There is no bounds check on pc: a body stops only because the compiler ends it with End.
#define OMBRIX_NEXT()                             \
  do {                                            \
    ins = &code[pc];                              \
    goto* kLabels[static_cast<int>(ins->op)];     \
  } while (0)
  // Normal execution jumps from label to label inside the try; this loop turns only after a caught
  // error, to enter the try again at the resume point.
  for (;;) {
    try {
      OMBRIX_NEXT();
      {
          op_Step:
            // With 1 left, this step brings the budget to 0 and passes; the next one brings it to
            // -1 and throws.
            if (--budget_left_ < 0) Throw(kErrBudget);
            ++pc;
            OMBRIX_NEXT();
          op_Tree: {
            // a and b are the exits of the innermost For and Do around the statement, or -1 when
            // this body has none, in which case the flow is passed to the caller.
            Flow fl = Exec(c.stmts[ins->d], f);
            if (fl == Flow::Normal) ++pc;
            else if (fl == Flow::ExitFor && ins->a >= 0) pc = ins->a;
            else if (fl == Flow::ExitDo && ins->b >= 0) pc = ins->b;
            else return fl;
          }
          OMBRIX_NEXT();
          op_TreeExpr:
            // The compiler gives TreeExpr and Move only temporaries as destinations, so the slot
            // is written directly, with no reference to follow.
            L[ins->d] = Eval(c.exprs[ins->a], f);
            ++pc;
            OMBRIX_NEXT();
          op_Let: {
            Variant v = regs.Take(ins->a);
            if (v.type == VT::Object) v = DefaultValue(v);
            Put(regs.W(ins->d), std::move(v));
            ++pc;
          }
          OMBRIX_NEXT();
          op_Move:
            L[ins->d] = regs.R(ins->a);
            ++pc;
            OMBRIX_NEXT();
          op_MakeRef: {
            Variant& t = L[ins->d];
            t.Clear();
            t.type = VT::Ref;
            // Points at the final variable, not at the local's slot: when the local is itself a
            // ByRef parameter, the new reference leads straight to the caller's variable.
            t.r = &L[ins->a].Deref();
            ++pc;
          }
          OMBRIX_NEXT();
          op_Missing:
            L[ins->d] = Variant::MakeMissing();
            ++pc;
            OMBRIX_NEXT();
// A destination holding a String or later type takes the slow way even for two Integers, because
// that way replaces the old value by assignment. Done may follow the write because the compiler
// reserves a result's temporary before those of its operands, so the two are never the same slot.
#define OMBRIX_BIN_CASE(OPCODE, FAST)                                  \
  op_##OPCODE : {                                                      \
    const Variant* a = &regs.R(ins->a);                                \
    const Variant* b = &regs.R(ins->b);                                \
    Variant& dst = regs.W(ins->d);                                     \
    if (dst.type >= VT::String || !(FAST)) SlowBinary(*this, regs, *ins, a, b); \
    regs.Done(ins->a);                                                 \
    regs.Done(ins->b);                                                 \
    ++pc;                                                              \
  }                                                                    \
  OMBRIX_NEXT();
          // The five named operators are fixed at compile time, while Bin picks its operator from
          // sub. The compiler fills sub for all six, as SlowBinary reads it whichever opcode led
          // there.
          OMBRIX_BIN_CASE(Add, FastBinaryOp<BinOp::Add>(*a, *b, dst))
          OMBRIX_BIN_CASE(Sub, FastBinaryOp<BinOp::Sub>(*a, *b, dst))
          OMBRIX_BIN_CASE(Mul, FastBinaryOp<BinOp::Mul>(*a, *b, dst))
          OMBRIX_BIN_CASE(Mod, FastBinaryOp<BinOp::Mod>(*a, *b, dst))
          OMBRIX_BIN_CASE(IntDiv, FastBinaryOp<BinOp::IntDiv>(*a, *b, dst))
          OMBRIX_BIN_CASE(Bin, FastBinary(static_cast<BinOp>(ins->sub), *a, *b, dst))
#undef OMBRIX_BIN_CASE
          op_Neg: {
            Variant a = regs.Take(ins->a);
            if (a.type == VT::Object) a = DefaultValue(a);
            // -32768 has no Integer opposite, as 32768 does not fit, and INT32_MIN has no Long
            // one. Both go to Negate, like the types not listed here.
            if (a.type == VT::Integer && a.i != -32768) a.i = static_cast<int16_t>(-a.i);
            else if (a.type == VT::Long && a.l != INT32_MIN) a.l = -a.l;
            else if (a.type == VT::Double) a.d = -a.d;
            else a = Negate(a);
            Put(regs.W(ins->d), std::move(a));
            ++pc;
          }
          OMBRIX_NEXT();
          op_Not: {
            Variant a = regs.Take(ins->a);
            if (a.type == VT::Object) a = DefaultValue(a);
            regs.W(ins->d) = LogicalNot(a);
            ++pc;
          }
          OMBRIX_NEXT();
          op_ElemGet: {
            const Variant* k = &regs.R(ins->b);
            Variant hk;
            Value(*this, k, hk);
            // The array is looked up after the key's default value was fetched, so it is the one
            // the local holds at that point.
            const Variant& v = L[ins->a].Deref();
            Variant r;
            if (v.type == VT::Array && v.a->Dims() == 1) {
              int32_t i;
              // Other key types, such as a Double or a String, are converted by ToLong, which may
              // throw. Bounds run from 0 to ubound[0] inclusive: with ubound 4, indexes 0 to 4 are
              // valid.
              if (!IntIndex(*k, i)) i = ToLong(*k);
              if (i < 0 || i > v.a->ubound[0]) Throw(kErrSubscript);
              r = v.a->data[static_cast<size_t>(i)];
            } else {
              // Everything but a one-dimensional array goes through IndexValue, which works on
              // copies of the base and the key, so the slot and the constant table are not handed
              // out.
              Variant base = v;
              Variant arg = *k;
              r = IndexValue(base, Args{&arg, 1});
            }
            // k may point into this temporary, so it is released only after the last use of the
            // key.
            regs.Done(ins->b);
            if (ins->sub && r.type == VT::Object) r = DefaultValue(r);
            Put(regs.W(ins->d), std::move(r));
            ++pc;
          }
          OMBRIX_NEXT();
          op_ElemSet: {
            Variant value = regs.Take(ins->d);
            if (value.type == VT::Object) value = DefaultValue(value);
            // Not followed by Done: the compiler emits ElemSet only for an index that is a local
            // or a constant, never a temporary.
            const Variant& k = regs.R(ins->b);
            Variant& v = L[ins->a].Deref();
            int32_t i;
            // Writing in place needs an array with at most one holder beyond its locks: refs 3
            // with locks 2 qualifies, refs 2 with locks 0 does not. Shared arrays, more dimensions
            // and keys of other types go to Assign, which evaluates the index from the statement
            // but receives the value already computed.
            if (v.type == VT::Array && v.a->Dims() == 1 && v.a->refs - v.a->locks <= 1 && IntIndex(k, i)) {
              if (i < 0 || i > v.a->ubound[0]) Throw(kErrSubscript);
              v.a->data[static_cast<size_t>(i)] = std::move(value);
            } else {
              Assign(c.stmts[ins->c]->target, std::move(value), false, f);  // the index is pure
            }
            ++pc;
          }
          OMBRIX_NEXT();
          op_Jmp:
            pc = static_cast<size_t>(ins->t);
            OMBRIX_NEXT();
          op_JmpIf: {
            const Variant* v = &regs.R(ins->a);
            Variant hv;
            Value(*this, v, hv);
            bool t = Truth(*v);
            regs.Done(ins->a);
            // sub is the truth that jumps: an If is compiled with sub 0, so a false condition goes
            // to the next branch and a true one falls through into the body.
            pc = t == (ins->sub != 0) ? static_cast<size_t>(ins->t) : pc + 1;
          }
          OMBRIX_NEXT();
          op_JmpCmp: {
            const Variant* a = &regs.R(ins->a);
            const Variant* b = &regs.R(ins->b);
            bool t;
            // Two integer-like operands cannot be objects, so no holders for default values are
            // needed. The operator sits in c because sub already holds the wanted truth.
            if (a->IsIntLike() && b->IsIntLike()) {
              t = CompareTruth(static_cast<BinOp>(ins->c), *a, *b);
            } else {
              Variant ha, hb;
              Value(*this, a, ha);
              Value(*this, b, hb);
              t = CompareTruth(static_cast<BinOp>(ins->c), *a, *b);
            }
            regs.Done(ins->a);
            regs.Done(ins->b);
            pc = t == (ins->sub != 0) ? static_cast<size_t>(ins->t) : pc + 1;
          }
          OMBRIX_NEXT();
          op_JmpCmpElem: {
            // as ElemGet then JmpCmp, reading a number element where it is
            const Variant& k = regs.R(ins->b);
            const Variant* b = &regs.R(ins->e);
            const Variant& v = L[ins->a].Deref();
            int32_t i;
            bool t;
            // An index out of range also fails this test, and the general branch below then raises
            // the subscript error. Neither branch calls Done, as the index and the right side are
            // locals or constants.
            if (v.type == VT::Array && v.a->Dims() == 1 && IntIndex(k, i) && i >= 0 &&
                i <= v.a->ubound[0] && v.a->data[static_cast<size_t>(i)].type != VT::Object &&
                b->type != VT::Object) {
              t = CompareTruth(static_cast<BinOp>(ins->c), v.a->data[static_cast<size_t>(i)], *b);
            } else {
              const Variant* pk = &k;
              Variant hk, hb;
              Value(*this, pk, hk);
              Variant el;
              const Variant& base = L[ins->a].Deref();
              if (base.type == VT::Array && base.a->Dims() == 1) {
                if (!IntIndex(*pk, i)) i = ToLong(*pk);
                if (i < 0 || i > base.a->ubound[0]) Throw(kErrSubscript);
                el = base.a->data[static_cast<size_t>(i)];
              } else {
                Variant copy = base;
                Variant arg = *pk;
                el = IndexValue(copy, Args{&arg, 1});
              }
              const Variant* a = &el;
              Variant ha;
              Value(*this, a, ha);
              // Read again after the element and its default value, so the comparison sees what
              // the right-hand local holds now, not before those steps.
              b = &regs.R(ins->e);
              Value(*this, b, hb);
              t = CompareTruth(static_cast<BinOp>(ins->c), *a, *b);
            }
            pc = t == (ins->sub != 0) ? static_cast<size_t>(ins->t) : pc + 1;
          }
          OMBRIX_NEXT();
          op_Call: {
            const ProcEntry& pe = procs_[ins->a];
            // The entry can lack a procedure; the error then comes when the call is reached, not
            // at compile time, and On Error Resume Next applies to it.
            if (!pe.proc) Throw(kErrTypeMismatch);
            // Hands over ins->c descriptors starting at args[b], with L and K to resolve them.
            // Temporaries among them are moved into the callee, so no Done follows.
            StoreResult(*ins, CallWith(pe.proc, c.args.data() + ins->b, ins->c, L, K));
            ++pc;
          }
          OMBRIX_NEXT();
          op_Builtin: {
            const Builtin& b = BuiltinAt(ins->a);
            // The count is checked at run time, after the arguments were evaluated into their
            // slots.
            if (ins->c < b.min_args || ins->c > b.max_args) Throw(kErrWrongArgs);
            Variant r;
            b.fn(*this, Args{L + ins->b, ins->c}, r);
            // The result is already in r, so the argument slots can be emptied before it is
            // stored.
            for (int32_t i = 0; i < ins->c; ++i) regs.Done(ins->b + i);
            StoreResult(*ins, std::move(r));
            ++pc;
          }
          OMBRIX_NEXT();
          op_ForPrep: {
            // the bounds as the tree's For takes them: values, strings as numbers
            Variant from = regs.Take(ins->a), to = regs.Take(ins->b), step = regs.Take(ins->c);
            // Default values come before the string conversion, so an object whose default value
            // is "3" counts as 3.0. A string bound makes its value a Double, which sends the loop
            // down the floating-point branch.
            if (from.type == VT::Object) from = DefaultValue(from);
            if (to.type == VT::Object) to = DefaultValue(to);
            if (step.type == VT::Object) step = DefaultValue(step);
            if (from.type == VT::String) from = Variant::Dbl(ToDouble(from));
            if (to.type == VT::String) to = Variant::Dbl(ToDouble(to));
            if (step.type == VT::String) step = Variant::Dbl(ToDouble(step));
            if (from.type == VT::Null || to.type == VT::Null || step.type == VT::Null) Throw(kErrInvalidNull);
            if (from.type == VT::Empty) from = Variant::Int(0);
            // These two slots are the loop's whole state. ForNext tells the kinds of loop apart by
            // the type of end: Long for integer counting, Double otherwise.
            Variant& end = L[ins->e];
            Variant& st = L[ins->e + 1];
            bool runs;
            if (from.IsIntLike() && to.IsIntLike() && step.IsIntLike()) {
              int64_t i = IntOf(from), e = IntOf(to), s = IntOf(step);
              // The end value has no say in this: from Integer 1 to Long 40000 by Integer 1 the
              // counter is an Integer up to 32767 and a Long from 32768. The type of st carries
              // the choice to ForNext.
              bool narrow = from.type == VT::Integer && step.type == VT::Integer;
              end = Variant::Long(static_cast<int32_t>(e));
              st = narrow ? Variant::Int(static_cast<int16_t>(s)) : Variant::Long(static_cast<int32_t>(s));
              StoreCounter(L[ins->d], i, narrow);
              // A step of 0 is treated as counting up, so it runs whenever the start does not
              // exceed the end. The counter is set even when the loop does not run: from 5 to 1 by
              // 1 leaves it at 5.
              runs = s >= 0 ? i <= e : i >= e;
            } else {
              double e = ToDouble(to), s = ToDouble(step);
              end = Variant::Dbl(e);
              st = step;
              L[ins->d].Deref() = from;
              double cur = ToDouble(L[ins->d].Deref());
              runs = s >= 0 ? cur <= e : cur >= e;
            }
            pc = runs ? pc + 1 : static_cast<size_t>(ins->t);
          }
          OMBRIX_NEXT();
          op_ForNext: {
            // Counts one step per turn for the loop itself, on top of the Steps of the statements
            // in the body.
            if (step_budget && --budget_left_ < 0) Throw(kErrBudget);
            const Variant& end = L[ins->e];
            const Variant& st = L[ins->e + 1];
            bool runs;
            if (end.type == VT::Long) {
              bool narrow = st.type == VT::Integer;
              int64_t s = IntOf(st);
              // The counter is read back from the variable, so an assignment in the body counts:
              // set to 10 with step 1, it goes on with 11. A value that is neither Integer nor
              // Long is converted and loses its fraction.
              const Variant& after = L[ins->d].Deref();
              int64_t i;
              if (after.type == VT::Integer) i = after.i;
              else if (after.type == VT::Long) i = after.l;
              else i = static_cast<int64_t>(ToDouble(after));
              i += s;
              // The sum is made in 64 bits, so 2147483647 + 1 is caught here as an overflow
              // instead of wrapping.
              if (i > INT32_MAX || i < INT32_MIN) Throw(kErrOverflow);
              StoreCounter(L[ins->d], i, narrow);
              // The counter is stored before the test and so ends past the bound: from 1 to 3 by 1
              // leaves it at 4.
              runs = s >= 0 ? i <= end.l : i >= end.l;
            } else {
              Variant& cur = L[ins->d].Deref();
              // The step kept its own type in ForPrep, so the addition follows the same type rules
              // as the script's + operator.
              cur = BinaryOp(BinOp::Add, cur, st);
              double now = ToDouble(L[ins->d].Deref());
              runs = ToDouble(st) >= 0 ? now <= end.d : now >= end.d;
            }
            pc = runs ? static_cast<size_t>(ins->t) : pc + 1;
          }
          OMBRIX_NEXT();
          op_Ret:
            return Flow::ExitProc;
          op_End:
            return Flow::Normal;
      }
#undef OMBRIX_NEXT
    } catch (const RuntimeError& e) {
      // resume_next is read when the error happens, so the setting in force at that moment
      // decides. A resume point of -1, as a top-level budget Step has, sends the error out of the
      // procedure even under Resume Next.
      if (!f.resume_next || c.resume[pc] < 0) {
        // The position is recorded only when the error leaves, from the table entry of the failing
        // instruction, so the fast instructions need not keep it up to date.
        cur_stmt_ = c.stmt[pc];
        cur_unit_ = f.unit;
        throw;
      }
      SetErrFrom(e);
      pc = static_cast<size_t>(c.resume[pc]);
    }
  }
}

}  // namespace ombrix::script
