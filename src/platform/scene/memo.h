#pragma once

#include <map>
#include <mutex>
#include <optional>

namespace platform {

// Values that are costly to make and never change, each made once and kept. Any thread may call: different
// keys are made side by side, and whoever asks for one that is being made waits for it.
template <class Key, class Value>
class Memo {
 public:
  // The reference lasts as long as the memo. If `make` throws, the next call tries again.
  const Value& Get(const Key& key, auto&& make) {
    Entry& entry = EntryOf(key);
    const std::scoped_lock lock(entry.mutex);
    if (!entry.value) entry.value.emplace(make());
    return *entry.value;
  }

 private:
  struct Entry {
    std::mutex mutex;
    std::optional<Value> value;
  };

  Entry& EntryOf(const Key& key) {
    const std::scoped_lock lock(mutex_);
    return entries_[key];
  }

  std::mutex mutex_;
  std::map<Key, Entry> entries_;
};

}  // namespace platform
