/*
 * Keeps objects that can be reached through several index keys. Insert forms the keys, finds the
 * record the object had before, merges old and new keys into it, writes the record and queues
 * index rows that lead to it. Remove finds a record through one of its keys and queues the removal
 * of the rows of all its keys. Both rely on the record listing its own keys, which is how rows the
 * caller did not name are found.
 */
#include "storage/engine/object_store.h"

#include <utility>

#include "storage/encoding/byte_toolkit.h"
#include "storage/encoding/kolvi_codecs.h"
#include "storage/engine/data_blocks.h"

namespace quorvex {
namespace {

constexpr std::uint32_t kEntityEntry = 0;

[[noreturn]] void Refuse(std::string_view why) {
  throw std::invalid_argument("Quorvex.Transaction.ObjectInsert: " + std::string(why));
}

// Null keys are left out along with the entity, so an index without a key gets no row.
std::vector<Bytes> KeysOf(const auto& record) {
  std::vector<Bytes> keys;
  for (const auto& [number, key] : record) {
    if (number != kEntityEntry && key) keys.push_back(*key);
  }
  return keys;
}

}  // namespace

std::optional<RawObject> ReadObject(LTrie& table, NullableByteSpan address, bool useCache) {
  NullableBytes encoded = ReadFixedBlock(table, address, useCache);
  OrderedMap<std::uint32_t, NullableBytes> record;
  Kolvi::Decode_DICT_PROTO_UINT_BYTEARRAY(ViewOf(encoded), record);
  if (record.empty()) return std::nullopt;
  // Reached only when a record was decoded. ExisingEntity takes the whole encoded record, not the
  // entity alone.
  return RawObject{.Entity = std::move(record[kEntityEntry]),
                   .ExisingEntity = std::move(encoded),
                   .ptrToExisingEntity = CopyBytes(*address)};
}

// Sorts a copy of the indexes, forms each key and picks the one to find the object by. Given index
// 2 with AddPrimaryToTheEnd and then primary index 1, it forms 1 first and passes its
// IndexNoPrefix on to 2.
ObjectStore::IndexKeys ObjectStore::FormKeys(const RawObject& object) {
  if (object.Indexes.empty())
    throw std::invalid_argument("Quorvex.Transaction.InsertObject: indexes are not supplied");
  std::vector<QuorvexIndex> indexes = object.Indexes;
  std::ranges::stable_sort(indexes, {}, [](const QuorvexIndex& index) {
    return index.PrimaryIndex ? 0 : index.AddPrimaryToTheEnd ? 1 : 2;
  });

  // With neither NewEntity nor an address, a key is the only way to the old record.
  const bool needs_lookup = !object.NewEntity && !object.ptrToExisingEntity;
  const QuorvexIndex* lookup = nullptr;
  Record keys;
  for (QuorvexIndex& index : indexes) {
    if (index.PrimaryIndex && lookup) Refuse("primary index can be defined only once");
    if (!index.PrimaryIndex && index.AddPrimaryToTheEnd && !lookup)
      Refuse("primary index has to be supplied");
    index.FormIndex(lookup ? ViewOf(lookup->IndexNoPrefix) : std::nullopt);
    // The primary index wins, as it sorts first. Without one, the first index with a non-null key
    // serves, but only if a lookup is needed. The pointer stays valid because the vector no longer
    // changes size.
    if (index.PrimaryIndex || (needs_lookup && !lookup && index.IndexFull)) lookup = &index;
    if (!keys.emplace(index.IndexNumber, index.IndexFull).second) Refuse("index definition is duplicated");
  }
  if (needs_lookup && !lookup) Refuse("Not supplied index helping to grab entity");
  return {std::move(keys), lookup ? lookup->IndexFull : std::nullopt};
}

// Keeps the encoded bytes beside the decoded record, so that Insert can tell whether anything
// changed.
std::optional<ObjectStore::Stored> ObjectStore::Load(NullableByteSpan address) const {
  NullableBytes encoded = ReadFixedBlock(*table_.trie, address, /*useCache=*/false);
  if (!encoded) return std::nullopt;
  Stored stored{.address = CopyBytes(*address), .encoded = std::move(*encoded)};
  Kolvi::Decode_DICT_PROTO_UINT_BYTEARRAY(stored.encoded, stored.record);
  return stored;
}

std::optional<ObjectStore::Stored> ObjectStore::FindQueued(const NullableBytes& key) const {
  return key ? Load(sorter_.TryGetValueByKey(name_, *key)) : std::nullopt;
}

// The order matters: a key that was removed and then queued again is in both queues, and the
// insert must win. A removal without an insert hides the row that is still in the table.
std::optional<ObjectStore::Stored> ObjectStore::FindByKey(const NullableBytes& key) const {
  if (auto queued = FindQueued(key)) return queued;
  if (!key || sorter_.IsRemovalQueued(name_, *key)) return std::nullopt;
  const NullableBytes value = table_.trie->GetValue(*key, /*useCache=*/false);
  return Load(ViewOf(BytesProcessing::Substring(ViewOf(value), 0, kBlockPointerSize)));
}

// The caller's copy of the record may be older than this transaction's changes, so the record is read again,
// and its first index tells whether the object has moved or gone since.
std::optional<ObjectStore::Stored> ObjectStore::FindByAddress(const Bytes& address,
                                                              const NullableBytes& lookup_key) const {
  std::optional<Stored> stored = Load(address);
  const std::vector<Bytes> keys = stored ? KeysOf(stored->record) : std::vector<Bytes>{};
  // A record without keys gives nothing to check against the queues, so it is taken as it stands.
  if (keys.empty()) return stored;
  if (auto moved = FindQueued(keys.front())) return moved;
  return sorter_.IsRemovalQueued(name_, keys.front()) ? FindQueued(lookup_key) : stored;
}

// Cancelling a queued insert is not enough, since the table may hold an older row of the same key.
// If the table has K leading to A and the queue has K leading to B, removing B's row must also
// remove the stored one.
void ObjectStore::RemoveRow(const NullableBytes& key, const Bytes& address) {
  if (!key) return;
  // Another object may have taken the key over in this transaction.
  const NullableByteSpan queued = sorter_.TryGetValueByKey(name_, *key);
  if (!queued || KeysEqual(*queued, address))
    sorter_.QueueRemoval(name_, *key, /*also_when_cancelling=*/true);
}

// Only the rows go; the record's block is left as it is.
void ObjectStore::RemoveRows(const Stored& object) {
  for (const Bytes& key : KeysOf(object.record)) RemoveRow(key, object.address);
}

// Indexes that `keys` does not name keep their old keys. With record {1: A, 2: B} and keys {1: A,
// 2: C}, the row of B is removed, entry 2 becomes C and only C is returned.
std::vector<Bytes> ObjectStore::ReplaceKeys(Record& record, const Record& keys, const Bytes& address) {
  std::vector<Bytes> added;
  for (const auto& [number, key] : keys) {
    if (const auto old = record.find(number); old != record.end()) {
      if (old->second == key) continue;
      // Must run before the entry is overwritten, while the old key is still at hand.
      RemoveRow(old->second, address);
    }
    if (key) {
      record[number] = key;
      added.push_back(*key);
    } else {
      record.erase(number);
    }
  }
  return added;
}

QuorvexObjectInsertResult<NullableBytes> ObjectStore::Insert(ITableSource& tables, RandomKeySorter& sorter,
                                                             std::string_view table, const RawObject& object,
                                                             bool speed_update) {
  const auto [keys, lookup_key] = FormKeys(object);
  ObjectStore store(tables, sorter, table);

  std::optional<Stored> old;
  if (!object.NewEntity) {
    const NullableBytes& address = object.ptrToExisingEntity;
    // A new entity is looked up in the queue only, not in the table. If this transaction already
    // queued an object under the same primary key, its rows are removed, or its other indexes
    // would still lead to it.
    old = address ? store.FindByAddress(*address, lookup_key) : store.FindByKey(lookup_key);
  } else if (const auto superseded = store.FindQueued(lookup_key)) {
    store.RemoveRows(*superseded);
  }

  Record record = old ? old->record : Record{};
  QuorvexObjectInsertResult<NullableBytes> result{.OldEntityWasFound = old.has_value()};
  // Puts the new entity in and takes the old one out in one step; without an old record the old
  // entity is null.
  result.OldEntity = std::exchange(record[kEntityEntry], object.Entity);
  const std::vector<Bytes> added = store.ReplaceKeys(record, keys, old ? old->address : Bytes());
  const NullableBytes encoded = Kolvi::Encode_DICT_PROTO_UINT_BYTEARRAY(record);

  const bool in_place = old && !speed_update;
  // Equal encodings mean that neither the entity nor a key changed, so nothing is written or
  // queued. With speed_update this is not tested, because in_place is false then.
  result.EntityWasInserted = !in_place || encoded != old->encoded;
  if (!result.EntityWasInserted) return result;

  LTrie& trie = *store.table_.trie;
  result.PtrToObject =
      WriteFixedBlock(trie, in_place ? NullableByteSpan(old->address) : std::nullopt, encoded);
  // After a write in place the unchanged rows still hold the right address, so only new keys need
  // one. A new block has a new address, so the row of each key must be queued again.
  for (const Bytes& key : in_place ? added : KeysOf(record))
    sorter.QueueInsert(table, key, result.PtrToObject);
  if (speed_update) trie.SetOverWriteIsAllowed(false);
  return result;
}

void ObjectStore::Remove(ITableSource& tables, RandomKeySorter& sorter, std::string_view table,
                         ByteSpan index, bool speed_update) {
  // Returns before the constructor calls Write, so a table with nothing to read is not opened for
  // writing.
  if (!tables.Read(table, /*AsReadVisibilityScope=*/false).trie) return;
  ObjectStore store(tables, sorter, table);
  const std::optional<Stored> stored = store.FindByKey(CopyBytes(index));
  if (!stored) return;
  store.RemoveRows(*stored);
  if (speed_update) store.table_.trie->SetOverWriteIsAllowed(false);
}

}  // namespace quorvex
