#include "store.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace storage_bench {

void Store::LoadSorted(Keys keys) {
  std::vector<Key> sorted(keys.begin(), keys.end());
  std::ranges::sort(sorted);
  Load(sorted);
}

// The key stands at both ends, so that a check touches the whole span of the value's memory.
void FillValue(Key key, int version, std::uint8_t* value) {
  std::memset(value, version, kValueSize);
  std::memcpy(value, &key, sizeof key);
  std::memcpy(value + kValueSize - sizeof key, &key, sizeof key);
}

void CheckValue(Key key, std::span<const std::uint8_t> value) {
  if (value.size() != kValueSize || std::memcmp(value.data(), &key, sizeof key) != 0 ||
      std::memcmp(value.last(sizeof key).data(), &key, sizeof key) != 0) {
    throw std::runtime_error("wrong value for key " + std::to_string(key));
  }
}

}  // namespace storage_bench
