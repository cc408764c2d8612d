/*
 * Checks health bars, sounds and pooled effects by setting up a small scene, running the engine
 * for a set time and looking at the result. Time limits are pinned from both sides, with one check
 * shortly before the limit and one after it. The sound tests share one `AudioController`, and
 * `Sounded` silences its speaker after each look, so that a check cannot hear the previous sound.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/world_canvas.h"
#include "world/audio_controller.h"
#include "world/auto_destroy.h"
#include "world/effect_pool.h"
#include "world/health_bar.h"
#include "world/meadow.h"
#include "world/play_sound_call.h"
#include "world/step_controller.h"

namespace world {
namespace {

using namespace platform;
using HealthBars = MeadowTest;

TEST_F(HealthBars, ABarShowsForFifteenSecondsAfterTheLastChangeAndGoesWithItsCreature) {
  AddWorldCanvas(NewObject("Root"), "Bars", {}).object().Add<BloodProgressControl>();
  Avatar(50, 10);
  Creature& c = Grazer(50, 50);
  engine_.Frames(3);
  const Handle<EnergyBarFollow> bar = c.FollowBlood->BloodFollow;
  EXPECT_FALSE(bar->BloodImage->IsEnabled());

  c.Health = 25;
  engine_.Frames(1);
  EXPECT_NEAR(bar->BloodImage->fill, 0.25f, 0.01);
  EXPECT_NEAR(bar->object().Get<Group>()->alpha, 0.5f, 0.01);
  EXPECT_LT(glm::distance(bar->object().Position(), c.Position() + kUp * 2.0f), 0.01);
  // The second change comes 10 s after the first. At 24.5 s in all the bar still shows, as only
  // 14.5 s have passed since the last change; 1 s later the fifteen are over.
  engine_.Wait(10);
  c.Health = 100;
  engine_.Wait(14.5f);
  EXPECT_TRUE(bar->BloodImage->IsEnabled());
  engine_.Wait(1);
  EXPECT_FALSE(bar->BloodImage->IsEnabled());

  c.object().Destroy();
  engine_.Frames(2);
  EXPECT_FALSE(bar);
}

TEST_F(HealthBars, OnAScreenCanvasABarIsProjectedScaledAndHiddenBehindTheCamera) {
  auto& factory = AddCanvas(NewObject("Root")).Add<BloodProgressControl>();
  Object& target = NewObject("Target").SetPosition(manager_->object().Position() + kForward * 20.0f);
  EnergyBarFollow& bar = *factory.GetBloodFollow(target, {}, Vec3(1));
  // With the distance fade off, the alpha of 0 below cannot be due to distance: the target has
  // moved from 20 units in front to 20 behind.
  bar.enableDistanceFade = false;
  bar.enableBasedScaling = true;
  engine_.Frames(1);
  EXPECT_LT(glm::distance(WidgetOf(bar).ScreenRect().Center(), Vec2(270, 480)), 0.1);
  EXPECT_NEAR(bar.object().LocalScale().x, 0.7f, 1e-4);
  target.Move(kForward * -40.0f);
  engine_.Frames(1);
  EXPECT_EQ(bar.object().Get<Group>()->alpha, 0);
}

class WorldSounds : public MeadowTest {
 protected:
  WorldSounds() { player_.AudioSound = player_.object().Add<Speaker>(); }

  bool Sounded() {
    const bool playing = player_.AudioSound->IsPlaying();
    player_.AudioSound->Stop();
    return playing;
  }

  AudioController& player_ = NewObject("Audio").Add<AudioController>();
  const Clip beep_ = MakeClip("Beep", 1000, std::vector<float>(1000, 0.1f));
};

TEST_F(WorldSounds, ClipsPlayByTheirExactNameAndByAnimationEvents) {
  player_.PlayerLevelUp = beep_;
  player_.PlaySound("LevelUp");
  EXPECT_TRUE(Sounded());
  player_.PlaySound("levelup");
  EXPECT_FALSE(Sounded());
  EXPECT_TRUE(engine_.Logged("No This AudioClip"));

  Object& model = NewObject("Model");
  model.Add<Animator>(Share({.name = "Walk", .events = {{0.2f, "PlayMoveSound"}, {0.6f, "PlayDeadSound"}}}));
  PlaySoundCall& calls = model.Add<PlaySoundCall>();
  calls.MoveAudio = calls.DeadAudio = beep_;
  // Both events have a clip, so time tells them apart: after 0.4 s only the first is due and
  // nothing is heard, after 0.8 s the second is too.
  engine_.Wait(0.4f);
  EXPECT_FALSE(Sounded());
  engine_.Wait(0.4f);
  EXPECT_TRUE(Sounded());
}

TEST_F(WorldSounds, AStepSoundsAsTheStrongestGroundEvenBeyondTheEdge) {
  terrain_->weights.assign(3, GroundMap<float>(2, 0.3f));
  // Layers 1 and 2 each lead in one cell, 0.4 against 0.3. In the other cells all three tie, and
  // the first place below expects layer 0.
  terrain_->weights[1].At(1, 1) = terrain_->weights[2].At(1, 0) = 0.4f;
  StepController& steps = NewObject("Foot").Add<StepController>();
  steps.StepSounds = {beep_, beep_};
  engine_.Frames(1);
  for (const auto& [place, layer] : {std::pair(Vec3(10, 0, 10), 0), {{900, 0, 400}, 1}, {{300, 0, -5}, 2}}) {
    steps.object().SetPosition(place);
    steps.PlayStepSound();
    EXPECT_EQ(steps.surfaceIndex, layer);
    // Layer 2 has no entry in the two `StepSounds`, so that step stays silent.
    EXPECT_EQ(Sounded(), layer < 2);
  }
}

TEST_F(WorldSounds, APooledEffectIsTakenBackAfterEachAppearance) {
  const Template flash{"Flash", [](Object& object) { object.Add<AutoDestroy>().IsDespawn = true; }};
  // The second round shows that the lifetime starts afresh with each spawn: active at 2.8 s, gone
  // by 3.2 s.
  for (int life = 0; life < 2; ++life) {
    const Object& effect = SharedEffectPool().Spawn(flash, {});
    engine_.Wait(2.8f);
    EXPECT_TRUE(effect.IsActive());
    engine_.Wait(0.4f);
    EXPECT_FALSE(effect.IsActive());
  }
}

}  // namespace
}  // namespace world
