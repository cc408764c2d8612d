/*
 * Lays the figures out in a row, slides them with the pointer and lets the nearest one snap to the
 * middle. OnStart places them around the saved choice; from then on OnFrame turns a held pointer
 * into Drag and the end of a swipe into Release, which picks the new current figure and runs Snap.
 * Drag and Snap both move the row through MoveAndScale, so place and size stay in step. With no
 * figures, currentCharacter stays empty and frames and buttons do nothing.
 */
#include "minigames/puzzles/jump/characters/character_scroller.h"

#include "minigames/common/hud.h"
#include "minigames/puzzles/jump/tovma/counters.h"
#include "minigames/puzzles/jump/tovma/sound_manager.h"
#include "platform/input/input.h"
#include "platform/render/view.h"
#include "platform/scene/scenes.h"

namespace minigames::GameJump {

using namespace platform;

namespace {

constexpr float kPixelsPerUnit = 10;

void Tint(const Character& character, Color color) {
  character.object().GetInChildren<View>()->material.color = color;
}

}  // namespace

void CharacterScroller::OnStart() {
  const CharacterManager& manager = *CharacterManager::Instance;
  const int count = static_cast<int>(manager.characters.size());
  if (count == 0) return;
  lockColor.a = 0;
  // A saved index beyond the list, say 7 with 5 figures, becomes the last one, 4. The clamp needs
  // a count above 0, hence the return above.
  const int current = std::clamp(manager.CurrentCharacterIndex(), 0, count - 1);
  for (int i = 0; i < count; ++i) {
    const Vec3 place = centerPoint + characterSpace * (i - current) * kRight;
    Object& figure = Instantiate(manager.characters[i], place, Euler(originalRotation));
    Character& character = *figure.SetLocalScale(originalScale).SetParent(&object()).Get<Character>();
    character.characterSequenceNumber = i;
    Tint(character, character.IsUnlocked() ? kWhite : lockColor);
    listCharacter.emplace_back(character);
  }
  currentCharacter = listCharacter[current];
  currentCharacter->object().SetLocalScale(originalScale * maxScale).Move(moveForwardAmount * kForward);
  StartSpin();
}

void CharacterScroller::OnFrame() {
  if (!currentCharacter) return;
  const Input& input = Service<Input>();
  if (input.PointerPressed()) {
    startPos = input.PointerPosition();
    startTime = Time::Now();
    hasMoved = false;
  } else if (input.PointerHeld()) {
    Drag(input.PointerPosition(), Time::Now());
  } else if (input.PointerReleased() && hasMoved) {
    Release();
  }
  ShowNumber(totalGold, Tovma::CoinManager::Instance->Coins());
  characterName->SetText(currentCharacter->characterName);
  ShowNumber(characterPrice, currentCharacter->price);
  // Until the first swipe ends, lastCurrentCharacter is empty and this runs in each frame. After a
  // swipe that ends on the same figure it does not, so UnlockButton has to call ShowButtons
  // itself.
  if (currentCharacter.Get() != lastCurrentCharacter.Get()) ShowButtons();
}

void CharacterScroller::Drag(Vec2 endPos, float endTime) {
  const Vec2 way = endPos - startPos;
  // A way under the threshold leaves startPos as it is, so slow movement adds up until it reaches
  // 5 pixels. The time test keeps a zero out of the division below.
  if (std::abs(way.x) < swipeThresholdX || std::abs(way.y) > swipeThresholdY || endTime <= startTime) return;
  hasMoved = true;
  if (std::exchange(isCurrentCharacterRotating, false)) {
    Stop(spin_);
    Run(TurnBack(currentCharacter->object()));
  }
  // 20 pixels in 0.1 s are 200 a second, or 20 units; with a scrollSpeedFactor of 0.25 the row
  // then moves at 5 units a second.
  const float velocity = way.x / (endTime - startTime) / kPixelsPerUnit;
  MoveAndScale(velocity * scrollSpeedFactor * Time::Delta());
  startPos = endPos;
  startTime = endTime;
}

void CharacterScroller::Release() {
  const auto to_middle = [this](const Character* each) {
    return centerPoint.x - each->object().Position().x;
  };
  lastCurrentCharacter = currentCharacter;
  currentCharacter = *std::ranges::min_element(
      listCharacter, {}, [&](const Character* each) { return std::abs(to_middle(each)); });
  Run(Snap(to_middle(currentCharacter)));
}

void CharacterScroller::MoveAndScale(float distance) {
  for (const Character* character : listCharacter) {
    Vec3 place = character->object().Position() + distance * kRight;
    // This is 1 in the middle and 0 half a space away. With a space of 3, a figure 0.75 aside gets
    // 0.5: 1 unit forward and a scale factor of 1.25.
    const float nearness = InverseLerp(characterSpace / 2, 0, std::abs(place.x - centerPoint.x));
    place.z = centerPoint.z + nearness * moveForwardAmount;
    character->object().SetPosition(place).SetLocalScale(originalScale * Lerp(minScale, maxScale, nearness));
  }
}

void CharacterScroller::ShowButtons() {
  const bool is_open = currentCharacter->IsUnlocked();
  const bool is_affordable = Tovma::CoinManager::Instance->Coins() >= currentCharacter->price;
  selectButon->SetActive(is_open);
  unlockButton->SetActive(!is_open && is_affordable);
  lockButton->SetActive(!is_open && !is_affordable);
}

Routine CharacterScroller::Snap(float distance) {
  Tovma::SoundManager& sounds = *Tovma::SoundManager::Instance;
  sounds.PlaySound(sounds.tick);
  // The speed grows with the distance, so a long snap takes about as long as a short one. The loop
  // ends only when moved equals distance exactly; a distance of 0 skips it.
  const float speed = std::abs(distance) / snapTime;
  for (float moved = 0; moved != distance;) {
    const float before = std::exchange(moved, MoveTowards(moved, distance, speed * Time::Delta()));
    MoveAndScale(moved - before);
    co_await NextFrame();
  }
  if (currentCharacter.Get() != lastCurrentCharacter.Get() || !isCurrentCharacterRotating) StartSpin();
}

void CharacterScroller::StartSpin() {
  Stop(spin_);
  spin_ = Run(Spin(currentCharacter->object()));
  isCurrentCharacterRotating = true;
}

Routine CharacterScroller::Spin(Handle<Object> figure) {
  while (true) {
    figure->Turn(AngleAxis(rotateSpeed * Time::Delta(), kUp));
    co_await NextFrame();
  }
}

// Takes its own handle to the figure, since Release may make another one current while this one
// still turns. 90 degrees at 180 a second take 0.5 s; with nothing to turn, the loop and its
// division are skipped.
Routine CharacterScroller::TurnBack(Handle<Object> figure) {
  const Vec3 start = ToEuler(figure->Rotation());
  const float seconds = std::abs(start.y - originalRotation.y) / resetRotateSpeed;
  for (float passed = 0; passed < seconds;) {
    passed += Time::Delta();
    figure->SetRotation(Euler(Lerp(start, originalRotation, passed / seconds)));
    co_await NextFrame();
  }
}

void CharacterScroller::UnlockButton() {
  if (!currentCharacter || !currentCharacter->Unlock()) return;
  Tint(*currentCharacter, kWhite);
  ShowButtons();
}

void CharacterScroller::SelectButton() {
  if (!currentCharacter) return;
  CharacterManager::Instance->SetCurrentCharacterIndex(currentCharacter->characterSequenceNumber);
  Service<Scenes>().Load("Main");
}

}  // namespace minigames::GameJump
