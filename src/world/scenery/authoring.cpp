/*
 * Works on the scene's own object tree while it runs: it thins or prunes children, rewrites tags
 * down a subtree, measures the frame rate and drives a character. One-off work hangs on a flag
 * that std::exchange flips as it is read, so resetting the flag runs the work again. The Utensil
 * functions are plain calls for adding and removing objects.
 */
#include "world/scenery/authoring.h"

#include "platform/input/input.h"
#include "platform/scene/scenes.h"

namespace world {

using namespace platform;

void RemovePro::OnFrame() {
  if (std::exchange(IsDelete, true)) return;
  if (!Parents) Parents = object();
  // The loop walks a copy, since removing a child alters the parent's own list.
  for (Object* child : std::vector(Parents->Children())) {
    // The upper bound is left out: a RandSet of 3 draws 0, 1 or 2, and 1 removes every child.
    if (Rng().Range(0, RandSet) == 0) child->DestroyNow();
  }
}

void TestDes::OnFrame() {
  if (!Parent) return;
  for (Object* child : std::vector(Parent->Children())) {
    const MeshView* view = child->Get<MeshView>();
    if (view && !view->details.empty() && child->Children().empty()) child->DestroyNow();
  }
}

void ShowFPS::OnFrame() {
  ++i_Frames_;
  // For example, 31 frames in 0.52 seconds show as 59.62.
  if (const float elapsed = Time::RealNow() - f_LastInterval_; elapsed > f_UpdateInterval) {
    f_Fps_ = static_cast<float>(std::exchange(i_Frames_, 0)) / elapsed;
    f_LastInterval_ = Time::RealNow();
  }
  if (FpsText) FpsText->SetText(fmt::format("FPS:{:.2f}", f_Fps_));
}

void testMove::OnFrame() {
  constexpr float kSpeed = 5;
  const Vec2 stick = Service<Input>().Stick();
  playerChara_->Move(object().Forward() * (std::abs(stick.x + stick.y) * kPhysicsStepSeconds * kSpeed));
  const float turn_speed = Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount * Time::Delta());
  object().Turn(Euler(0, std::atan2(stick.x, stick.y) * turn_speed * Time::Delta(), 0));
}

void EditTag::OnFrame() {
  if (!std::exchange(IsEdit, false)) return;
  LogInfo("Edit Tag{}", Service<Scenes>().CurrentName());
  SetTag(object());
}

void EditTag::SetTag(Object& target) const {
  // One test per object, so a tag just changed is not changed again, and two tags can be swapped
  // in one pass.
  if (target.Tag() == FromTag) {
    target.SetTag(ToTag);
  } else if (!FromTag2.empty() && target.Tag() == FromTag2) {
    target.SetTag(ToTag2);
  }
  for (Object* child : target.Children()) SetTag(*child);
}

namespace Utensil {

void Destroy(Object* obj) {
  if (obj) obj->SetActive(false).SetParent(nullptr).Destroy();
}

void Destroy(Component* obj) {
  if (obj) obj->Remove();
}

// Ends only because Destroy detaches each child at once; DestroyImmediate would leave the first
// child in place and the loop would never finish.
void DestroyChildren(Object& t) {
  while (!t.Children().empty()) Destroy(t.Children().front());
}

void DestroyImmediate(Object* obj) {
  if (obj) obj->Destroy();
}

Object& AddChild(Object* parent, const Template& recipe, int layer) {
  constexpr int kLayers = 32;
  Object& child = parent ? Instantiate(recipe, *parent) : Instantiate(recipe);
  if (parent && layer >= -1 && layer < kLayers) child.SetLayer(layer == -1 ? parent->Layer() : layer);
  return child.SetLocalPose({}, kNoRotation, Vec3(1)).SetActive(true);
}

}  // namespace Utensil
}  // namespace world
