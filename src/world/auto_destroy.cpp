/*
 * Returns an object to the shared effect pool, or destroys it, once DestroyTime has passed.
 */
#include "world/auto_destroy.h"

#include "world/effect_pool.h"

namespace world {

void AutoDestroy::OnEnable() {
  // Before OnStart nothing is scheduled here, or the first showing would be scheduled twice.
  if (started_) ScheduleRemoval();
}

void AutoDestroy::OnStart() {
  started_ = true;
  ScheduleRemoval();
}

void AutoDestroy::ScheduleRemoval() {
  if (IsDespawn) {
    SharedEffectPool().Return(object(), DestroyTime);
  } else {
    object().Destroy(DestroyTime);
  }
}

}  // namespace world
