#pragma once

#include "platform/scene/template.h"

namespace scenes {

// Dust and stars, where a blow lands.
platform::Template BlowEffect();
// Where something is picked up, and where a goal is reached.
platform::Template CollectEffect();
platform::Template GoalEffect();

// Gives the effect pool the HUD's "Pickup", "Pickeffect" and "Pickeffect2".
void AddPopUpTemplates();

}  // namespace scenes
