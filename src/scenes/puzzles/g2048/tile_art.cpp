/*
 * Builds the templates for the tiles and empty cells of a number-doubling puzzle. TileTemplate
 * registers a coloured material for each value, then returns a recipe that gives a tile a face
 * holding a picture and a number. When the tile's value_set fires, both are brought up to date.
 * The pictures come from one store that the template's tiles share, and a single table drives
 * colours, pictures and creature names.
 */
#include "scenes/puzzles/g2048/tile_art.h"

#include <bit>

#include "art/creature/portrait.h"
#include "minigames/puzzles/g2048/tile.h"
#include "platform/render/material_library.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/palette.h"
#include "platform/ui/world_canvas.h"
#include "scenes/games/dressing.h"

namespace scenes::puzzles {

using namespace games;
using namespace minigames::Game2048;
using namespace platform;

namespace {

constexpr Vec2 kTileSize{1.24f};
constexpr int kPixels = 192;

// From the tile of 2 upwards: an egg cracks and hatches, and ever grander creatures follow.
struct Rank {
  uint32_t color;
  const char* drawing;
  const char* creature;
};
// The index is the exponent less one: 2 is row 0, 8 is row 2 and 131072 is row 16. A row inserted
// in the middle would shift the look of every higher value.
constexpr Rank kRanks[] = {{0x8FDCFF, "tile_egg", nullptr},
                           {0xFFD94D, "tile_cracked", nullptr},
                           {0xFF9EC4, "tile_hatchling", nullptr},
                           {0x9BE564, nullptr, "Troo"},
                           {0xB896FF, nullptr, "Para"},
                           {0xFF9F45, nullptr, "Tric"},
                           {0x4FE0CB, nullptr, "Carn"},
                           {0xFF7A70, nullptr, "Rex"},
                           {0x5B9CFF, nullptr, "Styra"},
                           {0xF07BE8, nullptr, "Spino"},
                           {0xFFC400, nullptr, "Brannic"},
                           {0x37C871, nullptr, "Ptera"},
                           {0xF5F0E1, nullptr, "Mamm"},
                           {0x7C62E3, nullptr, "Smilo"},
                           {0xE84A7F, nullptr, "Ovi"},
                           {0x1F8FA8, nullptr, "Pachy"},
                           {0x4A3F7A, nullptr, "Dilo"}};
// Boards seldom get beyond these, so the rest are made when they are first needed.
constexpr size_t kUsualRanks = 9;

// The picture of each rank, made when a tile first reaches it.
class Pictures {
 public:
  TextureRef Of(int value) {
    // Trailing zero bits give the exponent: 8 has three, so its rank is 2. Values past the table
    // keep the last row: 262144 has 18, cut to 17, which gives 16. The value must be a power of
    // two from 2 up, because for 1 the subtraction would wrap round.
    const size_t rank =
        std::min<size_t>(std::countr_zero(static_cast<unsigned>(value)), std::size(kRanks)) - 1;
    const Rank& look = kRanks[rank];
    if (!made_[rank]) {
      made_[rank] =
          look.drawing ? Drawing(look.drawing, kPixels)
                       : art::Portrait(art::FindLook(look.creature), {.pixels = kPixels, .closeness = 0.88f});
    }
    return made_[rank];
  }

 private:
  TextureRef made_[std::size(kRanks)];
};

void OfferMaterials() {
  int value = 1;
  for (const Rank& rank : kRanks) {
    Material material = FlatMaterial(Drawing("tile", kPixels));
    material.color = Rgb(rank.color);
    material.order = 1;
    // Tiles stand on their heads.
    material.texture_scale = Vec2(-1);
    // With the scale of -1 this maps u to 1 - u on both axes, 0.25 to 0.75 for instance, which is
    // half a turn.
    material.texture_offset = Vec2(1);
    // The doubling happens inside the argument, so the names run from Materials/2 to
    // Materials/131072.
    Service<MaterialLibrary>().Add(fmt::format("Materials/{}", value *= 2), material);
  }
}

Label& AddNumber(Object& face) {
  Label& number = AddWorldText(face, "Number", {}, {1.1f, 0.49f});
  number.wraps = false;
  number.outline = 0.13f;
  number.drop = 0.04f;
  number.outline_color = palette::kInk;
  number.object().SetLocalPosition({0, -0.36f, 0}).Get<View>()->material.order = 3;
  return number;
}

}  // namespace

std::vector<std::string> TileCreatures() {
  std::vector<std::string> names;
  // These nine rows reach 512. Three are plain drawings, so six names come out.
  for (const Rank& rank : std::span(kRanks, kUsualRanks)) {
    if (rank.creature) names.push_back(rank.creature);
  }
  return names;
}

Template TileTemplate() {
  OfferMaterials();
  return {
      "Tile", [pictures = std::make_shared<Pictures>()](Object& object) {
        object.SetTag("GameTag1").SetLocalScale(TileAnimator::kFullScale).Add<SpriteView>(nullptr, kTileSize);
        object.Add<TileAnimator>();
        // This half turn cancels the tile's own, so that in the offsets of the picture and the
        // number +y is up for the viewer.
        Object& face = object.AddChild("Face").SetLocalRotation(Euler(0, 0, 180));
        SpriteView& picture =
            face.AddChild("Picture").SetLocalPosition(0.08f * kUp).Add<SpriteView>(nullptr, Vec2(1.06f));
        picture.material.order = 2;
        Label& number = AddNumber(face);
        object.Add<Tile>().value_set.Subscribe(object, [pictures, &picture, &number](int value) {
          picture.material.texture = pictures->Of(value);
          number.SetText(std::to_string(value));
        });
      }};
}

Template TileCellTemplate() {
  return {"Cell", [](Object& object) { object.Add<SpriteView>(Drawing("socket", kPixels), kTileSize); }};
}

}  // namespace scenes::puzzles
