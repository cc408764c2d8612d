/*
 * Packs mesh data into device vertices and gathers draw items whose triangles lie in lists shared
 * by the whole queue. Add opens an item with empty runs at the present ends of those lists, and
 * AddSheet extends the runs of the last item. An item's sheets must therefore go in before the
 * next item is added.
 */
#include "platform/render/draw_queue.h"

namespace platform {

std::vector<PackedVertex> PackVertices(const MeshData& data) {
  std::vector<PackedVertex> packed(data.positions.size());
  for (std::size_t i = 0; i < packed.size(); ++i) {
    packed[i].position = data.positions[i];
    if (!data.normals.empty()) packed[i].normal = data.normals[i];
    if (!data.colors.empty()) packed[i].color = ToPixel(data.colors[i]);
    if (!data.uvs.empty()) packed[i].uv = data.uvs[i];
  }
  return packed;
}

DrawQueue::Item& DrawQueue::Add(const Material& material, MeshRef mesh, const Mat4& world) {
  return items.emplace_back(Item{.material = material,
                                 .mesh = std::move(mesh),
                                 .world = world,
                                 .vertices = {static_cast<std::uint32_t>(vertices.size())},
                                 .indices = {static_cast<std::uint32_t>(indices.size())},
                                 .instances = {static_cast<std::uint32_t>(instances.size())}});
}

void DrawQueue::AddSheet(std::span<const PackedVertex> sheet, int columns) {
  Item& item = items.back();
  for (std::uint32_t i = 0; i + columns < sheet.size(); ++i) {
    // The last vertex of a row has no neighbour to its right; with 3 columns, i = 2 is skipped.
    if ((i + 1) % columns == 0) continue;
    // Counts from the item's own first vertex, not from the start of the shared list.
    const std::uint32_t corner = item.vertices.count + i;
    const std::uint32_t above = corner + columns;
    indices.insert(indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
  }
  vertices.insert(vertices.end(), sheet.begin(), sheet.end());
  item.vertices.count += sheet.size();
  item.indices.count = indices.size() - item.indices.first;
}

}  // namespace platform
