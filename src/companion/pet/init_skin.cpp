/*
 * Looks up the material for the saved skin number, 1 if none is saved, and uses a default Material
 * when the library has none.
 */
#include "companion/pet/init_skin.h"

#include "platform/device/preferences.h"
#include "platform/render/material_library.h"

namespace companion {

using namespace platform;

void InitSkin::OnStart() {
  const std::string path = "Skin/Skin_" + std::to_string(Prefs().GetInt("DinoSkinIndex", 1));
  const Material* skin = Service<MaterialLibrary>().Find(path);
  SkinRender->material = skin ? *skin : Material();
}

}  // namespace companion
