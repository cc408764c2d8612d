/*
 * Exercises the jump game's sound, coin and character services through the objects that own them.
 * The fixture builds the sound manager and, on top of it, a carousel with its coins, characters,
 * labels and buttons; touches are then fed in as a player would make them. The managers are
 * reached through their Instance pointers, and mute, purchases and the chosen character through
 * the stored preferences.
 */
#include <gtest/gtest.h>

#include "minigames/puzzles/jump/characters/character_scroller.h"
#include "minigames/puzzles/jump/tovma/counters.h"
#include "minigames/puzzles/jump/tovma/sound_manager.h"
#include "platform/device/preferences.h"
#include "platform/input/input.h"
#include "platform/render/sprite_view.h"
#include "platform/scene/scenes.h"
#include "support/test_engine.h"

namespace minigames::GameJump {
namespace {

using namespace platform;

class JumpServices : public testing::Test {
 protected:
  Tovma::SoundManager& AddSounds() {
    Object& object = NewObject("Sounds");
    object.Add<Speaker>();
    return object.Add<Tovma::SoundManager>();
  }

  // Characters named "dino0" and so on, of which only the first is free.
  CharacterScroller& AddCarousel(int count) {
    AddSounds();
    NewObject("Coins").Add<Tovma::CoinManager>();
    CharacterManager& manager = NewObject("Characters").Add<CharacterManager>();
    for (int i = 0; i < count; ++i) {
      manager.characters.push_back({"Character", [i](Object& object) {
                                      object.Add<SpriteView>();
                                      Character& character = object.Add<Character>();
                                      character.characterName = fmt::format("dino{}", i);
                                      character.price = 10 * i;
                                      character.isFree = i == 0;
                                    }});
    }
    CharacterScroller& carousel = NewObject("Carousel").Add<CharacterScroller>();
    for (auto* label : {&carousel.totalGold, &carousel.characterName, &carousel.characterPrice})
      *label = NewObject("Text").Add<Label>();
    for (auto* button : {&carousel.selectButon, &carousel.unlockButton, &carousel.lockButton})
      *button = NewObject("Button");
    // The labels and buttons are attached after the component is added, so no frame may run before
    // this point; these two let the carousel set itself up.
    engine_.Frames(2);
    return carousel;
  }

  // Runs a frame after each phase so that the carousel sees press, move and release separately,
  // then waits for it to settle. A positive distance leads to the character before the current
  // one.
  void Swipe(float pixels) {
    for (const auto& [phase, x] :
         {std::pair(TouchPhase::kBegan, 0.0f), {TouchPhase::kMoved, pixels}, {TouchPhase::kEnded, pixels}}) {
      Service<Input>().FeedTouch(0, phase, {300 + x, 100});
      engine_.Frames();
    }
    engine_.Wait(0.5f);
  }

  testing_support::TestEngine engine_;
};

TEST_F(JumpServices, OverlappingSoundsAreLimitedAndMutingIsRemembered) {
  Tovma::SoundManager& sounds = AddSounds();
  // One second of silence. Nine requests are made but seven are let through, and the count is
  // still 7 at 0.6 seconds and 0 by 0.8, so a place is freed before the clip has ended.
  sounds.jump.clip = MakeClip("Second", kOutputRate, std::vector<float>(kOutputRate));
  for (int i = 0; i < 9; ++i) sounds.PlaySound(sounds.jump);
  engine_.Wait(0.6f);
  EXPECT_EQ(sounds.jump.simultaneousPlayCount, 7);
  engine_.Wait(0.2f);
  EXPECT_EQ(sounds.jump.simultaneousPlayCount, 0);

  sounds.ToggleMute();
  engine_.Restart();
  // A new manager in a restarted engine has to mute its speaker from the preference alone.
  EXPECT_TRUE(AddSounds().object().Get<Speaker>()->mute);
  Tovma::SoundManager::Instance->ToggleMute();
  EXPECT_EQ(Prefs().GetInt("MutePreference"), -1);
}

TEST_F(JumpServices, ACharacterIsSwipedToBoughtAndChosen) {
  Service<Scenes>().Register("Main", {[] {}});
  // An index beyond the three characters, as a shortened list could leave behind, falls back to
  // the last one.
  Prefs().SetInt(CharacterManager::CURRENT_CHARACTER_KEY, 9);
  CharacterScroller& carousel = AddCarousel(3);
  EXPECT_EQ(carousel.characterName->Text(), "DINO2");

  Swipe(100);
  const Object& middle = carousel.currentCharacter->object();
  EXPECT_EQ(carousel.characterPrice->Text(), "10");
  EXPECT_NEAR(glm::distance(middle.Position(), Vec3(0, 0, 2)), 0, 1e-3f);
  EXPECT_NEAR(middle.LocalScale().x, 1.5f, 1e-3f);
  // There are no coins yet, so the purchase must fail and the character stay locked.
  carousel.UnlockButton();
  EXPECT_TRUE(carousel.lockButton->IsActive() && !carousel.selectButon->IsActive());

  // Exactly the price of dino1, which is enough. The purchase is stored under the upper-case name,
  // and the picture takes its full colour.
  Tovma::CoinManager::Instance->AddCoins(10);
  carousel.UnlockButton();
  EXPECT_EQ(Tovma::CoinManager::Instance->Coins(), 0);
  EXPECT_EQ(Prefs().GetInt("DINO1"), 1);
  EXPECT_EQ(middle.Get<View>()->material.color, kWhite);

  Time::SetScale(0);  // a drag that takes no time has no speed
  Swipe(100);
  // Dividing the distance by no elapsed time would give a position that is not finite. The
  // selection below also shows that this drag did not change the character.
  EXPECT_TRUE(IsFinite(middle.Position()));
  carousel.SelectButton();
  engine_.Frames();
  EXPECT_EQ(Service<Scenes>().CurrentName(), "Main");
  EXPECT_EQ(CharacterManager::Instance->CurrentCharacterIndex(), 1);
}

// With no characters there is no current one either, so each handler has to cope with its absence.
TEST_F(JumpServices, AnEmptyCarouselDoesNothing) {
  CharacterScroller& carousel = AddCarousel(0);
  Swipe(100);
  carousel.UnlockButton();
  carousel.SelectButton();
  EXPECT_EQ(engine_.Errors(), 0);
}

}  // namespace
}  // namespace minigames::GameJump
