#pragma once

#include "platform/core.h"
#include "platform/scene/persistent.h"

namespace minigames::GameJump {

// A figure that can be bought with the coins of a run.
class Character : public platform::Component {
 public:
  bool IsUnlocked() const;
  // Buys it if need be; false when the coins do not suffice.
  bool Unlock();

  int characterSequenceNumber = 0;
  std::string characterName;  // upper-cased at creation; the key under which a purchase is saved
  int price = 0;
  bool isFree = false;

 private:
  void OnCreate() override;
};

// The figures there are, and the saved choice among them.
class CharacterManager : public platform::Persistent<CharacterManager> {
 public:
  static constexpr char CURRENT_CHARACTER_KEY[] = "TOVMA_CURRENT_CHARACTER";

  int CurrentCharacterIndex() const;
  void SetCurrentCharacterIndex(int index);

  std::vector<platform::Template> characters;  // each with a Character and a View

 private:
  void OnCreate() override { KeepFirstInstance(); }
};

}  // namespace minigames::GameJump
