/*
 * Runs the puzzle's dialogs, logo, star effect and sound holder in a test engine, stepping frames
 * or seconds and then looking at the scene. Dialogs are judged by the state their animators reach,
 * and the logo by the scene it leads to.
 */
#include <gtest/gtest.h>

#include "minigames/puzzles/draw_line/screens/audio_sources.h"
#include "minigames/puzzles/draw_line/screens/dialogs.h"
#include "minigames/puzzles/draw_line/screens/screen_parts.h"
#include "platform/scene/scenes.h"
#include "platform/ui/theme.h"
#include "support/test_engine.h"

namespace minigames::GameDrawLine {
namespace {

using namespace platform;

// Hidden is declared first and is where the animator starts. Blends of 0 switch states without a
// stretch in between, so a few frames are enough for a test to see the result.
Animator& AddSwitch(std::string name, Condition on, Condition off) {
  StateGraph graph;
  graph.State("Hidden");
  graph.State("Shown");
  graph.From("Hidden").To("Shown").When(std::move(on)).Blend(0);
  graph.From("Shown").To("Hidden").When(std::move(off)).Blend(0);
  return NewObject(std::move(name)).Add<Animator>(Share(std::move(graph)));
}

TEST(LineScreens, DialogsComeAndGoWithTheOverlay) {
  testing_support::TestEngine engine;
  // No dialog is handed this animator; they have to find the overlay in the scene by themselves.
  const Animator& overlay = AddSwitch("BlackArea", IsTrue("Running"), IsFalse("Running"));
  const Animator& question = AddSwitch("ExitConfirmDialog", IsTrue("On"), IsTrue("Off"));
  const Animator& praise = AddSwitch("Praise", IsTrue("Running"), IsFalse("Running"));
  ConfirmDialog& confirm = question.object().Add<ConfirmDialog>();
  AwesomeDialog& awesome = praise.object().Add<AwesomeDialog>();
  EscapeEvent& back = NewObject("Back").Add<EscapeEvent>();
  back.leaveTheApplication = true;
  engine.Frames();

  back.OnEscapeClick();
  awesome.Show();
  engine.Frames(2);
  for (const Animator* each : {&overlay, &question, &praise}) EXPECT_EQ(each->Current().name, "Shown");
  confirm.Hide();
  awesome.Hide();
  engine.Frames(2);
  for (const Animator* each : {&overlay, &question, &praise}) EXPECT_EQ(each->Current().name, "Hidden");
}

TEST(LineScreens, TheLogoMovesOnAndOneSoundHolderOutlivesIt) {
  testing_support::TestEngine engine;
  // The slider does not exist until the logo loads Main, so build_main fills this handle in later.
  Handle<Slider> slider;
  const auto add_holder = [](float volume) {
    Object& holder = NewObject("AudioSources");
    holder.Add<Speaker>();
    holder.Add<Speaker>().volume = volume;
    holder.Add<AudioSources>();
  };
  const auto build_main = [&] {
    // Main brings a holder of its own at 0.9. The slider's final 0.25 proves that the earlier
    // holder survived and not this one.
    add_holder(0.9f);
    slider = theme::AddSlider(NewCanvas(), "Volume", theme::kWide);
    AudioSourceSlider& follower = slider->object().Add<AudioSourceSlider>();
    follower.audioSourceHolderName = "AudioSources";
    follower.audioSourceIndex = AudioSources::kEffects;
  };
  Service<Scenes>().Register("Main", {build_main});
  add_holder(0.25f);
  NewObject("Logo").Add<Logo>().sleepTime = 2;
  StarsEffect& stars = NewObject("Stars").SetPosition({1, 2, 3}).Add<StarsEffect>();
  stars.effect = {"Burst", [](Object& burst) { burst.Add<Destroy>(1.0f); }};
  stars.CreateStarsEffect();
  // The burst takes x and y from its object, but its z is -5 instead of 3.
  EXPECT_EQ(FindObject("Stars/Burst")->Position(), Vec3(1, 2, -5));

  engine.Wait(1.5f);
  EXPECT_TRUE(stars.object().Children().empty());
  // This makes 2.5 seconds in all, past the logo's sleepTime of 2.
  engine.Wait(1);
  EXPECT_EQ(FindAll<AudioSources>().size(), 1u);
  EXPECT_EQ(slider->Value(), 0.25f);
}

}  // namespace
}  // namespace minigames::GameDrawLine
