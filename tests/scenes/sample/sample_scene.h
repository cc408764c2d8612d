#pragma once

namespace scenes {

// A little of everything that the platform offers: a lit, skinned and animated model, a falling body with a
// sound, themed widgets, and text in six scripts.
void BuildSample();

}  // namespace scenes
