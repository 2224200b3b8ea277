// Objects built into the engine: class instances, the Err object, procedure references.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/script/ast.h"
#include "platform/script/variant.h"

namespace ombrix::script {

// Declares the engine's own objects, which scripts use through the Object interface: a name goes
// to FindMember, and the number it returns goes to Invoke. Instance pairs a shared class
// definition with its own field values, while ErrObject holds the current error and ProcRef just
// an index into the interpreter's procedure table.
class Instance : public Object {
 public:
  Instance(Interpreter& in, const ClassDef* cls, std::shared_ptr<Unit> unit);
  std::string TypeName() const override { return cls->raw_name; }
  int FindMember(std::string_view upper_name) override;
  void Invoke(Interpreter& in, int member, InvokeKind kind, const Args& args, Variant& result) override;
  void LastRelease() override;
  const void* Layout() const override { return cls; }

  Interpreter& interp;
  const ClassDef* cls;
  // Shares ownership of the parsed unit, since cls points into it.
  std::shared_ptr<Unit> unit;
  // Indexed by ClassMember::field, which counts from 0, not by member number.
  std::vector<Variant> fields;
  // Set once the terminator has been started, so that a later final release goes straight to
  // deletion.
  bool terminated = false;
};

class ErrObject : public Object {
 public:
  std::string TypeName() const override { return "ErrObject"; }
  int FindMember(std::string_view upper_name) override;
  void Invoke(Interpreter& in, int member, InvokeKind kind, const Args& args, Variant& result) override;
  void LastRelease() override {}  // owned by the interpreter

  void Clear() {
    number = 0;
    description.clear();
    source.clear();
  }
  int32_t number = 0;
  std::string description;
  std::string source;
};

// GetRef result: calling its default member calls the procedure.
class ProcRef : public Object {
 public:
  ProcRef(int32_t index) : proc_index(index) {}
  std::string TypeName() const override { return "Object"; }
  int FindMember(std::string_view) override { return -1; }
  void Invoke(Interpreter& in, int member, InvokeKind kind, const Args& args, Variant& result) override;
  int32_t proc_index;
};

// Scripting.Dictionary.
Object* NewDictionary();

}  // namespace ombrix::script
