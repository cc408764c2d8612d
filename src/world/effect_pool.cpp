/*
 * Hands out one pool for the whole scene, keeping a handle to it and looking it up by name, or
 * making it, whenever that handle is empty.
 */
#include "world/effect_pool.h"

#include "platform/core.h"

namespace world {
namespace {

constexpr char kPoolName[] = "EffectPool";

struct KnownPool {
  platform::Handle<platform::Pool> pool;
};

}  // namespace

platform::Pool& SharedEffectPool() {
  platform::Handle<platform::Pool>& pool = platform::Service<KnownPool>().pool;
  if (!pool) {
    platform::Object* holder = platform::FindObject(kPoolName);
    pool = (holder ? *holder : platform::NewObject(kPoolName)).GetOrAdd<platform::Pool>();
  }
  return *pool;
}

}  // namespace world
