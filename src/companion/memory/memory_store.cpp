#include "companion/memory/memory_store.h"

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <system_error>

#include "companion/json.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "storage/quorvex.h"

namespace companion {
namespace {

using namespace quorvex;

constexpr char table_vertor[] = "tableVector";
constexpr char table_value[] = "tableText";
constexpr int kTextIndex = 2;
constexpr int kDense = 100;
constexpr int kNeighbours = 2;
// The engine's own tables that hold no memories, and that it makes again when they are missing.
constexpr const char* kHousekeepingFiles[] = {"_QuorvexTranJrnl", "_QuorvexResources", "_QuorvexTextIndexer"};

Bytes TextKey(int32_t number) { return BytesProcessing::ToIndex(kTextIndex, number); }

MemoryItem ParseItem(const std::string& text) {
  const Json item = ParseJson(text);
  if (!item.is_object()) throw std::runtime_error("a stored line is damaged");
  return {TextOf(item, "Role"), TextOf(item, "Content"), TextOf(item, "Date")};
}

bool IsCausedByTheDisk(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::system_error&) {
    return true;
  } catch (const ChainedError& chained) {
    return chained.InnerException() && IsCausedByTheDisk(chained.InnerException());
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

MemoryStore::MemoryStore(const std::string& folder) : folder_(folder) {
  std::optional<std::string> damage = OpenAndFindDamage();
  if (!damage) return;
  platform::LogWarning("{} is damaged, so its housekeeping files are made again: {}", folder, *damage);
  for (const char* name : kHousekeepingFiles) platform::RemovePath(folder + "/" + name);
  damage = OpenAndFindDamage();
  if (!damage) return;
  platform::SetAside(folder, *damage);
  Open();
}

std::optional<std::string> MemoryStore::OpenAndFindDamage() {
  try {
    Open();
    FindSimilar(Embedding(kEmbeddingDimensions, 1 / std::sqrt(kEmbeddingDimensions)),
                std::numeric_limits<int>::max());
    return std::nullopt;
  } catch (const std::exception&) {
    DBEngine.reset();
    if (IsCausedByTheDisk(std::current_exception())) throw;
    return DescribeError(std::current_exception());
  }
}

void MemoryStore::Open() {
  QuorvexConfiguration configuration;
  configuration.QuorvexDataFolderName = folder_;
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
  platform::RemovePath(folder_ + ".damaged");
}

int MemoryStore::From_4_bytes_array_BigEndian(std::span<const uint8_t> bytes) {
  if (bytes.size() != 4) throw std::invalid_argument("Byte array must be exactly 4 bytes long.");
  return BytesProcessing::To_Int32_BigEndian(bytes);
}

}  // namespace companion
