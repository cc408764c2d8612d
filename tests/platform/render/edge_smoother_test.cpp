/*
 * Measures how near edge smoothing brings a hard-edged picture to one painted with true pixel
 * coverage, and checks that level edges are left alone. Painted makes both kinds of picture from
 * the same shape, differing just in the number of sample points. Each test keeps one smoother for
 * several images, so its results must not depend on what it handled before.
 */
#include "platform/render/edge_smoother.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace platform {
namespace {

using Shape = std::function<bool(float x, float y)>;

// White on black, from `samples` x `samples` points in each pixel.
Image Painted(const Shape& shape, int samples, int width = 63, int height = 61) {
  // One sample tests the pixel's centre and gives pure black or white. With 16 there are 256
  // points, so 64 of them inside give 255 * 64 / 256 = 63.
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int inside = 0;
      for (int i = 0; i < samples * samples; ++i)
        inside += shape(x + (i % samples + 0.5f) / samples, y + (i / samples + 0.5f) / samples);
      const auto grey = static_cast<std::uint8_t>(255 * inside / (samples * samples));
      image.At(x, y) = {grey, grey, grey, 255};
    }
  }
  return image;
}

// Compares red alone, which is enough for grey images. Both must have the same size, as the first
// one's pixel count drives the loop.
double SquaredError(const Image& a, const Image& b) {
  double sum = 0;
  for (size_t i = 0; i < a.Pixels().size(); ++i) sum += std::pow(a.Pixels()[i].r - b.Pixels()[i].r, 2);
  return sum;
}

TEST(EdgeSmoother, BringsOutlinesOfEverySlopeCloseToTheirTrueCoverage) {
  const Shape shapes[] = {[](float x, float y) { return y > 20.3f + 0.13f * x; },
                          [](float x, float y) { return x > 41.6f - 0.21f * y; },
                          [](float x, float y) { return std::hypot(x - 31.2f, y - 30.4f) < 24; }};
  EdgeSmoother smoother;
  for (const Shape& shape : shapes) {
    const Image truth = Painted(shape, 16), stepped = Painted(shape, 1);
    Image smoothed = stepped;
    smoother.Smooth(smoothed);
    EXPECT_LT(SquaredError(smoothed, truth), SquaredError(stepped, truth) / 3);
  }
}

TEST(EdgeSmoother, LeavesLevelEdgesSharpAtAnySize) {
  EdgeSmoother smoother;
  // Going from 40 to 0 and then up again shows that nothing left from a larger image leaks into a
  // smaller one. Rows 0 and 1 are white, 2 and 3 black, and so on.
  for (const int side : {40, 0, 1, 2, 3, 5, 9}) {
    const Image stripes = Painted([](float, float y) { return static_cast<int>(y) % 4 < 2; }, 1, side, side);
    Image smoothed = stripes;
    smoother.Smooth(smoothed);
    EXPECT_EQ(smoothed, stripes) << side;
  }
}

}  // namespace
}  // namespace platform
