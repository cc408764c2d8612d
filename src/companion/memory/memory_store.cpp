#include "companion/memory/memory_store.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "companion/json.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "storage/quorvex.h"

namespace companion {
namespace {

using namespace quorvex;
namespace fs = std::filesystem;

constexpr char table_vertor[] = "tableVector";
constexpr char table_value[] = "tableText";
constexpr int kTextIndex = 2;
constexpr int kDense = 100;
constexpr int kNeighbours = 2;
constexpr char kCatalogue[] = "_QuorvexSchema";
// The engine's other tables of its own. None holds memories, and it makes any that is missing again.
constexpr const char* kHousekeepingFiles[] = {"_QuorvexTranJrnl", "_QuorvexResources", "_QuorvexTextIndexer"};
// A table's data file, its rollback file and its helper.
constexpr const char* kTableFileEndings[] = {"", ".rol", ".rhp"};
// Every data file begins with its root, which is written when the file is made.
constexpr std::uintmax_t kRootSize = 64;
// Where the tables that a damaged catalogue no longer names wait while their texts are looked for.
constexpr char kFoundFolder[] = "found";

Bytes TextKey(int32_t number) { return BytesProcessing::ToIndex(kTextIndex, number); }
Bytes VectorId(int32_t number) { return BytesProcessing::To_4_bytes_array_BigEndian(number); }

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

// What is wrong with the files that `step` reads, if anything is. A disk that refuses is no damage, and
// throws.
std::optional<std::string> DamageIn(const std::function<void()>& step) {
  try {
    step();
    return std::nullopt;
  } catch (const std::exception&) {
    if (IsCausedByTheDisk(std::current_exception())) throw;
    return DescribeError(std::current_exception());
  }
}

std::string NameOf(const std::string& path) { return fs::path(path).filename(); }

// A table's data file: a name without an ending.
bool IsDataFile(const std::string& path) { return NameOf(path).find('.') == std::string::npos; }

// The data file of a table that the catalogue numbers, rather than one of the engine's own.
bool IsNumberedFile(const std::string& path) {
  const std::string name = NameOf(path);
  return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

void Move(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error && error != std::errc::no_such_file_or_directory) throw std::system_error(error, from);
}

// Moves a table's data file with its rollback file and helper.
void MoveTable(const std::string& from, const std::string& to) {
  for (const char* ending : kTableFileEndings) Move(from + ending, to + ending);
}

// Every text under its number. A row that is not a memory's text throws.
std::map<int32_t, std::string> ReadTexts(const Transaction& transaction) {
  std::map<int32_t, std::string> texts;
  for (const auto& row : transaction.SelectForward<Bytes, std::string>(table_value)) {
    const Bytes key = row.Key();
    const auto number =
        key.size() == 5 ? DataTypesConvertor::ConvertBack<int32_t>(ByteSpan(key).subspan(1)) : 0;
    if (number < 1 || key != TextKey(number)) throw std::runtime_error("a key is not a memory's number");
    texts.emplace(number, ParseItem(row.Value()).Content);
  }
  return texts;
}

// The numbers of all vectors. A vector that is not a memory's, or one found twice, throws.
std::set<int32_t> ReadVectorNumbers(const Transaction& transaction) {
  std::set<int32_t> numbers;
  const Embedding any(kEmbeddingDimensions, 1 / std::sqrt(kEmbeddingDimensions));
  for (const Bytes& id :
       transaction.VectorsSearchSimilar(table_vertor, any, std::numeric_limits<int>::max())) {
    if (id.size() != 4 || !numbers.insert(MemoryStore::From_4_bytes_array_BigEndian(id)).second)
      throw std::runtime_error("a vector's id is not a memory's number");
  }
  return numbers;
}

}  // namespace

MemoryStore::MemoryStore(const std::string& folder) : folder_(folder) {
  try {
    Mend();
  } catch (const std::exception&) {
    if (IsCausedByTheDisk(std::current_exception())) throw;
    // Damage of a kind that nothing above mends: the pet had better remember afresh than not at all.
    DBEngine.reset();
    unembedded_.clear();
    platform::SetAside(folder, DescribeError(std::current_exception()));
    Open();
  }
}

void MemoryStore::Mend() {
  std::set<std::string> set_aside = SetAsideCutFiles();
  if (const auto name = OpenSettingAsideWhatStopsIt()) set_aside.insert(*name);
  if (const auto why = WhyTheCatalogueIsWrong()) {
    DBEngine.reset();
    if (!set_aside.contains(kCatalogue)) platform::SetAside(folder_ + "/" + kCatalogue, *why);
    // The tables that it does name may be misnamed, so none of them is trusted.
    const std::string found = folder_ + "/" + kFoundFolder;
    platform::MakeFolders(found);
    for (const std::string& path : platform::ListFiles(folder_)) {
      if (IsNumberedFile(path)) MoveTable(path, found + "/" + NameOf(path));
    }
    Open();
  }
  if (platform::PathExists(folder_ + "/" + kFoundFolder)) FindTheTextsAgain();

  std::map<int32_t, std::string> texts;
  if (const auto damage = DamageIn([&] { texts = ReadTexts(DBEngine->GetTransaction()); })) {
    LoseTexts(*damage, /*keep_file=*/true);
  }
  std::set<int32_t> vectors;
  if (const auto damage = DamageIn([&] { vectors = ReadVectorNumbers(DBEngine->GetTransaction()); })) {
    LoseVectors(*damage);
  }
  if (texts.empty() && !vectors.empty()) {
    // An empty table has nothing to keep.
    LoseTexts(fmt::format("it is empty, but {} memories have vectors", vectors.size()), /*keep_file=*/false);
    return;
  }

  std::vector<Bytes> strays;
  for (const int32_t number : vectors) {
    if (!texts.contains(number)) strays.push_back(VectorId(number));
  }
  std::vector<Bytes> missing;
  for (const auto& [number, content] : texts) {
    if (!vectors.contains(number)) missing.push_back(VectorId(number));
  }
  const std::optional<std::string> damage = DamageIn([&] {
    Transaction transaction = DBEngine->GetTransaction();
    // A vector that the walk of the tree did not reach is still found by its id.
    if (!transaction.VectorsGetByExternalDocumentIDs(table_vertor, missing).ToVector().empty())
      throw std::runtime_error("some vectors lie outside the tree");
    if (strays.empty()) return;
    transaction.VectorsRemove(table_vertor, strays);
    transaction.Commit();
  });
  if (damage) {
    LoseVectors(*damage);
    vectors.clear();
  } else if (!strays.empty()) {
    platform::LogWarning("{} is damaged: {} vectors belong to no text, and were removed", folder_,
                         strays.size());
  }
  for (const auto& [number, content] : texts) {
    if (!vectors.contains(number)) unembedded_.push_back({number, content});
  }
  if (!unembedded_.empty()) {
    // Unless an earlier run was cut short while it embedded them again.
    platform::LogWarning(
        "The vector table of {} is damaged: {} of the {} memories have no vector, so they are embedded again",
        folder_, unembedded_.size(), texts.size());
  }
}

// A data file too short for its root has been cut. The engine would take it for a new table, and say nothing.
std::set<std::string> MemoryStore::SetAsideCutFiles() {
  std::set<std::string> names;
  for (const std::string& path : platform::ListFiles(folder_)) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size >= kRootSize || !IsDataFile(path)) continue;
    platform::SetAside(path, fmt::format("{} bytes are too few for a table", size));
    names.insert(NameOf(path));
  }
  return names;
}

// Tries the engine's own tables one by one, for the first whose absence lets it open.
std::optional<std::string> MemoryStore::OpenSettingAsideWhatStopsIt() {
  const std::optional<std::string> damage = DamageIn([this] { Open(); });
  if (!damage) return std::nullopt;
  std::vector<std::string> suspects(std::begin(kHousekeepingFiles), std::end(kHousekeepingFiles));
  suspects.push_back(kCatalogue);
  for (const std::string& name : suspects) {
    const std::string path = folder_ + "/" + name;
    if (!platform::PathExists(path)) continue;
    Move(path, path + ".damaged");
    std::optional<std::string> still;
    try {
      still = DamageIn([this] { Open(); });
    } catch (...) {
      Move(path + ".damaged", path);
      throw;
    }
    if (!still) {
      platform::LogWarning("{} is damaged ({}) and was set aside", path, *damage);
      return name;
    }
    Move(path + ".damaged", path);
  }
  throw std::runtime_error(*damage);
}

// What is wrong with the catalogue, if it is unreadable or leaves a table's file unnamed.
std::optional<std::string> MemoryStore::WhyTheCatalogueIsWrong() {
  std::set<std::string> named;
  const std::optional<std::string> damage = DamageIn([&] {
    for (const std::string& table : DBEngine->Scheme().GetUserTableNamesStartingWith(""))
      named.insert(NameOf(DBEngine->Scheme().GetTablePathFromTableName(table)));
  });
  if (damage) return damage;
  std::string unnamed;
  for (const std::string& path : platform::ListFiles(folder_)) {
    if (IsNumberedFile(path) && !named.contains(NameOf(path))) unnamed += " " + NameOf(path);
  }
  if (unnamed.empty()) return std::nullopt;
  return "it does not name" + unnamed;
}

// Looks for the texts among the tables that the catalogue has lost. Their vectors are not looked for: they
// are made again from the texts.
void MemoryStore::FindTheTextsAgain() {
  const std::string found = folder_ + "/" + kFoundFolder;
  bool kept = DBEngine->GetTransaction().Count(table_value) > 0;
  for (const std::string& path : platform::ListFiles(found)) {
    if (kept) break;
    if (!IsDataFile(path)) continue;
    kept = !DamageIn([&] {
      Transaction transaction = DBEngine->GetTransaction();
      transaction.RestoreTableFromTheOtherFile(table_value, path);
      if (ReadTexts(transaction).empty()) throw std::runtime_error("it holds no memories");
    });
    if (kept) {
      platform::LogWarning("The memories of {} were found again in {}", folder_, NameOf(path));
      continue;
    }
    const std::string texts = TablePath(table_value);
    DBEngine.reset();
    for (const char* ending : kTableFileEndings) platform::RemovePath(texts + ending);
    Open();
  }
  platform::RemovePath(found);
  if (!kept) platform::LogWarning("The memories of {} were not found again, and are lost", folder_);
}

// The vectors of lost texts would lead a search to the texts stored later under the same numbers.
void MemoryStore::LoseTexts(const std::string& why, bool keep_file) {
  const std::string path = TablePath(table_value);
  if (keep_file && !path.empty()) {
    DBEngine.reset();
    platform::SetAside(path, why);
    Open();
  } else {
    platform::LogWarning("{} is damaged ({})", path, why);
  }
  DBEngine->GetTransaction().RemoveAllKeys(table_vertor, /*withFileRecreation=*/true);
  platform::LogWarning("The memories of {} were in that file, and are lost", folder_);
}

void MemoryStore::LoseVectors(const std::string& why) {
  const std::string path = TablePath(table_vertor);
  if (path.empty()) return;
  DBEngine.reset();
  platform::SetAside(path, why);
  Open();
}

std::string MemoryStore::TablePath(const char* table) {
  return DBEngine->Scheme().GetTablePathFromTableName(table);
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
  // After the last text rather than after the count, so that no number is ever given twice.
  const auto last = transaction.Max<Bytes, std::string>(table_value);
  const Bytes last_key = last.Exists() ? last.Key() : TextKey(0);
  const int32_t number = DataTypesConvertor::ConvertBack<int32_t>(ByteSpan(last_key).subspan(1)) + 1;
  transaction.Insert(table_value, TextKey(number), text);
  transaction.VectorsInsert(table_vertor, {{VectorId(number), embedding}});
  transaction.Commit();
}

void MemoryStore::AddVector(const Unembedded& memory, const Embedding& embedding) {
  Transaction transaction = DBEngine->GetTransaction();
  transaction.SynchronizeTables(table_vertor, table_value);
  const std::string text =
      transaction.Select<Bytes, std::string>(table_value, TextKey(memory.number)).Value();
  if (text.empty() || ParseItem(text).Content != memory.content) return;
  const Bytes id = VectorId(memory.number);
  if (!transaction.VectorsGetByExternalDocumentIDs(table_vertor, {id}).ToVector().empty()) return;
  transaction.VectorsInsert(table_vertor, {{id, embedding}});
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
  // What was set aside holds lines of the conversation too.
  platform::RemovePath(folder_ + ".damaged");
  for (const std::string& path : platform::ListFiles(folder_)) {
    if (path.ends_with(".damaged")) platform::RemovePath(path);
  }
}

int MemoryStore::From_4_bytes_array_BigEndian(std::span<const uint8_t> bytes) {
  if (bytes.size() != 4) throw std::invalid_argument("Byte array must be exactly 4 bytes long.");
  return BytesProcessing::To_Int32_BigEndian(bytes);
}

}  // namespace companion
