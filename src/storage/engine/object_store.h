#pragma once

#include "storage/encoding/ordered_map.h"
#include "storage/engine/random_key_sorter.h"
#include "storage/engine/stored_object.h"
#include "storage/engine/table_source.h"

namespace quorvex {

// None when the address leads to no record.
std::optional<RawObject> ReadObject(LTrie& table, NullableByteSpan address, bool useCache);

// Changes the objects of one table. A record is written at once, behind a fixed address; its index rows,
// which hold that address, wait in the sorter. So every lookup goes through the sorter first.
class ObjectStore {
 public:
  // Raises std::invalid_argument for an unusable set of indexes, before anything is reserved or written.
  static QuorvexObjectInsertResult<NullableBytes> Insert(ITableSource& tables, RandomKeySorter& sorter,
                                                         std::string_view table, const RawObject& object,
                                                         bool speed_update);
  static void Remove(ITableSource& tables, RandomKeySorter& sorter, std::string_view table, ByteSpan index,
                     bool speed_update);

 private:
  // Entry 0 holds the entity, entry n the key of index n.
  using Record = OrderedMap<std::uint32_t, NullableBytes>;

  struct Stored {
    Bytes address;
    Bytes encoded;
    Record record;
  };

  struct IndexKeys {
    Record keys;  // Null for an index that is to be dropped.
    NullableBytes lookup_key;
  };

  ObjectStore(ITableSource& tables, RandomKeySorter& sorter, std::string_view table)
      : sorter_(sorter), name_(table), table_(tables.Write(table)) {}

  static IndexKeys FormKeys(const RawObject& object);
  std::optional<Stored> Load(NullableByteSpan address) const;
  std::optional<Stored> FindQueued(const NullableBytes& key) const;
  std::optional<Stored> FindByKey(const NullableBytes& key) const;
  std::optional<Stored> FindByAddress(const Bytes& address, const NullableBytes& lookup_key) const;
  void RemoveRow(const NullableBytes& key, const Bytes& address);
  void RemoveRows(const Stored& object);
  // Gives the keys that are new to the record, which lies behind `address`.
  std::vector<Bytes> ReplaceKeys(Record& record, const Record& keys, const Bytes& address);

  RandomKeySorter& sorter_;
  const std::string_view name_;
  const WriteView table_;
};

}  // namespace quorvex
