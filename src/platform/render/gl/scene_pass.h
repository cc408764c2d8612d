#pragma once

#include <optional>

#include "platform/render/draw_queue.h"
#include "platform/render/environment.h"
#include "platform/render/gl/programs.h"
#include "platform/render/gl/resources.h"

namespace platform::gl {

inline constexpr int kShadowMapSize = 1024;

// One camera's share of a picture.
struct Shot {
  DrawQueue seen;
  std::optional<DrawQueue> shadow_casters;
  Environment environment;
  float time = 0;
  std::optional<Color> background;  // none: the sky
  bool clears = true;
  bool invert_culling = false;
};

// Draws a shot: shadow map, opaque things from near to far, the sky, see-through things from far to near.
class ScenePass {
 public:
  explicit ScenePass(Resources& resources) : resources_(resources) {}

  // Returns the number of triangles that the camera drew.
  int Draw(Shot& shot, const RenderTarget& target);

 private:
  using Item = DrawQueue::Item;

  void DrawShadowMap(Shot& shot);
  void DrawSky(const Environment& environment);
  void Upload(DrawQueue& queue, const Shot& shot);
  int DrawItem(const Item& item, unsigned allowed_features, bool invert_culling);
  // Points the vertex inputs at the item's data, and returns the features that its geometry needs.
  unsigned FeedGeometry(const Item& item);
  void FeedInstances(const Item& item);

  Resources& resources_;
  Programs surface_{"surface"};
  Programs sky_{"sky"};
  VertexArray inputs_, no_inputs_;
  Buffer frame_, vertices_, indices_, instances_, bones_;
  std::optional<ShadowMap> shadow_map_;
};

}  // namespace platform::gl
