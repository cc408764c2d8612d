/*
 * Splits the skin's triangles along the line where the height above the lips changes sign, and
 * doubles the vertices there so that the lips can part. Crossing makes the shared cut points, Cut
 * rebuilds the triangles from them, and ShapeAndBind then moves and weights old and new vertices
 * alike. TraceLips orders the parted points into a line, which OnLip samples to place the lip
 * line, tongue and teeth, while the hollow is built from the cut segments. The skin must already
 * have its bindings, since they decide where it may be cut.
 */
#include "art/creature/body/mouth.h"

#include <algorithm>
#include <map>
#include <utility>

#include "art/creature/palette.h"

namespace art {
namespace {

// Lengths in this file are in head radii.
constexpr float kPartingLength = 0.3f;  // from the corner to where the lips move wholly apart
constexpr float kLineRadius = 0.021f;

// Where the cut crosses an edge of the skin. Behind the corners both are the same vertex.
struct LipPoint {
  std::uint32_t upper, lower;
};

class MouthMaker {
 public:
  MouthMaker(Surface& skin, const Anatomy& anatomy, Tessellation detail)
      : skin_(skin),
        anatomy_(anatomy),
        head_(anatomy.head),
        unit_(head_.radius),
        detail_(detail),
        throat_(head_.ToBody({0, head_.corner_y - 0.12f, -0.05f})) {}

  void Make() {
    // heights_ runs parallel to skin_.vertices, so Crossing has to append to both together. Once
    // ShapeAndBind is done nothing reads it, and the later parts add vertices alone.
    for (const SkinVertex& vertex : skin_.vertices)
      heights_.push_back(head_.AboveLips(head_.ToLocal(vertex.position)));
    // The old triangles are taken out first because Cut appends its results to the same list.
    const std::vector<std::uint32_t> whole = std::exchange(skin_.indices, {});
    for (std::size_t i = 0; i < whole.size(); i += 3) Cut({whole[i], whole[i + 1], whole[i + 2]});
    for (std::size_t i = 0; i < skin_.vertices.size(); ++i) ShapeAndBind(skin_.vertices[i], heights_[i]);
    TraceLips();
    // OnLip interpolates between two neighbouring points, so with fewer there is nothing to build
    // on.
    if (lips_.size() < 2) return;
    AddHollow();
    AddLipLine();
    AddTongue();
    AddTeeth();
  }

 private:
  // The crossing on the edge from a to b, or none if the edge is not cut.
  const LipPoint* Crossing(std::uint32_t a, std::uint32_t b) {
    if ((heights_[a] < 0) == (heights_[b] < 0)) return nullptr;
    // Triangles on either side of an edge name its ends in opposite order. Sorting them gives one
    // key, so both get the same vertices and no crack opens.
    if (a > b) std::swap(a, b);
    if (const auto known = crossings_.find({a, b}); known != crossings_.end()) return &known->second;
    const SkinVertex vertex =
        Mix(skin_.vertices[a], skin_.vertices[b], heights_[a] / (heights_[a] - heights_[b]));
    const Vec3 local = head_.ToLocal(vertex.position);
    const bool on_head = vertex.binding.bones[0] == kHead && local.y < 0.4f;
    if (!on_head || local.z < head_.corner_z - 0.4f) return nullptr;
    constexpr float kHair = 1e-6f;
    LipPoint point{skin_.Add(vertex), 0};
    // The two copies lie at the same place, and only these tiny heights tell ShapeAndBind which
    // lip each belongs to.
    heights_.push_back(kHair);
    point.lower = point.upper;
    if (local.z > head_.corner_z) {
      point.lower = skin_.Add(vertex);
      heights_.push_back(-kHair);
    }
    // Cut holds several of these pointers while more crossings are added, which works because a
    // std::map never moves its elements.
    return &crossings_.emplace(std::pair(a, b), point).first->second;
  }

  void Cut(const std::array<std::uint32_t, 3>& corners) {
    std::array<const LipPoint*, 3> cuts;
    for (int i = 0; i < 3; ++i) cuts[i] = Crossing(corners[i], corners[(i + 1) % 3]);
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
      skin_.indices.insert(skin_.indices.end(), {a, b, c});
    };
    for (int i = 0; i < 3; ++i) {
      const LipPoint *after = cuts[i], *before = cuts[(i + 2) % 3];
      // Picks the corner whose outgoing edge is cut while the opposite edge is not. With two cuts
      // that is the corner alone on its side; with one, at the end of the cut, the triangle is
      // merely halved.
      if (!after || cuts[(i + 1) % 3]) continue;
      const std::uint32_t lone = corners[i], next = corners[(i + 1) % 3], last = corners[(i + 2) % 3];
      // Each piece takes the copy of the cut point on its own side. With heights 1, -1, -1 the
      // lone corner gets the upper copies, and the other two corners form two triangles on the
      // lower ones.
      const auto near = heights_[lone] < 0 ? &LipPoint::lower : &LipPoint::upper;
      const auto far = heights_[lone] < 0 ? &LipPoint::upper : &LipPoint::lower;
      add(lone, after->*near, before ? before->*near : last);
      add(after->*far, next, last);
      if (!before) return;
      add(after->*far, last, before->*far);
      if (after->upper != after->lower || before->upper != before->lower)
        segments_.emplace_back(*after, *before);
      return;
    }
    add(corners[0], corners[1], corners[2]);
  }

  // `height` is above the lips. Rolls the lips inward, and shares the head's weight with jaw and cheeks.
  void ShapeAndBind(SkinVertex& vertex, float height) const {
    BoneWeights weights;
    weights.Add(vertex.binding, 1);
    if (weights.of[kHead] <= 0) return;
    const Vec3 local = head_.ToLocal(vertex.position);
    // 0 at the corner and behind it. The root opens the lips quickly: a quarter of kPartingLength
    // past the corner it is already 0.5 before Ramp.
    const float parted = Ramp(0, 1, std::sqrt(std::max(local.z - head_.corner_z, 0.0f) / kPartingLength));
    // Near the corner the jaw's share fades gradually over the height; where the lips are parted
    // it is a hard step, so the two copies of a cut point follow different bones.
    const float jaw =
        glm::mix(Ramp(0.25f, -0.25f, height), height < 0 ? 1.0f : 0.0f, parted) * Ramp(-0.4f, 0.4f, local.z);
    const Bone cheek = OnSide(kLeftCheek, local.x < 0 ? -1 : 1);
    const Vec3 corner = head_.ToLocal(anatomy_.joints[cheek]);
    const float sideways = std::min(local.x / corner.x, 1.0f);
    const float near_cheek = sideways * sideways * Ramp(0.55f, 0, std::abs(local.y - corner.y) * 0.9f) *
                             Ramp(-0.7f, 0, local.z - corner.z) * glm::mix(0.6f, 0.35f, parted);
    const float whole = weights.of[kHead];
    // The three shares add up to `whole`: with jaw 0.5 and near_cheek 0.2 they are 0.4, 0.2 and
    // 0.4 of it.
    weights.of[kJaw] = whole * jaw * (1 - near_cheek);
    weights.of[cheek] = whole * near_cheek;
    weights.of[kHead] = whole * (1 - jaw) * (1 - near_cheek);
    vertex.binding = weights.Strongest();

    const float lip = Ramp(head_.corner_z - 0.12f, head_.corner_z + 0.15f, local.z) * whole;
    // Fades with the square of the distance, so at a height of 0.075 a quarter of the roll is left
    // and at 0.15 none.
    const float closeness = std::max(1 - std::abs(height) / 0.15f, 0.0f), roll = lip * closeness * closeness;
    // The lower lip tucks in behind the upper.
    const float overbite =
        height < 0 ? parted * whole * Ramp(-0.35f, 0, height) * 0.09f * anatomy_.look.head.snout_radius : 0;
    // The position moves along the normal as it was, so this comes before the normal is tilted
    // towards the gap.
    vertex.position -= (vertex.normal * roll * 0.035f + platform::Flat(vertex.normal) * overbite) * unit_;
    vertex.normal = glm::normalize(vertex.normal + Vec3(0, height < 0 ? 0.5f : -0.5f, 0) * roll);
    vertex.light *= 1 - roll * (height < 0 ? 0.25f : 0.08f);
  }

  // Lists the parted points from the left corner to the right, with their distance along the lips.
  void TraceLips() {
    for (const auto& [edge, point] : crossings_) {
      if (point.upper != point.lower) lips_.push_back(point);
    }
    // crossings_ is in order of vertex numbers, which says nothing of place. The angle round the
    // throat, seen from above, puts the points in order from left to right.
    std::ranges::stable_sort(lips_, {}, [&](const LipPoint& point) {
      const Vec3 offset = skin_.vertices[point.upper].position - throat_;
      return std::atan2(offset.x, offset.z);
    });
    for (std::size_t i = 0; i < lips_.size(); ++i) {
      const Vec3 step =
          skin_.vertices[lips_[i].upper].position - skin_.vertices[lips_[i ? i - 1 : 0].upper].position;
      lengths_.push_back((i ? lengths_.back() : 0) + glm::length(step));
    }
  }

  // `across` runs from -1 at the left corner to 1 at the right.
  SkinVertex OnLip(std::uint32_t LipPoint::*lip, float across) const {
    const float length = lengths_.back() * (across + 1) / 2;
    // The search leaves out both ends, so `after` is from 1 to the last index and a point before
    // it exists. With lengths 0, 1, 3 and across 0 the target is 1.5, which gives after 2 and
    // share 0.25. The lengths are those of the upper lip, and serve the lower one too.
    const auto after = std::lower_bound(lengths_.begin() + 1, lengths_.end() - 1, length) - lengths_.begin();
    const float share =
        (length - lengths_[after - 1]) / std::max(lengths_[after] - lengths_[after - 1], 1e-6f);
    return Mix(skin_.vertices[lips_[after - 1].*lip], skin_.vertices[lips_[after].*lip], share);
  }

  void AddHollow() {
    const Vec2 uv = ChartPoint(Paint::kMouth);
    for (auto [lip, facing] : {std::pair(&LipPoint::upper, -1.0f), std::pair(&LipPoint::lower, 1.0f)}) {
      const Vec3 normal(0, facing, 0);
      const std::uint32_t throat =
          skin_.Add({throat_, normal, uv, 0, Mix(Binding::To(kHead), Binding::To(kJaw), 0.5f)});
      const auto inner = [&](std::uint32_t outer) {
        // A copy, not a reference, since adding a vertex may move the array. The new vertex keeps
        // the lip's binding, so the hollow stretches as the jaw opens.
        const SkinVertex vertex = skin_.vertices[outer];
        return skin_.Add({vertex.position, normal, uv, facing < 0 ? 0.55f : 0.9f, vertex.binding});
      };
      for (const auto& [from, to] : segments_) skin_.AddTriangle(inner(from.*lip), inner(to.*lip), throat);
    }
  }

  void AddLipLine() {
    const Vec2 uv = ChartPoint(Paint::kLine);
    const int steps = detail_.Fine() ? 48 : 14;
    std::vector<Ring> rings;
    for (int step = 0; step <= steps; ++step) {
      const SkinVertex lip = OnLip(&LipPoint::upper, 2.0f * step / steps - 1);
      rings.push_back({lip.position, kLineRadius * unit_, lip.binding, uv});
    }
    AddTube(skin_, rings, detail_.Fine() ? 6 : 3);
    if (!detail_.Fine()) return;

    // A dimple across each corner.
    const SkinVertex corner = OnLip(&LipPoint::upper, 1);
    const Vec3 onward = glm::normalize(corner.position - OnLip(&LipPoint::upper, 0.9f).position);
    const Vec3 across = glm::normalize(glm::cross(onward, corner.normal));
    rings.clear();
    // 0.25 is exact in binary, so t reaches 1 and gives nine rings. The ends bend back and thin to
    // 0.4 of the radius.
    for (float t = -1; t <= 1; t += 0.25f) {
      const Vec3 point = corner.position + (across * t * 0.085f - onward * t * t * 0.035f) * unit_;
      rings.push_back({anatomy_.field.Exit(point, corner.normal) - corner.normal * 0.005f * unit_,
                       kLineRadius * unit_ * (1 - 0.6f * t * t), corner.binding, uv});
    }
    Surface dimple;
    AddTube(dimple, rings, 6);
    skin_.AppendPair(dimple);
  }

  void AddTongue() {
    const Vec3 front = OnLip(&LipPoint::lower, 0).position;
    const Vec3 reach = (front - throat_) * 0.36f;
    // The lower lip's x at 0.3 of the way to the right corner bounds the width, so a narrow mouth
    // gets a narrow tongue, and a flatter one through the limit on its height.
    const float width = std::min(OnLip(&LipPoint::lower, 0.3f).position.x, 0.36f * unit_);
    const glm::mat3 axes(Vec3(width, 0, 0), Vec3(0, std::min(0.11f * unit_, width * 0.5f), 0), reach);
    AddBall(skin_, glm::mix(throat_, front, 0.52f) + Vec3(0, 0.015f * unit_, 0), axes, Paint::kTongue,
            Binding::To(kJaw), detail_.Fine() ? Tessellation{20, 0} : detail_);
  }

  void AddTeeth() {
    const Look::Head& shape = anatomy_.look.head;
    const Tessellation detail = detail_.Fine() ? detail_ : kFarDetail;
    const float size = std::min(shape.snout_radius / 0.46f, 1.0f) * unit_;
    const bool sabres = shape.fangs > 0.3f;  // smaller fangs take the place of the last teeth
    const int skipped = shape.fangs > 0 && !sabres ? 1 : 0;
    for (int tooth = skipped; tooth < shape.teeth - skipped; ++tooth) {
      // Teeth stand at the middles of equal steps: four of them come at -0.495, -0.165, 0.165 and
      // 0.495. Small fangs, at 0.52, replace the first and the last.
      const SkinVertex gum = OnLip(&LipPoint::upper, 0.66f * (2 * (tooth + 0.5f) / shape.teeth - 1));
      const Vec3 inward = -glm::normalize(platform::Flat(gum.normal)) * size;
      const glm::mat3 axes(glm::cross(inward, platform::kUp) * 0.068f, inward * 0.045f,
                           platform::kUp * 0.085f * size);
      AddBall(skin_, gum.position + inward * 0.135f, axes, Paint::kTooth, gum.binding, detail);
    }
    if (shape.fangs <= 0) return;
    for (int side : kSides) {
      const SkinVertex gum = OnLip(&LipPoint::upper, (sabres ? 0.42f : 0.52f) * side);
      const Vec3 outward = glm::normalize(gum.normal * Vec3(1, 0, 1));
      const float radius = (0.052f + shape.fangs * 0.09f) * unit_;
      const Vec3 reach = Vec3(0, -shape.fangs * 0.7f, 0) * unit_ + outward * radius * 0.4f;
      // The root is set back behind the gum by 0.75 of the radius, so the fang comes out from
      // under the lip.
      AddHorn(skin_, {gum.position - outward * radius * 0.75f, reach, radius, sabres ? 0.35f : 0.6f},
              Paint::kTooth, gum.binding, detail_);
    }
  }

  Surface& skin_;
  const Anatomy& anatomy_;
  // unit_ and throat_ are initialised from head_, so it has to stay declared before them.
  const HeadShape& head_;
  float unit_;
  Tessellation detail_;
  Vec3 throat_;
  std::vector<float> heights_;  // of each vertex above the lips
  std::map<std::pair<std::uint32_t, std::uint32_t>, LipPoint> crossings_;
  std::vector<std::pair<LipPoint, LipPoint>> segments_;
  std::vector<LipPoint> lips_;
  std::vector<float> lengths_;
};

}  // namespace

void OpenMouth(Surface& skin, const Anatomy& anatomy, Tessellation detail) {
  MouthMaker(skin, anatomy, detail).Make();
}

}  // namespace art
