#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace storage_bench {

using Key = std::int64_t;
using Keys = std::span<const Key>;
inline constexpr std::size_t kValueSize = 100;

// Writes the value of `key`, which differs for every `version`.
void FillValue(Key key, int version, std::uint8_t* value);
// Raises unless `value` is a value of `key`.
void CheckValue(Key key, std::span<const std::uint8_t> value);

// One table of an engine under measurement, on disk, with durable commits. Every read is checked.
class Store {
 public:
  virtual ~Store() = default;

  // One commit, each key inserted as it comes.
  virtual void Load(Keys keys) = 0;
  // The same for keys in no order, put in order first in the way that the engine offers: by default a sort of
  // the keys before `Load`.
  virtual void LoadSorted(Keys keys);
  // In one read transaction.
  virtual void Get(Keys keys) = 0;
  // Gives the number of rows.
  virtual std::size_t Scan() = 0;
  // Rewrites one row in a transaction of its own.
  virtual void Update(Key key, int version) = 0;
};

// `folder` exists.
std::unique_ptr<Store> OpenQuorvex(const std::string& folder);
std::unique_ptr<Store> OpenSqlite(const std::string& folder);
std::unique_ptr<Store> OpenLmdb(const std::string& folder);

}  // namespace storage_bench
