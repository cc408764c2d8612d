#pragma once

#include "art/creature/figure.h"
#include "platform/animation/animator.h"

namespace scenes::games {

// A dinosaur that watches a game: it follows the finger with its eyes, and feels for the player.
class Buddy : public platform::Component {
 public:
  void Nod() { Act("Nod"); }
  void Hop() { Act("Hop"); }
  // A leap and a spin, with a cheer.
  void Cheer();
  void Oops() { Act("Oops"); }

  platform::Vec3 Head() const;

 private:
  void OnFrame() override;
  void Act(std::string_view state);

  float watching_ = 0;  // seconds for which its eyes stay on the last touch
};

// Makes `object` the buddy: a pet's figure of this height, facing +z.
Buddy& AddBuddy(platform::Object& object, const art::Look& look, float height, int skin = 0);

}  // namespace scenes::games
