/*
 * Copies the figure's body material once and swaps in each skin's texture in turn, so the
 * library's entries differ only in texture.
 */
#include "art/creature/skins.h"

#include "platform/render/material_library.h"
#include "platform/scene/engine.h"

namespace art {

void OfferSkins(const Figure& figure) {
  platform::Material material = figure.BodyView().material;
  for (int skin = 0; skin < kSkinCount; ++skin) {
    material.texture = SkinTexture(figure.GetLook(), skin);
    platform::Service<platform::MaterialLibrary>().Add("Skin/Skin_" + std::to_string(skin + 1), material);
  }
}

}  // namespace art
