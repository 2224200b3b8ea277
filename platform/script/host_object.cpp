// Dispatch of script calls to host methods, with the argument conversions of automation.
#include "platform/script/host_object.h"

#include "common/win_text.h"
#include "platform/script/conversions.h"
#include "platform/script/interpreter.h"
#include "platform/script/script_error.h"

namespace ombrix::script {

// Maps script names to a table of host functions and runs them with converted arguments.
// Registration appends a method and indexes its uppercased name, a lookup expects a name already
// in upper case and yields a number counted from 1, and a call uses that number to find the entry,
// converts each argument to its declared kind and converts the returned value likewise. Number 0,
// which the interpreter passes for a default member, is refused here.
void HostObject::Add(HostMethod method) {
  std::string upper = ToUpper1252(method.name);
  methods_.push_back(std::move(method));
  index_.emplace(upper, static_cast<int>(methods_.size()));  // keeps the first entry
}

int HostObject::FindMember(std::string_view upper_name) {
  auto it = index_.find(std::string(upper_name));
  return it == index_.end() ? -1 : it->second;
}

void HostObject::Invoke(Interpreter& in, int member, InvokeKind kind, const Args& args, Variant& result) {
  if (member < 1 || member > static_cast<int>(methods_.size())) Throw(kErrNoMember);
  if (kind == InvokeKind::Let || kind == InvokeKind::Set) Throw(kErrWrongArgs);
  const HostMethod& m = methods_[member - 1];
  if (args.n != static_cast<int>(m.params.size())) Throw(kErrWrongArgs);
  HostArgs ha;
  ha.raw_ = args;
  ha.values_.resize(args.n);
  ha.strings_.resize(args.n);
  for (int i = 0; i < args.n; ++i) {
    const Variant& src = args[i];
    ParamKind k = m.params[i];
    if (k == ParamKind::Variant) {
      ha.values_[i] = src;
      continue;
    }
    Variant v = src.type == VT::Object ? in.DefaultValue(src) : src;
    if (v.type == VT::Null || v.type == VT::Missing || v.type == VT::Array) Throw(kErrTypeMismatch);
    try {
      switch (k) {
        case ParamKind::Long: ha.values_[i] = Variant::Long(ToLong(v)); break;
        case ParamKind::Float: ha.values_[i] = Variant::Sng(ToSingle(v)); break;
        case ParamKind::Bool: ha.values_[i] = Variant::Bool(ToBool(v)); break;
        case ParamKind::String: ha.strings_[i] = ToString(v); break;
        default: break;
      }
    } catch (const RuntimeError& e) {
      // An overflow keeps its own number; any other conversion failure is reported as a type
      // mismatch, whatever it was raised as.
      if (e.number == kErrOverflow) throw;
      Throw(kErrTypeMismatch);
    }
  }
  // A method without a function yields Empty, which is still converted to the declared result
  // kind. The result conversions are outside the try, so their errors keep their own numbers.
  Variant out = m.fn ? m.fn(ha) : Variant();
  switch (m.result) {
    case ResultKind::None: result = Variant(); break;
    case ResultKind::Long: result = Variant::Long(ToLong(out)); break;
    case ResultKind::Float: result = Variant::Sng(ToSingle(out)); break;
    case ResultKind::Bool: result = Variant::Bool(ToBool(out)); break;
    case ResultKind::String: result = Variant::String(ToString(out)); break;
    case ResultKind::Variant: result = std::move(out); break;
  }
}

}  // namespace ombrix::script
