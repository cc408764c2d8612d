/*
 * Streams a draw list into its own buffers and draws it with the overlay shader, taking textures
 * from a Resources that must outlive it.
 */
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/programs.h"
#include "platform/render/gl/resources.h"

namespace platform::gl {

// Paints a DrawList over the bound target.
class OverlayPass {
 public:
  explicit OverlayPass(Resources& resources) : resources_(resources) {}

  void Draw(const DrawList& list, Vec2 screen_size);

 private:
  Resources& resources_;
  Programs programs_{"overlay"};
  VertexArray inputs_;
  Buffer vertices_, indices_;
};

}  // namespace platform::gl
