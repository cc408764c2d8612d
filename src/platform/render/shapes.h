#pragma once

#include <vector>

#include "platform/render/mesh.h"

// Smooth toy shapes, without colour, for a MeshBuilder. `sides` is the number of faces round a shape: 6 to 8
// suits a distant plant, 32 a close-up.
namespace platform::shapes {

inline constexpr int kDefaultSides = 16;

// Centred on the origin.
MeshData Sphere(float radius, int sides = kDefaultSides);
MeshData Ellipsoid(Vec3 radii, int sides = kDefaultSides);
// `size` is the whole extent. Each edge is a quarter circle of `radius`, in 2 x `steps` faces.
MeshData RoundedBox(Vec3 size, float radius, int steps = 2);
// A ring lying flat; `radius` reaches the middle of a tube of `tube_radius`.
MeshData Torus(float radius, float tube_radius, int sides = 24, int tube_sides = 10);
// Level and facing up, in `cells` x `cells` squares, with uvs from 0 to 1.
MeshData Plane(Vec2 size, int cells = 1);
MeshData Disc(float radius, int sides = 32);
// Upright and facing -z, towards a camera that has not been turned, with uvs from 0 to 1.
MeshData Quad(Vec2 size);

// Standing on the origin, along +y. `bevel` rounds the rims; a cone's tip and rim are always a little round.
MeshData Cylinder(float radius, float height, float bevel = 0, int sides = kDefaultSides);
MeshData Cone(float radius, float height, int sides = kDefaultSides);
// Turns a profile of (radius, y) points, given from bottom to top, about the y axis. Start and end at
// radius 0 to close it. Give a point twice for a sharp edge.
MeshData Lathe(const std::vector<Vec2>& profile, int sides = kDefaultSides);

// Two balls and the taper between them.
MeshData Capsule(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides = kDefaultSides);

struct TubePoint {
  Vec3 position;
  float radius = 0;
};
// A tube with round ends along a smooth curve through the points, with `steps` rings from each to the next.
MeshData Tube(const std::vector<TubePoint>& path, int sides = 10, int steps = 4);

// A biscuit: an outline in the xy plane (either way round, concave or not, never crossing itself), `depth`
// thick about z = 0, its edges rounded by `bevel`. Keep the bevel below half the narrowest part.
MeshData Extrusion(std::vector<Vec2> outline, float depth, float bevel = 0);
// Outlines for it: a star with one point up, and any outline with its corners cut round `passes` times.
std::vector<Vec2> StarOutline(int points, float outer_radius, float inner_radius);
std::vector<Vec2> RoundCorners(std::vector<Vec2> outline, int passes = 2);

}  // namespace platform::shapes
