// Times the text layer's two costs: shaping a line, paid whenever a text changes, and drawing a glyph,
// paid once for each glyph and size that the atlas keeps.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/ui/text/text_layout.h"

namespace {

using namespace platform;

constexpr int kRepeats = 200;

// The median of `kRepeats` runs, in microseconds.
template <typename Work>
double Median(Work work) {
  std::vector<double> micros;
  for (int i = 0; i < kRepeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(micros);
  return micros[kRepeats / 2];
}

void Row(const std::string& text) {
  const double shape = Median([&] { TextLayout(text).Place(12, Align::kStart); });
  const TextBlock block = TextLayout(text).Place(kNoWrap, Align::kStart);
  double small = 0, large = 0;
  for (const PlacedGlyph& placed : block.glyphs) {
    small += Median([&] { RasteriseGlyph(placed.glyph, 48, 0); });
    large += Median([&] { RasteriseGlyph(placed.glyph, 160, 0); });
  }
  const auto count = static_cast<double>(block.glyphs.size());
  fmt::print("{:<28} {:>9.1f} {:>14.1f} {:>14.1f}\n", text, shape, small / count, large / count);
}

}  // namespace

int main() {
  fmt::print("{:<28} {:>9} {:>14} {:>14}\n", "text", "shape us", "glyph 48px us", "glyph 160px us");
  Row("Shall I tell you a story?");
  Row("恐龙 こんにちは مرحبا");
  Row("🦖🦕🍎🍌👍🏽❤️🇫🇷");
}
