#include "companion/memory/memory_store.h"

#include <set>
#include <stdexcept>

#include "companion/json.h"
#include "storage/quorvex.h"

namespace companion {
namespace {

using namespace quorvex;

constexpr char table_vertor[] = "tableVector";
constexpr char table_value[] = "tableText";
constexpr int kTextIndex = 2;
constexpr int kDense = 100;
constexpr int kNeighbours = 2;

Bytes TextKey(int32_t number) { return BytesProcessing::ToIndex(kTextIndex, number); }

MemoryItem ParseItem(const std::string& text) {
  const Json item = ParseJson(text);
  if (!item.is_object()) throw std::runtime_error("a stored line is damaged");
  return {TextOf(item, "Role"), TextOf(item, "Content"), TextOf(item, "Date")};
}

}  // namespace

MemoryStore::MemoryStore(const std::string& folder) {
  QuorvexConfiguration configuration;
  configuration.QuorvexDataFolderName = folder;
  configuration.Storage = eStorage::DISK;
  configuration.VectorLayerConfig.Dense = kDense;
  configuration.AlternativeTablesLocations["mem_*"] = "";
  DBEngine = std::make_unique<QuorvexEngine>(configuration);
  ProtobufExtension::Install();
}

MemoryStore::~MemoryStore() = default;

void MemoryStore::Add(const MemoryItem& item, const Embedding& embedding) {
  const std::string text = Compact({{"Role", item.Role}, {"Content", item.Content}, {"Date", item.Date}});
  Transaction transaction = DBEngine->GetTransaction();
  transaction.SynchronizeTables(table_vertor, table_value);
  const auto number = static_cast<int32_t>(transaction.Count(table_value) + 1);
  transaction.Insert(table_value, TextKey(number), text);
  transaction.VectorsInsert(table_vertor, {{BytesProcessing::To_4_bytes_array_BigEndian(number), embedding}});
  transaction.Commit();
}

std::vector<MemoryItem> MemoryStore::FindSimilar(const Embedding& embedding, int count) {
  Transaction transaction = DBEngine->GetTransaction();
  transaction.SetValuesLazyLoadingIsOn(false);
  std::vector<MemoryItem> SimilarList;
  std::set<int64_t> IndexList;
  for (const Bytes& id : transaction.VectorsSearchSimilar(table_vertor, embedding, count)) {
    const int64_t hit = From_4_bytes_array_BigEndian(id);
    for (int64_t number = std::max<int64_t>(1, hit - kNeighbours); number <= hit + kNeighbours; ++number) {
      if (!IndexList.insert(number).second) continue;
      const std::string text = transaction.Select<Bytes, std::string>(table_value, TextKey(number)).Value();
      if (!text.empty()) SimilarList.push_back(ParseItem(text));
    }
  }
  return SimilarList;
}

void MemoryStore::Clear() {
  Transaction transaction = DBEngine->GetTransaction();
  transaction.SynchronizeTables(table_vertor, table_value);
  transaction.RemoveAllKeys(table_value, /*withFileRecreation=*/true);
  transaction.RemoveAllKeys(table_vertor, /*withFileRecreation=*/true);
}

int MemoryStore::From_4_bytes_array_BigEndian(std::span<const uint8_t> bytes) {
  if (bytes.size() != 4) throw std::invalid_argument("Byte array must be exactly 4 bytes long.");
  return BytesProcessing::To_Int32_BigEndian(bytes);
}

}  // namespace companion
