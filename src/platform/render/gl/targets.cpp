/*
 * Draws go into a scene framebuffer that has depth, and end up in a texture behind a second, flat
 * framebuffer without depth. With multisampling the scene has its own colour buffer; otherwise
 * both framebuffers share the texture. Resolve must therefore come after the scene is drawn and
 * before Read, CopyToWindow or flat drawing, which see only the texture. The shadow map is a
 * separate target that holds depth alone.
 */
#include "platform/render/gl/targets.h"

#include <algorithm>

namespace platform::gl {
namespace {

// Divides colour by alpha: a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0
// returns early because it cannot be a divisor. A channel larger than its alpha would pass 255,
// hence the cap before it goes back into a byte.
Pixel WithoutAlphaMultiplied(Pixel pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
    *channel = std::min(*channel * 255 / pixel.a, 255);
  return pixel;
}

}  // namespace

void SetSampling(bool mipmaps, bool repeat) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

RenderTarget::RenderTarget(int width, int height, Smoothing smoothing)
    : width_(width), height_(height), smoothing_(smoothing) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  SetSampling(false, false);
  glBindFramebuffer(GL_FRAMEBUFFER, flat_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  // New texture storage has undefined contents, so this makes an undrawn target transparent.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);

  // Zero samples gives ordinary storage, so the same helper makes the depth buffer in every mode.
  // Colour and depth must have equal sample counts, or the framebuffer is incomplete.
  const int samples = smoothing == Smoothing::kMultisample ? 4 : 0;
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  glBindFramebuffer(GL_FRAMEBUFFER, scene_);
  samples > 0 ? attach(scene_color_, GL_RGBA8, GL_COLOR_ATTACHMENT0)
              : glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  attach(scene_depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::BindForScene() const {
  glBindFramebuffer(GL_FRAMEBUFFER, scene_);
  glViewport(0, 0, width_, height_);
}

void RenderTarget::BindFlat() const {
  glBindFramebuffer(GL_FRAMEBUFFER, flat_);
  glViewport(0, 0, width_, height_);
}

void RenderTarget::ClearFlat() const {
  BindFlat();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// With kNone there is nothing to do, as the scene was drawn straight into the texture. kAfterwards
// reads the pixels back, smooths them in memory and uploads them again, which makes the CPU wait
// for the drawing to finish. The image is kept for the next call.
void RenderTarget::Resolve() const {
  if (smoothing_ == Smoothing::kMultisample) Blit(scene_, flat_);
  if (smoothing_ != Smoothing::kAfterwards) return;
  if (smoothed_.Empty()) smoothed_ = Image(width_, height_);
  BindFlat();
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, smoothed_.Pixels().data());
  smoother_.Smooth(smoothed_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                  smoothed_.Pixels().data());
  glBindTexture(GL_TEXTURE_2D, 0);
}

void RenderTarget::CopyToWindow() const {
  Blit(flat_, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Resolving a multisampled buffer needs source and destination rectangles of the same size. Both
// bindings stay changed afterwards, so callers bind what they need next.
void RenderTarget::Blit(GLuint from, GLuint to) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image RenderTarget::Read() const {
  Image image(width_, height_);
  BindFlat();
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  // GL's rows start at the bottom and an Image's at the top. With 5 rows, 0 swaps with 4 and 1
  // with 3, and the middle row stays.
  for (int y = 0; y < height_ / 2; ++y) {
    std::swap_ranges(&image.At(0, y), &image.At(0, y) + width_, &image.At(0, height_ - 1 - y));
  }
  for (Pixel& pixel : image.Pixels()) pixel = WithoutAlphaMultiplied(pixel);
  return image;
}

ShadowMap::ShadowMap(int size) : size_(size) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, size, size);
  SetSampling(false, false);
  // Sampling now returns the result of a depth comparison, not the depth itself; linear filtering
  // then blends neighbouring results, which softens shadow edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // glClear obeys the depth mask, so if an earlier pass had turned depth writes off, the old
  // depths would remain.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace platform::gl
