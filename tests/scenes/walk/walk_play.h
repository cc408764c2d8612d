#pragma once

#include "app/services/player_prefs_key.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/services/quests.h"
#include "platform/ui/widget.h"
#include "scenes/play_test.h"
#include "world/creature.h"
#include "world/hud/ui_walk_scene.h"
#include "world/player.h"

namespace testing_support {

// Plays the walk scenes with the stick and the buttons.
class WalkPlay : public PlayTest {
 protected:
  void Enter(const std::string& scene, std::vector<std::string> settings = {"ads=off"}) {
    Launch(std::move(settings));
    if (rated_) app::PlayerPrefsKey::SetHaveRate();
    Play("wait 0.5\nload " + scene + "\nwait 2.5");
  }

  static platform::Object& Avatar() { return *world::Player::player; }
  static world::Creature& AvatarCreature() { return *world::Player::Instance->PlayerCreature; }
  static world::UIWalkScene& Hud() { return *world::UIWalkScene::Instance; }

  // Pushes the stick toward `goal`, as it is in each frame, until `done`.
  [[nodiscard]] bool SteerUntil(const std::function<platform::Vec3()>& goal,
                                const std::function<bool()>& done, float limit = 240) {
    using namespace platform;
    int circling = 0;
    int run_up = 0;
    const bool arrived = player_->Until(
        [&] {
          if (done()) return true;
          const Vec3 way = Flat(goal() - Avatar().Position());
          const float bearing = SignedAngle(Flat(Camera::Main()->object().Forward()), way, kUp);
          // The stick steers as in a car. A goal it has been circling for a while needs a new run-up.
          circling = glm::length(way) < 60 && std::abs(bearing) > 45 ? circling + 1 : 0;
          if (circling > 5 * kFramesPerSecond) run_up = 3 * kFramesPerSecond, circling = 0;
          const float angle = --run_up > 0 ? 0 : Radians(std::clamp(2 * bearing, -85.0f, 85.0f));
          Service<Input>().SetStick({std::sin(angle), std::cos(angle)});
          return false;
        },
        limit);
    Service<Input>().SetStick({});
    Service<Input>().SetButton(world::button::kAttack, false);
    return arrived;
  }

  // Keeps a finger on a button.
  void Hold(const std::string& button, float seconds) {
    const platform::Object* found = platform::FindObject(button);
    ASSERT_TRUE(found) << button << " is not shown";
    const platform::Vec2 point = drive::FlipY(found->Get<platform::Widget>()->ScreenRect().Center());
    player_->Drag(point, point, seconds);
  }

  // Follows the arrow until the next quest has succeeded.
  [[nodiscard]] bool FinishQuest() {
    using namespace platform;
    if (!player_->Until([] { return QuestJournal::Instance->Active(); }, 5)) return false;
    const Quest& quest = *QuestJournal::Instance->Active();
    return SteerUntil(
        [&] {
          const QuestSender* goal = QuestSender::Nearest(quest.goal, Avatar());
          const Vec3 place = goal ? goal->object().Position() : Avatar().Position();
          const bool bites = quest.id == "Beaten" && glm::distance(place, Avatar().Position()) < 13;
          Service<Input>().SetButton(world::button::kAttack, bites);
          // One blow is enough to show that a fight counts.
          if (auto* foe = bites && goal ? goal->object().Get<world::Creature>() : nullptr)
            foe->Health = std::min(foe->Health, 2.0f);
          return place;
        },
        [&] { return quest.state == QuestState::kSuccessful; });
  }

  bool rated_ = true;  // or else the first quest to succeed opens a panel over the controls
};

}  // namespace testing_support
