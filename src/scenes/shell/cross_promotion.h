#pragma once

namespace scenes {

// The persistent client of the maker's ad server, and the manager of its views with their five templates.
void AddCrossPromotion();

}  // namespace scenes
