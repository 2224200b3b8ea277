// The growable string array and the one game-list store.
#include "frontend/lists/game_list_store.h"

#include "platform/win/debug_output.h"

#include <atomic>
#include <new>

// The object has the name of its class and hides it from here on, so code naming the type uses the
// alias GameListStoreRecord.
GameListStoreRecord GameListStore;

namespace {

std::atomic<uint32_t> gBoundsErrors{0};
// Get returns a reference, so its result for a bad index needs a string that outlives the call.
const std::string kEmpty;

}  // namespace

uint32_t StringArray::BoundsErrors() { return gBoundsErrors.load(); }

void StringArray::ReportBoundsError(const char* operation, int32_t index) const {
  ++gBoundsErrors;
  DebugPrint(std::string("StringArray index error: ") + operation + " " + std::to_string(index) +
             " of " + std::to_string(items_.size()));
}

void StringArray::Clear() { items_.clear(); }

void StringArray::Add(std::string text) {
  try {
    // Capacity goes 1, 2, 4, 8, so the fifth string makes room for eight. Reserving first means a
    // failed allocation happens before the array changes.
    if (items_.size() == items_.capacity()) items_.reserve(items_.empty() ? 1 : items_.size() * 2);
    items_.push_back(std::move(text));
  } catch (const std::bad_alloc&) {
    // The string is dropped; the array keeps what it had.
  }
}

bool StringArray::AddJoined(std::string_view head, std::string_view tail) {
  try {
    // Growing can move the stored strings, so `head` and `tail` must not be views into this array.
    if (items_.size() == items_.capacity()) items_.reserve(items_.empty() ? 1 : items_.size() * 2);
    std::string& text = items_.emplace_back();
    try {
      // With the full length reserved, the appends below need no more memory. If this fails, the
      // empty entry just added is taken off again.
      text.reserve(head.size() + tail.size());
    } catch (const std::bad_alloc&) {
      items_.pop_back();
      return false;
    }
    text.append(head).append(tail);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void StringArray::Reserve(size_t count) {
  try {
    // A failure is harmless to callers: the entries stay, and later appends grow the array
    // themselves.
    items_.reserve(count);
  } catch (const std::bad_alloc&) {
  }
}

void StringArray::Insert(int32_t index, std::string text) {
  // An index equal to Count() is valid here and appends, whereas Delete, Set and Get reject it.
  if (index < 0 || index > Count()) {
    ReportBoundsError("Insert", index);
    return;
  }
  try {
    if (items_.size() == items_.capacity()) items_.reserve(items_.empty() ? 1 : items_.size() * 2);
    items_.insert(items_.begin() + index, std::move(text));
  } catch (const std::bad_alloc&) {
  }
}

void StringArray::Delete(int32_t index) {
  if (index < 0 || index >= Count()) {
    ReportBoundsError("Delete", index);
    return;
  }
  items_.erase(items_.begin() + index);
}

void StringArray::Set(int32_t index, std::string text) {
  if (index < 0 || index >= Count()) {
    ReportBoundsError("Set", index);
    return;
  }
  items_[static_cast<size_t>(index)] = std::move(text);
}

int32_t StringArray::Find(std::string_view text) const {
  // Searches from the front, so among duplicates the lowest index wins and a miss costs a pass
  // over the whole array.
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == text) return static_cast<int32_t>(i);
  return -1;
}

const std::string& StringArray::Get(int32_t index) const {
  if (index < 0 || index >= Count()) {
    ReportBoundsError("Get", index);
    return kEmpty;
  }
  return items_[static_cast<size_t>(index)];
}

void StringArray::Assign(std::vector<std::string> items) { items_ = std::move(items); }
