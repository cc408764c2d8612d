#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace art {

using platform::Color;
using platform::Quat;
using platform::Vec2;
using platform::Vec3;

// kPet is for close-ups, and has the record's "pet" proportions. kHerd is light and has a far level.
enum class Quality { kPet, kHerd };

enum class Stance { kBiped, kQuadruped, kFlyer, kSwimmer };
enum class Toes { kClaws, kNails, kHooves };
enum class Pattern { kPlain, kStripes, kSpots, kSaddle, kRings };

// The flat colours of a skin. kFade runs from the body colour through the accent to a light rim.
enum class Paint { kBody, kBelly, kMarking, kAccent, kHorn, kTrim, kTooth, kMouth, kTongue, kLine, kFade };

// The colours of one skin.
struct Skin {
  Color body = platform::Rgb(0x74CF4C);
  Color belly = platform::Rgb(0xFFF0B8);
  Color marking = platform::Rgb(0x45AC4A);
  Color accent = platform::Rgb(0xFF9838);
  Color horn = platform::Rgb(0xFFF8E2);
  Color trim = platform::Rgb(0xF7C860);  // beaks, domes and hooves
};

// A horn, plate, frill or the like, or a row of them. Anything off the middle line comes as a pair.
struct Ornament {
  enum class Shape { kHorn, kPlate, kBall, kFrill, kSail, kLump, kWhorl, kTrunk };
  enum class Site { kHead, kSnout, kBack, kShoulder, kForearm, kHip, kToe };

  Shape shape = Shape::kHorn;
  Site on = Site::kBack;
  // Head and snout: degrees round from the front, and up. Back: degrees round from the top, and the place
  // along the body (0 head, 1 shoulders, 2 hips, 3 tip of the tail).
  Vec2 at{0};
  Vec2 to{0};      // where a row or a sail ends
  int count = 1;   // of a row; the scallops of a frill or sail
  float ends = 1;  // size of a row's first and last, against its middle
  // On the head and snout lengths count in head radii.
  float length = 0.2f;
  float width = 0.1f;  // half the width
  float tip = 0.25f;   // 0 is pointed, 1 is blunt
  Vec3 shift{0};
  Vec3 aim{0};           // zero: straight out of the skin
  Vec3 curve{0};         // how far the tip bends away, in lengths
  Vec3 facing{1, 0, 0};  // a plate's flat side
  Paint paint = Paint::kHorn;
};

// Everything that makes one species look like itself, read from assets/looks/<name>.json; docs/looks.md
// describes the fields. Lengths are in units of `scale` metres and angles in degrees above the horizontal.
struct Look {
  struct Torso {
    float height = 0.72f;  // of the hips
    float length = 0.55f;
    float pitch = 40;
    float hips = 0.37f;  // radii
    float chest = 0.29f;
    float belly = 0.38f;
    float width = 1;  // against the height
  };
  struct Neck {
    float length = 0.2f;
    float pitch = 65;
    float curve = 0;  // how much steeper it ends
    float radius = 0.23f;
  };
  // All but `radius` count in head radii.
  struct Head {
    float radius = 0.42f;
    float width = 1;
    float cheeks = 0.52f;
    float snout_length = 0.85f;
    float snout_radius = 0.46f;
    float snout_width = 1.45f;  // against its height
    float snout_drop = 0;
    float beak = 0;  // how much of the snout has the trim colour
    float cap = 0;   // how much of the crown has
    float nostrils = 1;
    float eye_radius = 0.37f;
    float eye_yaw = 29;
    float eye_pitch = 21;
    int teeth = 6;    // in the upper jaw
    float fangs = 0;  // length of the pair that shows when the mouth is shut
  };
  struct Tail {
    float length = 1.25f;
    float radius = 0.3f;
    float tip = 0.045f;
    float pitch = -22;
    float curl = 45;
  };
  struct Legs {
    float thigh = 0.24f;
    float ankle = 0.125f;
    float spread = 0.28f;
    float foot = 0.2f;  // how far the toes reach ahead of the ankle
    Toes toes = Toes::kClaws;
  };
  // A biped's arms, a quadruped's front legs (their length follows from the torso) or a flyer's wings.
  struct Arms {
    float length = 0.34f;
    float radius = 0.078f;
    int fingers = 2;
    float chord = 0.6f;  // a wing's depth
    int feathers = 3;    // scallops along a wing's edge
  };

  std::string name;   // such as "Rex"
  std::string title;  // such as "Tyrannosaurus"
  Quality quality = Quality::kHerd;
  Stance stance = Stance::kBiped;
  float scale = 1;
  Torso torso;
  Neck neck;
  Head head;
  Tail tail;
  Legs legs;
  Arms arms;
  std::vector<Ornament> ornaments;
  Pattern pattern = Pattern::kStripes;
  float pattern_size = 0.3f;
  Skin skin;
  int eye_color = 0;
};

// Its message names the record and the field.
class BadLook : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The look of this name or title ("Rex" or "Tyrannosaurus"), which lives as long as the program. Throws
// BadLook when there is none or its record is faulty. Any thread may call.
const Look& FindLook(std::string_view name, Quality quality = Quality::kHerd);

// The names of all records, sorted.
std::vector<std::string> LookNames();

// Reads one record from its JSON text. Throws BadLook.
Look ParseLook(const std::string& name, std::string_view json, Quality quality);

}  // namespace art
