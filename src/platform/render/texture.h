#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/image.h"

namespace platform {

struct TextureOptions {
  bool repeat = false;  // tile, rather than stretch the edge
  bool mipmaps = true;  // stay smooth when drawn small; switch off for a texture that is often updated
};

class Texture;
using TextureRef = std::shared_ptr<const Texture>;

// A picture that can be drawn; uv (0, 0) is its bottom-left corner. Its pixels are made and sent to the
// graphics device when it is first drawn, so a run that never draws pays nothing. Main thread only.
class Texture {
 public:
  static std::shared_ptr<Texture> FromImage(Image image, TextureOptions options = {});
  // An SVG, PNG or JPEG file below assets/, shared by all who ask for the same. An SVG is drawn with
  // `pixels` on its longer side, or at its own size for 0. A missing file is logged on first use and is
  // clear.
  static TextureRef FromAsset(std::string_view path, int pixels = 0, TextureOptions options = {});
  // The same for SVG text made by code. Not shared.
  static TextureRef FromSvg(std::string svg, int pixels = 0, TextureOptions options = {});
  // Calls `paint` once, when the pixels are first needed. It must return an image of the given size.
  static TextureRef Painted(int width, int height, std::function<Image()> paint, TextureOptions options = {});
  // A texture for a camera to draw into: see Camera::target.
  static TextureRef Target(int width, int height);

  // In pixels. Asking does not draw an SVG.
  Vec2 Size() const;
  int Width() const { return static_cast<int>(Size().x); }
  int Height() const { return static_cast<int>(Size().y); }

  // Overwrites a part, whose top-left corner is x, y counted from the top left as in an Image.
  void Update(const Image& part, int x, int y);
  // Replaces the whole picture; the size may change.
  void Replace(Image image);

  // Empty for a camera's target, whose pixels are only on the device.
  const Image& Pixels() const;
  const TextureOptions& Options() const { return options_; }
  bool IsTarget() const { return is_target_; }
  // Grows with each change of the pixels.
  int Revision() const { return revision_; }
  // The rows, from `first` up to but not including `second`, that hold all changes after that revision.
  std::pair<int, int> RowsChangedSince(int revision) const;

 private:
  explicit Texture(TextureOptions options) : options_(options) {}
  static TextureRef FromSvgSource(std::function<std::string()> read, std::string name, int pixels,
                                  TextureOptions options);

  TextureOptions options_;
  bool is_target_ = false;
  int revision_ = 0;
  std::vector<int> row_revisions_;
  mutable std::function<Vec2()> measure_;  // set until the size is known
  mutable std::function<Image()> paint_;   // set until the pixels are known
  mutable Vec2 size_;
  mutable Image image_;
};

}  // namespace platform
