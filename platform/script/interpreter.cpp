// Interpreter entry points: running texts, calling procedures, arrays, objects, Store.
#include "platform/script/interpreter.h"

#include "common/win_text.h"
#include "platform/script/conversions.h"
#include "platform/script/bytecode.h"
#include "platform/script/objects.h"

namespace ombrix::script {

namespace {

// Clears a frame's slots and gives them back to the value stack.
struct FramePop {
  Interpreter& in;
  size_t base;
  int32_t n;
  ~FramePop() {
    // The slots are found again from the index base, so the destructor depends on no pointer taken
    // when the frame was set up.
    Variant* l = in.stack_.data() + base;
    for (int32_t i = 0; i < n; ++i) l[i].Clear();
    // sp_ drops only after the clearing: releasing an object may run its terminator, and a frame
    // opened for that must start above these slots, not on top of them.
    in.sp_ = base;
  }
};

// Undoes one EnterCall. It must be declared after that call, because a refused EnterCall throws
// before it raises depth_, and before FramePop, so that the slots are cleared while the level
// still counts.
struct DepthPop {
  Interpreter& in;
  ~DepthPop() { in.LeaveCall(); }
};

}  // namespace

// Runs body; a run-time error leaving it is marked with the statement it happened at (the
// first frame that sees it marks it). The current statement is restored afterwards.
template <typename Body>
void Interpreter::Positioned(Body&& body) {
  const Stmt* saved_stmt = cur_stmt_;
  const Unit* saved_unit = cur_unit_;
  try {
    body();
  } catch (PositionedError&) {
    // PositionedError derives from RuntimeError, so this handler has to stand first; otherwise
    // each outer frame would replace the innermost position with its own statement.
    throw;
  } catch (RuntimeError& e) {
    PositionedError pe;
    static_cast<RuntimeError&>(pe) = std::move(e);
    // Nothing has reset cur_stmt_ and cur_unit_ yet, so they still name the statement that failed.
    pe.pos = {cur_stmt_, cur_unit_};
    throw pe;
  }
  cur_stmt_ = saved_stmt;
  cur_unit_ = saved_unit;
}

Interpreter::Interpreter() { err_ = new ErrObject(); }

Interpreter::~Interpreter() {
  // Release values first: terminators may still run script code.
  for (GlobalVar& g : globals_) g.value.Clear();
  cache_.clear();
  // err_ has to outlive the globals: CallTerminate saves and restores its fields around each
  // terminator that the clearing sets off.
  delete err_;
}

Object* Interpreter::ErrObj() { return err_; }

void Interpreter::SetErrFrom(const RuntimeError& e) {
  err_->number = e.number;
  // An empty description is filled from the error number, and an empty source below gets the
  // runtime's own name, so a raiser may set the number alone.
  err_->description = e.description.empty() ? std::string(ErrorText(e.number)) : e.description;
  err_->source = e.source.empty() ? std::string(kRuntimeSource) : e.source;
}


void Interpreter::AddNamedObject(std::string_view name, Object* obj, bool global_members) {
  std::string upper = ToUpper1252(name);
  named_.push_back({upper, obj, global_members});
  int32_t idx;
  auto it = names_.find(upper);
  if (it != names_.end() && it->second.kind == NameKind::Var) {
    // A name already known as a variable keeps its slot, so code that holds this index sees the
    // new object. A name of another kind is pointed at a fresh slot instead.
    idx = it->second.index;
  } else {
    idx = static_cast<int32_t>(globals_.size());
    // globals_ is a deque, so growing it at the end leaves references to existing variables valid.
    globals_.emplace_back();
    globals_.back().name = upper;
    names_[upper] = {NameKind::Var, idx};
  }
  globals_[idx].value = Variant::Obj(obj);
  globals_[idx].declared = true;
  globals_[idx].is_const = true;
  ++generation_;
}

// Definitions are installed before the first statement runs, which lets a statement call a
// procedure that stands further down in the text. The top-level body then runs in a frame like
// that of a procedure, always through the tree.
void Interpreter::RunUnit(const std::shared_ptr<Unit>& u) {
  // install the text's definitions
  for (const Unit::Install& ins : u->installs) {
    switch (ins.kind) {
      case 0: {
        ProcEntry& pe = procs_[ins.index];
        // The replaced unit may hold the procedure that is running right now, so it is handed to
        // Retire rather than dropped. Running the same unit again must not retire it, hence the
        // comparison.
        if (pe.unit != u) Retire(std::move(pe.unit));
        pe.proc = static_cast<const Proc*>(ins.def);
        pe.unit = u;
        break;
      }
      case 1: {
        ClassEntry& ce = classes_[ins.index];
        if (ce.unit != u) Retire(std::move(ce.unit));
        ce.cls = static_cast<const ClassDef*>(ins.def);
        ce.unit = u;
        break;
      }
      case 2:
        globals_[ins.index].value = ins.value;
        globals_[ins.index].declared = true;
        globals_[ins.index].is_const = true;
        break;
      default:
        // The value is left alone here, so declaring an existing global again does not empty it.
        globals_[ins.index].declared = true;
        globals_[ins.index].is_const = false;
        break;
    }
  }
  EnterCall();
  DepthPop dp{*this};
  // Only the outermost run refills the budget; a text run from within a script goes on spending
  // what its caller has left. The test is for 1 because EnterCall has already counted this level.
  if (depth_ == 1) budget_left_ = step_budget;
  size_t base = sp_;
  int32_t n = u->top.nlocals;
  if (base + n > stack_.size()) Throw(kErrOutOfStack);
  stack_.Reach(base + n);
  sp_ += n;
  FramePop pop{*this, base, n};
  Frame f;
  f.locals = stack_.data() + base;
  f.proc = &u->top;
  f.unit = u.get();
  Positioned([&] {
    // Fixed arrays must exist before the first statement, which may already index them.
    AllocateFixedArrays(&u->top, f);
    ExecBlock(u->top.body, f);
  });
  // Replaced units can go only when no outer script code is left that might return into them. The
  // unit just run is still held by the caller's pointer.
  if (depth_ == 1) retired_.clear();
}

void Interpreter::RunText(std::string_view text) {
  std::shared_ptr<Unit> u = Compile(text, false);
  RunUnit(u);
}

// The unit's single statement carries the expression as its value. No slots are reserved for it,
// and Positioned is not used, so an error gets a position only if a procedure called from the
// expression marks it.
Variant Interpreter::EvalText(std::string_view text) {
  std::shared_ptr<Unit> u = Compile(text, true);
  EnterCall();
  DepthPop dp{*this};
  size_t base = sp_;
  Frame f;
  f.locals = stack_.data() + base;
  f.proc = &u->top;
  f.unit = u.get();
  retired_.push_back(u);  // keeps the nodes alive while the value is computed
  return Eval(u->top.body[0]->value, f);
}

bool Interpreter::HasProc(std::string_view name) const {
  auto it = names_.find(ToUpper1252(name));
  // An entry of kind Proc can have a null proc, so finding the name is not enough.
  return it != names_.end() && it->second.kind == NameKind::Proc && procs_[it->second.index].proc;
}

Variant Interpreter::CallByName(std::string_view name, const Args& args) {
  auto it = names_.find(ToUpper1252(name));
  if (it == names_.end() || it->second.kind != NameKind::Proc || !procs_[it->second.index].proc)
    Throw(kErrTypeMismatch);
  // The procedure may redefine itself while it runs; this copy keeps its nodes alive until the
  // call is over.
  std::shared_ptr<Unit> keep = procs_[it->second.index].unit;
  // Tested against 0 and not 1 as in RunUnit, since the level is entered later, inside RunFrame.
  if (depth_ == 0) budget_left_ = step_budget;
  Variant r = CallProc(procs_[it->second.index].proc, nullptr, args);
  if (depth_ == 0) retired_.clear();
  return r;
}

// Runs procedure p in a new frame: fill(params) stores the arguments into the parameter
// slots (which are Empty), then the body runs as bytecode or through the tree.
template <typename Fill>
Variant Interpreter::RunFrame(const Proc* p, Instance* me, Fill&& fill) {
  EnterCall();
  DepthPop dp{*this};
  const Code* code = CodeOf(p);
  size_t base = sp_;
  // The two forms of a procedure can need different numbers of slots, so the count must come from
  // the one that is going to run.
  int32_t n = code ? code->nslots : p->nlocals;
  if (base + n > stack_.size()) Throw(kErrOutOfStack);
  stack_.Reach(base + n);
  sp_ += n;
  FramePop pop{*this, base, n};
  Variant* l = stack_.data() + base;
  // The slots are already reserved and guarded by FramePop, so an error in fill still clears them.
  // It is raised outside Positioned and is therefore marked with the calling statement, not with
  // one of this procedure.
  fill(l + p->first_param);
  Frame f;
  f.locals = l;
  f.proc = p;
  f.me = me;
  f.unit = p->unit;
  Positioned([&] {
    if (!p->arrays.empty()) AllocateFixedArrays(p, f);
    Flow fl = code ? RunCode(*code, f) : ExecBlock(p->body, f);
    if (fl == Flow::ExitProc && f.resume_next) err_->Clear();
  });
  // The result is moved out before FramePop clears the slots. A negative result_slot means that
  // there is no result, and the caller gets Empty.
  if (p->result_slot >= 0) return std::move(l[p->result_slot]);
  return Variant();
}

namespace {

// A by-value argument copied into an Empty slot.
inline void CopyIn(Variant& dst, const Variant& v) {
  // Types ordered before String are copied as tag and number alone, without releasing the old
  // content, which is why the slot must be Empty. A type that owns something must not be ordered
  // before String.
  if (v.type < VT::String) {
    dst.type = v.type;
    dst.d = v.d;
  } else {
    dst = v;
  }
}

}  // namespace

Variant Interpreter::CallProc(const Proc* p, Instance* me, const Args& args) {
  if (args.n != static_cast<int>(p->params.size())) Throw(kErrWrongArgs);
  return RunFrame(p, me, [&](Variant* dst) {
    const Param* params = p->params.data();
    for (int i = 0; i < args.n; ++i) {
      const Variant& src = args.v[i];
      dst[i].Clear();
      // Only a Ref passed to a ByRef parameter shares the caller's variable. A plain value for a
      // ByRef parameter is copied, and changes to it stay in the procedure.
      if (params[i].byref && src.type == VT::Ref) {
        dst[i].type = VT::Ref;
        dst[i].r = src.r;
      } else if (src.type == VT::Missing) {
        Throw(kErrArgNotOptional);
      } else {
        CopyIn(dst[i], src.Deref());
      }
    }
  });
}

Variant Interpreter::CallWith(const Proc* p, const CallArg* args, int n, Variant* locals,
                              const Variant* consts) {
  if (n != static_cast<int>(p->params.size())) Throw(kErrWrongArgs);
  return RunFrame(p, nullptr, [&](Variant* dst) {
    const Param* params = p->params.data();
    for (int i = 0; i < n; ++i) {
      const CallArg& a = args[i];
      switch (a.kind) {
        case CallArg::kLocal:
          dst[i].Clear();
          if (params[i].byref) {
            dst[i].type = VT::Ref;
            // Deref makes the parameter point at the final storage. When a procedure passes on its
            // own ByRef parameter, the callee reaches the original variable and not the slot in
            // between.
            dst[i].r = &locals[a.operand].Deref();
          } else {
            CopyIn(dst[i], locals[a.operand].Deref());
          }
          break;
        // Constants are coded as negative operands: -1 is consts[0] and -3 is consts[2].
        case CallArg::kConst: dst[i].Clear(); CopyIn(dst[i], consts[-1 - a.operand]); break;
        case CallArg::kTemp: dst[i] = std::move(locals[a.operand]); break;
        default: Throw(kErrArgNotOptional);
      }
    }
  });
}

Variant Interpreter::DefaultValue(const Variant& x) {
  const Variant& v = x.Deref();
  if (v.type != VT::Object) return v;
  if (!v.o) Throw(kErrObjectNotSet);
  // The called member may run script that overwrites the variable x refers to; this copy holds the
  // object until the call returns.
  Variant keep = v;
  Variant r;
  keep.o->Invoke(*this, 0, InvokeKind::Get, Args{}, r);
  // A default value that is itself an object is refused, not followed further.
  if (r.type == VT::Object) Throw(kErrNoMember);
  return r;
}

// The first subscript varies fastest. With upper bounds 2 and 3, element (1, 2) is at 1 + 2 * 3 =
// 7 of 12. An array without dimensions rejects every access, and so does a dimension with upper
// bound -1.
static size_t ElementIndex(const Array& a, const Args& args) {
  if (args.n != a.Dims() || args.n == 0) Throw(kErrSubscript);
  size_t idx = 0, mul = 1;
  for (int i = 0; i < args.n; ++i) {
    int32_t k = ToLong(args[i]);
    if (k < 0 || k > a.ubound[i]) Throw(kErrSubscript);
    idx += static_cast<size_t>(k) * mul;
    mul *= static_cast<size_t>(a.ubound[i]) + 1;
  }
  return idx;
}

Variant Interpreter::IndexValue(const Variant& x, const Args& args) {
  const Variant& v = x.Deref();
  if (v.type == VT::Array) return v.a->data[ElementIndex(*v.a, args)];
  if (v.type == VT::Object) {
    if (!v.o) Throw(kErrObjectNotSet);
    Variant keep = v;
    Variant r;
    keep.o->Invoke(*this, 0, InvokeKind::Get, args, r);
    return r;
  }
  Throw(kErrTypeMismatch);
}

Variant& Interpreter::ElementRef(Variant& arr, const Args& args) {
  Variant& v = arr.Deref();
  if (v.type != VT::Array) Throw(kErrTypeMismatch);
  size_t idx = ElementIndex(*v.a, args);
  // References counted in locks do not make an array shared. With refs 2 and locks 1 it is written
  // in place; with refs 2 and locks 0 this variable first gets its own copy, so the other holder
  // keeps the old elements.
  if (v.a->refs - v.a->locks > 1) {
    Array* c = new Array();
    c->fixed = v.a->fixed;
    c->ubound = v.a->ubound;
    c->data = v.a->data;
    v.a->Release();
    v.a = c;
  }
  return v.a->data[idx];
}

Variant Interpreter::PrepareStore(Variant value, bool is_set) {
  if (value.type == VT::Ref) value = Variant(value.Deref());
  if (is_set) {
    // Nothing is an Object with a null pointer and passes here, while a Let of it raises an error
    // in DefaultValue.
    if (value.type != VT::Object) Throw(kErrObjectRequired);
  } else if (value.type == VT::Object) {
    value = DefaultValue(value);
  }
  return value;
}

// Upper bounds 2 and 3 give 3 * 4 = 12 elements. A bound of -1 is accepted and gives an array with
// no elements; anything lower is a subscript error.
Variant Interpreter::MakeArray(const std::vector<int32_t>& ubounds) {
  size_t total = 1;
  for (int32_t ub : ubounds) {
    if (ub < -1) Throw(kErrSubscript);
    total *= static_cast<size_t>(ub + 1);
    if (total > max_array_elements) Throw(kErrOutOfMemory);
  }
  Array* a = new Array();
  a->ubound = ubounds;
  a->data.resize(total);
  return Variant::AdoptArr(a);
}

void Interpreter::AllocateFixedArrays(const Proc* p, Frame& f) {
  for (const DimItem* d : p->arrays) {
    Variant* var = VarRef(d->target, f);
    if (!var) continue;
    Variant& v = var->Deref();
    if (v.type == VT::Array) continue;  // a global declared again keeps its value
    if (d->dynamic) {
      // A dynamic array starts without dimensions, so indexing it fails until it is given some.
      v = Variant::AdoptArr(new Array());
      continue;
    }
    std::vector<int32_t> ub;
    for (const Expr* b : d->bounds) ub.push_back(ToLong(EvalValue(b, f)));
    v = MakeArray(ub);
    v.a->fixed = true;
  }
}

Instance* Interpreter::NewInstance(const ClassDef* cls, std::shared_ptr<Unit> unit) {
  Instance* inst = new Instance(*this, cls, std::move(unit));
  // hold owns the instance during initialisation; if a bound or the initialiser raises an error,
  // its destructor drops that reference.
  Variant hold = Variant::Obj(inst);
  Frame f;
  for (const ClassMember& m : cls->members) {
    if (m.field < 0 || m.field_bounds.empty()) continue;
    // A null first bound marks a dynamic array field.
    if (m.field_bounds[0] == nullptr) {
      inst->fields[m.field] = Variant::AdoptArr(new Array());
      continue;
    }
    std::vector<int32_t> ub;
    for (const Expr* b : m.field_bounds) ub.push_back(ToLong(EvalValue(b, f)));
    inst->fields[m.field] = MakeArray(ub);
    inst->fields[m.field].a->fixed = true;
  }
  // The initialiser runs last because it may already use the array fields.
  if (cls->init) CallProc(cls->init, inst, Args{});
  inst->AddRef();  // survives the release of hold
  return inst;
}

// The name must arrive in upper case, as it is looked up unchanged.
Variant Interpreter::NewObjectByName(std::string_view upper_name) {
  auto it = names_.find(std::string(upper_name));
  if (it == names_.end() || it->second.kind != NameKind::Class || !classes_[it->second.index].cls)
    Throw(kErrClassNotDefined);
  const ClassEntry& ce = classes_[it->second.index];
  // Class and unit are passed by value, since the initialiser may run script that replaces this
  // entry.
  Instance* inst = NewInstance(ce.cls, ce.unit);
  Variant v;
  v.type = VT::Object;
  v.o = inst;  // adopts the reference NewInstance kept
  return v;
}

void Interpreter::CallTerminate(Instance* inst) {
  if (!inst->cls->term) return;
  Err();
  // An object can be released in the middle of error handling, so the terminator must not change
  // what the script sees in Err.
  int32_t n = err_->number;
  std::string d = err_->description, s = err_->source;
  try {
    CallProc(inst->cls->term, inst, Args{});
  } catch (...) {
    // errors of a terminator are dropped
  }
  err_->number = n;
  err_->description = d;
  err_->source = s;
}

}  // namespace ombrix::script
