/*
 * Scans a list by name: reading an unknown name gives 0 and adds nothing, while setting one adds
 * an entry.
 */
#include "platform/animation/parameters.h"

namespace platform {

float Parameters::GetFloat(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return entry.value;
  }
  return 0;
}

void Parameters::SetFloat(std::string_view name, float value) {
  for (Entry& entry : entries_) {
    if (entry.name == name) {
      entry.value = value;
      return;
    }
  }
  entries_.push_back({std::string(name), value});
}

}  // namespace platform
