/*
 * Moves the single blocks and answers taps on them. A block holds only its row, and its height on
 * the screen trails after that row frame by frame. A right tap on row 0 makes the BlockManager
 * lower all the blocks and add a new row, while a wrong one ends the game.
 */
#include "minigames/arcade/blocks/block_behavior.h"

#include "minigames/arcade/blocks/block_manager.h"
#include "minigames/common/hud.h"
#include "platform/physics/pressable.h"
#include "platform/render/view.h"

namespace minigames::blocks {

using namespace platform;

void BlockBehavior::OnCreate() {
  object().GetOrAdd<Pressable>().pressed.Subscribe(*this, [this](const Hit&) { OnPressed(); });
}

void BlockBehavior::OnFrame() {
  constexpr float kShare = 0.3f;
  Vec3 position = object().Position();
  // Covers 30% of the remaining way each frame: a block placed at 16 for row 5 goes to 12.7, then
  // to 10.39.
  position.y = Lerp(position.y, static_cast<float>(Row()), kShare);
  object().SetPosition(position);
  // Blocks above row 0 cannot be hit until they come down.
  object().Get<Collider>()->SetEnabled(Row() <= 0);
}

void BlockBehavior::OnPressed() {
  BlockManager& manager = *object().GetInParents<BlockManager>();
  // Spent blocks ignore taps. Before the first right tap, and again after the game is over, only
  // the initial blocks get past this line.
  if (Row() < 0 || (!manager.started && !isInitial)) return;
  manager.audio_player->PlayOneShot(soundClip);
  if (!canBeBroken) {
    manager.OnGameOver();
    Wear(wrongMaterial);
    mistaken.Raise();
  } else if (Row() == 0 && !manager.isGameOver) {
    // The order matters: a row added by OnBlockBreak before this would be lowered too, and end at
    // row 4 instead of 5.
    manager.MoveDown();
    manager.OnBlockBreak();
    taken.Raise();
  }
}

void BlockBehavior::MoveDown() {
  --currentPos;
  // A block that starts in row 5 is spent after six moves and destroyed on the seventh.
  if (Row() == -1) Wear(usedMaterial);
  if (Row() < -1) object().Destroy();
}

void BlockBehavior::Wear(const Material& material) {
  object().Child("Graphics/BlockBase_00")->Get<View>()->material = material;
}

void TextBehavior::OnStart() {
  constexpr int kLeastScale = 2, kPointsPerScale = 80;
  ShowNumber(object().GetInChildren<Label>(), points);
  if (Object* total = FindObject("TotalScore")) {
    // Whole-number division: 250 points give a scale of 3, while 100 give 1 and are raised to 2.
    total->SetLocalScale(static_cast<float>(std::max(kLeastScale, points / kPointsPerScale)));
  }
}

}  // namespace minigames::blocks
