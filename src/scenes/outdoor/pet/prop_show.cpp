/*
 * Bakes the motion function of each prop into animation tracks and plays them together from one
 * animator on the root. The Part calls each add a child object and tracks of the same name. Finish
 * then moves the gathered clip into a state graph, so it is called once, after the last part.
 */
#include "scenes/outdoor/pet/prop_show.h"

#include "platform/render/mesh_view.h"
#include "platform/render/sprite_view.h"
#include "platform/scene/time.h"

namespace scenes::outdoor {

using namespace platform;

namespace {

constexpr float kLeastScale = 0.002f;
constexpr float kPixelsPerMetre = 220;

}  // namespace

PropShow::PropShow(Object& parent, float seconds)
    : root_(parent.AddChild("Props")), clip_{.name = "Play", .length = seconds} {}

Object& PropShow::Part(const Motion& motion, Object* parent) {
  const int steps = static_cast<int>(std::ceil(clip_.length * kFramesPerSecond));
  std::vector<Vec3> positions, scales;
  std::vector<Quat> rotations;
  std::vector<float> shown;
  // One sample more than there are steps, so that both ends are baked. The division needs a length
  // above zero.
  for (int step = 0; step <= steps; ++step) {
    const Placement place = motion(clip_.length * step / steps);
    positions.push_back(place.position);
    rotations.push_back(Euler(place.euler));
    // Scales stop at 0.002 instead of reaching zero. A part whose height is no more than that is
    // switched off by the `shown` track.
    scales.push_back(glm::max(place.scale, kLeastScale));
    shown.push_back(place.scale.y > kLeastScale ? 1 : 0);
  }
  const std::string name = "Part" + std::to_string(clip_.bones.size());
  clip_.bones.push_back({name, Track<Vec3>::Baked(positions, clip_.length),
                         Track<Quat>::Baked(rotations, clip_.length),
                         Track<Vec3>::Baked(scales, clip_.length)});
  clip_.properties.push_back({name, ActiveSwitch(), Track<float>::Baked(shown, clip_.length)});
  return (parent ? *parent : root_).AddChild(name).SetActive(false);
}

Object& PropShow::Part(const MeshBuilder& mesh, const Motion& motion, Material look) {
  Object& part = Part(motion);
  part.Add<MeshView>(mesh.Build(), std::move(look));
  return part;
}

Object& PropShow::Picture(const std::string& asset, float size, const Motion& motion) {
  Object& part = Part(motion);
  // A picture 0.5 across is loaded at 110 pixels.
  part.Add<SpriteView>(Texture::FromAsset(asset, RoundToInt(size * kPixelsPerMetre)), Vec2(size))
      .faces_camera = true;
  return part;
}

Animator& PropShow::Finish(bool waits) {
  StateGraph graph;
  // The state that is added first is the one in which the animator starts.
  if (waits) graph.State("Rest");
  graph.State("Play", Share(std::move(clip_)));
  if (!waits) graph.State("Rest");
  graph.FromAny().To("Play").On("Play").Blend(0).MayRestart();
  graph.FromAny().To("Rest").On("Stop").Blend(0).MayRestart();
  return root_.Add<Animator>(Share(std::move(graph)));
}

}  // namespace scenes::outdoor
