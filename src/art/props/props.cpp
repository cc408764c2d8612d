/*
 * Builds small collectable objects by code and hands them out as shared meshes. The kRecipes table
 * ties each Prop to its name, its Make function and its gloss and glow. PropMesh wraps the
 * variant, runs the Make function on the first request and remembers the mesh; PropMaterial reads
 * the same row. AddProp joins the two in a new child object.
 */
#include "art/props/props.h"

#include <array>
#include <cmath>

#include "art/landscape/plant_parts.h"
#include "platform/render/mesh_view.h"
#include "platform/scene/memo.h"

namespace art {

using namespace platform;

namespace {

constexpr int kVariants = 4;
constexpr int kSides = 20;
constexpr float kHalfTurn = glm::pi<float>();

// Does not check its index: `variant` must be from 0 to 3, which PropMesh sees to by wrapping, and
// other callers by a modulo.
Color Pick(int variant, const std::array<unsigned, kVariants>& colors) { return Rgb(colors[variant]); }

// A profile for a lathe from a function of the angle from the bottom pole, 0 to half a turn.
template <class F>
std::vector<Vec2> RoundProfile(F point_at) {
  constexpr int kRings = 14;
  std::vector<Vec2> profile;
  for (int i = 0; i <= kRings; ++i) profile.push_back(point_at(kHalfTurn * i / kRings));
  // The sine of a rounded half turn is not exactly 0, so both poles are set onto the axis to close
  // the shape.
  profile.front().x = profile.back().x = 0;
  return profile;
}

void MakeEgg(MeshBuilder& mesh, int variant) {
  // Angle 0 is the bottom, at height -0.5. The cosine term widens the lower half and narrows the
  // upper one.
  const auto shell = [](float a) {
    return Vec2(0.38f * std::sin(a) * (1 + 0.16f * std::cos(a)), -0.5f * std::cos(a));
  };
  mesh.Add(shapes::Lathe(RoundProfile(shell), kSides), TopLit(Rgb(0xF7E3BE), Rgb(0xFFFBEE)));
  constexpr int kSpots = 11;
  for (int i = 0; i < kSpots; ++i) {
    // Taking the arc cosine of even steps spaces the spots evenly in height: from -0.375 for the
    // first, by 0.08 each, to 0.425 for the last.
    const float angle = std::acos(0.75f - 1.6f * i / (kSpots - 1));
    const Vec2 at = shell(angle);
    // A small step along the outline gives its direction, from which each spot is tilted to lie
    // flat on the shell. Where the shell is upright the tilt is 90 degrees.
    const Vec2 slope = shell(angle + 0.01f) - at;
    const float radius = 0.075f + 0.02f * (i % 3);
    const float yaw = 137.5f * i;
    mesh.Add(shapes::Ellipsoid({radius, 0.03f, radius}, 10),
             Pick(variant, {0x62CC6A, 0xFF8FB5, 0x5FB8F5, 0xFFAE3D}),
             {.position = Heading(yaw) * (at.x - 0.008f) + Vec3(0, at.y, 0),
              .euler = {glm::degrees(std::atan2(slope.y, -slope.x)), yaw, 0}});
  }
}

void MakeNest(MeshBuilder& mesh, int) {
  mesh.Add(shapes::Lathe({{0, -0.14f}, {0.32f, -0.13f}, {0.42f, 0.02f}, {0.3f, -0.01f}, {0, -0.06f}}, kSides),
           Rgb(0xB98445));
  constexpr int kTwigs = 18;
  // Each twig spans 90 degrees in three steps of 30, while the next starts only 20 degrees further
  // on, so they overlap all round. The growing `twist` winds each one about the ring's core as it
  // goes.
  for (int i = 0; i < kTwigs; ++i) {
    std::vector<shapes::TubePoint> twig;
    for (int step = 0; step < 4; ++step) {
      const float twist = 1.5f * step + 2.1f * i;
      const Vec3 round = Heading(360.0f * i / kTwigs + 30.0f * step) * (0.39f + 0.07f * std::cos(twist));
      twig.push_back({round + Vec3(0, 0.085f * std::sin(twist), 0), 0.036f});
    }
    mesh.Add(shapes::Tube(twig, 5, 2), Pick(i % kVariants, {0xD9A55B, 0xA56F3B, 0xEBC478, 0xC28A48}));
  }
}

void MakeApple(MeshBuilder& mesh, int variant) {
  // The two exponentials matter only near the poles: they sink the top by 0.15, to a height of
  // 0.24, and raise the bottom by 0.08. The stem starts at 0.22, so its foot is hidden in the
  // hollow.
  const auto skin = [](float a) {
    const float dimples =
        0.15f * std::exp(-5 * (kHalfTurn - a) * (kHalfTurn - a)) - 0.08f * std::exp(-7 * a * a);
    return Vec2(0.47f * std::sin(a) * (1 - 0.12f * std::cos(a)), -0.06f - 0.45f * std::cos(a) - dimples);
  };
  const Color color = Pick(variant, {0xEE3B3B, 0x86CF3A, 0xFFC933, 0xFF7A3D});
  mesh.Add(shapes::Lathe(RoundProfile(skin), kSides), TopLit(color, Lerp(color, Rgb(0xFFD98A), 0.22f)));
  mesh.Add(shapes::Capsule({0, 0.22f, 0}, {-0.05f, 0.47f, 0}, 0.025f, 0.035f, 6), Rgb(0x7A4B2A));
  mesh.Add(shapes::Ellipsoid({0.16f, 0.03f, 0.085f}, 10), Rgb(0x4DBB4A),
           {.position = {0.13f, 0.43f, 0}, .euler = {-30, 0, 24}});
}

MeshData PlumpStar(float radius, float depth) {
  // The last argument stays below half the depth. For the coin's star it is 0.027 and for the star
  // prop 0.05, both set by the radius.
  return shapes::Extrusion(shapes::RoundCorners(shapes::StarOutline(5, radius * 1.16f, radius * 0.52f)),
                           depth, std::min(depth * 0.45f, radius * 0.1f));
}

void MakeCoin(MeshBuilder& mesh, int) {
  const Vec3 upright(90, 0, 0);
  // Turned to face along z, the disc is shifted back by half its thickness to centre it. The torus
  // sets the full size: 0.43 + 0.07 = 0.5.
  mesh.Add(shapes::Cylinder(0.45f, 0.08f, 0, kSides), Rgb(0xFFB321),
           {.position = {0, 0, -0.04f}, .euler = upright});
  mesh.Add(shapes::Torus(0.43f, 0.07f, kSides, 6), Rgb(0xFFD43B), {.euler = upright});
  mesh.Add(PlumpStar(0.27f, 0.15f), Rgb(0xFFE97A));
}

void MakeBone(MeshBuilder& mesh, int) {
  const VertexPaint ivory = TopLit(Rgb(0xEBD7B0), Rgb(0xFFFBEF));
  mesh.Add(shapes::Capsule({-0.34f, 0, 0}, {0.34f, 0, 0}, 0.085f, 0.085f, 12), ivory);
  // The knobs set the length: 0.38 + 0.12 = 0.5 on each side.
  for (const float x : {-0.38f, 0.38f}) {
    for (const float y : {-0.085f, 0.085f})
      mesh.Add(shapes::Sphere(0.12f, 12), ivory, {.position = {x, y, 0}});
  }
}

void MakeBall(MeshBuilder& mesh, int variant) {
  constexpr int kPanels = 6;
  const MeshData sphere = shapes::Sphere(0.5f, 24);
  // Each panel keeps its own copy of the vertices, so that the seams are sharp.
  std::array<MeshData, kPanels> panels;
  for (size_t i = 0; i < sphere.indices.size(); i += 3) {
    // Only the direction of the sum matters to atan2, so it need not be divided by three. Whole
    // triangles go to a panel, so the seams follow their edges.
    Vec3 middle(0);
    for (size_t corner = 0; corner < 3; ++corner) middle += sphere.positions[sphere.indices[i + corner]];
    const float turn = std::atan2(middle.x, middle.z) / (2 * kHalfTurn) + 0.5f;
    // `turn` can reach exactly 1, which would give panel 6; the modulo brings it back to 0.
    MeshData& panel = panels[static_cast<int>(turn * kPanels) % kPanels];
    for (size_t corner = 0; corner < 3; ++corner) {
      panel.indices.push_back(static_cast<uint32_t>(panel.positions.size()));
      panel.positions.push_back(sphere.positions[sphere.indices[i + corner]]);
      panel.normals.push_back(glm::normalize(panel.positions.back()));
    }
  }
  const Color white = Rgb(0xFFFDF6);
  const Placement tilt{.euler = {-35, 0, 20}};
  for (int i = 0; i < kPanels; ++i) {
    // Even panels are coloured and odd ones white, so i / 2 counts the stripes: three neighbours
    // in the colour row, beginning at the variant.
    const Color stripe = Pick((i / 2 + variant) % kVariants, {0xF5483F, 0xFFCE2E, 0x35A7F2, 0x57CC5A});
    mesh.Add(panels[i], i % 2 == 0 ? stripe : white, tilt);
  }
  // Reaches 0.36 + 0.16 = 0.52 from the centre, so it shows as a white cap 0.02 proud of each
  // pole. It needs the same tilt as the panels.
  mesh.Add(shapes::Capsule({0, -0.36f, 0}, {0, 0.36f, 0}, 0.16f, 0.16f, 14), white, tilt);
}

void MakeCrate(MeshBuilder& mesh, int) {
  const Color frame = Rgb(0xB9773C);
  for (int plank = -1; plank <= 1; ++plank) {
    mesh.Add(shapes::RoundedBox({0.9f, 0.3f, 0.9f}, 0.03f, 1), plank == 0 ? Rgb(0xE3AA62) : Rgb(0xEDBB74),
             {.position = {0, 0.3f * plank, 0}});
  }
  const MeshData beam = shapes::RoundedBox({1, 0.15f, 0.15f}, 0.035f, 1);
  // Half the crate less half a beam, 0.5 - 0.075, which puts the beams' outer faces at 0.5.
  constexpr float kEdge = 0.425f;
  for (int side = 0; side < 4; ++side) {
    const float yaw = 90.0f * side;
    const Vec3 out = Heading(yaw) * kEdge;
    for (const float y : {-kEdge, kEdge})
      mesh.Add(beam, frame, {.position = out + Vec3(0, y, 0), .euler = {0, yaw, 0}});
    // One post per side, at the corner it shares with the next, so four sides make four posts
    // without doubles.
    mesh.Add(beam, frame, {.position = out + Heading(yaw + 90) * kEdge, .euler = {0, 0, 90}});
    // Set back to 0.96, the brace's face lies at about 0.483: behind the frame, but in front of
    // the planks at 0.45.
    mesh.Add(beam, Rgb(0xCC8A48), {.position = out * 0.96f, .euler = {0, yaw, 45}, .scale = {1.12f, 1, 1}});
  }
}

void MakeStar(MeshBuilder& mesh, int) {
  mesh.Add(PlumpStar(0.5f, 0.2f), HeightGradient(Rgb(0xFFB423), -0.4f, Rgb(0xFFE95C), 0.4f));
  for (const float x : {-0.085f, 0.085f}) {
    mesh.Add(shapes::Ellipsoid({0.05f, 0.08f, 0.125f}, 10), Rgb(0x6B3A1E), {.position = {x, 0.04f, 0}});
  }
}

void MakeDrop(MeshBuilder& mesh, int) {
  const auto outline = [](float a) {
    // At the tip, rounding can make the cosine slightly negative, and a fractional power of a
    // negative number is NaN; hence the max.
    return Vec2(0.46f * std::sin(a) * std::pow(std::max(std::cos(a / 2), 0.0f), 0.9f), -0.5f * std::cos(a));
  };
  mesh.Add(shapes::Lathe(RoundProfile(outline), kSides),
           HeightGradient(Rgb(0x1F9BF0), -0.4f, Rgb(0x9BE6FF), 0.5f));
}

void MakeFish(MeshBuilder& mesh, int variant) {
  const Color scales = Pick(variant, {0xFF8A2B, 0xFFD83B, 0xFF6FA5, 0x8A6BFF});
  const Color fins = Lerp(scales, kWhite, 0.45f);
  mesh.Add(shapes::Ellipsoid({0.14f, 0.27f, 0.37f}, 8), TopLit(fins, scales), {.position = {0, 0, 0.13f}});
  mesh.Add(shapes::Ellipsoid({0.03f, 0.14f, 0.18f}, 4), fins, {.position = {0, 0.25f, 0.06f}});
  // `side` means up and down for the tail fins, but left and right for the eyes.
  for (const float side : {-1.0f, 1.0f}) {
    mesh.Add(shapes::Ellipsoid({0.035f, 0.11f, 0.22f}, 4), fins,
             {.position = {0, 0.11f * side, -0.32f}, .euler = {38 * side, 0, 0}});
    mesh.Add(shapes::Sphere(0.055f, 5), Rgb(0x33203A), {.position = {0.1f * side, 0.06f, 0.32f}});
  }
}

struct Recipe {
  const char* name;
  void (*make)(MeshBuilder&, int variant);
  float gloss = 0;
  unsigned glow = 0;
};

// In the order of Prop.
constexpr std::array<Recipe, kPropCount> kRecipes = {{
    {"Egg", MakeEgg, 0.35f},
    {"Nest", MakeNest},
    {"Apple", MakeApple, 0.6f},
    {"Coin", MakeCoin, 0.8f, 0x201400},
    {"Bone", MakeBone, 0.2f},
    {"Ball", MakeBall, 0.6f},
    {"Crate", MakeCrate},
    {"Star", MakeStar, 0.6f, 0x281C00},
    {"Drop", MakeDrop, 1, 0x08182A},
    {"Fish", MakeFish, 0.4f},
}};

// Indexes by the enum's value, so a Prop put in the middle needs its row at the same place in the
// table.
const Recipe& RecipeOf(Prop prop) { return kRecipes[static_cast<size_t>(prop)]; }

}  // namespace

MeshRef PropMesh(Prop prop, int variant) {
  static platform::Memo<std::pair<Prop, int>, MeshRef> meshes;
  // The second modulo is for negative variants: -1 gives -1 + 4 = 3. Wrapping before the lookup
  // lets 1 and 5 share a mesh.
  variant = (variant % kVariants + kVariants) % kVariants;
  return meshes.Get({prop, variant}, [&] {
    MeshBuilder builder;
    RecipeOf(prop).make(builder, variant);
    return builder.Build();
  });
}

Material PropMaterial(Prop prop) {
  Material material;
  material.gloss = RecipeOf(prop).gloss;
  material.emission = Rgb(RecipeOf(prop).glow);
  return material;
}

Object& AddProp(Object& parent, Prop prop, Vec3 position, float size, int variant) {
  Object& object = parent.AddChild(RecipeOf(prop).name);
  object.SetLocalPosition(position);
  object.SetLocalScale(Vec3(size));
  object.Add<MeshView>(PropMesh(prop, variant), PropMaterial(prop));
  return object;
}

}  // namespace art
