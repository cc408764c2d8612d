/*
 * Checks generated meshes by their geometry instead of by lists of vertices. A closed surface
 * facing outward has a known signed volume, so one sum covers size, holes and winding, and the
 * stored normals are then held against those worked out from the faces. The builder and mesh tests
 * look at the bookkeeping: how parts are joined and how bad indices are refused.
 */
#include <gtest/gtest.h>

#include "platform/render/mesh_builder.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using namespace shapes;

// Signed, so a hole or a face turned inside out gives the wrong answer.
float Volume(const MeshData& mesh) {
  // Each triangle forms a tetrahedron with this point, and for a closed mesh the sum is the same
  // wherever the point is. Lying off centre, it gives most missing faces a volume that is missed;
  // a face in a plane through it would add zero.
  const Vec3 apex(3, -5, 7);
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]] - apex; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Shapes, AreClosedAndFaceOutward) {
  const float ball = 4 * kPi / 3;
  const std::vector<Vec2> clockwise_l{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // Volumes come from the usual formulas: the torus has 2 * pi^2 * 2 * 0.5^2 = pi^2, and the L has
  // an area of 3 and a depth of 2. A rounding of 5 is cut down to half the box, 1, which makes a
  // ball. A repeated lathe point, or a capsule end inside the other, adds nothing. The warp is a
  // shear, which keeps the volume.
  const struct {
    const char* name;
    MeshData mesh;
    float volume;
  } cases[] = {
      {"ellipsoid", Ellipsoid({1, 2, 3}, 48), ball * 6},
      {"box", RoundedBox({1, 2, 3}, 0), 6},
      {"box rounded to a ball", RoundedBox(Vec3(2), 5, 8), ball},
      {"torus", Torus(2, 0.5f, 48, 48), kPi * kPi},
      {"cylinder", Cylinder(1, 2, 0.05f, 48), 2 * kPi},
      {"cone", Cone(1, 3, 48), kPi * 1.17f},
      {"lathe", Lathe({{0, 0}, {1, 0}, {1, 0}, {0, 3}}, 48), kPi},
      {"capsule", Capsule({1, 1, 1}, {1, 1, -2}, 1, 1, 48), ball + 3 * kPi},
      {"capsule within one ball", Capsule({}, {0.1f, 0, 0}, 0.2f, 1, 48), ball},
      {"tube", Tube({{{0, 0, 0}, 1}, {{1, 0, 0}, 1}, {{3, 0, 0}, 1}}, 48), ball + 3 * kPi},
      {"concave extrusion", Extrusion(clockwise_l, 2, 0.05f), 6},
      {"mirrored", MeshBuilder().Add(Sphere(1, 48), kWhite, {.scale = {-2, 1, 1}}).Data(), ball * 2},
      {"warped", MeshBuilder().Append(Sphere(1, 48)).Warp([](Vec3 p) { return p + kUp * p.x * 3.0f; }).Data(),
       ball},
  };
  for (const auto& [name, mesh, volume] : cases) {
    SCOPED_TRACE(name);
    // Flat facets lie inside the curve: 48 sides cover about 99.7% of a circle, well within the
    // 3%.
    EXPECT_NEAR(Volume(mesh), volume, volume * 0.03f);
    const std::vector<Vec3> from_faces = SmoothNormals(mesh);
    for (std::uint32_t vertex : mesh.indices) {
      ASSERT_NEAR(glm::length(mesh.normals[vertex]), 1, 1e-3f);
      // Above 0.5 means less than 60 degrees apart, which allows for smoothing at edges but not
      // for a normal that points inward.
      ASSERT_GT(glm::dot(mesh.normals[vertex], from_faces[vertex]), 0.5f) << "vertex " << vertex;
    }
  }
}

TEST(MeshBuilder, KeepsListsInStepWhenPartsDiffer) {
  MeshData bare{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, .indices = {0, 1, 2}};
  bare.blend_shapes = {{"Smile", {{2, {1, 0, 0}}}}};
  // The parts take vertices 0 to 2, 3 to 6 and 7 to 9. Colours and skin that a part lacks are
  // filled in, and FollowBone affects just the parts added after it.
  const MeshRef mesh = MeshBuilder()
                           .Append(bare)
                           .FollowBone(3)
                           .Add(Quad({1, 1}), kBlack)
                           .Append(bare, {.scale = Vec3(2)})
                           .Build();
  const MeshData& data = mesh->Data();
  ASSERT_EQ(mesh->TriangleCount(), 4);
  EXPECT_EQ(data.colors[2], kWhite);
  EXPECT_EQ(data.colors[3], kBlack);
  EXPECT_EQ(data.skin[2].bones[0], 0);
  EXPECT_EQ(data.skin[3].bones[0], 3);
  ASSERT_EQ(data.blend_shapes.size(), 1u);
  // The two "Smile" shapes are merged by name. The second one's vertex 2 moves up by the 7
  // vertices before it, and its offset is scaled with the part.
  EXPECT_EQ(data.blend_shapes[0].offsets.at(1).vertex, 9u);
  EXPECT_EQ(data.blend_shapes[0].offsets.at(1).position, Vec3(2, 0, 0));
}

TEST(Mesh, RefusesAnIndexOutOfRange) {
  const testing_support::LogRecorder log;
  // Three positions allow indices 0 to 2. One bad index empties the whole mesh and logs a single
  // error.
  EXPECT_EQ(Mesh::Make({.positions = {{}, {}, {}}, .indices = {0, 1, 3}})->TriangleCount(), 0);
  EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
}  // namespace platform
