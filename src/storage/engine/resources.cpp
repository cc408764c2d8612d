/*
 * Keeps named values in one internal table with a cache in front of it. Store and Erase change the
 * table first and the cache after that, so a failed write leaves the cache as it was. Both ways of
 * loading go through Lookup, which asks the cache before the table. One mutex guards the table and
 * the cache together.
 */
#include "storage/engine/resources.h"

#include "storage/engine/data_blocks.h"
#include "storage/engine/scheme.h"

namespace quorvex {
namespace {

constexpr std::string_view kTableFileName = "_QuorvexResources";
constexpr char kUserMark = 'u';

// The name "logo" is stored under "ulogo"; LoadStartingWith cuts the mark off again.
Bytes KeyOf(const std::string& name) { return CopyBytes(AsBytes(kUserMark + name)); }

}  // namespace

QuorvexResources::QuorvexResources(const QuorvexConfiguration& configuration, Fuse& fuse)
    : fuse_(fuse), table_(OpenInternalTable(configuration, kTableFileName, "QuorvexResources")) {}

// Call it only from a catch block, where there is a current exception to wrap.
void QuorvexResources::ThrowConcerning(std::string_view operation) {
  throw QuorvexException::Throw(eQuorvexExceptions::QUORVEX_RESOURCES_CONCERNING, operation,
                                std::current_exception());
}

void QuorvexResources::Store(Values values, const Settings& settings, std::string_view operation) {
  values.erase("");
  const std::lock_guard guard(mutex_);
  try {
    if (settings.HoldOnDisk) WriteToTable(values, settings);
  } catch (...) {
    ThrowConcerning(operation);
  }
  for (auto& [name, bytes] : values) {
    // Erased even when HoldInMemory is off, or an older cached value would hide the new one. It
    // also makes room for emplace, which does not replace an entry.
    cache_.erase(name);
    if (settings.HoldInMemory) cache_.emplace(name, std::move(bytes));
  }
}

void QuorvexResources::WriteToTable(const Values& values, const Settings& settings) {
  // Verified against the table, since the cache may hold values that were never written.
  std::vector<const Values::value_type*> changed;
  for (const auto& value : values) {
    if (settings.InsertWithVerification) {
      LTrieRow stored = table_->GetKey(KeyOf(value.first), /*useCache=*/false, /*lazy=*/false);
      // Existence is tested first, so a null value for a name that has no row yet is still
      // written.
      if (stored.Exists() && stored.GetFullValue(/*useCache=*/false) == value.second) continue;
    }
    changed.push_back(&value);
  }
  // Declared before the change, so that the setting is in force while the rows are added.
  const OverwriteSwitch overwriting(*table_, !settings.FastUpdates);
  ChangeInternalTable(*table_, fuse_, [&] {
    for (const auto* value : changed) table_->Add(KeyOf(value->first), ViewOf(value->second));
  });
}

void QuorvexResources::Erase(const std::vector<std::string>& names, std::string_view operation) {
  const std::lock_guard guard(mutex_);
  try {
    ChangeInternalTable(*table_, fuse_, [&] {
      for (const std::string& name : names) {
        if (!name.empty()) table_->Remove(KeyOf(name));
      }
    });
  } catch (...) {
    ThrowConcerning(operation);
  }
  for (const std::string& name : names) cache_.erase(name);
}

// The caller must hold mutex_. HoldInMemory decides only whether a value read from the table is
// kept; a value already cached is used either way.
NullableBytes QuorvexResources::Lookup(const std::string& name, const Settings& settings) {
  if (const auto cached = cache_.find(name); cached != cache_.end()) return cached->second;
  NullableBytes bytes = table_->GetValue(KeyOf(name), /*useCache=*/false);
  if (settings.HoldInMemory) cache_.emplace(name, bytes);
  return bytes;
}

QuorvexResources::Values QuorvexResources::Load(const std::vector<std::string>& names,
                                                const Settings& settings) {
  const std::lock_guard guard(mutex_);
  try {
    Values values;
    for (const std::string& name : names) {
      // A name listed twice appears once in the result.
      if (!name.empty()) values.emplace(name, Lookup(name, settings));
    }
    return values;
  } catch (...) {
    ThrowConcerning("in Select 1");
  }
}

std::vector<std::pair<std::string, NullableBytes>> QuorvexResources::LoadStartingWith(
    const std::string& prefix, const Settings& settings) {
  // An empty prefix would leave the bare mark as the start key, which each stored name matches.
  if (prefix.empty()) return {};
  const KeyRange range{.direction = settings.SortingAscending ? Direction::kForward : Direction::kBackward,
                       .kind = KeyRange::Kind::kStartsWith,
                       .start = KeyOf(prefix)};
  const std::lock_guard guard(mutex_);
  std::vector<std::pair<std::string, NullableBytes>> found;
  // The rows supply only the names, hence the lazy read. Values come from Lookup, so a cached
  // value takes precedence over the stored one, and names held only in the cache are not found.
  for (const LTrieRow& row : table_->Iterate(range, /*useCache=*/true, /*lazy=*/true)) {
    const std::string name(AsText(row.Key).substr(sizeof(kUserMark)));
    found.emplace_back(name, Lookup(name, settings));
  }
  return found;
}

void QuorvexResources::Dispose() {
  // Waits for a call that is still using the table.
  const std::lock_guard guard(mutex_);
  table_->Dispose();
}

}  // namespace quorvex
