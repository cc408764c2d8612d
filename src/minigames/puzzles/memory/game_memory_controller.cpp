/*
 * Runs a memory game from dealing to game over. CreateDeck builds the cards and their places,
 * DealCards flies them in, and OnFrame hands a tapped card to UncoverCard, which calls Judge once
 * two are open. Judge leads on to the next deck, to game over or back to tapping. Dealing, turning
 * and judging are routines spread over many frames, so isDealing, isUncovering and is_gameover
 * keep taps out meanwhile.
 */
#include "minigames/puzzles/memory/game_memory_controller.h"

#include "app/services/ads/ads.h"
#include "app/services/player_prefs_key.h"
#include "minigames/common/hud.h"
#include "minigames/common/leave.h"
#include "minigames/common/pointer_on_plane.h"
#include "platform/audio/speaker.h"
#include "platform/input/input.h"
#include "platform/physics/area.h"
#include "platform/render/sprite_view.h"

namespace minigames::GameMemory {

using namespace platform;

namespace {

// Back and front have opposite signs so that Turn can swap them by negating. The shadow is no
// child of the card, so it keeps its order below both.
constexpr int kBackOrder = 1, kFrontOrder = -1, kShadowOrder = -2;
constexpr float kFrontScale = 1.15f;
constexpr float kFaceDown = 0, kFaceUp = 180;
constexpr float kRestAfterAttempt = 0.1f;

Object& AddPicture(Object& parent, std::string name, const TextureRef& picture, int order) {
  SpriteView& view = parent.AddChild(std::move(name)).Add<SpriteView>(picture);
  view.pixels_per_unit = 1;
  view.material.order = order;
  return view.object();
}

}  // namespace

void GameMemeoyController::OnStart() {
  app::ShowBanner(anchor::kTop);
  RestartGame();
}

void GameMemeoyController::RestartGame() {
  score = 0;
  coin.Reset();
  is_gameover = false;
  ShowPanel(*Panel_Main);
  CreateDeck();
}

void GameMemeoyController::CreateDeck() {
  StopRoutines();  // they deal and turn the cards that are about to go
  // A stopped routine does not reach its own last lines, so what Turn and UncoverCard would have
  // put back is put back here.
  turning_ = 0;
  isUncovering = false;
  selectedCards.clear();
  cards_.clear();
  for (Object* old : {deck_parent_, destinations_}) {
    if (old) old->DestroyNow();
  }

  deck.Next(static_cast<int>(spriteCardsFront.size()), next_byte_);
  ShowNumbers();
  // One back serves the whole deck, so that the backs tell nothing about the pairs.
  const TextureRef& back = Rng().Pick(spriteCardsBack);
  deck_parent_ = NewObject("DeckParent");
  destinations_ = NewObject("Temp");
  for (int index = 0; index < 2 * deck.pairCount; ++index) CreateCard(index, back);
  // Must come before dealing, which reads the final places.
  FitDeckToTable(back->Size());
  Run(DealCards());
}

void GameMemeoyController::CreateCard(int index, const TextureRef& back) {
  Object& body = deck_parent_->AddChild("Card").SetTag("GameTag1");
  body.Add<Area>(back->Size());
  CardProperties& card = body.Add<CardProperties>();
  card.Pair = deck.pair_of_card[index];
  // It faces away, so that it reads rightly once the card has turned.
  AddPicture(body, "CardFront", spriteCardsFront[deck.chosenCardsFront[card.Pair]], kFrontOrder)
      .SetLocalPose({}, Euler(0, kFaceUp, 0), Vec3(kFrontScale));
  AddPicture(body, "CardBack", back, kBackOrder);

  // Neighbours lie one card and one padding apart: with cards 100 wide and a padding of 4, column
  // 2 is centred at x = 208.
  const Vec2 place = deck.SlotOf(index) * (back->Size() + Vec2(cardsPadding));
  // The place is an object of its own, so the grid can be centred and scaled while the card itself
  // waits elsewhere.
  card.destination =
      destinations_->AddChild("Destination").SetTag("GameTag2").SetLocalPosition(Vec3(place, 0));
  if (shadow)
    card.shadow = AddPicture(*deck_parent_, "CardShadow", spriteCardShadow, kShadowOrder).SetTag("GameTag3");
  cards_.emplace_back(card);
}

void GameMemeoyController::FitDeckToTable(Vec2 card_size) {
  const Vec3 size(card_size, 0), offset(shadowOffsetX, shadowOffsetY, 0);
  Bounds box;
  for (const Object* destination : destinations_->Children())
    box.Include(Bounds{destination->LocalPosition() - size, destination->LocalPosition() + size + offset});
  // Brings the right edge of the box plus the padding to the table's x scale, or to 1 without a
  // table.
  const float scale = (table ? table->LocalScale().x : 1) / (box.max.x + cardsPadding);
  // The scaled centre is taken off, which puts the middle of the grid at the origin.
  destinations_->SetPosition(-scale * box.Center()).SetLocalScale(scale);
  deck_parent_->SetLocalScale(scale);
  shadow_offset_ = scale * offset;
  // These are the cards and their shadows alike, so both set off from the same point.
  for (Object* piece : deck_parent_->Children()) piece->SetPosition(dealingStartPosition);
}

Routine GameMemeoyController::DealCards() {
  isDealing = true;
  for (const Handle<CardProperties>& card : cards_) {
    Play(soundDealCard);
    const Vec3 place = card->destination->Position();
    // The next card waits for this flight to end, so at a dealTime of 4 a deck of four cards takes
    // about a second.
    for (float t = 0; t < 1;) {
      t += Time::Delta() * dealTime;
      card->object().SetPosition(Lerp(dealingStartPosition, place, t));
      if (card->shadow) card->shadow->SetPosition(Lerp(dealingStartPosition, place + shadow_offset_, t));
      co_await NextFrame();
    }
    co_await NextFrame();
  }
  isDealing = false;
}

void GameMemeoyController::OnFrame() {
  if (isDealing || is_gameover || app::PlayerPrefsKey::IsMouseOverUGUI()) return;
  isTouching = !Service<Input>().Touches().empty() && !isTouching && !isUncovering;
  CardProperties* card = isTouching ? CardUnderPointer() : nullptr;
  // Selected keeps the first card of an attempt from being tapped again as its own partner.
  if (!card || card->Selected || card->Solved) return;
  card->Selected = true;
  selectedCards.emplace_back(card);
  Run(UncoverCard(card));
}

CardProperties* GameMemeoyController::CardUnderPointer() const {
  const std::optional<Vec3> point = PointerOnPlane(0);
  const Area* area = point ? AreaAt(*point) : nullptr;
  return area ? area->object().Get<CardProperties>() : nullptr;
}

Routine GameMemeoyController::UncoverCard(Handle<CardProperties> card) {
  isUncovering = true;
  co_await Turn(card, kFaceDown);
  // A single open card just waits for the next tap. After two, Judge may have started cards
  // turning back on their own, and taps stay shut until turning_ is down to 0.
  if (selectedCards.size() == 2) co_await Judge();
  while (turning_ > 0) co_await NextFrame();
  isUncovering = false;
}

Routine GameMemeoyController::Turn(Handle<CardProperties> card, float start_angle) {
  ++turning_;
  Play(soundUncoverCard);
  bool has_changed_side = false;
  for (float t = 0; t < 1;) {
    t += Time::Delta() * uncoverTime;
    // The clamp ends the turn exactly half a circle on, though t may overshoot 1. A card turning
    // back goes on from 180 to 360 degrees.
    const Quat rotation = Euler(0, start_angle + 180 * Clamp01(t), 0);
    card->object().SetRotation(rotation);
    if (card->shadow) card->shadow->SetRotation(rotation);
    // Half way the card stands edge on, which is when its pictures trade places. The exchange lets
    // this happen once in a turn.
    if (t >= 0.5f && !std::exchange(has_changed_side, true)) {
      for (SpriteView* picture : card->object().AllInChildren<SpriteView>()) {
        picture->material.order = -picture->material.order;
        co_await NextFrame();
      }
    }
    co_await NextFrame();
  }
  --turning_;
}

Routine GameMemeoyController::Judge() {
  CardProperties& first = *selectedCards[0];
  CardProperties& second = *selectedCards[1];
  first.Solved = second.Solved = first.Pair == second.Pair;
  Play(first.Solved ? soundFoundPair : soundNoPair);
  judged.Raise(first, second);
  if (!first.Solved) {
    co_await Seconds(checkPairTime);
    // Started without waiting, so that both cards turn back at the same time.
    Run(Turn(first, kFaceUp));
    Run(Turn(second, kFaceUp));
  }
  first.Selected = second.Selected = false;
  selectedCards.clear();
  // An attempt costs a step whether or not it finds a pair.
  --deck.step;
  ShowNumbers();
  co_await Seconds(kRestAfterAttempt);

  // Looked at before the steps, so finding the last pair with the last step still clears the deck.
  if (std::ranges::all_of(cards_, [](const CardProperties* card) { return card->Solved; })) {
    ClearDeck();
  } else if (deck.step <= 0 && !is_gameover) {
    GameOver();
  }
}

void GameMemeoyController::ClearDeck() {
  // Coins and score depend on the deck just cleared, so both are taken before CreateDeck moves it
  // on. Two or three pairs give 2 coins, four give 3.
  coin.Add(deck.CoinsForClearing());
  score += deck.ScoreForClearing();
  bestscore.Submit(score);
  cleared.Raise();
  CreateDeck();
}

void GameMemeoyController::GameOver() {
  is_gameover = true;
  // The panel that offers to go on is shown only when a rewarded ad is ready to play.
  ShowPanel(app::IsRewardedAdReady() ? *Panel_Ads : *Panel_Over);
  coin.Pay();
}

void GameMemeoyController::ShowRewardedAd() {
  app::ShowRewardedThen("GameMemoryReward", *this, [this] { Continue(); });
}

void GameMemeoyController::Continue() {
  // The cards stay as they lie, solved pairs included; only the steps are filled up again.
  deck.step = deck.maxstep;
  is_gameover = false;
  ShowNumbers();
  ShowPanel(*Panel_Main);
}

void GameMemeoyController::CloseGameAds() { ShowPanel(*Panel_Over); }

void GameMemeoyController::GamePause() { Panel_Pause->SetActive(true); }

void GameMemeoyController::ButtonNo() { Panel_Pause->SetActive(false); }

void GameMemeoyController::ButtonYes() {
  // Stops OnFrame from taking taps, and keeps an attempt still being judged from calling GameOver
  // as well.
  is_gameover = true;
  ShowPanel(*Panel_Over);
}

void GameMemeoyController::BackTOSelectGameScene() { LeaveGame(); }

void GameMemeoyController::ShowPanel(const Object& panel) {
  for (Object* each : {Panel_Main, Panel_Over, Panel_Ads, Panel_Pause}) each->SetActive(each == &panel);
}

void GameMemeoyController::ShowNumbers() {
  // The labels in play and those of the result are filled together, so the result panel needs no
  // update when it opens.
  for (Label* label : {label_socre, label_youscore}) ShowNumber(label, score);
  for (Label* label : {label_coin, label_youcoin}) ShowNumber(label, coin.Total());
  for (Label* label : {label_bestscore, label_youbestscore}) ShowNumber(label, bestscore.Value());
  ShowNumber(label_step, deck.step);
  // Needs a deck that Next has set up, as maxstep is 0 before that. With 3 of 4 steps left the
  // fill is 0.75.
  slider_step->fill = static_cast<float>(deck.step) / deck.maxstep;
}

void GameMemeoyController::Play(const Clip& clip) {
  // A sound that has not been set is skipped.
  if (clip) object().Get<Speaker>()->PlayOneShot(clip);
}

}  // namespace minigames::GameMemory
