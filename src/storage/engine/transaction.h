#pragma once

#include "storage/engine/configuration.h"
#include "storage/engine/nested_table.h"
#include "storage/engine/random_key_sorter.h"
#include "storage/engine/table_merge.h"
#include "storage/layers/text/text_search.h"

namespace quorvex {

class Transaction;
class TransactionUnit;

// State that a layer keeps for one transaction, and writes when that commits.
class ICommitListener {
 public:
  virtual ~ICommitListener() = default;
  // After the sorter's flush and before the tables commit. An error ends the commit.
  virtual void BeforeCommit(Transaction& transaction) = 0;
  virtual void AfterCommit(Transaction& transaction) = 0;
};

// One thread's unit of work, from QuorvexEngine::GetTransaction. The row operations are in TableReader and
// TableWriter; each takes the table's name first.
//
// Only its own thread may write; others may read. It ends when it is disposed or destroyed, when its thread
// asks for another, or when a reservation fails. That undoes what was not committed, and later writes raise
// TRANSACTION_DOESNT_EXIST.
class Transaction : public TableWriter<std::string_view> {
 public:
  using Vector = std::vector<double>;

  explicit Transaction(std::shared_ptr<TransactionUnit> unit);
  Transaction(Transaction&&) noexcept = default;
  Transaction& operator=(Transaction&& other) noexcept;
  ~Transaction();

  // Reserves every table that will be written, by name or pattern, waiting for their other writers. Needed
  // to write more than one table; allowed once, before the first write.
  void SynchronizeTables(const std::vector<std::string>& tablesNamesPatterns);
  void SynchronizeTables(const TextLike auto&... tablesNamesPatterns) {
    SynchronizeTables(std::vector<std::string>{std::string(tablesNamesPatterns)...});
  }

  // Makes all writes durable and visible, or none. The transaction keeps its reservations and may go on.
  void Commit();
  // Drops all writes since the last commit, queued ones included.
  void Rollback();
  void Dispose();

  ThreadId ManagedThreadId() const;
  // When it was made, in UTC ticks.
  std::int64_t CreatedUdt() const { return created_; }

  // Makes reads with AsReadVisibilityScope count as reads from another thread.
  void SetReadVisibilityScopeModifier_GenerateNewTableForRead(bool on);
  // Lets reads from another thread see uncommitted writes, whoever made them.
  void SetReadVisibilityScopeModifier_DirtyRead(bool on);

  // ---- Whole tables

  // With `withFileRecreation` the files shrink, and the removal is final at once: it needs no commit and
  // cannot be rolled back.
  void RemoveAllKeys(std::string_view tableName, bool withFileRecreation);
  // Moves another table's data file over this table's, at once and for good. `newTableFullPath` is a closed
  // table's file, or with `sourceTableBelongsToEngine` the name of a table here, which is left empty.
  void RestoreTableFromTheOtherFile(std::string_view tableName, const std::string& newTableFullPath,
                                    bool sourceTableBelongsToEngine = false);
  // While the table stays open, it appends instead of overwriting in place: faster updates, larger files.
  void Technical_SetTable_OverwriteIsNotAllowed(std::string_view tableName);

  // ---- More ranges

  using TableWriter::SelectBackwardFromTo;
  using TableWriter::SelectForwardFromTo;

  // The range, led by up to `grabSomeLeadingRecords` of the rows just before `startKey`.
  template <class K, class V>
  Rows<K, V> SelectForwardFromTo(std::string_view tableName, const K& startKey, bool includeStartKey,
                                 const K& stopKey, bool includeStopKey, int grabSomeLeadingRecords,
                                 bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(tableName, Bounded(kForward, Kind::kFromTo, includeStartKey, includeStopKey),
                      {startKey, stopKey}, AsReadVisibilityScope, grabSomeLeadingRecords);
  }
  template <class K, class V>
  Rows<K, V> SelectBackwardFromTo(std::string_view tableName, const K& startKey, bool includeStartKey,
                                  const K& stopKey, bool includeStopKey, int grabSomeLeadingRecords,
                                  bool AsReadVisibilityScope = false) const {
    return Walk<K, V>(tableName, Bounded(kBackward, Kind::kFromTo, includeStartKey, includeStopKey),
                      {startKey, stopKey}, AsReadVisibilityScope, grabSomeLeadingRecords);
  }

  // One range of several tables, merged by key; each row has its TableName. The tables' first keys in the
  // range must be equally long, else KEYS_IN_TABLES_HAVE_DIFFERENT_SIZE is raised.
  template <class K, class V>
  Rows<K, V> Multi_SelectForwardFromTo(const std::vector<std::string>& tables, const K& startKey,
                                       bool includeStartKey, const K& stopKey, bool includeStopKey,
                                       bool AsReadVisibilityScope = false) const {
    return Merge<K, V>(tables, Bounded(kForward, Kind::kFromTo, includeStartKey, includeStopKey),
                       {startKey, stopKey}, AsReadVisibilityScope);
  }
  template <class K, class V>
  Rows<K, V> Multi_SelectBackwardFromTo(const std::vector<std::string>& tables, const K& startKey,
                                        bool includeStartKey, const K& stopKey, bool includeStopKey,
                                        bool AsReadVisibilityScope = false) const {
    return Merge<K, V>(tables, Bounded(kBackward, Kind::kFromTo, includeStartKey, includeStopKey),
                       {startKey, stopKey}, AsReadVisibilityScope);
  }

  // ---- Sorted deferred writes

  quorvex::RandomKeySorter RandomKeySorter;

  template <class K, class V>
  void InsertRandomKeySorter(std::string_view tableName, const K& key, const V& value) {
    RandomKeySorter.Insert(tableName, key, value);
  }
  template <class K>
  void RemoveRandomKeySorter(std::string_view tableName, const K& key) {
    RandomKeySorter.Remove(tableName, key);
  }

  // ---- Nested tables: table `tableIndex` has its root in bytes [tableIndex * 64, +64) of the row's value

  // For writing; the row and the nested table are created as needed.
  template <class K>
  NestedTable InsertTable(std::string_view tableName, const K& key, std::uint32_t tableIndex) {
    const WriteView view = Write(tableName);
    return OpenNested(view, DataTypesConvertor::KeyForm(key).view(), tableIndex);
  }
  // For reading only.
  template <class K>
  NestedTable SelectTable(std::string_view tableName, const K& key, std::uint32_t tableIndex) const {
    const ReadView view = Read(tableName);
    if (!view.trie) return {};
    return OpenNested(view, DataTypesConvertor::KeyForm(key).view(), tableIndex);
  }

  using TableWriter::InsertDictionary;
  using TableWriter::InsertHashSet;
  using TableWriter::SelectDictionary;
  using TableWriter::SelectHashSet;

  template <class TTableKey, class Dictionary>
  void InsertDictionary(std::string_view tableName, const TTableKey& key, const Dictionary& value,
                        std::uint32_t tableIndex, bool withValuesRemove) {
    InsertTable(tableName, key, tableIndex).InsertDictionary(value, withValuesRemove);
  }
  template <class TTableKey, class HashSet>
  void InsertHashSet(std::string_view tableName, const TTableKey& key, const HashSet& value,
                     std::uint32_t tableIndex, bool withValuesRemove) {
    InsertTable(tableName, key, tableIndex).InsertHashSet(value, withValuesRemove);
  }
  template <class TTableKey, class K, class V>
  std::map<K, V> SelectDictionary(std::string_view tableName, const TTableKey& key,
                                  std::uint32_t tableIndex) const {
    return SelectTable(tableName, key, tableIndex).template SelectDictionary<K, V>();
  }
  template <class TTableKey, class K>
  std::set<K> SelectHashSet(std::string_view tableName, const TTableKey& key,
                            std::uint32_t tableIndex) const {
    return SelectTable(tableName, key, tableIndex).template SelectHashSet<K>();
  }

  // ---- Data blocks whose pointer never changes

  // Gives `initialPointer` back, or a new fixed address when that is null.
  template <class V>
  Bytes InsertDataBlockWithFixedAddress(std::string_view tableName, NullableByteSpan initialPointer,
                                        const V& data) {
    return InsertFixedBlock(tableName, initialPointer, DataTypesConvertor::ValueForm(data).view());
  }
  template <class V>
  V SelectDataBlockWithFixedAddress(std::string_view tableName, NullableByteSpan ptrToDataBlock) const {
    return DataTypesConvertor::ConvertBack<V>(ViewOf(SelectFixedBlock(tableName, ptrToDataBlock)));
  }

  // ---- Stored objects. Their index rows go through the sorter, so Select finds them after the commit.

  // Inserts or updates. Indexes that are not given stay as they were. `speedUpdate` appends the record under
  // a new address instead of rewriting it. Unusable indexes raise std::invalid_argument.
  template <class T>
  QuorvexObjectInsertResult<T> ObjectInsert(std::string_view tableName, const QuorvexObject<T>& toInsert,
                                            bool speedUpdate = false) {
    auto raw = InsertRawObject(tableName,
                               {.Indexes = toInsert.Indexes,
                                .NewEntity = toInsert.NewEntity,
                                .Entity = DataTypesConvertor::ConvertValue(toInsert.Entity),
                                .ptrToExisingEntity = toInsert.ptrToExisingEntity},
                               speedUpdate);
    if (!toInsert.IncludeOldEntityIntoResult) raw.OldEntity.reset();
    return {raw.OldEntityWasFound, DataTypesConvertor::ConvertBack<T>(ViewOf(raw.OldEntity)),
            raw.EntityWasInserted, std::move(raw.PtrToObject)};
  }

  // Removes the object that has the index key `index`, with all its index rows.
  void ObjectRemove(std::string_view tableName, NullableByteSpan index, bool speedUpdate = false);

  template <class T>
  std::optional<QuorvexObject<T>> ObjectGetByFixedAddress(std::string_view tableName,
                                                          NullableByteSpan address) const {
    return ConvertObject<T>(SelectRawObject(tableName, address));
  }

  // Adds `seed` to the counter under the key (00 when null), wrapping round, and gives the new number.
  template <class T>
  T ObjectGetNewIdentity(std::string_view tableName, NullableByteSpan addressOfIdentity = std::nullopt,
                         std::uint32_t seed = 1) {
    const Bytes key = addressOfIdentity ? CopyBytes(*addressOfIdentity) : Bytes{0};
    const NullableBytes counter = ReadCounter(tableName, key);
    if constexpr (FixedInteger<T> && sizeof(T) > 1) {
      const std::uint64_t last = DataTypesConvertor::ConvertBack<T>(ViewOf(counter));
      const auto next = static_cast<T>(last + std::max(seed, 1U));
      RandomKeySorter.Insert(tableName, key, next);
      return next;
    }
    throw std::invalid_argument(
        "Quorvex.Transaction.ObjectGetNewIdentity: not acceptable identity type. "
        "(Only (long,ulong,int,uint,short,ushort))");
  }

  // ---- Vectors. They should have unit length, since the distance is |1 - dot product|. One that is empty,
  // not finite, or of another length than the table's raises std::invalid_argument and changes nothing.

  // Pairs of external id and vector, added in this order. An id that is there already gets a second vector.
  // Indexing is always immediate.
  void VectorsInsert(std::string_view tableName, const std::vector<std::pair<Bytes, Vector>>& vectors,
                     bool deferredIndexing = false);
  // The external ids of vectors near the query, 100 of them if the quantity is not positive. The search is
  // exact while the table holds at most `Dense` vectors, and approximate beyond.
  Sequence<Bytes> VectorsSearchSimilar(std::string_view tableName, Vector vectorQuery,
                                       int maxReturnQuantity = 100,
                                       std::set<Bytes> excludingDocuments = {}) const;
  // The node id and the vector of each external id; unknown ids are skipped.
  Sequence<std::pair<std::int64_t, Vector>> VectorsGetByExternalDocumentIDs(
      std::string_view tableName, std::vector<Bytes> externalDocumentIDs) const;
  void VectorsRemove(std::string_view tableName, const std::vector<Bytes>& externalDocumentIDs,
                     bool activate = false);
  // Does nothing, since no vector ever waits to be indexed.
  void VectorsDoIndexing(std::string_view /*tableName*/, const std::vector<int>& /*internalIDs*/) {}
  // K-means from the given prototypes: for each of them, the indexes of its items. No table is touched.
  static std::map<int, std::vector<int>> VectorsClusteringKMeans(
      const std::vector<Vector>& clusterPrototypes, const std::vector<Vector>& itemsToBeClustered);

  // ---- Text search. The index lies in the rows of its table, so give it a table of its own. A change is
  // indexed by the commit or, if deferred, by a background thread soon after. A null id changes nothing.

  // Makes these the document's words. It is then found by any part of a "contains" word that has at least
  // `containsMinimalLength` letters, and by each "full match" word as a whole or by its beginning.
  void TextInsert(std::string_view tableName, NullableByteSpan documentId,
                  std::string_view containsWords = {}, std::string_view fullMatchWords = {},
                  bool deferredIndexing = false, int containsMinimalLength = 3);
  void TextAppend(std::string_view tableName, NullableByteSpan documentId,
                  std::string_view containsWords = {}, std::string_view fullMatchWords = {},
                  bool deferredIndexing = false, int containsMinimalLength = 3);
  void TextRemove(std::string_view tableName, NullableByteSpan documentId, std::string_view fullMatchWords,
                  bool deferredIndexing = false, int containsMinimalLength = 3);
  void TextRemoveAll(std::string_view tableName, NullableByteSpan documentId, bool deferredIndexing = false);
  // The indexed words of those documents that the table knows.
  std::map<Bytes, std::set<std::string>> TextGetDocumentsSearchables(
      std::string_view tableName, const std::set<Bytes>& documentIds) const;
  TextSearchTable TextSearch(std::string_view tableName) const;

  // ---- For the layers

  const QuorvexConfiguration& Configuration() const;
  TransactionUnit& unit() const;

 private:
  template <class K, class V>
  Rows<K, V> Merge(const std::vector<std::string>& tables, const KeyRange& range,
                   std::initializer_list<K> keys, bool committed) const {
    OrderedMap<std::string, Rows<K, V>> selections;
    for (const std::string& table : tables)
      selections.emplace(table, Walk<K, V>(table, range, keys, committed));
    return Rows<K, V>(
        [selections, direction = range.direction] { return MergeTables(selections, direction); });
  }

  NestedTable OpenNested(const WriteView& parent, NullableByteSpan key, std::uint32_t tableIndex) const;
  NestedTable OpenNested(const ReadView& parent, NullableByteSpan key, std::uint32_t tableIndex) const;
  Bytes InsertFixedBlock(std::string_view tableName, NullableByteSpan address, NullableByteSpan data);
  NullableBytes SelectFixedBlock(std::string_view tableName, NullableByteSpan address) const;
  QuorvexObjectInsertResult<NullableBytes> InsertRawObject(std::string_view tableName,
                                                           const RawObject& object, bool speedUpdate);
  std::optional<RawObject> SelectRawObject(std::string_view tableName, NullableByteSpan address) const;
  NullableBytes ReadCounter(std::string_view tableName, ByteSpan key);
  void DropQueuedWork();
  std::exception_ptr Finish();

  std::int64_t created_ = DateTime::UtcNow().ticks;
  // The text index's state: made by the first text operation, dropped by a rollback.
  std::unique_ptr<ICommitListener> tsh_;
};

}  // namespace quorvex
