/*
 * Checks that a Singleton makes its object at the first request, returns the same one afterwards,
 * and gives null once that object has been destroyed.
 */
#include "app/services/singleton.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace app {
namespace {

struct Lamp : Singleton<Lamp> {
  static constexpr char kName[] = "Lamp";
};

TEST(Singleton, IsMadeOnDemandAndNeverAgain) {
  testing_support::TestEngine engine;
  Lamp* lamp = Lamp::Instance();
  EXPECT_EQ(lamp, Lamp::Instance());
  EXPECT_EQ(lamp->object().Name(), "(singleton) Lamp");
  lamp->object().DestroyNow();
  EXPECT_EQ(Lamp::Instance(), nullptr);
}

}  // namespace
}  // namespace app
