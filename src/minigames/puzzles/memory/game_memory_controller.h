#pragma once

#include "minigames/common/best_score.h"
#include "minigames/common/coin_purse.h"
#include "minigames/puzzles/memory/card_properties.h"
#include "minigames/puzzles/memory/deck.h"
#include "platform/audio/clip.h"
#include "platform/core.h"
#include "platform/render/texture.h"
#include "platform/ui/label.h"
#include "platform/ui/plate.h"

namespace minigames::GameMemory {

// Deals decks onto the plane z = 0 and plays them, with the Speaker beside it. Coins are paid at game over
// only.
class GameMemeoyController : public platform::Component {
 public:
  void RestartGame();
  void GamePause();
  void ButtonYes();
  void ButtonNo();
  void BackTOSelectGameScene();
  void ShowRewardedAd();
  void CloseGameAds();

  // In the order of dealing.
  const std::vector<platform::Handle<CardProperties>>& Cards() const { return cards_; }
  bool TakesTaps() const { return !isDealing && !isUncovering && !is_gameover; }

  // Cards are laid out at one unit to a pixel, then scaled to the x scale of `table`.
  platform::Handle<platform::Object> table;
  std::vector<platform::TextureRef> spriteCardsBack, spriteCardsFront;
  platform::TextureRef spriteCardShadow;
  float uncoverTime = 4, dealTime = 4;  // speeds: turns and flights a second
  float checkPairTime = 0.5f;
  int cardsPadding = 4;
  bool shadow = true;
  float shadowOffsetX = 4, shadowOffsetY = -4;
  platform::Vec3 dealingStartPosition{-12800, -12800, -8};
  platform::Clip soundDealCard, soundUncoverCard, soundFoundPair, soundNoPair;

  platform::Handle<platform::Label> label_socre, label_bestscore, label_coin, label_step;
  platform::Handle<platform::Label> label_youscore, label_youcoin, label_youbestscore;
  platform::Handle<platform::Plate> slider_step;
  platform::Handle<platform::Object> Panel_Main, Panel_Over, Panel_Ads, Panel_Pause;

  Deck deck;
  int score = 0;
  CoinPurse coin;
  bool is_gameover = false;

  // The two cards of an attempt, solved if they match.
  platform::Event<CardProperties&, CardProperties&> judged;
  // While the cleared cards are still there.
  platform::Event<> cleared;

 private:
  void OnStart() override;
  void OnFrame() override;

  void CreateDeck();
  void CreateCard(int index, const platform::TextureRef& back);
  void FitDeckToTable(platform::Vec2 card_size);
  platform::Routine DealCards();

  CardProperties* CardUnderPointer() const;
  platform::Routine UncoverCard(platform::Handle<CardProperties> card);
  platform::Routine Turn(platform::Handle<CardProperties> card, float start_angle);
  platform::Routine Judge();
  void ClearDeck();

  void GameOver();
  void Continue();
  void ShowPanel(const platform::Object& panel);
  void ShowNumbers();
  void Play(const platform::Clip& clip);

  BestScore bestscore{"Memory_Score"};
  ByteSource next_byte_ = SecureBytes();
  platform::Handle<platform::Object> deck_parent_, destinations_;
  std::vector<platform::Handle<CardProperties>> cards_, selectedCards;
  platform::Vec3 shadow_offset_;  // in the world
  int turning_ = 0;
  bool isDealing = false, isUncovering = false, isTouching = false;
};

}  // namespace minigames::GameMemory
