#include "platform/render/edge_smoother.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr std::uint8_t kLeastContrast = 10;
constexpr int kWhole = 256;  // shares of a pixel are counted in these

using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Words = std::uint32_t __attribute__((vector_size(16)));
using FourBytes = std::uint8_t __attribute__((vector_size(4)));

template <class T>
T Load(const void* from) {
  T value;
  std::memcpy(&value, from, sizeof value);
  return value;
}

Bytes Max(Bytes a, Bytes b) { return a > b ? a : b; }

// The greatest difference in any channel between each pixel and the one `step` further on, four at a time.
void MeasureContrast(std::span<const Pixel> pixels, std::size_t step, std::vector<std::uint8_t>& contrast) {
  contrast.assign(pixels.size() + sizeof(std::uint64_t), 0);
  std::uint8_t* const out = contrast.data();
  for (std::size_t i = 0; i + step + 4 <= pixels.size(); i += 4) {
    const Bytes a = Load<Bytes>(&pixels[i]), b = Load<Bytes>(&pixels[i + step]);
    Bytes gap = Max(a, b) - (a < b ? a : b);
    gap = Max(gap, Bytes(Words(gap) >> 16));
    gap = Max(gap, Bytes(Words(gap) >> 8));
    gap = gap < kLeastContrast ? Bytes{} : gap;
    const FourBytes four = __builtin_convertvector(Words(gap), FourBytes);
    std::memcpy(out + i, &four, sizeof four);
  }
}

void MixIn(Pixel& pixel, Pixel other, int share) {
  for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a})
    pixel.*channel += ((other.*channel - pixel.*channel) * share + kWhole / 2) >> 8;
}

// The edges that run one way. Places are indices of pixels; an edge lies between `at` and `at + across`.
struct Edges {
  Pixel* pixels;
  const std::uint8_t* contrast;  // across
  const std::uint8_t* crossing;  // along
  int along, across;

  // Beside a much stronger edge, a weak one is only shading.
  bool IsAt(int at) const {
    return contrast[at] > 0 && 2 * contrast[at] >= std::max(contrast[at - across], contrast[at + across]);
  }

  // Where the outline goes between `at` and the next place along: -1 to the near side of the edge, 1 to its
  // far side, 0 if that is unclear.
  int TurnAfter(int at, int strength) const {
    const int near = crossing[at], far = crossing[at + across];
    if (2 * std::max(near, far) < strength) return 0;
    return 2 * near > 3 * far ? -1 : 2 * far > 3 * near ? 1 : 0;
  }

  // The true outline is half a pixel off at the run's end, and meets the edge in its middle.
  void Slope(int end, int inwards, int length, int turn) const {
    if (turn == 0) return;
    for (int i = 0, at = end; 2 * i < length; ++i, at += inwards) {
      const int share = kWhole * (2 * i + 1 == length ? 1 : 4 * (length - 2 * i - 1)) / (8 * length);
      turn < 0 ? MixIn(pixels[at], pixels[at + across], share)
               : MixIn(pixels[at + across], pixels[at], share);
    }
  }

  // `room` is how many places there are from `first` to the picture's border.
  void SmoothRunFrom(int first, int room) const {
    int length = 1;
    while (length < room && IsAt(first + length * along)) ++length;
    const int last = first + (length - 1) * along;
    Slope(first, along, length, TurnAfter(first - along, contrast[first]));
    Slope(last, -along, length, TurnAfter(last, contrast[last]));
  }
};

void SmoothRuns(const Edges& edges, int width, int height) {
  const bool level = edges.along == 1;
  for (int y = 1; y < height - 2; ++y) {
    for (int x = 1; x < width - 2; ++x) {
      const int at = y * width + x;
      if (Load<std::uint64_t>(edges.contrast + at) == 0) {
        x += sizeof(std::uint64_t) - 1;
      } else if (edges.IsAt(at) && ((level ? x : y) == 1 || !edges.IsAt(at - edges.along))) {
        edges.SmoothRunFrom(at, level ? width - 2 - x : height - 2 - y);
      }
    }
  }
}

}  // namespace

void EdgeSmoother::Smooth(Image& image) {
  const int width = image.Width(), height = image.Height();
  const std::span<Pixel> pixels = image.Pixels();
  MeasureContrast(pixels, 1, right_);
  MeasureContrast(pixels, width, below_);
  SmoothRuns({pixels.data(), below_.data(), right_.data(), 1, width}, width, height);
  SmoothRuns({pixels.data(), right_.data(), below_.data(), width, 1}, width, height);
}

}  // namespace platform
