#pragma once

#include "platform/render/gl/objects.h"
#include "platform/render/image.h"

namespace platform::gl {

// Where a picture is drawn: in depth and with smooth edges first, then resolved into a flat texture.
class RenderTarget {
 public:
  RenderTarget(int width, int height, int samples);

  void BindForScene() const;
  // Brings what was drawn for the scene into the texture.
  void Resolve() const;
  void BindFlat() const;
  void ClearFlat() const;
  void CopyToWindow() const;
  Image Read() const;

  bool Matches(int width, int height, int samples) const {
    return width == width_ && height == height_ && samples == samples_;
  }
  GLuint ColorTexture() const { return texture_; }

 private:
  void Blit(GLuint from, GLuint to) const;

  int width_, height_, samples_;
  Renderbuffer scene_color_, scene_depth_;
  TextureName texture_;
  Framebuffer scene_, flat_;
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
