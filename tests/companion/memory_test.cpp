#include <gmock/gmock.h>

#include "companion/memory/memory_store.h"
#include "storage/quorvex.h"
#include "support/test_engine.h"

namespace companion {
namespace {

Embedding Towards(std::initializer_list<int> axes) {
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
    EXPECT_EQ(Contents(store.FindSimilar(Towards({5, 6}), 2)), "345678");
    EXPECT_EQ(Contents(store.FindSimilar(Towards({9, 1}), 2)), "789123");
    store.Clear();
    store.Add({"user", "new", "20260102_030405"}, Towards({1}));
    EXPECT_EQ(Contents(store.FindSimilar(Towards({5}), 3)), "new");
  }
  quorvex::QuorvexConfiguration configuration;
  configuration.QuorvexDataFolderName = folder.Path();
  quorvex::QuorvexEngine engine(configuration);
  EXPECT_EQ(
      (engine.GetTransaction().Select<quorvex::Bytes, std::string>("tableText", {2, 0x80, 0, 0, 1}).Value()),
      R"({"Role":"user","Content":"new","Date":"20260102_030405"})");
}

TEST(CleanTextForAPI, DropsMarkupAndCutsBetweenCharacters) {
  EXPECT_EQ(CleanTextForAPI("a\"b\r\n\x7F<i\n>c</i> 1 < 2"), "abc 1 < 2");
  const std::string most(2046, 'x');
  EXPECT_EQ(CleanTextForAPI(most + "🦖y"), most + "🦖");
  EXPECT_EQ(CleanTextForAPI(most + "y🦖"), most + "y");
}

}  // namespace
}  // namespace companion
