#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/image.h"

namespace platform {

// Takes the stair steps out of a finished picture. Each step is found as a run of contrast between two rows
// or columns; the slope that it stands for is guessed from how the run ends, and the pixels along it are
// mixed by how much of each that slope covers. Without a graphics card this costs a small part of what
// multisampling does. Keep one from frame to frame: it holds its working memory.
class EdgeSmoother {
 public:
  // Alpha must be multiplied in, or the picture opaque. The outermost pixels stay as they are.
  void Smooth(Image& image);

 private:
  // The contrast of each pixel with the one to its right, and with the one below it; 0 where it is slight.
  std::vector<std::uint8_t> right_, below_;
};

}  // namespace platform
