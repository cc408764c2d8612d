/*
 * Builds meshes for simple solids out of rows of vertices. Round shapes describe a profile that
 * Revolve sweeps about the y axis, while boxes, planes, tubes and extrusions lay out their own
 * rows. Both ways end in Stitch, which joins the vertices added last, so a sheet must be stitched
 * before anything else is added. The order of rows and columns decides which side is the front.
 * Extrusion also closes its ends with flat caps cut by Triangulate.
 */
#include "platform/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/render/mesh_builder.h"

namespace platform::shapes {
namespace {

constexpr float kHalfTurn = kPi;
constexpr float kQuarterTurn = kHalfTurn / 2;
constexpr float kFullTurn = kHalfTurn * 2;
// Lengths up to this count as zero. It is absolute, so shapes should be modelled well above this
// size.
constexpr float kTiny = 1e-6f;

// A point of a lathe's profile: (radius, y) and the normal in the same plane.
struct ProfilePoint {
  Vec2 position;
  Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

Vec2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

// The unit normal to the right of the way from a to b; zero if they coincide.
Vec2 RightOf(Vec2 a, Vec2 b) {
  // On a profile that runs upward, right is outward: from (1, 0) to (1, 2) it gives (1, 0).
  const float length = glm::distance(a, b);
  return length > kTiny ? Vec2(b.y - a.y, a.x - b.x) / length : Vec2(0);
}

// The three arrays must stay the same length, since one index serves them all.
void AddVertex(MeshData& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
}

// Leaves out a triangle with two corners in one place, as at a pole.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Compares places, not indices, because a pole is a whole row of separate vertices at one point.
  const auto apart = [&](auto i, auto j) {
    return glm::distance(mesh.positions[i], mesh.positions[j]) > kTiny;
  };
  if (apart(a, b) && apart(b, c) && apart(c, a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Joins the last rows x columns vertices into a sheet. From its front, rows go up and columns go right.
void Stitch(MeshData& mesh, int rows, int columns) {
  const auto first = static_cast<std::uint32_t>(mesh.positions.size() - rows * columns);
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      // With 3 columns, the first square gives the triangles (0, 3, 4) and (0, 4, 1).
      const std::uint32_t corner = first + row * columns + column;
      AddTriangle(mesh, corner, corner + columns, corner + columns + 1);
      AddTriangle(mesh, corner, corner + columns + 1, corner + 1);
    }
  }
}

// Adds steps + 1 points. A radius of zero is useful too: the points coincide while their normals
// turn, which leaves a hard edge, as the triangles between them are dropped.
void AddArc(Profile& profile, Vec2 centre, float radius, float from, float to, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const Vec2 normal = Direction(std::lerp(from, to, Fraction(step, steps)));
    profile.push_back({centre + normal * radius, normal});
  }
}

// Each profile point becomes a row of sides + 1 vertices. The profile must have its outside on the
// right of its way, or the faces turn inward, and needs at least two points, since v divides by
// rows - 1.
MeshData Revolve(const Profile& profile, int sides) {
  sides = std::max(sides, 3);
  const int rows = static_cast<int>(profile.size());
  MeshData mesh;
  for (int row = 0; row < rows; ++row) {
    const auto& [position, normal] = profile[row];
    for (int side = 0; side <= sides; ++side) {
      // The last column wraps to the very angle of the first, so the seam closes exactly. It still
      // needs vertices of its own, because u is 1 there and not 0.
      const Vec2 out = Direction(kFullTurn * Fraction(side % sides, sides));
      AddVertex(mesh, {out.x * position.x, position.y, out.y * position.x},
                {out.x * normal.x, normal.y, out.y * normal.x},
                {Fraction(side, sides), Fraction(row, rows - 1)});
    }
  }
  Stitch(mesh, rows, sides + 1);
  return mesh;
}

// A quarter circle takes a quarter of the sides, so that the mesh is about as fine along the curve
// as around it.
int QuarterSteps(int sides) { return std::max(sides / 4, 1); }

Vec3 AnyPerpendicular(Vec3 unit) {
  // The helper axis changes when `unit` is close to z, where the cross product would shrink
  // towards zero.
  return glm::normalize(glm::cross(unit, std::abs(unit.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
}

// Points (position, radius) on a Catmull-Rom curve through the path, no two in one place.
std::vector<Vec4> SampleCurve(const std::vector<TubePoint>& path, int steps) {
  const int last = static_cast<int>(path.size()) - 1;
  const auto knot = [&](int i) {
    // The end points stand in for the neighbours they lack.
    const TubePoint& point = path[std::clamp(i, 0, last)];
    return Vec4(point.position, point.radius);
  };
  std::vector<Vec4> curve;
  // Three points at 4 steps give samples 0 to 8. The last has i = 2 and t = 0, which is the end
  // point itself.
  for (int sample = 0; sample <= last * steps; ++sample) {
    const int i = sample / steps;
    const float t = Fraction(sample % steps, steps);
    const Vec4 a = knot(i - 1), b = knot(i), c = knot(i + 1), d = knot(i + 2);
    Vec4 point = b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
    // The curve can overshoot between points, and a radius must not go below zero.
    point.w = std::max(point.w, 0.f);
    // Tube normalises the difference between neighbours, which would fail if two of them
    // coincided.
    if (curve.empty() || glm::distance(Vec3(curve.back()), Vec3(point)) > kTiny) curve.push_back(point);
  }
  return curve;
}

// Ear clipping of an anticlockwise outline; the triangles are anticlockwise too.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto corner_at = [&](std::size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  const auto is_ear = [&](const std::array<std::uint32_t, 3>& corner) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // An ear turns left and has no other remaining point in it or on its edge. Points at the same
    // place as a corner are passed over, so an outline that touches itself there does not block
    // every ear.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
             const Vec2 p = outline[other];
             return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                    Cross(a - c, p - c) >= 0;
           });
  };
  std::vector<std::array<std::uint32_t, 3>> triangles;
  while (left.size() >= 3) {
    // If no corner qualifies, the search ends on the last one and cuts that. Each pass thus
    // removes a point, the loop always ends, and n points give n - 2 triangles.
    std::size_t ear = 0;
    while (ear + 1 < left.size() && !is_ear(corner_at(ear))) ++ear;
    triangles.push_back(corner_at(ear));
    left.erase(left.begin() + ear);
  }
  return triangles;
}

void MakeAnticlockwise(std::vector<Vec2>& outline) {
  // The sum is twice the signed area, negative when clockwise: (0, 0), (1, 0), (1, 1) gives 1 for
  // an area of one half.
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i)
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
}

// One place on an extrusion's rim: where it is, the way it faces, and where a bevel of 1 moves it.
struct RimPoint {
  Vec2 position;
  Vec2 normal;
  Vec2 inward;
};

// Goes once round and back to the start. A sharp corner is there twice, once for each wall.
std::vector<RimPoint> Rim(const std::vector<Vec2>& outline, std::vector<Vec2>& inward) {
  // The cosine of 60 degrees: a corner that turns by more than that gets a hard edge.
  constexpr float kSharpCosine = 0.5f;
  constexpr float kMinMitreDivisor = 0.3f;
  std::vector<RimPoint> rim;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = RightOf(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
    const Vec2 after = RightOf(outline[i], outline[(i + 1) % outline.size()]);
    const float cosine = glm::dot(before, after);
    // Moves both walls in by 1: where normals (1, 0) and (0, 1) meet, the cosine is 0 and the
    // result (-1, -1). The least divisor keeps a very sharp corner from shooting far inward. There
    // is one entry for each outline point, even where the rim has two.
    inward.push_back(-(before + after) / std::max(1 + cosine, kMinMitreDivisor));
    if (cosine < kSharpCosine) rim.push_back({outline[i], before, inward.back()});
    rim.push_back(
        {outline[i], cosine < kSharpCosine ? after : glm::normalize(before + after), inward.back()});
  }
  // The first entry of a sharp corner carries the normal of the wall before it, which is just the
  // wall that ends here.
  rim.push_back(rim.front());
  return rim;
}

}  // namespace

MeshData Sphere(float radius, int sides) {
  Profile profile;
  AddArc(profile, {0, 0}, radius, -kQuarterTurn, kQuarterTurn, std::max(sides / 2, 2));
  // The cosine of a quarter turn is not exactly zero in floats. On a large sphere the poles would
  // open into tiny rings, so they are put on the axis.
  profile.front().position.x = profile.back().position.x = 0;
  return Revolve(profile, sides);
}

MeshData Ellipsoid(Vec3 radii, int sides) {
  return MeshBuilder().Append(Sphere(1, sides), Placement{.scale = radii}).Data();
}

MeshData RoundedBox(Vec3 size, float radius, int steps) {
  const Vec3 half = size / 2.f;
  radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
  steps = std::max(steps, 1);
  // What is left of the box without its rounding. Each vertex is a point of this core pushed out
  // by `radius` along its normal, so a radius of zero gives sharp edges with flat faces.
  const Vec3 core = half - radius;
  // Across a face: which end of the core a line of vertices hangs from, and how far its normal leans.
  std::vector<Vec2> lines;
  // Tangents of equal angles up to 45 degrees, where a face meets its neighbour. Two steps give
  // leans of -1, -0.41 and 0, then 0, 0.41 and 1; the flat middle lies between the two zeros.
  for (int i = steps; i >= 0; --i) lines.emplace_back(-1, -std::tan(kQuarterTurn / 2 * Fraction(i, steps)));
  for (int i = 0; i <= steps; ++i) lines.emplace_back(1, std::tan(kQuarterTurn / 2 * Fraction(i, steps)));

  MeshData mesh;
  for (Vec3 out :
       {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
    const Vec3 up = out.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    // This order of the product makes columns go right as seen from outside, as Stitch expects.
    const Vec3 right = glm::cross(out, up);
    for (Vec2 row : lines) {
      for (Vec2 column : lines) {
        const Vec3 normal = glm::normalize(out + up * row.y + right * column.y);
        const Vec3 position = (out + up * row.x + right * column.x) * core + normal * radius;
        const Vec3 unit = position / glm::max(size, Vec3(kTiny));
        AddVertex(mesh, position, normal, Vec2(glm::dot(unit, right), glm::dot(unit, up)) + 0.5f);
      }
    }
    Stitch(mesh, static_cast<int>(lines.size()), static_cast<int>(lines.size()));
  }
  return mesh;
}

MeshData Torus(float radius, float tube_radius, int sides, int tube_sides) {
  Profile profile;
  // Starts and ends at the inner side of the ring, so the first and last rows meet there.
  AddArc(profile, {radius, 0}, tube_radius, -kHalfTurn, kHalfTurn, std::max(tube_sides, 3));
  return Revolve(profile, sides);
}

MeshData Plane(Vec2 size, int cells) {
  cells = std::max(cells, 1);
  MeshData mesh;
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const Vec2 uv(Fraction(column, cells), Fraction(row, cells));
      AddVertex(mesh, {(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y}, {0, 1, 0}, uv);
    }
  }
  Stitch(mesh, cells + 1, cells + 1);
  return mesh;
}

MeshData Disc(float radius, int sides) {
  // Runs from rim to centre, because the right of that way is up. The radius is 1 at first so that
  // the uvs can be read off the positions before they are scaled.
  MeshData mesh = Revolve({{{1, 0}, {0, 1}}, {{0, 0}, {0, 1}}}, sides);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    mesh.uvs[i] = Vec2(mesh.positions[i].x, mesh.positions[i].z) / 2.f + 0.5f;
    mesh.positions[i] *= radius;
  }
  return mesh;
}

MeshData Quad(Vec2 size) {
  MeshData mesh;
  // In Stitch's order: the bottom row from left to right, then the top row, as seen looking along
  // +z.
  for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    AddVertex(mesh, Vec3((uv - 0.5f) * size, 0), {0, 0, -1}, uv);
  }
  Stitch(mesh, 2, 2);
  return mesh;
}

MeshData Cylinder(float radius, float height, float bevel, int sides) {
  // The inner maximum keeps the upper limit from falling below zero, which clamp does not allow.
  bevel = std::clamp(bevel, 0.f, std::max(std::min(radius, height / 2), 0.f));
  const int steps = std::min(QuarterSteps(sides), 4);
  // The profile starts and ends on the axis, so the caps are part of the same sheet. It stands on
  // y = 0.
  Profile profile{{{0, 0}, {0, -1}}};
  AddArc(profile, {radius - bevel, bevel}, bevel, -kQuarterTurn, 0, steps);
  AddArc(profile, {radius - bevel, height - bevel}, bevel, 0, kQuarterTurn, steps);
  profile.push_back({{0, height}, {0, 1}});
  return Revolve(profile, sides);
}

MeshData Cone(float radius, float height, int sides) {
  const float round = 0.1f * std::min(radius, height);
  // Rim and tip are the centres of two circles of equal radius, so the flank runs parallel to the
  // line between them and one normal angle ends the first arc and starts the second. For radius 1
  // and height 2 the centres are (0.9, 0.1) and (0, 1.9), and the slope is about 27 degrees.
  const Vec2 rim(radius - round, round);
  const Vec2 tip(0, height - round);
  const Vec2 flank = RightOf(rim, tip);
  const float slope = std::atan2(flank.y, flank.x);
  const int steps = std::max(sides / 8, 1);
  Profile profile{{{0, 0}, {0, -1}}};
  AddArc(profile, rim, round, -kQuarterTurn, slope, steps);
  AddArc(profile, tip, round, slope, kQuarterTurn, steps);
  return Revolve(profile, sides);
}

MeshData Lathe(const std::vector<Vec2>& points, int sides) {
  if (points.size() < 2) return {};
  Profile profile;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The sum of the normals of the stretches on either side, so the lathe is shaded smoothly at
    // every point. Points should run from the bottom up with the outside on the right.
    Vec2 normal(0);
    if (i > 0) normal += RightOf(points[i - 1], points[i]);
    if (i + 1 < points.size()) normal += RightOf(points[i], points[i + 1]);
    // On the axis a mostly upright normal is made fully so, as all vertices of that row share the
    // place and would otherwise lean apart. A steep tip keeps its leaning normals.
    const bool is_dome_top = points[i].x < kTiny && std::abs(normal.y) > std::abs(normal.x);
    if (is_dome_top) normal.x = 0;
    profile.push_back({points[i], glm::length(normal) > kTiny ? glm::normalize(normal) : Vec2(1, 0)});
  }
  return Revolve(profile, sides);
}

MeshData Capsule(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides) {
  const float length = glm::distance(from, to);
  // One ball then lies within the other and no flank can touch both; the arcsine below would also
  // leave its range.
  if (length <= std::abs(from_radius - to_radius) + kTiny) {
    const Placement larger{.position = from_radius > to_radius ? from : to};
    return MeshBuilder().Append(Sphere(std::max(from_radius, to_radius), sides), larger).Data();
  }
  // The angle at which one straight flank touches both balls: radii 3 and 1 at a distance of 4
  // give asin(0.5), or 30 degrees.
  const float slope = std::asin((from_radius - to_radius) / length);
  Profile profile;
  AddArc(profile, {0, 0}, from_radius, -kQuarterTurn, slope, QuarterSteps(sides));
  AddArc(profile, {0, length}, to_radius, slope, kQuarterTurn, QuarterSteps(sides));
  const Vec3 y = (to - from) / length;
  const Vec3 x = AnyPerpendicular(y);
  const Mat4 frame(Vec4(x, 0), Vec4(y, 0), Vec4(glm::cross(x, y), 0), Vec4(from, 1));
  return MeshBuilder().Append(Revolve(profile, sides), frame).Data();
}

MeshData Tube(const std::vector<TubePoint>& path, int sides, int steps) {
  if (path.size() < 2) return {};
  const std::vector<Vec4> curve = SampleCurve(path, std::max(steps, 1));
  const int last = static_cast<int>(curve.size()) - 1;
  // All the points of the path lie in one place, so it has no direction.
  if (last < 1) return {};
  sides = std::max(sides, 3);

  MeshData mesh;
  Vec3 across = AnyPerpendicular(glm::normalize(Vec3(curve[1] - curve[0])));
  for (int i = 0; i <= last; ++i) {
    // Taken across both neighbours, or the only one at an end; w holds the change in radius.
    const Vec4 span = curve[std::min(i + 1, last)] - curve[std::max(i - 1, 0)];
    const Vec3 along = glm::normalize(Vec3(span));
    across = glm::normalize(across - along * glm::dot(across, along));  // carried along, so it never twists
    const float slope =
        std::asin(std::clamp(-span.w / glm::length(Vec3(span)), -1.f, 1.f));  // as a capsule's
    // Inside the path one ring is enough. The two ends get a whole arc of rings instead, which
    // closes them with round caps that meet the flank at its slope.
    Profile rings{{Direction(slope) * curve[i].w, Direction(slope)}};
    if (i == 0 || i == last) {
      rings.clear();
      AddArc(rings, {0, 0}, curve[i].w, i == 0 ? -kQuarterTurn : slope, i == 0 ? slope : kQuarterTurn,
             QuarterSteps(sides));
    }
    for (const auto& [position, normal] : rings) {
      for (int side = 0; side <= sides; ++side) {
        const Vec2 turn = Direction(kFullTurn * Fraction(side % sides, sides));
        const Vec3 out = across * turn.x + glm::cross(across, along) * turn.y;
        AddVertex(mesh, Vec3(curve[i]) + out * position.x + along * position.y,
                  out * normal.x + along * normal.y, {Fraction(side, sides), Fraction(i, last)});
      }
    }
  }
  // Every ring has sides + 1 vertices, so caps and wall are one sheet.
  Stitch(mesh, static_cast<int>(mesh.positions.size()) / (sides + 1), sides + 1);
  return mesh;
}

MeshData Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
  // Repeated points have no direction between them and would spoil the normals, so neighbours that
  // coincide go first, then a last point that repeats the first.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
  if (outline.size() < 3) return {};
  // Must come before Rim and Triangulate: right of the way is outward only on an anticlockwise
  // outline.
  MakeAnticlockwise(outline);
  bevel = std::clamp(bevel, 0.f, std::abs(depth) / 2);
  std::vector<Vec2> inward;
  const std::vector<RimPoint> rim = Rim(outline, inward);

  // The wall's cross-section as (distance outward from the outline, -z).
  constexpr int kBevelSteps = 3;
  Profile section;
  AddArc(section, {-bevel, bevel - depth / 2}, bevel, -kQuarterTurn, 0, kBevelSteps);
  AddArc(section, {-bevel, depth / 2 - bevel}, bevel, 0, kQuarterTurn, kBevelSteps);
  MeshData mesh;
  for (const auto& [offset, normal] : section) {
    for (const RimPoint& point : rim) {
      // offset.x runs from -bevel at the caps to 0 on the wall, so the rim is drawn in at both
      // ends and lies on the outline between them.
      AddVertex(mesh, Vec3(point.position - point.inward * offset.x, -offset.y),
                Vec3(point.normal * normal.x, -normal.y), point.position);
    }
  }
  Stitch(mesh, static_cast<int>(section.size()), static_cast<int>(rim.size()));

  const auto triangles = Triangulate(outline);
  for (float facing : {-1.f, 1.f}) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
      // The caps repeat the wall's edge with vertices of their own, because their normals point
      // along z.
      AddVertex(mesh, Vec3(outline[i] + inward[i] * bevel, facing * depth / 2), {0, 0, facing}, outline[i]);
    }
    for (const auto& [a, b, c] : triangles) {
      // The cap at -z has two corners swapped, so that both face outward.
      AddTriangle(mesh, first + a, first + (facing > 0 ? b : c), first + (facing > 0 ? c : b));
    }
  }
  return mesh;
}

std::vector<Vec2> StarOutline(int points, float outer_radius, float inner_radius) {
  std::vector<Vec2> outline;
  for (int i = 0; i < points * 2; ++i) {
    const float radius = i % 2 == 0 ? outer_radius : inner_radius;
    // Starts with an outer point straight up and goes anticlockwise: 5 points make 10 corners, 36
    // degrees apart.
    outline.push_back(Direction(kQuarterTurn + kFullTurn * Fraction(i, points * 2)) * radius);
  }
  return outline;
}

std::vector<Vec2> RoundCorners(std::vector<Vec2> outline, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    std::vector<Vec2> cut;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      // Each pass puts two points on every edge and drops the old corners, so 4 points become 8,
      // then 16. An edge from 0 to 4 keeps the stretch from 1 to 3.
      for (float t : {0.25f, 0.75f})
        cut.push_back(glm::mix(outline[i], outline[(i + 1) % outline.size()], t));
    }
    outline = std::move(cut);
  }
  return outline;
}

}  // namespace platform::shapes
