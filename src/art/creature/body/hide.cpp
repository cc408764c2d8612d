/*
 * Gives each skin vertex its bone binding, its shading and its place on the colour chart. Dresser
 * prepares the spots once and then works out trunk and head markings separately, mixing them by
 * the head bone's weight. Belly, pattern and trim are signed depths, positive inside a marking and
 * negative outside, so a maximum joins two areas and a minimum keeps their overlap. Only vertices
 * with x of 0 or more are worked out; the others copy their mirror twin.
 */
#include "art/creature/body/hide.h"

#include <numbers>

#include "art/creature/palette.h"

namespace art {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kNowhere = -0.3f;

struct Spot {
  Vec3 centre;
  float radius;
};

class Dresser {
 public:
  explicit Dresser(const Anatomy& anatomy) : anatomy_(anatomy), look_(anatomy.look), head_(anatomy.head) {
    if (look_.pattern == Pattern::kSpots) ScatterSpots();
    if (look_.quality == Quality::kPet) AddFreckles();
  }

  void Dress(SkinVertex& vertex) const {
    const Vec3 point = vertex.position;
    const BoneWeights weights = anatomy_.field.WeightsAt(point);
    vertex.binding = weights.Strongest();
    vertex.light = Openness(vertex);

    const Markings trunk = OnTrunk(point, weights.Sum(kLeftHips, kRightHand)),
                   head = OnHead(head_.ToLocal(point));
    const float headness = weights.of[kHead];
    // The mix follows the head bone's weight, so the two sets of markings fade into each other
    // along the neck without a seam.
    Markings markings{glm::mix(trunk.belly, head.belly, headness),
                      glm::mix(trunk.pattern, head.pattern, headness),
                      glm::mix(trunk.trim, head.trim, headness), head.blush * headness};
    for (const Spot& spot : spots_) {
      markings.pattern = std::max(markings.pattern, spot.radius - glm::distance(point, spot.centre));
    }
    vertex.uv = ChartPoint(markings);
  }

 private:
  // Two staggered rows down each side of the back.
  void ScatterSpots() {
    // Equal steps in place need not be equal lengths, so the line is walked finely and the spacing
    // is checked by distance.
    const float step = 0.02f;
    float next = 0.1f;
    int row = 0;
    for (float place = 0.1f; place < 2.8f; place += step) {
      const BodyLine::Station station = anatomy_.line.At(place);
      if (station.distance < next) continue;
      const float radius =
          std::min(look_.pattern_size * 0.3f, station.radius * 0.42f) * (row % 3 == 1 ? 0.75f : 1);
      // Even rows sit 26 degrees from the middle of the back and odd ones 62. The radius above
      // must read `row` before it is raised here.
      const float around = glm::radians(row++ % 2 ? 62.0f : 26.0f);
      const Vec3 outward = station.back * std::cos(around) + Vec3(std::sin(around), 0, 0);
      const Vec3 centre = anatomy_.field.Exit(station.centre, outward);
      const auto touches = [&](const Spot& other) {
        return glm::distance(centre, other.centre) < (radius + other.radius) * 1.15f;
      };
      // A spot that would crowd an earlier one is dropped, but its row and spacing still count.
      if (std::ranges::none_of(spots_, touches)) spots_.push_back({centre, radius});
      next = station.distance + look_.pattern_size * 0.5f;
    }
  }

  void AddFreckles() {
    // Each holds a yaw, a pitch and a radius as a share of the skull's.
    for (Vec3 freckle : {Vec3(84, 30, 0.13f), Vec3(104, 8, 0.09f), Vec3(116, 36, 0.16f)}) {
      spots_.push_back(
          {anatomy_.field.Exit(head_.centre, Heading(freckle.x, freckle.y)), freckle.z * head_.radius});
    }
  }

  float Openness(const SkinVertex& vertex) const {
    float hidden = 0;
    // Looks outward along the normal at two reaches. In the open the distance grows about as fast
    // as the reach and nothing is hidden; where both probes just touch other skin, the light falls
    // to 1 - 0.3 * 2 = 0.4.
    for (float reach : {0.05f, 0.14f}) {
      hidden += std::max(
          1 - anatomy_.field.Distance(vertex.position + vertex.normal * reach) / (reach * 0.7f), 0.0f);
    }
    return glm::clamp(1 - 0.3f * hidden, 0.0f, 1.0f);
  }

  Markings OnTrunk(Vec3 point, float limbness) const {
    const BodyLine::Station station = anatomy_.line.Beside(point);
    const Vec3 offset = point - station.centre;
    // Runs from 0 on the back to pi under the belly, alike on both sides.
    const float from_top = std::atan2(std::abs(offset.x), glm::dot(offset, station.back));
    // Turns angles into lengths round the body; the floor keeps the markings' edges from being
    // squeezed on the thin tail.
    const float girth = std::max(station.radius, 0.14f);
    // Large enough to push the belly colour off the limbs: under a trunk of girth 0.3 the belly
    // reaches 47 degrees, or about 0.25, and a full limb takes away 0.5.
    const float on_limb = limbness * limbness * 0.5f;

    Markings markings;
    markings.belly = (from_top - glm::radians(133.0f)) * girth - on_limb;
    const float wave = std::cos(kTurn * station.distance / look_.pattern_size);
    if (look_.pattern == Pattern::kStripes) {
      // The square narrows the stripes down the flanks. With a pattern size of 0.2 they end where
      // 0.05 * from_top² reaches 0.04 + 0.035, about 70 degrees from the top.
      markings.pattern =
          wave * look_.pattern_size * 0.2f + 0.035f - 0.05f * from_top * from_top - on_limb * 0.05f;
    } else if (look_.pattern == Pattern::kSaddle) {
      markings.pattern = (glm::radians(58.0f) + wave * 0.2f - from_top) * girth - on_limb * 0.1f;
    } else if (look_.pattern == Pattern::kRings) {
      // The minimum confines the rings to the tail, from a quarter of the way between hips and
      // tip.
      markings.pattern = std::min(wave * look_.pattern_size * 0.2f, station.place - 2.25f);
    } else {
      markings.pattern = kNowhere;
    }
    if (look_.quality == Quality::kPet) {
      // The belly has bands of its own, which end just inside its edge.
      const float along = glm::dot(point, Heading(0, 75)) - 0.45f * point.x * point.x;
      const float taper = Ramp(0.17f, 0.02f, markings.belly) + Ramp(0.42f, 0.3f, point.y);
      // Without taper a band shows where the cosine exceeds 0.6, about 0.044 of each 0.15. A full
      // taper asks for more than 1.1, so bands vanish near the belly's edge and low down.
      const float bands = 0.025f * (std::cos(kTurn * along / 0.15f) - 0.6f - 0.5f * taper);
      markings.pattern = std::max(markings.pattern, std::min(bands, markings.belly - 0.035f));
    }
    if (look_.legs.toes == Toes::kHooves) markings.trim = look_.legs.ankle * 1.1f - point.y;
    return markings;
  }

  Markings OnHead(Vec3 local) const {
    const Look::Head& shape = look_.head;
    const float unit = head_.radius;
    Markings markings{.pattern = kNowhere / 3, .trim = kNowhere};
    const float bib =
        SmoothMin(0.5f * shape.width - std::abs(local.x) + 0.45f * local.z + 0.45f * head_.AboveLips(local),
                  local.z + 0.15f, 0.3f);
    // Behind the corners of the mouth the pale chin falls away, and does not climb the cheeks.
    const float chin =
        -head_.AboveLips(local) - 0.7f * std::max(head_.corner_z - local.z, 0.0f) * std::abs(local.x);
    // Head lengths are in skull radii, and `unit` turns them into the body's units so that they
    // can be mixed with the trunk's.
    markings.belly = std::max(std::min(chin * 2, bib) * unit, kNowhere);
    if (look_.pattern == Pattern::kSaddle) markings.pattern = (local.y * 0.6f - local.z * 0.8f - 0.3f) * unit;
    if (shape.beak > 0)
      markings.trim = (local.z - 0.35f * local.y * local.y - head_.tip_z + shape.beak) * unit;
    // With a cap of 0.3 it starts 0.7 radii above the skull's middle, and higher towards the
    // front. The maximum keeps a beak's trim as well.
    if (shape.cap > 0)
      markings.trim = std::max(markings.trim, (local.y - 0.3f * local.z - 1 + shape.cap) * unit);

    // The uneven scaling makes the blush an oval wider than it is tall, full within 0.04 and gone
    // by 0.4.
    markings.blush = Ramp(0.4f, 0.04f, glm::length((local - blush_) * Vec3(0.7f, 1.35f, 1)));
    return markings;
  }

  const Anatomy& anatomy_;
  const Look& look_;
  const HeadShape& head_;
  // Its initializer uses `anatomy_` and `head_`, so it must stay declared after them.
  Vec3 blush_ = head_.ToLocal(anatomy_.field.Exit(head_.centre, Heading(56, -9)));
  std::vector<Spot> spots_;
};

}  // namespace

void DressHide(Surface& skin, const Anatomy& anatomy) {
  const Dresser dresser(anatomy);
  for (std::size_t i = 0; i < skin.vertices.size(); ++i) {
    SkinVertex& vertex = skin.vertices[i];
    if (vertex.position.x >= 0) {
      dresser.Dress(vertex);
      continue;
    }
    // A vertex on the left must directly follow its right twin, which is already dressed by then.
    // Position and normal stay its own, and the binding is mirrored to the left's bones.
    const SkinVertex& right = skin.vertices[i - 1];
    vertex = {vertex.position, vertex.normal, right.uv, right.light, right.binding.Mirrored()};
  }
}

}  // namespace art
