/*
 * Builds a creature's meshes from its look. Eyeballs and trimmings come first, because the skin's
 * share of the triangles is what they leave over. The skin is then meshed from the anatomy's
 * field, dressed, simplified to that share, cut open at the mouth and joined with the trimmings.
 * Finish scales each surface to metres and packs it for drawing, and ModelOf keeps the result by
 * name and quality.
 */
#include "art/creature/model.h"

#include "art/creature/body/eyes.h"
#include "art/creature/body/hide.h"
#include "art/creature/body/mesher.h"
#include "art/creature/body/mouth.h"
#include "art/creature/body/ornaments.h"
#include "platform/scene/memo.h"

namespace art {
namespace {

constexpr int kPetSkinTriangles = 34000;
constexpr float kFirstTryShare = 0.95f;   // simplifying frays the markings, so the mesher aims a little low
constexpr int kHerdMouthTriangles = 620;  // set aside before the mouth is cut
constexpr int kFarOrnamentTriangles = 620;
constexpr float kThinnestInCells = 0.8f;

platform::MeshRef Finish(const Surface& made, float scale) {
  const Surface surface = made.InDrawingOrder();
  // Creases darken towards a warm colour, as light does that has passed through skin.
  constexpr Vec3 kCrease(0.42f, 0.3f, 0.32f);
  platform::MeshData data;
  for (const SkinVertex& vertex : surface.vertices) {
    const Vec3 tint = glm::mix(kCrease, Vec3(1), vertex.light);
    data.positions.push_back(vertex.position * scale);
    data.normals.push_back(vertex.normal);
    data.colors.push_back({tint.x, tint.y, tint.z, 1});
    data.uvs.push_back(vertex.uv);
    platform::SkinWeights& weights = data.skin.emplace_back();
    for (int i = 0; i < 4; ++i) {
      weights.bones[i] = vertex.binding.bones[i];
      weights.weights[i] = vertex.binding.weights[i];
    }
  }
  data.indices = surface.indices;
  return platform::Mesh::Make(std::move(data));
}

void AddFarLevel(Model& model, const Anatomy& anatomy, const Surface& skin) {
  const Surface eyes = Eyeballs(anatomy, kFarDetail);
  const Surface ornaments = Ornaments(anatomy, kFarDetail).Simplified(kFarOrnamentTriangles);
  // The skin gets what the other parts leave: with 100 triangles of eyes and 620 of ornaments, 780
  // of the 1500.
  Surface body = skin.Simplified(kFarTriangles - eyes.Triangles() - ornaments.Triangles());
  body.Append(ornaments);
  model.far_body = Finish(body, anatomy.look.scale);
  model.far_eyes = Finish(eyes, anatomy.look.scale);
}

}  // namespace

Model MakeModel(const Look& look) {
  const bool pet = look.quality == Quality::kPet;
  const Tessellation detail = pet ? kPetDetail : kHerdDetail;
  Anatomy anatomy(look);
  AddLumps(anatomy);

  const Surface eyes = Eyeballs(anatomy, detail);
  Surface trimmings = Ornaments(anatomy, detail);
  trimmings.Append(LidsAndBrows(anatomy, detail));

  // At herd quality, 200 triangles of eyes and 1500 of trimmings would leave 8000 - 620 - 200 -
  // 1500 = 5680. The lower bound keeps many ornaments from starving the skin.
  const int room =
      pet ? kPetSkinTriangles
          : std::max(kHerdTriangles - kHerdMouthTriangles - eyes.Triangles() - trimmings.Triangles(),
                     kFarTriangles);
  const float cell = CellSizeFor(anatomy.field, room * kFirstTryShare);
  // Needs the cell size and must come before meshing, as a part much thinner than a cell can slip
  // between the samples and vanish.
  anatomy.field.ThickenTo(cell * kThinnestInCells);
  Surface skin = MeshField(anatomy.field, cell);
  DressHide(skin, anatomy);
  skin = skin.Simplified(room);

  Model model{.rig = RigOf(look)};
  // Must come before OpenMouth: the far level reuses this skin with the mouth still uncut.
  if (!pet) AddFarLevel(model, anatomy, skin);
  OpenMouth(skin, anatomy, detail);
  skin.Append(trimmings);
  model.body = Finish(skin, look.scale);
  model.eyes = Finish(eyes, look.scale);
  return model;
}

const Model& ModelOf(const Look& look) {
  static platform::Memo<std::pair<std::string, Quality>, Model> models;
  return models.Get({look.name, look.quality}, [&] { return MakeModel(look); });
}

}  // namespace art
