#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "storage/encoding/data_types_convertor.h"
#include "storage/encoding/sequence.h"
#include "storage/engine/configuration.h"

namespace quorvex {

class Fuse;
class LTrie;

struct ResourceSettings {
  // Values that are written or read stay in a cache.
  bool HoldInMemory = true;
  // Inserts are committed to the store's table.
  bool HoldOnDisk = true;
  // Inserts append instead of overwriting in place.
  bool FastUpdates = false;
  // An insert of the bytes that are stored already writes nothing.
  bool InsertWithVerification = true;
  // The order of SelectStartsWith.
  bool SortingAscending = true;
};

// Named values beside the tables, outside any transaction: every change is committed at once. Any thread may
// call. Empty names are skipped, and failures are raised as QUORVEX_RESOURCES_CONCERNING.
class QuorvexResources {
 public:
  using Settings = ResourceSettings;

  QuorvexResources(const QuorvexConfiguration& configuration, Fuse& fuse);

  template <class TValue>
  void Insert(std::string_view resourceName, const TValue& resourceObject, const Settings& settings = {}) {
    if (resourceName.empty()) return;
    Store({{std::string(resourceName), DataTypesConvertor::ConvertValue(resourceObject)}}, settings,
          "in Insert");
  }

  // One commit for them all.
  template <class TValue>
  void Insert(const std::map<std::string, TValue>& resources, const Settings& settings = {}) {
    Values values;
    for (const auto& [name, value] : resources) values.emplace(name, DataTypesConvertor::ConvertValue(value));
    Store(std::move(values), settings, "in Insert batch");
  }

  void Remove(std::string_view resourceName) { Erase({std::string(resourceName)}, "in Remove"); }
  void Remove(const std::vector<std::string>& resourcesNames) { Erase(resourcesNames, "in Remove batch"); }

  // TValue's default for a name that has no value.
  template <class TValue>
  TValue Select(std::string_view resourceName, const Settings& settings = {}) {
    auto found = Select<TValue>(std::vector{std::string(resourceName)}, settings);
    return found.empty() ? TValue{} : std::move(found.begin()->second);
  }

  template <class TValue>
  std::map<std::string, TValue> Select(const std::vector<std::string>& resourcesNames,
                                       const Settings& settings = {}) {
    try {
      std::map<std::string, TValue> found;
      for (const auto& [name, bytes] : Load(resourcesNames, settings))
        found.emplace(name, Convert<TValue>(bytes));
      return found;
    } catch (...) {
      ThrowConcerning("in Select 2");
    }
  }

  // The names on file that begin with the prefix, with their values; none for an empty prefix. They are
  // collected at the first step, which must come before the engine is destroyed.
  template <class TValue>
  Sequence<std::pair<std::string, TValue>> SelectStartsWith(std::string resourceNameStartsWith,
                                                            const Settings& settings = {}) {
    using Pair = std::pair<std::string, TValue>;
    return Sequence<Pair>([this, prefix = std::move(resourceNameStartsWith), settings]() -> Generator<Pair> {
      for (auto& [name, bytes] : LoadStartingWith(prefix, settings)) {
        Pair pair(std::move(name), Convert<TValue>(bytes));
        co_yield pair;
      }
    });
  }

  void Dispose();

 private:
  using Values = std::map<std::string, NullableBytes>;

  template <class TValue>
  static TValue Convert(const NullableBytes& bytes) {
    static_assert(!OneOf<TValue, ByteSpan, std::string_view>, "A view would outlive the resource's bytes.");
    return DataTypesConvertor::ConvertBack<TValue>(ViewOf(bytes));
  }

  // Wraps the error that is being handled.
  [[noreturn]] static void ThrowConcerning(std::string_view operation);

  void Store(Values values, const Settings& settings, std::string_view operation);
  void WriteToTable(const Values& values, const Settings& settings);
  void Erase(const std::vector<std::string>& names, std::string_view operation);
  Values Load(const std::vector<std::string>& names, const Settings& settings);
  std::vector<std::pair<std::string, NullableBytes>> LoadStartingWith(const std::string& prefix,
                                                                      const Settings& settings);
  NullableBytes Lookup(const std::string& name, const Settings& settings);

  Fuse& fuse_;
  const std::shared_ptr<LTrie> table_;
  std::mutex mutex_;
  Values cache_;  // A null entry records that the name has no value.
};

}  // namespace quorvex
