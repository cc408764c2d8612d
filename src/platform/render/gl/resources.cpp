/*
 * Copies meshes and textures to the device when they are first asked for. Meshes are uploaded
 * once; a texture's copy remembers the revision it holds, and Bind sends what has changed since.
 * Camera targets are kept apart and are bound without an upload.
 */
#include "platform/render/gl/resources.h"

#include <algorithm>

#include "platform/render/draw_queue.h"

namespace platform::gl {
namespace {

// Filtering straight alpha would bleed the colour of clear pixels into every edge.
Pixel WithAlphaMultiplied(Pixel pixel) {
  if (pixel.a == 0) return {};
  if (pixel.a == 255) return pixel;
  // Adding 127 rounds to nearest: 201 at alpha 128 is 100.9 and gives 25855 / 255 = 101, where
  // plain division would give 100.
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  return pixel;
}

// Those rows of the image as the device takes them: bottom row first.
Image Upright(const Image& image, int first_row, int end_row) {
  // At least 1 by 1, so that an empty image still fills a texture.
  Image upright(std::max(image.Width(), 1), std::max(end_row - first_row, 1));
  for (int y = first_row; y < end_row && !image.Empty(); ++y) {
    const Pixel* row = &image.At(0, y);
    std::transform(row, row + image.Width(), &upright.At(0, end_row - 1 - y), WithAlphaMultiplied);
  }
  return upright;
}

// Brings the bound copy, which is of revision `held` or else empty, up to date.
void Upload(const Texture& texture, int held) {
  const Image& image = texture.Pixels();
  const auto [first, end] = texture.RowsChangedSince(held);
  // A first upload must also allot the storage, which glTexSubImage2D cannot do.
  if (held < 0 || end - first == image.Height()) {
    const Image whole = Upright(image, 0, image.Height());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, whole.Width(), whole.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 whole.Pixels().data());
    SetSampling(texture.Options().mipmaps, texture.Options().repeat);
  } else {
    // The device counts rows from the bottom: changed rows 2 to 4 of 8 have end 5 and go in from
    // row 3.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, image.Height() - end, image.Width(), end - first, GL_RGBA,
                    GL_UNSIGNED_BYTE, Upright(image, first, end).Pixels().data());
  }
  // Made anew after a partial upload too, as the smaller levels still hold the old rows.
  if (texture.Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

const MeshBuffers& Resources::BuffersOf(const MeshRef& mesh) {
  auto [entry, is_new] = meshes_.try_emplace(mesh);
  MeshBuffers& buffers = entry->second;
  if (!is_new) return buffers;
  const MeshData& data = mesh->Data();
  // Filling binds buffers, the current vertex array's index buffer among them, so callers must
  // bind what they need afterwards.
  Fill(GL_ARRAY_BUFFER, buffers.vertices, PackVertices(data), GL_STATIC_DRAW);
  Fill(GL_ARRAY_BUFFER, buffers.skin, data.skin, GL_STATIC_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, data.indices, GL_STATIC_DRAW);
  buffers.needs_four_bones = std::ranges::any_of(
      data.skin, [](const SkinWeights& skin) { return skin.weights.z + skin.weights.w > 0; });
  return buffers;
}

void Resources::Bind(const TextureRef& texture) {
  if (texture->IsTarget()) return glBindTexture(GL_TEXTURE_2D, TargetOf(texture).ColorTexture());
  TextureCopy& copy = textures_[texture];
  glBindTexture(GL_TEXTURE_2D, copy.name);
  // The exchange records the new revision and hands Upload the old one.
  if (copy.revision != texture->Revision())
    Upload(*texture, std::exchange(copy.revision, texture->Revision()));
}

const RenderTarget& Resources::TargetOf(const TextureRef& texture) {
  if (const auto found = targets_.find(texture); found != targets_.end()) return found->second;
  // A target that no camera has drawn into yet is first met in the middle of another's drawing.
  GLint drawing = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
  const auto made =
      targets_.try_emplace(texture, texture->Width(), texture->Height(), Smoothing::kNone).first;
  // Making the target may have bound another framebuffer; the drawing under way needs its own
  // back.
  glBindFramebuffer(GL_FRAMEBUFFER, drawing);
  return made->second;
}

void Resources::DropUnused() {
  // Owner order does not change when the original dies, so dead keys stay sorted and can be
  // erased.
  const auto is_orphan = [](const auto& entry) { return entry.first.expired(); };
  std::erase_if(meshes_, is_orphan);
  std::erase_if(textures_, is_orphan);
  std::erase_if(targets_, is_orphan);
}

void Resources::DropCopies() {
  meshes_.clear();
  textures_.clear();
}

}  // namespace platform::gl
