/*
 * Scales each object toward the strength of its spectrum band, a little more every frame.
 */
#include "companion/voice/spectrum_vis.h"

namespace companion {

using namespace platform;

void SpectrumVis::OnFrame() {
  if (IsFromListener) {
    if (!output_) output_.emplace();
    output_->Spectrum(Spects, SpectrumWindow::kBlackmanHarris);
  }
  // Surplus objects or bands are ignored.
  for (size_t i = 0; i < std::min(cubes.size(), Spects.size()); ++i) {
    cubes[i]->SetLocalScale(Stretched(cubes[i]->LocalScale(), Spects[i]));
  }
}

Vec3 SpectrumVis::Stretched(Vec3 scale, float band) const {
  // Indexed by axisStrech, so the order has to match that enum.
  static constexpr Vec3 kAxes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 1, 1}};
  const float rate = stretchAxis == axisStrech::dy || stretchAxis == axisStrech::all ? LerpSpeed : sizePower;
  // A band of 0.04 aims at 1.8; at rate 2, a frame of 0.02 seconds covers 4% of the way.
  const Vec3 moved = Lerp(scale, Vec3(1 + band * sizePower), Time::Delta() * rate);
  scale += (moved - scale) * kAxes[static_cast<int>(stretchAxis)];
  return {std::clamp(scale.x, MinScale, MaxScale), std::clamp(scale.y, MinScale, MaxScale), scale.z};
}

}  // namespace companion
