// Script values: the variant type with its subtypes, 8-bit strings, arrays and objects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::script {

class Interpreter;
class Variant;

// Subtype tags. Reference-counted kinds (String, Object, Array) come last.
enum class VT : uint8_t {
  Empty, Null, Boolean, Byte, Integer, Long, Single, Double,
  Currency,  // a 64-bit count of ten-thousandths
  Date,
  Missing,  // an omitted argument (VarType 10, vbError)
  Ref,      // a ByRef argument: points to the caller's variable
  String, Object, Array
};

// Immutable-by-sharing 8-bit string; refs counts owners. The capacity allows in-place
// appends when the string has a single owner.
struct Str {
  uint32_t refs;
  uint32_t len;
  uint32_t cap;
  char data[1];

  static Str* Make(std::string_view text);
  // len 0, refs 1; a capacity past max_length raises 14 ("Out of string space")
  static Str* Alloc(uint32_t capacity);
  static inline size_t max_length = size_t{1} << 30;
  static Str* Empty();                   // shared, never freed
  std::string_view view() const { return {data, len}; }
  void AddRef() { ++refs; }
  void Release() {
    if (--refs == 0) Free();
  }
  void Free();
};

enum class InvokeKind : uint8_t { Get, Call, Let, Set };

// Arguments of a call: values, or Ref variants pointing to the caller's variables.
struct Args {
  Variant* v = nullptr;
  int n = 0;
  int size() const { return n; }
  // The value of argument i (a Ref is followed).
  const Variant& operator[](int i) const;
  // The storage the argument refers to (the caller's variable for a Ref).
  Variant& Target(int i) const;
  bool Missing(int i) const;
};

// Base of every object a script can hold (class instances, Dictionary, Err, host objects).
class Object {
 public:
  uint32_t refs = 0;
  virtual ~Object() = default;
  void AddRef() { ++refs; }
  void Release() {
    if (--refs == 0) LastRelease();
  }
  virtual void LastRelease() { delete this; }
  virtual std::string TypeName() const = 0;
  // Member number for an upper-cased name, or -1. Member 0 is reserved for the default member.
  virtual int FindMember(std::string_view upper_name) = 0;
  // Calls a member; member 0 is the default member (-1 from FindMember means none).
  virtual void Invoke(Interpreter& in, int member, InvokeKind kind, const Args& args,
                      Variant& result) = 0;
  // Items of a For Each loop; false when the object is not a collection.
  virtual bool Enumerate(std::vector<Variant>& /*items*/) { return false; }
  // Identity used by call-site caches: objects of the same layout share it.
  virtual const void* Layout() const { return this; }
};

// A SAFEARRAY-like array: lower bound 0 in every dimension, elements stored with the first
// index varying fastest.
struct Array {
  uint32_t refs = 1;
  uint32_t locks = 0;  // a For Each loop or a running ReDim holds it
  bool fixed = false;  // declared with sizes by Dim: cannot be ReDim'ed
  std::vector<int32_t> ubound;
  std::vector<Variant> data;
  void AddRef() { ++refs; }
  void Release();
  int Dims() const { return static_cast<int>(ubound.size()); }
};

class Variant {
 public:
  VT type = VT::Empty;
  union {
    int16_t i;  // Integer, Boolean (0 or -1)
    uint8_t by;
    int32_t l;
    float f;
    double d;   // Double, Date
    int64_t cy; // Currency: value * 10000
    Str* s;
    Object* o;  // nullptr is Nothing
    Array* a;
    Variant* r;
  };

  Variant() : d(0) {}
  ~Variant() {
    if (type >= VT::String) ReleaseSlow();
  }
  Variant(const Variant& x) : type(x.type), d(x.d) {
    if (type >= VT::String) AddRefSlow();
  }
  Variant(Variant&& x) noexcept : type(x.type), d(x.d) { x.type = VT::Empty; }
  // The old value is released after the new one is in place: releasing an object may run
  // script code (a terminator) that touches this variable's container.
  Variant& operator=(const Variant& x) {
    if (this != &x) {
      if (x.type >= VT::String) x.AddRefSlow();
      Variant old;
      old.type = type;
      old.d = d;
      type = x.type;
      d = x.d;
    }
    return *this;
  }
  Variant& operator=(Variant&& x) noexcept {
    if (this != &x) {
      Variant old;
      old.type = type;
      old.d = d;
      type = x.type;
      d = x.d;
      x.type = VT::Empty;
    }
    return *this;
  }
  void Clear() {
    if (type >= VT::String) ReleaseSlow();
    type = VT::Empty;
  }

  static Variant MakeNull() { Variant v; v.type = VT::Null; return v; }
  static Variant MakeMissing() { Variant v; v.type = VT::Missing; return v; }
  static Variant Bool(bool b) { Variant v; v.type = VT::Boolean; v.cy = b ? 0xFFFF : 0; return v; }
  static Variant MakeByte(uint8_t x) { Variant v; v.type = VT::Byte; v.cy = x; return v; }
  static Variant Int(int16_t x) { Variant v; v.type = VT::Integer; v.cy = static_cast<uint16_t>(x); return v; }
  static Variant Long(int32_t x) { Variant v; v.type = VT::Long; v.cy = static_cast<uint32_t>(x); return v; }
  static Variant Sng(float x) { Variant v; v.type = VT::Single; v.f = x; return v; }
  static Variant Dbl(double x) { Variant v; v.type = VT::Double; v.d = x; return v; }
  static Variant Cur(int64_t x) { Variant v; v.type = VT::Currency; v.cy = x; return v; }
  static Variant Date(double x) { Variant v; v.type = VT::Date; v.d = x; return v; }
  static Variant String(std::string_view text) { Variant v; v.type = VT::String; v.s = Str::Make(text); return v; }
  static Variant AdoptStr(Str* s) { Variant v; v.type = VT::String; v.s = s; return v; }
  static Variant Obj(Object* o) {  // adds a reference
    Variant v; v.type = VT::Object; v.o = o;
    if (o) o->AddRef();
    return v;
  }
  static Variant Nothing() { Variant v; v.type = VT::Object; v.o = nullptr; return v; }
  static Variant AdoptArr(Array* a) { Variant v; v.type = VT::Array; v.a = a; return v; }
  static Variant MakeRef(Variant* target) { Variant v; v.type = VT::Ref; v.r = target; return v; }

  // The factories above write the whole 8-byte payload at once (the small members are its
  // low bytes): a later 8-byte copy of it then reads what one store wrote.
  // Integer-like subtypes that fit a 32-bit value.
  bool IsIntLike() const { return type == VT::Integer || type == VT::Long; }
  bool IsNumeric() const { return type >= VT::Boolean && type <= VT::Date; }
  bool IsNothing() const { return type == VT::Object && o == nullptr; }
  const Variant& Deref() const { return type == VT::Ref ? *r : *this; }
  Variant& Deref() { return type == VT::Ref ? *r : *this; }

 private:
  void AddRefSlow() const;
  void ReleaseSlow();
};

inline const Variant& Args::operator[](int i) const { return v[i].Deref(); }
inline Variant& Args::Target(int i) const { return v[i].Deref(); }
inline bool Args::Missing(int i) const { return i >= n || v[i].Deref().type == VT::Missing; }

// VarType numbers of VBScript (vbEmpty = 0 ... vbByte = 17, vbArray = 8192).
int VarTypeOf(const Variant& v);
// TypeName of VBScript ("Empty", "Integer", "String", "Variant()", "Nothing", class name...).
std::string TypeNameOf(const Variant& v);

}  // namespace ombrix::script
