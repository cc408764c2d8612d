// Draws the dinosaurs into a folder:  dino-gallery DIR [LOOK...]
//
//   species/<look>.png   one portrait each; species.png and species-far.png show them all, in order of name
//   pets/<look>.png      a pet from all sides and in its moods (also -large, -moving); pets.png has every pet
//   in every skin gaits/<look>.png     film strips of each body type's ways of getting about;
//   actions/<look>.png of the rest

#include <fmt/format.h>

#include "platform/core.h"
#include "platform/device/files.h"
#include "studio.h"

namespace gallery {
namespace {

using namespace art;
using platform::Image;
using enum Motion;

// Draw matches names exactly against this list and the next to decide what a look gets beyond its
// portraits. Their order has no effect; pictures follow the order of the names being drawn.
const std::vector<std::string> kPets = {"Rex", "Spino", "Tric", "Diplo", "Rap", "Brannic"};
const std::vector<std::string> kBodyTypes = {"Rex", "Tric", "Steg",  "Hadro", "Diplo", "Mamm",
                                             "Rap", "Dime", "Ptera", "Heli",  "Rureve"};
// Serves both as the number of pictures in a film strip and as the columns of its sheet, so one
// motion fills exactly one row.
constexpr int kFrames = 8;

class Album {
 public:
  explicit Album(std::string folder) : folder_(std::move(folder)) {}

  void Save(const std::string& name, const Image& picture) const {
    if (picture.Empty()) throw std::runtime_error("nothing could be drawn");
    const std::string path = fmt::format("{}/{}.png", folder_, name);
    if (!platform::SaveFile(path, picture.EncodePng())) throw std::runtime_error("cannot write " + path);
  }

 private:
  std::string folder_;
};

// Draws each look three times from one shot that changes on the way: at the default 360 pixels for
// species.png, at 720 for its own file, then at 160 with the far meshes for species-far.png. The
// order matters, because a changed size or far flag carries over to the portraits after it.
void DrawSpecies(const Album& album, const std::vector<std::string>& names) {
  std::vector<Image> near, far;
  for (const std::string& name : names) {
    const Look& look = FindLook(name);
    const Posture posture{.head_yaw = look.stance == Stance::kFlyer ? -22.0f : 12.0f,
                          .jaw = 0.25f,
                          .smile = 0.5f,
                          .gaze = {10, 0},
                          .wings = 1,
                          .flap = 20};
    const bool flyer = look.stance == Stance::kFlyer;
    Shot shot{.yaw = flyer ? 28.0f : 62.0f, .pitch = flyer ? 24.0f : 9.0f};
    near.push_back(Portrait(look, posture, shot));
    shot.size = 720;
    album.Save("species/" + name, Portrait(look, posture, shot));
    shot.size = 160;
    shot.far = true;
    far.push_back(Portrait(look, posture, shot));
  }
  // Rounds up to a nearly square grid: 10 looks have a root of 3.16, which gives 4 columns and 3
  // rows.
  const int columns = static_cast<int>(std::ceil(std::sqrt(names.size())));
  album.Save("species", Sheet(near, columns));
  album.Save("species-far", Sheet(far, columns));
}

// Fills 4 columns and 3 rows: three views and the cheer, then seven moods and the sitting pose.
// The pictures share kSize because Sheet takes the size of its cells from the first one.
Image PetSheet(const Look& look) {
  constexpr int kSize = 480;
  const Posture cheer{
      .head_roll = 8, .jaw = 0.7f, .smile = 1, .left_arm = {70, 20}, .right_arm = {70, 20}, .tail_yaw = 60};
  std::vector<Image> pictures;
  for (float yaw : {0, 35, 100})
    pictures.push_back(Portrait(look, {.smile = 0.25f}, {.yaw = yaw, .pitch = 5, .size = kSize}));
  pictures.push_back(Portrait(look, cheer, {.yaw = -15, .pitch = 5, .size = kSize}));
  const std::vector<std::pair<float, Posture>> moods = {{0, {.smile = 0.25f}},
                                                        {30, {.jaw = 0.4f, .smile = 0.5f, .gaze = {18, 0}}},
                                                        {-10, {.head_pitch = 10, .jaw = 1, .brows = -1}},
                                                        {0, {.jaw = 0.6f, .smile = 1, .squint = 1}},
                                                        {15, {.eyes_closed = 1}},
                                                        {0, {.smile = -1}},
                                                        {70, {.jaw = 1, .brows = 1}}};
  for (const auto& [yaw, mood] : moods)
    pictures.push_back(Portrait(look, mood, {.yaw = yaw, .pitch = 3, .size = kSize, .face = true}));
  pictures.push_back(Portrait(look, {.sit = 1, .smile = 0.6f, .tail_yaw = 80}, {.yaw = 20, .size = kSize}));
  return Sheet(pictures, 4);
}

Image Strips(const Look& look, const std::vector<Motion>& motions, const Shot& shot) {
  std::vector<Image> pictures;
  for (Motion motion : motions)
    std::ranges::move(FilmStrip(look, motion, kFrames, shot), std::back_inserter(pictures));
  return Sheet(pictures, kFrames);
}

// Starts from the lists for walking creatures and replaces what does not fit the stance. A flyer
// gets other gaits but keeps the actions; a swimmer gets its own lists for both.
void DrawMotions(const Album& album, const Look& look) {
  std::vector gaits = {kWalk, kRun, kJumpStart};
  std::vector actions = {kRoar, kBite,  kButt,    kTailSwipeRight, kToEat,
                         kChew, kToSit, kToSleep, kToRear,         kDie};
  if (look.stance == Stance::kFlyer) gaits = {kWalk, kTakeOff, kFly, kHover, kLand};
  if (look.stance == Stance::kSwimmer) {
    gaits = {kSwim, kSwimFast};
    actions = {kBite, kStranded, kDie};
  }
  album.Save("gaits/" + look.name,
             Strips(look, gaits, {.yaw = look.stance == Stance::kFlyer ? 55.0f : 90.0f, .size = 250}));
  album.Save("actions/" + look.name, Strips(look, actions, {.yaw = 60, .size = 200}));
}

// Takes the names by value so that an empty list can be replaced by LookNames. A name in neither
// list at the top gets its species portraits and nothing else.
void Draw(const Album& album, std::vector<std::string> names) {
  if (names.empty()) names = LookNames();
  DrawSpecies(album, names);
  std::vector<Image> skins;
  for (const std::string& name : names) {
    if (std::ranges::count(kBodyTypes, name)) DrawMotions(album, FindLook(name));
    if (!std::ranges::count(kPets, name)) continue;
    const Look& pet = FindLook(name, Quality::kPet);
    album.Save("pets/" + name, PetSheet(pet));
    album.Save("pets/" + name + "-moving",
               Strips(pet, {kWalk, kJumpStart, kRoar, kToSleep}, {.yaw = 35, .size = 250}));
    album.Save("pets/" + name + "-large",
               Portrait(pet, {.head_roll = 5, .jaw = 0.35f, .smile = 0.6f, .gaze = {6, 0}},
                        {.yaw = 16, .pitch = 4, .size = 1200}));
    // Adds this pet's row to pets.png. For skins 0, 1 and 2 the yaw is -12, 0 and 12, and the jaw
    // 0, 0.5 and 0.
    for (int skin = 0; skin < kSkinCount; ++skin) {
      skins.push_back(Portrait(pet, {.jaw = skin % 2 * 0.5f, .smile = 0.5f},
                               {.yaw = skin * 12.0f - 12, .size = 320, .skin = skin}));
    }
  }
  // Sheet reads the first picture, so it must not be given an empty list, which is what remains
  // when no pet is among the names.
  if (!skins.empty()) album.Save("pets", Sheet(skins, kSkinCount));
}

}  // namespace
}  // namespace gallery

int main(int count, char** arguments) {
  if (count < 2) {
    fmt::print(stderr, "usage: dino-gallery DIR [LOOK...]\n");
    return 2;
  }
  try {
    // The engine has to be running while anything is drawn, so it is made first and outlives the
    // call to Draw.
    const platform::Engine engine({});
    // The arguments after the folder become the names. With none the range is empty, and Draw
    // falls back on its full list.
    gallery::Draw(gallery::Album(arguments[1]), {arguments + 2, arguments + count});
  } catch (const std::exception& error) {
    fmt::print(stderr, "dino-gallery: {}\n", error.what());
    return 1;
  }
}
