/*
 * Turns the parts of an object into loose bodies that fly away from its position and are cleared
 * up later.
 */
#include "minigames/arcade/city/debris.h"

#include "minigames/arcade/city/extensions.h"
#include "platform/render/mesh_view.h"

namespace minigames::DestroySpace {

using namespace platform;

std::vector<Object*> BreakIntoDebris(Object& whole, const Breakage& breakage) {
  constexpr float kDensity = 2.75f, kLeastSeconds = 5;
  const std::vector<Object*> pieces = ObjectExtensions::UnparentChildren(whole, true);
  for (Object* piece : pieces) {
    Body& body = piece->GetOrAdd<Body>();
    // A piece without a collider must have a MeshView, whose bounds give it a box. Pieces that
    // come with a collider keep their own surface and mass.
    if (!piece->Get<Collider>()) {
      piece->Add<BoxCollider>(piece->Get<MeshView>()->mesh->LocalBounds()).surface = breakage.surface;
      body.SetDensity(kDensity);
    }
    body.linear_damping = breakage.drag;
    body.angular_damping = kDebrisAngularDrag;
    ObjectExtensions::ImpactForce(body, Normalized(piece->Position() - whole.Position()), breakage.strength);
    // The random part spreads the removals over a second. `whole` may be in the list, and its
    // removal is left to the caller.
    if (piece != &whole) piece->Destroy(kLeastSeconds + Rng().Value());
  }
  return pieces;
}

}  // namespace minigames::DestroySpace
