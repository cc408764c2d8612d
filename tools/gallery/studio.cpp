/*
 * Builds a small scene around one creature, renders it to square images and tears it down again. A
 * Set owns the scene: its constructor places the figure, floor, light and camera, and its
 * destructor removes them. Portrait poses the figure once and takes one picture, while FilmStrip
 * keeps a single Set, so that the framing stays put as the motion advances. Sheet works apart from
 * these and pastes finished pictures into a grid.
 */
#include "studio.h"

#include "platform/animation/animator.h"
#include "platform/core.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"

namespace gallery {
namespace {

using namespace art;
using namespace platform;

constexpr float kFieldOfView = 24;

// A creature, a floor and a camera, for as long as this lives.
class Set {
 public:
  Set(const Look& look, const Shot& shot, float margin)
      : root_(NewObject("Set")),
        figure_(AddFigure(root_.AddChild("Sitter"), look, {.skin = shot.skin})),
        size_(shot.size) {
    const Model& model = ModelOf(look);
    if (shot.far) {
      figure_.BodyView().mesh = model.far_body;
      figure_.EyesView().mesh = model.far_eyes;
    }
    figure_.BodyView().details = figure_.EyesView().details = {};
    AddMesh(root_, "Floor", Mesh::Make(shapes::Disc(model.rig.length * 2.2f, 48)),
            {.color = Rgb(0xF3E6C4), .rim = 0});
    // The light turns with the camera's yaw, so a creature is lit from the same side of the
    // picture in any view.
    SceneEnvironment().to_sun = Euler(0, shot.yaw, 0) * Vec3(0.55f, 0.8f, 0.65f);
    SceneEnvironment().shadow_distance = 0;
    AimCamera(model, shot, margin);
  }
  // A copy would destroy the same root a second time.
  Set(const Set&) = delete;
  ~Set() { root_.DestroyNow(); }

  Figure& GetFigure() { return figure_; }

  // A row of pebbles beside the feet.
  Object& AddMarks() {
    const Rig& rig = figure_.GetRig();
    Object& marks = root_.AddChild("Marks");
    const MeshRef mark = Mesh::Make(shapes::Ellipsoid(Vec3(1.2f, 0.012f, 0.03f) * rig.leg_length));
    // Reaches from 4 leg lengths behind to 9.5 ahead, with the longer part in front because
    // FilmStrip slides the row backwards.
    for (int i = -8; i < 20; ++i) {
      AddMesh(marks, "Mark", mark, {.color = Rgb(i % 2 ? 0xC9A66B : 0xE0704F)})
          .object()
          .Move(kForward * rig.leg_length * (i * 0.5f));
    }
    return marks;
  }

  Image Take() { return Service<Renderer>().RenderToImage(*camera_, size_, size_); }

 private:
  // Turns the body's vertices into the camera's axes to find their extent across and up the
  // picture, then backs off until the larger one fits. Half an extent of 1 needs 1 / tan(12
  // degrees), about 4.7 units. The near body is measured for far shots too, so both are framed
  // alike.
  void AimCamera(const Model& model, const Shot& shot, float margin) {
    const Quat facing = Euler(shot.pitch, shot.yaw + 180, 0);
    Vec3 low(1e9f), high(-1e9f);
    for (Vec3 point : model.body->Data().positions) {
      low = glm::min(low, glm::inverse(facing) * point);
      high = glm::max(high, glm::inverse(facing) * point);
    }
    const Vec3 middle = shot.face ? model.rig.skull : facing * (low + high) / 2.0f;
    const float half =
        shot.face ? model.rig.head_radius * 1.75f : std::max(high.x - low.x, high.y - low.y) / 2 * margin;
    Object& holder = root_.AddChild("Camera").SetRotation(facing);
    holder.SetPosition(middle - facing * kForward * half / std::tan(Radians(kFieldOfView / 2)));
    camera_ = &holder.Add<Camera>();
    camera_->field_of_view = kFieldOfView;
    camera_->background = Rgb(0xBFE4FB);
  }

  Object& root_;
  Figure& figure_;
  Camera* camera_ = nullptr;
  int size_;
};

}  // namespace

Image Portrait(const Look& look, const Posture& posture, const Shot& shot) {
  Set set(look, shot, 1.16f);
  set.GetFigure().Hold(posture);
  return set.Take();
}

std::vector<Image> FilmStrip(const Look& look, Motion motion, int frames, const Shot& shot) {
  Set set(look, shot, 1.25f);
  Figure& figure = set.GetFigure();
  const Rig& rig = figure.GetRig();
  const float speed = motion == Motion::kWalk ? rig.walk_speed : motion == Motion::kRun ? rig.run_speed : 0;
  Object* marks = speed > 0 ? &set.AddMarks() : nullptr;
  const AnimationRef clip = MotionClip(look, motion);
  auto& animator = figure.object().Add<Animator>(clip);
  std::vector<Image> pictures;
  for (int frame = 0; frame < frames; ++frame) {
    // A loop divides by the frame count so that its end does not repeat its start: 8 frames run
    // from 0 to 0.875. Other motions divide by 7 and reach 1, the final pose.
    const float share = float(frame) / (clip->loops ? frames : frames - 1);
    animator.Play(animator.Current().name, share);
    animator.WritePose();
    figure.GetFace().WritePose();
    if (marks) marks->SetLocalPosition(-kForward * speed * clip->length * share);
    pictures.push_back(set.Take());
  }
  return pictures;
}

Image Sheet(const std::vector<Image>& pictures, int columns) {
  const int count = static_cast<int>(pictures.size()), width = pictures[0].Width(),
            height = pictures[0].Height();
  // Rounds the rows up: 10 pictures in 4 columns need (10 + 3) / 4 = 3 rows, and the two cells
  // left over stay white.
  Image sheet(width * columns, height * ((count + columns - 1) / columns), {255, 255, 255, 255});
  for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * width, i / columns * height);
  return sheet;
}

}  // namespace gallery
