#pragma once

#include <span>
#include <vector>

#include "platform/ui/widget.h"

namespace companion {

// The bars that dance while the child speaks.
class AudioVisualizer : public platform::Component {
 public:
  // Their heights are driven: 100 units at scale 1.
  std::vector<platform::Handle<platform::Widget>> dots;
  float minScale = 0.5f;
  float maxScale = 1.5f;
  float smoothSpeed = 5;
  // Seconds without a frame after which the bars sink.
  float silenceThreshold = 0.1f;

  // Ignored if it has fewer samples than there are bars.
  void OnAudioFrame(std::span<const float> waveform);

  void OnFrame() override;

 private:
  std::vector<float> targetScales;
  bool audioActive = false;
  float lastAudioTime = 0;
};

}  // namespace companion
