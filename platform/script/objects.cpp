// Class instances, the Err object and procedure references.
#include "platform/script/objects.h"

#include "platform/script/conversions.h"
#include "platform/script/interpreter.h"

namespace ombrix::script {

// Gives script class instances, the Err object and procedure references their behaviour behind a
// shared pair of calls. FindMember turns an upper-case name into a member number, with -1 for a
// name it does not offer, and Invoke then reads, writes or calls that number, where 0 stands for
// the default member. An Instance looks numbers up in its ClassDef and either touches a slot in
// fields, sized here from nfields, or runs a procedure through the interpreter. Failures leave as
// thrown script errors, and Err.Raise is a deliberate one.
Instance::Instance(Interpreter& in, const ClassDef* c, std::shared_ptr<Unit> u)
    : interp(in), cls(c), unit(std::move(u)), fields(c->nfields) {}

// Members reached by name (a.Member, Me.Member): Private ones are not among them.
int Instance::FindMember(std::string_view upper_name) {
  auto it = cls->index.find(std::string(upper_name));
  // Member numbers start at 1, so number 3 is members[2]. A private member gives the same -1 as an
  // unknown name.
  if (it == cls->index.end() || !cls->members[it->second - 1].is_public) return -1;
  return it->second;
}

void Instance::Invoke(Interpreter& in, int member, InvokeKind kind, const Args& args, Variant& result) {
  if (member == 0) {
    if (cls->default_member < 0) Throw(kErrNoMember);
    member = cls->default_member;
  }
  const ClassMember& m = cls->members[member - 1];
  if (m.field >= 0) {
    if (kind == InvokeKind::Get || kind == InvokeKind::Call) {
      Variant fv = fields[m.field];
      result = args.n == 0 ? fv : in.IndexValue(fv, args);
      return;
    }
    // In a write the last argument is the value and those before it are indexes: obj.f(1, 2) = 9
    // arrives with n = 3, and Args{args.v, 2} picks the element. The value is prepared first, so
    // no element reference is held while PrepareStore runs.
    Variant value = in.PrepareStore(args[args.n - 1], kind == InvokeKind::Set);
    if (args.n == 1) fields[m.field] = std::move(value);
    else in.ElementRef(fields[m.field], Args{args.v, args.n - 1}) = std::move(value);
    return;
  }
  const Proc* p = nullptr;
  switch (kind) {
    // The parser files Sub, Function and Property Get procedures under get, so reads and calls
    // share that slot.
    case InvokeKind::Get: case InvokeKind::Call: p = m.get; break;
    case InvokeKind::Let: p = m.let; break;
    case InvokeKind::Set: p = m.set; break;
  }
  if (!p) Throw(kErrNoMember);
  // Holds the object for the length of the call, in case the procedure drops the last outside
  // reference to it.
  Variant keep = Variant::Obj(this);
  result = in.CallProc(p, this, args);
}

void Instance::LastRelease() {
  // Setting terminated before the call makes the terminator run at most once, even if the object
  // survives and is released again later. The count is put back to 1 so that uses of Me inside the
  // terminator cannot bring it to zero and re-enter here.
  if (!terminated && cls->term) {
    terminated = true;
    refs = 1;
    interp.CallTerminate(this);
    if (--refs != 0) return;  // the terminator stored Me somewhere
  }
  delete this;
}

// ---- Err ----

namespace {
// Numbering starts at 1 because Invoke takes 0 as the default member, which is Number.
enum ErrMember { kNumber = 1, kDescription, kSource, kClear, kRaise, kHelpFile, kHelpContext };
}

int ErrObject::FindMember(std::string_view n) {
  if (n == "NUMBER") return kNumber;
  if (n == "DESCRIPTION") return kDescription;
  if (n == "SOURCE") return kSource;
  if (n == "CLEAR") return kClear;
  if (n == "RAISE") return kRaise;
  if (n == "HELPFILE") return kHelpFile;
  if (n == "HELPCONTEXT") return kHelpContext;
  return -1;
}

void ErrObject::Invoke(Interpreter&, int member, InvokeKind kind, const Args& args, Variant& result) {
  if (member == 0) member = kNumber;
  bool put = kind == InvokeKind::Let || kind == InvokeKind::Set;
  switch (member) {
    case kNumber:
      if (put) {
        if (args.n != 1) Throw(kErrWrongArgs);
        number = ToLong(args[0]);
        return;
      }
      if (args.n != 0) Throw(kErrWrongArgs);
      result = Variant::Long(number);
      return;
    case kDescription:
    case kSource: {
      std::string& field = member == kDescription ? description : source;
      if (put) {
        if (args.n != 1) Throw(kErrWrongArgs);
        field = ToString(args[0]);
        return;
      }
      if (args.n != 0) Throw(kErrWrongArgs);
      result = Variant::String(field);
      return;
    }
    // HelpFile and HelpContext keep no state: a write is accepted and dropped, and a read gives a
    // fixed value.
    case kHelpFile:
      if (!put) result = Variant::String("");
      return;
    case kHelpContext:
      if (!put) result = Variant::Long(0);
      return;
    case kClear:
      if (args.n != 0) Throw(kErrWrongArgs);
      Clear();
      return;
    // Arguments come as number, source, description; a fourth and fifth are accepted but not read.
    // The error is thrown without touching this object's own fields.
    case kRaise: {
      if (args.n < 1 || args.n > 5) Throw(kErrWrongArgs);
      if (args.Missing(0)) Throw(kErrArgNotOptional);
      int32_t n = ToLong(args[0]);
      if (n == 0) Throw(kErrInvalidCall);
      RuntimeError e{n, {}, {}};
      if (!args.Missing(1)) e.source = ToString(args[1]);
      if (!args.Missing(2)) e.description = ToString(args[2]);
      throw e;
    }
    default:
      Throw(kErrNoMember);
  }
}

void ProcRef::Invoke(Interpreter& in, int member, InvokeKind kind, const Args& args, Variant& result) {
  if (member != 0 || kind == InvokeKind::Let || kind == InvokeKind::Set) Throw(kErrNoMember);
  const ProcEntry& pe = in.procs_[proc_index];
  if (!pe.proc) Throw(kErrTypeMismatch);
  // Keeps the unit that owns the procedure's tree alive until the call returns, even if the table
  // entry changes meanwhile.
  std::shared_ptr<Unit> keep = pe.unit;
  result = in.CallProc(pe.proc, nullptr, args);
}

}  // namespace ombrix::script
