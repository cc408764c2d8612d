/*
 * Keeps purchases and the chosen figure in the preferences, flushed at once: 1 under a figure's
 * name when it is bought, and the choice as an index.
 */
#include "minigames/puzzles/jump/characters/character.h"

#include <cctype>

#include "minigames/puzzles/jump/tovma/counters.h"
#include "platform/device/preferences.h"

namespace minigames::GameJump {

using namespace platform;

constexpr int kBought = 1;

void Character::OnCreate() {
  for (char& letter : characterName)
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

bool Character::IsUnlocked() const { return isFree || Prefs().GetInt(characterName) == kBought; }

bool Character::Unlock() {
  if (IsUnlocked()) return true;
  Tovma::CoinManager& purse = *Tovma::CoinManager::Instance;
  // Coins equal to the price suffice. A figure already owned has returned above, so it is not paid
  // for twice.
  if (purse.Coins() < price) return false;
  Prefs().SetInt(characterName, kBought);
  Prefs().Flush();
  purse.RemoveCoins(price);
  return true;
}

int CharacterManager::CurrentCharacterIndex() const { return Prefs().GetInt(CURRENT_CHARACTER_KEY); }

void CharacterManager::SetCurrentCharacterIndex(int index) {
  Prefs().SetInt(CURRENT_CHARACTER_KEY, index);
  Prefs().Flush();
}

}  // namespace minigames::GameJump
