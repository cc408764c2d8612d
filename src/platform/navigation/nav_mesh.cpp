/*
 * Bakes triangles into a Detour mesh of one tile and answers questions about it. The constructor
 * runs the Baker once, and `ready` is set when both the bake and the set-up of the query succeed.
 * Each question first passes through Parts::Locate(), which finds nothing while `ready` is false.
 * An empty mesh therefore gives no nearest point, an empty path and a step that stays where it
 * began.
 */
#include "platform/navigation/nav_mesh.h"

#include <algorithm>
#include <array>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "platform/device/log.h"
#include "platform/math/geometry.h"

namespace platform {
namespace {

constexpr int kMostPathPolygons = 512;
constexpr int kMostSearchNodes = 4096;
constexpr int kMostStepPolygons = 16;
// Places that have to be moved onto the mesh are looked for close by first, which is much quicker.
constexpr float kSearchRanges[] = {1, 1e4f};

// In cells, as Recast advises.
constexpr int kLeastRegionArea = 8 * 8;
// Regions under 400 cells are merged into a neighbour where possible, and isolated ones under 64
// are dropped. At the default cell size of 0.2 those are 16 and 2.56 square units.
constexpr int kMergedRegionArea = 20 * 20;
// Also in cells: by default a border edge is split beyond 8 units and strays up to 0.26 from the
// voxels' outline.
constexpr int kLongestEdge = 40;
constexpr float kEdgeError = 1.3f;
constexpr float kDetailSpacing = 6;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Turns triangles into voxels, those into walkable polygons, and those into the data that Detour searches.
class Baker {
 public:
  // Clearance is rounded up and climbing down, so rounding never lets the walker through a lower
  // gap or up a higher step. By default a cell is 0.05 high, which makes the height 40 cells and
  // the climb 8.
  explicit Baker(const NavSettings& settings)
      : settings_(settings),
        cell_height_(settings.cell_size / 4),
        height_(static_cast<int>(std::ceil(settings.height / cell_height_))),
        climb_(static_cast<int>(settings.step_height / cell_height_)) {}

  // Recast reads the points by index without checking, so an index out of range has to be refused
  // here. The stages run in this order because each works on what the one before has left in the
  // members.
  bool Bake(std::span<const Vec3> points, std::span<const uint32_t> indices, dtNavMesh& mesh) {
    const bool sound = indices.size() >= 3 && std::ranges::max(indices) < points.size();
    return sound && Voxelise(points, indices) && Outline() && Pack(mesh);
  }

 private:
  bool Voxelise(std::span<const Vec3> points, std::span<const uint32_t> indices) {
    Bounds box;
    for (Vec3 point : points) box.Include(point);
    // Level ground alone would give a box with no height.
    box.max.y += settings_.height;
    int width = 0, depth = 0;
    rcCalcGridSize(&box.min.x, &box.max.x, settings_.cell_size, &width, &depth);
    // Needed just until floor_ has been built from it, so it goes when this function returns.
    const Owned<rcHeightfield> voxels(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context_, *voxels, width, depth, &box.min.x, &box.max.x, settings_.cell_size,
                             cell_height_)) {
      return false;
    }

    const std::vector<int> corners(indices.begin(), indices.end());
    const int point_count = static_cast<int>(points.size());
    // An incomplete triangle at the end is left out: 7 indices make 2 triangles.
    const int triangles = static_cast<int>(corners.size() / 3);
    // Starts at 0, which is unwalkable, and the next call marks the triangles that face up within
    // the slope limit. The others are rasterised all the same, so that walls and steep slopes
    // block the way.
    std::vector<unsigned char> areas(triangles);
    rcMarkWalkableTriangles(&context_, settings_.slope_limit, &points[0].x, point_count, corners.data(),
                            triangles, areas.data());
    if (!rcRasterizeTriangles(&context_, &points[0].x, point_count, corners.data(), areas.data(), triangles,
                              *voxels, climb_)) {
      return false;
    }
    // The order matters. The first filter makes low obstacles walkable when they can be stepped
    // onto; the next two take away ledges and places without headroom, including those that the
    // first has just added.
    rcFilterLowHangingWalkableObstacles(&context_, climb_, *voxels);
    rcFilterLedgeSpans(&context_, height_, climb_, *voxels);
    rcFilterWalkableLowHeightSpans(&context_, height_, *voxels);
    return rcBuildCompactHeightfield(&context_, height_, climb_, *voxels, *floor_);
  }

  bool Outline() {
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // The floor shrinks by the walker's radius, so that later searches can treat the walker as a
    // point. By default 0.5 / 0.2 = 2.5 is rounded up to 3 cells.
    const int radius = static_cast<int>(std::ceil(settings_.radius / settings_.cell_size));
    return rcErodeWalkableArea(&context_, radius, *floor_) && rcBuildDistanceField(&context_, *floor_) &&
           rcBuildRegions(&context_, *floor_, 0, kLeastRegionArea, kMergedRegionArea) &&
           rcBuildContours(&context_, *floor_, kEdgeError, kLongestEdge, *contours) &&
           rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons_) &&
           rcBuildPolyMeshDetail(&context_, *polygons_, *floor_, kDetailSpacing * settings_.cell_size,
                                 cell_height_, *detail_);
  }

  bool Pack(dtNavMesh& mesh) {
    const rcPolyMesh& polygons = *polygons_;
    std::fill_n(polygons.flags, polygons.npolys, 1);  // a search passes only polygons that have a flag
    // Fields not named here are zero, which means no off-mesh connections and a tile at the grid's
    // origin.
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .detailMeshes = detail_->meshes,
                                 .detailVerts = detail_->verts,
                                 .detailVertsCount = detail_->nverts,
                                 .detailTris = detail_->tris,
                                 .detailTriCount = detail_->ntris,
                                 .walkableHeight = settings_.height,
                                 .walkableRadius = settings_.radius,
                                 .walkableClimb = settings_.step_height,
                                 .cs = settings_.cell_size,
                                 .ch = cell_height_,
                                 .buildBvTree = true};
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    // This also fails when there are no polygons, which is how ground with nowhere to stand is
    // found out.
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    // On success the mesh owns the data and frees it with the tile. On failure it is still ours to
    // free.
    if (dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA))) return true;
    dtFree(data);
    return false;
  }

  const NavSettings settings_;
  // Has to be declared before height_ and climb_, whose initialisers divide by it.
  const float cell_height_;
  const int height_;  // in cells
  const int climb_;
  // Recast's logging and timers are switched off.
  rcContext context_{false};
  Owned<rcCompactHeightfield> floor_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

struct Spot {
  // 0 is Detour's null reference, and so stands for nothing found.
  dtPolyRef polygon = 0;
  Vec3 point;
};

}  // namespace

struct NavMesh::Parts {
  // The range is half the side of a search box, not a radius, and the spot found may lie farther
  // away. That is why NearestPoint() measures the distance again.
  std::optional<Spot> Locate(Vec3 point, float range) const {
    const Vec3 reach(range);
    Spot spot;
    if (ready) query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
    return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
  }

  // A point 30 units from the mesh, for example, is missed at range 1 and found at 1e4.
  std::optional<Spot> LocateAnywhere(Vec3 point) const {
    for (float range : kSearchRanges) {
      if (const std::optional<Spot> spot = Locate(point, range)) return spot;
    }
    return std::nullopt;
  }

  // The query keeps a pointer to the mesh, so the mesh is declared first and destroyed after it.
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
  bool ready = false;
};

NavMesh::NavMesh(std::span<const Vec3> points, std::span<const uint32_t> indices, const NavSettings& settings)
    : parts_(std::make_unique<Parts>()) {
  parts_->ready = Baker(settings).Bake(points, indices, parts_->mesh) &&
                  dtStatusSucceed(parts_->query.init(&parts_->mesh, kMostSearchNodes));
  if (!parts_->ready) LogError("The navigation mesh has no ground to stand on");
}

// Defined here because Parts has to be complete where it is deleted.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float within) const {
  const std::optional<Spot> spot = parts_->Locate(point, within);
  if (!spot || glm::distance(spot->point, point) > within) return std::nullopt;
  return spot->point;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
  const std::optional<Spot> start = parts_->LocateAnywhere(from), end = parts_->LocateAnywhere(to);
  if (!start || !end) return {};
  std::array<dtPolyRef, kMostPathPolygons> polygons;
  int polygon_count = 0;
  // If the end cannot be reached, the polygons lead to the one found nearest to it. A way longer
  // than the array is cut off at its last place.
  parts_->query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &parts_->filter,
                         polygons.data(), &polygon_count, kMostPathPolygons);
  // A way over 5 polygons crosses 4 borders and turns at most once at each, so 7 places hold the
  // turns and both ends. With no polygons the 2 places still keep corners[0] valid.
  std::vector<Vec3> corners(polygon_count + 2);
  int corner_count = 0;
  parts_->query.findStraightPath(&start->point.x, &end->point.x, polygons.data(), polygon_count,
                                 &corners[0].x, nullptr, nullptr, &corner_count,
                                 static_cast<int>(corners.size()));
  corners.resize(corner_count);
  return corners;
}

Vec3 NavMesh::Step(Vec3 from, Vec3 to) const {
  const std::optional<Spot> start = parts_->LocateAnywhere(from);
  if (!start) return from;
  std::array<dtPolyRef, kMostStepPolygons> passed;
  int count = 0;
  // Stays at the start if the move fails, and `count` then stays 0.
  Vec3 end = from;
  parts_->query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &parts_->filter, &end.x,
                                 passed.data(), &count, kMostStepPolygons);
  Vec3 on_surface = end;
  // The move slides along the mesh's borders but does not fit the height to the surface, so the
  // end is put onto the last polygon passed.
  if (count > 0) parts_->query.closestPointOnPoly(passed[count - 1], &end.x, &on_surface.x, nullptr);
  return on_surface;
}

}  // namespace platform
