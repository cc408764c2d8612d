#pragma once

#include <map>
#include <memory>

#include "platform/render/gl/objects.h"
#include "platform/render/gl/targets.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace platform::gl {

struct MeshBuffers {
  Buffer vertices, skin, indices;
  bool needs_four_bones = false;  // two are half the work
};

// The device's copies of meshes and textures: made on first use, dropped when the original is gone.
class Resources {
 public:
  const MeshBuffers& BuffersOf(const MeshRef& mesh);
  // Binds it to the active unit, with alpha multiplied in.
  void Bind(const TextureRef& texture);
  // The texture must be a camera's target.
  const RenderTarget& TargetOf(const TextureRef& texture);
  void DropUnused();
  // Meshes and textures that outlive a scene come back when they are next drawn. Targets are kept.
  void DropCopies();

 private:
  struct TextureCopy {
    TextureName name;
    int revision = -1;
  };

  // Keyed by owner, not address: a new mesh may be made where a dead one was.
  template <typename Original, typename Copy>
  using Copies = std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>>;

  Copies<Mesh, MeshBuffers> meshes_;
  Copies<Texture, TextureCopy> textures_;
  Copies<Texture, RenderTarget> targets_;
};

}  // namespace platform::gl
