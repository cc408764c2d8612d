/*
 * Small components that work independently of each other: they clear away what is left behind,
 * vary the look of objects, play sounds, word the start prompt and open scenes or links.
 */
#include "minigames/arcade/zigzag/small_parts.h"

#include "minigames/common/leave.h"
#include "platform/device/device.h"
#include "platform/render/view.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"

namespace minigames::zigzag {

using namespace platform;

void QelvRemoveAfterDistance::OnFrame() {
  // Only x counts: with a distance of 10, an object at x = 2 goes once the camera is past 12.
  if (camera_ && object().Position().x < camera_->Position().x - distance) object().Destroy();
}

void QelvRandomizeTransform::OnStart() {
  const auto draw = [](Vec2 range) { return Rng().Range(range.x, range.y); };
  if (uniformScale) scaleRangeY = scaleRangeZ = scaleRangeX;
  object().SetLocalRotation(Euler(Vec3{draw(rotationRangeX), draw(rotationRangeY), draw(rotationRangeZ)}));
  object().SetLocalScale(Vec3{draw(scaleRangeX), draw(scaleRangeY), draw(scaleRangeZ)});
  if (colorList.empty()) return;
  // Drawn once, outside the loop, so that all parts of the object share one colour.
  const Color color = Rng().Pick(colorList);
  for (View* view : object().AllInChildren<View>()) view->material.color = color;
}

void QelvPlaySound::OnStart() {
  if (playOnStart) PlaySound();
}

// With an empty list the drawn index goes unused, since the other overload checks for that before
// it calls at().
void QelvPlaySound::PlaySound() { PlaySound(Rng().Range(0, static_cast<int>(audioList.size()))); }

void QelvPlaySound::PlaySound(int index) {
  if (!audioList.empty()) PlayOnTagged(audioSourceTag, audioList.at(index));
}

void QelvTextByPlatform::OnStart() {
  Label& label = *object().Get<Label>();
  // kOther matches none of these, and the label keeps the text it had.
  if (machine == Machine::kPhone) label.SetText(mobileText);
  if (machine == Machine::kComputer) label.SetText(computerText);
  if (machine == Machine::kConsole) label.SetText(consoleText);
}

void QelvLoadLevel::LoadURL(const std::string& address) { Service<Device>().OpenLink(address); }

void QelvLoadLevel::LoadLevel(std::string_view name) { Service<Scenes>().Load(name); }

void QelvLoadLevel::RestartLevel() { ReloadScene(); }

}  // namespace minigames::zigzag
