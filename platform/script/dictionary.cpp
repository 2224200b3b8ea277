// Scripting.Dictionary: keys in insertion order, binary or text comparison of string keys.
#include <cstring>
#include <unordered_map>
#include <vector>

#include "common/win_text.h"
#include "platform/script/conversions.h"
#include "platform/script/interpreter.h"
#include "platform/script/objects.h"

namespace ombrix::script {

namespace {

// Implements the script dictionary as a vector of key and item pairs, which keeps the insertion
// order, plus a hash index from an encoded key to a position in that vector. Scripts reach it
// through FindMember, which turns a name into an id, and Invoke, which acts on that id. KeyOf
// encodes keys for lookups, and Slot finds or adds an entry. The two containers must change
// together, so removing or renaming a key rebuilds the index through Reindex.
enum Member { kAdd = 1, kExists, kItem, kItems, kKeys, kRemove, kRemoveAll, kCount, kKey, kCompareMode };

class Dictionary : public Object {
 public:
  std::string TypeName() const override { return "Dictionary"; }
  const void* Layout() const override { return &kLayout; }

  // The comparison is exact, so n must arrive in upper case. An unknown name gives -1.
  int FindMember(std::string_view n) override {
    static const std::pair<const char*, int> names[] = {
        {"ADD", kAdd}, {"EXISTS", kExists}, {"ITEM", kItem}, {"ITEMS", kItems},
        {"KEYS", kKeys}, {"REMOVE", kRemove}, {"REMOVEALL", kRemoveAll}, {"COUNT", kCount},
        {"KEY", kKey}, {"COMPAREMODE", kCompareMode}};
    for (auto& [name, id] : names)
      if (n == name) return id;
    return -1;
  }

  bool Enumerate(std::vector<Variant>& items) override {
    for (auto& e : entries_) items.push_back(e.first);
    return true;
  }

  void Invoke(Interpreter& in, int member, InvokeKind kind, const Args& args, Variant& result) override {
    // Member 0 stands for Item; the ids start at 1 and leave it free.
    if (member == 0) member = kItem;
    bool put = kind == InvokeKind::Let || kind == InvokeKind::Set;
    auto need = [&](int n) {
      if (args.n != n) Throw(kErrWrongArgs);
    };
    switch (member) {
      case kAdd: {
        need(2);
        std::string k = KeyOf(args[0]);
        if (index_.count(k)) Throw(kErrKeyExists);
        index_[k] = entries_.size();
        entries_.emplace_back(args[0], args[1]);
        return;
      }
      case kExists:
        need(1);
        result = Variant::Bool(index_.count(KeyOf(args[0])) != 0);
        return;
      case kItem: {
        if (put) {
          need(2);
          // The value is prepared before Slot runs, so a throw here adds no key, and no reference
          // into entries_ is held during the call.
          Variant value = in.PrepareStore(args[1], kind == InvokeKind::Set);
          Slot(args[0]) = std::move(value);
          return;
        }
        need(1);
        result = Slot(args[0]);  // reading a missing key adds it
        return;
      }
      case kItems:
      case kKeys: {
        need(0);
        Array* a = new Array();
        // The upper bound is the count less one, so an empty dictionary gives -1.
        a->ubound.push_back(static_cast<int32_t>(entries_.size()) - 1);
        for (auto& e : entries_) a->data.push_back(member == kKeys ? e.first : e.second);
        result = Variant::AdoptArr(a);
        return;
      }
      case kRemove: {
        need(1);
        auto it = index_.find(KeyOf(args[0]));
        if (it == index_.end()) Throw(kErrElementNotFound);
        entries_.erase(entries_.begin() + static_cast<long>(it->second));
        // Erasing moves later entries down. After removing the first of three keys, the second is
        // at position 0 while the index still says 1.
        Reindex();
        return;
      }
      case kRemoveAll:
        need(0);
        entries_.clear();
        index_.clear();
        return;
      case kCount:
        need(0);
        if (put) Throw(kErrNoAction);
        result = Variant::Long(static_cast<int32_t>(entries_.size()));
        return;
      case kKey: {
        if (!put) Throw(kErrNoAction);
        need(2);
        auto it = index_.find(KeyOf(args[0]));
        if (it == index_.end()) Throw(kErrElementNotFound);
        std::string nk = KeyOf(args[1]);
        if (index_.count(nk)) Throw(kErrKeyExists);
        // Only the key changes; the item and its place in the order stay.
        entries_[it->second].first = args[1];
        Reindex();
        return;
      }
      case kCompareMode:
        if (put) {
          need(1);
          // The mode is fixed once there are entries, because their index keys were encoded under
          // it.
          if (!entries_.empty()) Throw(kErrInvalidCall);
          text_ = ToLong(args[0]) == 1;
          return;
        }
        need(0);
        result = Variant::Long(text_ ? 1 : 0);
        return;
      default:
        Throw(kErrNoMember);
    }
  }

 private:
  static inline const int kLayout = 0;

  // The first letter keeps subtypes apart: the string "1" never matches the number 1, nor an empty
  // string Empty. Numbers are encoded as the bytes of a Double, so Integer 1 and Double 1 are the
  // same key, as are True and -1. Objects match by address.
  std::string KeyOf(const Variant& v) const {
    switch (v.type) {
      case VT::String: {
        std::string k = "s";
        k += text_ ? ToLower1252(v.s->view()) : std::string(v.s->view());
        return k;
      }
      case VT::Empty: return "e";
      case VT::Null: return "z";
      case VT::Object: {
        char buf[32];
        std::snprintf(buf, sizeof buf, "o%p", static_cast<void*>(v.o));
        return buf;
      }
      case VT::Array: Throw(kErrTypeMismatch);
      default: {
        double d = ToDouble(v);
        // -0 equals 0 but has different bytes, so both are stored as 0.
        if (d == 0) d = 0;  // -0
        std::string k = "n";
        k.append(reinterpret_cast<const char*>(&d), sizeof d);
        return k;
      }
    }
  }

  // The returned reference points into entries_ and is valid only until the vector grows or loses
  // entries.
  Variant& Slot(const Variant& key) {
    std::string k = KeyOf(key);
    auto it = index_.find(k);
    if (it != index_.end()) return entries_[it->second].second;
    index_[k] = entries_.size();
    entries_.emplace_back(key, Variant());
    return entries_.back().second;
  }

  void Reindex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_[KeyOf(entries_[i].first)] = i;
  }

  std::vector<std::pair<Variant, Variant>> entries_;
  std::unordered_map<std::string, size_t> index_;
  bool text_ = false;
};

}  // namespace

Object* NewDictionary() { return new Dictionary(); }

}  // namespace ombrix::script
