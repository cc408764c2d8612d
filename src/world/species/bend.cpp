/*
 * Turns bones on top of the pose they already have, by angles worked out from a creature's state.
 * Bind looks the bones up, and until it has run Apply does nothing. Apply asks each bend for its
 * angles once and gives them to all its bones.
 */
#include "world/species/bend.h"

namespace world {

using namespace platform;

namespace {

std::vector<Object*> BonesOf(const Links& links, Object& owner) {
  if (links.count == 0) {
    Object* bone = owner.Descendant(links.name);
    return bone ? std::vector{bone} : std::vector<Object*>{};
  }
  std::vector<Object*> chain, bones;
  while (Object* link = owner.Descendant(links.name + std::to_string(chain.size()))) chain.push_back(link);
  if (chain.empty()) return {};
  // A chain of 7 for a count of 4 gives bones 0, 1, 3 and 5. A chain of 2 gives 0, 0, 1 and 1, and
  // a bone listed twice takes the bend twice.
  for (int link = links.first; link <= links.last; ++link)
    bones.push_back(chain[link * chain.size() / links.count]);
  return bones;
}

}  // namespace

void Bender::Bind(const Bends& recipe, Object& owner) {
  bound_.clear();
  for (const Bend& bend : recipe) {
    Bound& bound = bound_.emplace_back(Bound{&bend, glm::quat_cast(bend.axes)});
    for (const Links& links : bend.bones) {
      const std::vector<Object*> bones = BonesOf(links, owner);
      if (bones.empty()) LogError("{} has no bone \"{}\"", owner.Name(), links.name);
      bound.bones.insert(bound.bones.end(), bones.begin(), bones.end());
    }
  }
}

void Bender::Apply(const Species& species) const {
  for (const auto& [bend, axes, bones] : bound_) {
    const Vec3 angles = bend->angles(species);
    const Quat back = glm::conjugate(axes);
    const Quat turn = axes * Euler(angles) * back;
    for (const Handle<Object>& bone : bones) {
      if (!bone) continue;
      if (bend->style == Bend::Style::kTurn) {
        bone->Turn(turn);
      } else if (bend->style == Bend::Style::kTilt) {
        bone->SetLocalRotation(turn * bone->LocalRotation());
      } else {
        // `axes` goes in before the Euler angles are read and `back` takes it out again, so zero
        // angles leave the bone as it was.
        bone->SetRotation(Euler(ToEuler(bone->Rotation() * axes) + angles) * back);
      }
    }
  }
}

}  // namespace world
