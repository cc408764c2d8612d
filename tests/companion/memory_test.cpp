/*
 * Tests the memory store on real database files: what a search returns, how the numbering
 * restarts, and what survives when a file is damaged. Memories get simple vectors along chosen
 * axes, so the hits can be foreseen. The damage tests copy a folder of six memories, spoil one
 * file in the copy and open a store on it. Numbers and FileOf open a database engine of their own,
 * so they are called when no store has that folder open.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include <gmock/gmock.h>

#include "companion/memory/memory_store.h"
#include "platform/device/files.h"
#include "storage/quorvex.h"
#include "support/test_engine.h"

namespace companion {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

Embedding Towards(std::initializer_list<int> axes) {
  // The first axis gets 0.8 and any later one 0.6. Two axes make a vector of length 1, since 0.64
  // and 0.36 add up to 1, and it lies nearer to the first.
  Embedding embedding(kEmbeddingDimensions);
  double weight = 0.8;
  for (int axis : axes) embedding[axis] = std::exchange(weight, 0.6);
  return embedding;
}

std::string Contents(const std::vector<MemoryItem>& items) {
  std::string contents;
  for (const MemoryItem& item : items) contents += item.Content;
  return contents;
}

TEST(MemoryStore, FindsHitsWithTheirNeighboursAndNumbersAfreshAfterClearing) {
  const testing_support::TempFolder folder;
  {
    MemoryStore store(folder.Path());
    EXPECT_EQ(Contents(store.FindSimilar(Towards({1}), 3)), "");
    for (int n = 1; n <= 9; ++n) store.Add({"user", std::to_string(n), ""}, Towards({n}));
    // The hits are 5 and 6. Each brings two neighbours on either side, 3 to 7 and 4 to 8, and the
    // overlap is returned once and in the order of storing.
    EXPECT_EQ(Contents(store.FindSimilar(Towards({5, 6}), 2)), "345678");
    // The nearer hit comes first with its group: 9 has neighbours only before it, and 1 only after
    // it.
    EXPECT_EQ(Contents(store.FindSimilar(Towards({9, 1}), 2)), "789123");
    store.Clear();
    store.Add({"user", "new", "20260102_030405"}, Towards({1}));
    // The one memory left lies on another axis, so its similarity is zero, and it is returned
    // nevertheless.
    EXPECT_EQ(Contents(store.FindSimilar(Towards({5}), 3)), "new");
  }
  quorvex::QuorvexConfiguration configuration;
  configuration.QuorvexDataFolderName = folder.Path();
  quorvex::QuorvexEngine engine(configuration);
  // After its first byte the key holds the number, which is 1 again for the memory added after
  // Clear.
  EXPECT_EQ(
      (engine.GetTransaction().Select<quorvex::Bytes, std::string>("tableText", {2, 0x80, 0, 0, 1}).Value()),
      R"({"Role":"user","Content":"new","Date":"20260102_030405"})");
}

// The numbers of the texts, and of the vectors, each as often as it is stored.
std::pair<std::vector<int>, std::vector<int>> Numbers(const std::string& folder) {
  quorvex::QuorvexEngine engine(folder);
  const quorvex::Transaction transaction = engine.GetTransaction();
  std::vector<int> texts, vectors;
  for (const auto& row : transaction.SelectForward<quorvex::Bytes, std::string>("tableText")) {
    const quorvex::Bytes key = row.Key();
    // The first byte of the key is not part of the number.
    texts.push_back(quorvex::DataTypesConvertor::ConvertBack<int32_t>(quorvex::ByteSpan(key).subspan(1)));
  }
  // The limit is far above what the tests store, so every vector comes back whichever axis is
  // asked for.
  for (const quorvex::Bytes& id : transaction.VectorsSearchSimilar("tableVector", Towards({0}), 1000))
    vectors.push_back(MemoryStore::From_4_bytes_array_BigEndian(id));
  // The vectors arrive by similarity, so they are sorted to be comparable with the texts, which
  // are read in the order of their keys.
  std::ranges::sort(vectors);
  return {texts, vectors};
}

// The name of the table's data file.
std::string FileOf(const std::string& folder, const std::string& table) {
  quorvex::QuorvexEngine engine(folder);
  return fs::path(engine.Scheme().GetTablePathFromTableName(table)).filename();
}

// The constructor fills sound_ for each test and closes its store again. Tests then spoil copies
// only, so one test can try many kinds of damage from the same beginning.
class DamagedMemory : public testing::Test {
 protected:
  // The order matters: Damaged adds noise for kNoise and everything after it.
  enum Damage { kEmptied, kHalved, kNoise, kHalfNoise };

  DamagedMemory() {
    MemoryStore store(sound_.Path());
    for (int n = 1; n <= 6; ++n) store.Add({"user", std::to_string(n), ""}, Towards({n}));
  }

  // A copy of the six memories with one file damaged.
  std::string Damaged(const std::string& name, Damage damage) {
    // The file's name and the kind of damage make up the folder's name, so the copies of one test
    // do not collide.
    const std::string folder = copy_.Path() + "/" + name + std::to_string(damage);
    fs::copy(sound_.Path(), folder);
    const std::string bytes = platform::ReadFile(folder + "/" + name).value();
    // Of a 100-byte file, kHalved and kHalfNoise keep the first 50 bytes and the others none. The
    // loop below then fills kNoise and kHalfNoise up to 100 again.
    std::string kept = bytes.substr(0, damage == kHalved || damage == kHalfNoise ? bytes.size() / 2 : 0);
    while (damage >= kNoise && kept.size() < bytes.size()) kept += static_cast<char>(noise_());
    std::ofstream(folder + "/" + name) << kept;
    return folder;
  }

  const testing_support::TempFolder sound_, copy_;
  // Keeps its default seed, so the noise is the same in each run and a failure can be repeated.
  std::mt19937 noise_;
};

TEST_F(DamagedMemory, KeepsTheTextsWhenAnyOtherFileIsDamagedAndEmbedsThemAgain) {
  const std::vector<int> all{1, 2, 3, 4, 5, 6}, more{1, 2, 3, 4, 5, 6, 7};
  const std::string texts = FileOf(sound_.Path(), "tableText");
  for (const std::string& file : platform::ListFiles(sound_.Path())) {
    const std::string name = fs::path(file).filename();
    if (name.starts_with(texts)) continue;
    for (Damage damage : {kEmptied, kHalved, kNoise, kHalfNoise}) {
      SCOPED_TRACE(fmt::format("damage {} to {}", int(damage), name));
      const testing_support::LogRecorder log;
      const std::string folder = Damaged(name, damage);
      {
        MemoryStore store(folder);
        // Asked for before the seventh memory is added, so the list holds only what the damage
        // cost.
        const std::vector<MemoryStore::Unembedded> missing = store.MissingVectors();
        // A memory stored meanwhile takes the next number, and then the lost vectors come back.
        store.Add({"user", "7", ""}, Towards({7}));
        for (const MemoryStore::Unembedded& memory : missing) {
          EXPECT_EQ(memory.content, std::to_string(memory.number));
          store.AddVector(memory, Towards({memory.number}));
          // Given twice on purpose: the second time must not store the vector again, which Numbers
          // would show as a repeated number.
          store.AddVector(memory, Towards({memory.number}));
        }
        EXPECT_EQ(Contents(store.FindSimilar(Towards({4}), 1)), "23456");
        // Damage to some files may cost no vector, and then no message is required.
        EXPECT_TRUE(missing.empty() || log.Logged("is damaged"));
      }
      EXPECT_EQ(Numbers(folder), std::pair(more, more));
      EXPECT_EQ(log.Errors(), 0);
    }
  }
}

TEST_F(DamagedMemory, LosesTheTextsOfADamagedTextTableAndTheirVectors) {
  for (Damage damage : {kEmptied, kHalved, kNoise, kHalfNoise}) {
    SCOPED_TRACE(int(damage));
    const testing_support::LogRecorder log;
    const std::string folder = Damaged(FileOf(sound_.Path(), "tableText"), damage);
    {
      MemoryStore store(folder);
      EXPECT_TRUE(log.Logged("is damaged"));
      // Without its text a memory cannot be embedded again, so nothing is reported as missing.
      EXPECT_THAT(store.MissingVectors(), IsEmpty());
      EXPECT_EQ(Contents(store.FindSimilar(Towards({2}), 6)), "");
      store.Add({"user", "new", ""}, Towards({7}));
      EXPECT_EQ(Contents(store.FindSimilar(Towards({2}), 6)), "new");
    }
    // One text and one vector, both numbered 1: the numbering has begun afresh and the six old
    // vectors are gone.
    EXPECT_EQ(Numbers(folder), std::pair(std::vector{1}, std::vector{1}));
  }
}

TEST_F(DamagedMemory, AVectorComesBackOnlyToTheMemoryThatLostIt) {
  const testing_support::LogRecorder log;
  MemoryStore store(Damaged(FileOf(sound_.Path(), "tableVector"), kEmptied));
  ASSERT_EQ(store.MissingVectors().size(), 6u);
  const MemoryStore::Unembedded first = store.MissingVectors().front();
  store.Clear();
  store.Add({"user", "new", ""}, Towards({2}));
  // Numbers begin again after Clear, so an old number can now belong to another memory. A vector
  // that arrives late must not be attached to it.
  store.AddVector(first, Towards({1}));
  EXPECT_EQ(Contents(store.FindSimilar(Towards({1}), 6)), "new");
  // Here number and content both match, but this memory already has its vector, and it must still
  // be found just once.
  store.AddVector({1, "new"}, Towards({1}));
  EXPECT_EQ(Contents(store.FindSimilar(Towards({1}), 6)), "new");
}

TEST(CleanTextForAPI, DropsMarkupAndCutsBetweenCharacters) {
  // The quote, the line ends and the control character go, and so do tags, even one with a line
  // break inside. A lone < stays.
  EXPECT_EQ(CleanTextForAPI("a\"b\r\n\x7F<i\n>c</i> 1 < 2"), "abc 1 < 2");
  const std::string most(2046, 'x');
  // After 2046 letters the emoji still fits and the y behind it does not. After 2047 the emoji is
  // dropped whole instead of being split.
  EXPECT_EQ(CleanTextForAPI(most + "🦖y"), most + "🦖");
  EXPECT_EQ(CleanTextForAPI(most + "y🦖"), most + "y");
}

}  // namespace
}  // namespace companion
