#pragma once

// How the look and turn angles of a creature reach its bones, on top of the animator's pose.

#include <functional>
#include <string>
#include <vector>

#include "platform/core.h"

namespace world {

class Species;

// Links `first` to `last` of a chain of `count` bones, such as "Neck". A rig with another number of links
// shares the bends out among them, so that the whole chain bends as far. With no count it is one bone.
struct Links {
  std::string name;
  int count = 0;
  int first = 0;
  int last = count - 1;
};

// The axes in which a bend's angles are given: the columns are its x, y and z on a rig at rest.
using BoneAxes = glm::mat3;

struct Bend {
  enum class Style {
    kTurn,      // the bone turns by the angles, about its own axes
    kTilt,      // the same about its parent's axes, and so whatever its pose
    kAddAngles  // they are added to the Euler angles of its rotation in the world
  };

  std::vector<Links> bones;
  BoneAxes axes{1};
  std::function<platform::Vec3(const Species&)> angles;  // degrees
  Style style = Style::kTurn;
};
using Bends = std::vector<Bend>;

// A recipe bound to one creature's bones.
class Bender {
 public:
  // A bone that `owner` lacks is logged and left out. The recipe must outlive the bender.
  void Bind(const Bends& recipe, platform::Object& owner);
  void Apply(const Species& species) const;

 private:
  struct Bound {
    const Bend* bend;
    platform::Quat axes;
    std::vector<platform::Handle<platform::Object>> bones;
  };
  std::vector<Bound> bound_;
};

}  // namespace world
