#pragma once

#include "platform/render/edge_smoother.h"
#include "platform/render/gl/objects.h"
#include "platform/render/image.h"

namespace platform::gl {

// How the edges of triangles are made smooth.
enum class Smoothing { kNone, kAfterwards, kMultisample };

// Where a picture is drawn: the scene in depth first, then resolved into a flat texture with smooth edges.
class RenderTarget {
 public:
  RenderTarget(int width, int height, Smoothing smoothing);

  void BindForScene() const;
  // Brings what was drawn for the scene into the texture.
  void Resolve() const;
  void BindFlat() const;
  void ClearFlat() const;
  void CopyToWindow() const;
  Image Read() const;

  bool Matches(int width, int height, Smoothing smoothing) const {
    return width == width_ && height == height_ && smoothing == smoothing_;
  }
  GLuint ColorTexture() const { return texture_; }

 private:
  void Blit(GLuint from, GLuint to) const;

  int width_, height_;
  Smoothing smoothing_;
  Renderbuffer scene_color_, scene_depth_;
  TextureName texture_;
  Framebuffer scene_, flat_;
  mutable EdgeSmoother smoother_;
  mutable Image smoothed_;
};

// Depths as the sun sees them.
class ShadowMap {
 public:
  explicit ShadowMap(int size);

  // Binds and clears it.
  void Begin() const;
  GLuint DepthTexture() const { return texture_; }

 private:
  int size_;
  TextureName texture_;
  Framebuffer framebuffer_;
};

// Sets the bound texture's filter and wrap.
void SetSampling(bool mipmaps, bool repeat);

}  // namespace platform::gl
