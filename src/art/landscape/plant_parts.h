#pragma once

#include <array>

#include "art/landscape/plants.h"
#include "platform/math/random.h"
#include "platform/render/mesh_builder.h"

namespace art {

// What a plant's recipe works with.
struct Growth {
  int variant;  // 0 to kPlantVariants - 1
  Detail detail;
  platform::Random random;  // seeded by plant and variant alone, so that the detail levels agree
  platform::MeshBuilder mesh{};

  int ByDetail(int close, int near, int far) const {
    return std::array{close, near, far}[static_cast<size_t>(detail)];
  }
  platform::Color ByVariant(const std::array<unsigned, kPlantVariants>& colors) const {
    return platform::Rgb(colors[static_cast<size_t>(variant)]);
  }
};

// A leaf that leaves the origin along +z and arches over.
struct Leaf {
  float length = 1;
  float width = 0.2f;
  float rise = 45;     // degrees above level at the stalk
  float curl = 90;     // degrees it bends down by, over its length
  float notch = 0;     // how deeply the edge is cut between leaflets, 0 to 1
  float fold = 0.35f;  // how far the edges hang below the rib, as a share of the width
  int segments = 6;
  platform::Color base;
  platform::Color tip;
};
platform::MeshData LeafShape(const Leaf& leaf);

// `count` leaves all round `centre`, each a little different.
void AddRosette(Growth& growth, const Leaf& leaf, int count, platform::Vec3 centre, float first_yaw = 0);

// Shades a round part: `shade` underneath, `lit` on top.
platform::VertexPaint TopLit(platform::Color shade, platform::Color lit);

// The recipes.
void GrowPalm(Growth& growth);
void GrowConifer(Growth& growth);
void GrowRoundTree(Growth& growth);
void GrowTreeFern(Growth& growth);
void GrowCycad(Growth& growth);
void GrowCactus(Growth& growth);
void GrowBush(Growth& growth);
void GrowFern(Growth& growth);
void GrowFlower(Growth& growth);
void GrowGrass(Growth& growth);
void GrowReeds(Growth& growth);
void GrowMushroom(Growth& growth);
void GrowRock(Growth& growth);
void GrowCrystal(Growth& growth);
void GrowCloud(Growth& growth);
void GrowCoral(Growth& growth);
void GrowFanCoral(Growth& growth);
void GrowTubeSponge(Growth& growth);
void GrowKelp(Growth& growth);
void GrowStarfish(Growth& growth);

// A level unit vector at a yaw in degrees.
platform::Vec3 Heading(float yaw);

}  // namespace art
