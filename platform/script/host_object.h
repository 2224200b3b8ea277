// Host objects: a dispatch table of named methods with typed parameters that scripts call.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/script/variant.h"

namespace ombrix::script {

// Parameter kinds the dispatcher converts script values to: long (32-bit, banker's
// rounding), float (single precision), BOOL (non-zero = true), 8-bit string, or the value
// as it is (Variant; a ByRef argument can be written through HostArgs::Ref).
enum class ParamKind : uint8_t { Long, Float, Bool, String, Variant };
enum class ResultKind : uint8_t { None, Long, Float, Bool, String, Variant };

// Converted arguments of one call, by position.
class HostArgs {
 public:
  int size() const { return static_cast<int>(values_.size()); }
  int32_t Long(int i) const { return values_[i].l; }
  float Float(int i) const { return values_[i].f; }
  bool Bool(int i) const { return values_[i].i != 0; }
  const std::string& String(int i) const { return strings_[i]; }
  const Variant& Value(int i) const { return raw_[i].Deref(); }
  // The caller's variable when the script passed one (else a temporary).
  Variant& Ref(int i) const { return raw_.v[i].Deref(); }

 private:
  friend class HostObject;
  std::vector<Variant> values_;
  std::vector<std::string> strings_;
  Args raw_;
};

struct HostMethod {
  std::string name;  // as the script writes it; looked up without regard to case
  std::vector<ParamKind> params;
  ResultKind result = ResultKind::None;
  std::function<Variant(const HostArgs&)> fn;
};

// An object the host adds to an engine (Engine::AddNamedObject). The host owns it and must
// keep it alive while any engine holds it; scripts never delete it.
class HostObject : public Object {
 public:
  explicit HostObject(std::string type_name = "Object") : type_name_(std::move(type_name)) {}

  // Appends a method; its member number is its position from 1. When a name occurs twice
  // the first entry wins.
  void Add(HostMethod method);
  size_t MethodCount() const { return methods_.size(); }

  std::string TypeName() const override { return type_name_; }
  int FindMember(std::string_view upper_name) override;
  // A wrong argument count raises 450, a value that does not convert raises 13.
  void Invoke(Interpreter& in, int member, InvokeKind kind, const Args& args, Variant& result) override;
  void LastRelease() override {}
  const void* Layout() const override { return this; }

 private:
  std::string type_name_;
  std::vector<HostMethod> methods_;
  std::unordered_map<std::string, int> index_;
};

}  // namespace ombrix::script
