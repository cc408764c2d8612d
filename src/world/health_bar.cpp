/*
 * Makes health bars, keeps them over their creatures and hides or removes them on request. A
 * creature's holder asks the scene's factory for a bar once, at its start, and then passes
 * progress, showing and death on to it. The bar itself does the following: after each frame it
 * works out its fade, then takes a place in the world or on the screen, depending on the canvas
 * above it. Holders without a bar ignore these calls.
 */
#include "world/health_bar.h"

#include "platform/render/skinned_mesh_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/theme.h"
#include "platform/ui/world_canvas.h"
#include "world/player.h"

namespace world {

using namespace platform;

namespace {

// A bar has faded away at this distance from the player.
constexpr float kFadeDistance = 80;
constexpr float kSecondsShown = 15;
constexpr char kHideTimer[] = "Hide";
constexpr char kNoCanvas[] = "This object should be placed under a canvas";

// The standard bar is drawn at the theme's usual size and then shrunk.
constexpr Vec2 kDrawnSize{300, 56};
constexpr float kWorldWidth = 3.5f;

}  // namespace

Camera* CameraFinder::Find() {
  // A remembered camera that has been destroyed should read as null here, which leads to a new
  // search. The same goes for a search that failed, so a missing camera is looked for, and logged,
  // on each call.
  if (cameraReference && !updateLookupReference) return cameraReference;
  const Object* holder = FindWithTag(tag);
  if (!holder) LogError("Cannot find object by tag {}", tag);
  cameraReference = holder ? holder->Get<Camera>() : nullptr;
  return cameraReference;
}

void EnergyBarFollow::SetProgress(float progress) {
  if (BloodImage) BloodImage->fill = progress;
}

void EnergyBarFollow::SetShown(bool shown) {
  SetEnabled(shown);
  if (Blood) Blood->SetEnabled(shown);
  if (BloodImage) BloodImage->SetEnabled(shown);
}

void EnergyBarFollow::Destroy() {
  // Letting go of the followed object first makes OnAfterFrame return early if it still runs
  // before the bar is gone.
  followObject = nullptr;
  object().Destroy();
}

void EnergyBarFollow::OnAfterFrame() {
  if (!followObject) return;
  const bool in_world = object().GetInParents<WorldCanvas>();
  if (!in_world && !object().GetInParents<Canvas>()) return LogError(kNoCanvas);
  float& alpha = object().GetOrAdd<Group>().alpha;
  alpha = Fade();
  // A fully faded bar needs no placing, which also saves the camera lookup. The alpha is worked
  // out anew each frame, so the bar comes back once the player is near enough.
  if (alpha == 0) return;

  const Camera* camera = worldCamera.Find();
  const Vec3 point = followObject->Position() + offset;
  if (in_world) {
    object().SetPosition(point);
    if (camera) object().SetRotation(camera->object().Rotation());
  } else if (!camera) {
    LogError("Render Camera must be set for the follow script to work.");
  } else if (!PlaceOnScreen(*camera, point)) {
    alpha = 0;
  }
}

float EnergyBarFollow::Fade() {
  if (!enableDistanceFade) return 1;
  if (!PlayerTrans) PlayerTrans = Player::player;
  if (!PlayerTrans) return 0;
  // The range runs backwards, so nearness gives opacity: at 0 units the result is 1, at 20 it is
  // 0.75 and at 80 it is 0.
  return InverseLerp(kFadeDistance, 0, glm::distance(PlayerTrans->Position(), followObject->Position()));
}

bool EnergyBarFollow::PlaceOnScreen(const Camera& camera, Vec3 point) {
  const Vec3 on_screen = camera.WorldToScreen(point);
  if (on_screen.z <= 0) return false;
  if (enableBasedScaling) {
    // With the default distances and scales, a point 20 units from the camera is halfway, 0.5, and
    // gets a scale of 0.7.
    const float far =
        InverseLerp(nearestDistance, farthestDistance, glm::distance(point, camera.object().Position()));
    object().SetLocalScale(Vec3(initialScale * Lerp(maxScale, minScale, far), 1));
  }
  WidgetOf(*this).SetScreenPosition(Vec2(on_screen));
  return true;
}

Template BloodProgressControl::StandardBar() {
  return {"HealthBar", [](Object& root) {
            // 3.5 / 300 is about 0.0117, which turns the drawn height of 56 into about 0.65 world
            // units. The root takes the shrunken size, while the child "Bar" keeps its drawn size
            // and is scaled instead.
            const float shrink = kWorldWidth / kDrawnSize.x;
            root.Add<Widget>().SetPlace(Place::Sized(kWorldWidth, kDrawnSize.y * shrink));
            EnergyBarFollow& bar = root.Add<EnergyBarFollow>();
            bar.BloodImage =
                theme::ProgressBar(root, "Bar", Place::Sized(kDrawnSize.x, kDrawnSize.y), palette::kRed);
            bar.Blood = root.Child("Bar")->SetLocalScale(shrink).Get<Plate>();
            bar.SetProgress(1);
          }};
}

EnergyBarFollow* BloodProgressControl::GetBloodFollow(Object& target, Vec3 offset, Vec3 size) {
  EnergyBarFollow* bar = Instantiate(BloodProgress, object()).SetLocalScale(size).Get<EnergyBarFollow>();
  if (!bar) return nullptr;
  bar->offset = offset;
  bar->followObject = target;
  return bar;
}

void GetFollowBlood::OnStart() {
  const SkinnedMeshView* view = object().GetInChildren<SkinnedMeshView>();
  if (Offset.y == 0 && view && view->mesh) {
    Offset.y = view->mesh->LocalBounds().Transformed(view->object().WorldMatrix()).Size().y;
  }
  if (!BloodProgressControl::Instance) return;
  BloodFollow = BloodProgressControl::Instance->GetBloodFollow(Parent ? *Parent : object(), Offset, Size);
  // The bar stays hidden until the first Show, though its progress can be set before that.
  Hide();
}

void GetFollowBlood::Show() {
  if (!BloodFollow) return;
  BloodFollow->Show();
  // The earlier timer has to go, or its Hide could cut the new 15 seconds short.
  CancelTimer(kHideTimer);
  After(kHideTimer, kSecondsShown, [this] { Hide(); });
}

void GetFollowBlood::Hide() {
  if (BloodFollow) BloodFollow->Hide();
}

void GetFollowBlood::Dead() {
  if (BloodFollow) BloodFollow->Destroy();
}

void GetFollowBlood::SetBloodProgress(float Percent) {
  if (BloodFollow) BloodFollow->SetProgress(Percent);
}

void EnergyBarLookAt::OnFrame() {
  const bool in_world = object().Get<WorldCanvas>();
  if (!in_world && !object().Get<Canvas>()) return LogError(kNoCanvas);
  const Camera* camera = worldCamera.Find();
  if (!camera) return;
  const Vec3 away = Flat(object().Position() - camera->object().Position());
  object().SetRotation(in_world && lookAtCamera ? LookRotation(away) : Euler(rotation));
}

}  // namespace world
