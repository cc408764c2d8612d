#pragma once

#include <optional>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/scene/object.h"

namespace companion {

// Stretches a row of objects by a spectrum, one band each.
class SpectrumVis : public platform::Component {
 public:
  enum class axisStrech { dx, dy, dz, dyAndDz, all };

  std::vector<float> Spects = std::vector<float>(10);
  std::vector<platform::Handle<platform::Object>> cubes;
  float sizePower = 20;
  // These bound x and y.
  float MinScale = 1;
  float MaxScale = 1.8f;
  float LerpSpeed = 2;
  axisStrech stretchAxis = axisStrech::dy;
  // Fills `Spects` from all that the app plays.
  bool IsFromListener = false;

  void OnFrame() override;
  void OnDisable() override { output_.reset(); }

 private:
  platform::Vec3 Stretched(platform::Vec3 scale, float band) const;

  std::optional<platform::OutputTap> output_;
};

}  // namespace companion
