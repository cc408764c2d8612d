/*
 * Builds the body, cabin and wheel of a toy car as separate meshes, each put together from simple
 * shapes. A caller places them with the axle and cabin positions in the header.
 */
#include "scenes/arcade/toy_car.h"

#include "platform/render/mesh_builder.h"
#include "platform/render/shapes.h"

namespace scenes {

using namespace platform;

MeshRef CarBody(Color paint, int fineness) {
  MeshBuilder mesh;
  mesh.Add(shapes::RoundedBox({2.2f, 1.15f, 4}, 0.5f, fineness + 1),
           HeightGradient(paint.Shaded(0.85f), -0.5f, paint, 0.3f), {.position = 1.0f * kUp});
  for (const float end : {-1.0f, 1.0f}) {
    mesh.Add(
        shapes::Capsule({-0.85f, 0.62f, 1.95f * end}, {0.85f, 0.62f, 1.95f * end}, 0.2f, 0.2f, 6 * fineness),
        Rgb(0xFFF6E0));
    for (const float side : {-0.6f, 0.6f}) {
      // The car faces +z, so end 1 gets the pale yellow front lamps and end -1 the orange rear
      // ones.
      mesh.Add(shapes::Ellipsoid({0.26f, 0.24f, 0.16f}, 6 * fineness), Rgb(end > 0 ? 0xFFF59A : 0xFF9A2E),
               {.position = {side, 1.13f, 1.93f * end}});
    }
  }
  return mesh.Build();
}

MeshRef CarCabin(Color paint) {
  return MeshBuilder()
      .Add(shapes::RoundedBox({1.75f, 1, 2}, 0.3f, 1), Rgb(0xC4F0FF), {.position = -0.05f * kUp})
      .Add(shapes::RoundedBox({1.9f, 0.36f, 2.1f}, 0.17f, 1), paint, {.position = 0.42f * kUp})
      .Build();
}

MeshRef CarWheel(int fineness) {
  // The quarter turn lays the upright cylinder along x, and the shift by half its width centres it
  // on the axle: a tyre 0.46 wide moves by 0.23.
  const auto across = [](float width) {
    return Placement{.position = width / 2 * kRight, .euler = {0, 0, 90}};
  };
  return MeshBuilder()
      .Add(shapes::Cylinder(kCarWheelRadius, 0.46f, fineness > 1 ? 0.14f : 0, 9 * fineness), Rgb(0x4B4260),
           across(0.46f))
      .Add(shapes::Cylinder(0.3f, 0.54f, 0, 6), Rgb(0xFFE27A), across(0.54f))
      .Build();
}

}  // namespace scenes
