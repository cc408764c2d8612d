/*
 * Builds the card-matching puzzle on a beach board. AddCards gives the controller its pictures,
 * sounds and layout values, AddInterface gives it the HUD and panels, and AddReactions listens to
 * its judged and cleared events. After a judged pair the buddy hops or is sorry, and a cleared
 * deck sends copies of the cards flying off while coins go to the counter. The recipe also lists
 * the creatures pictured on the cards.
 */
#include "art/creature/portrait.h"
#include "art/sound/sounds.h"
#include "minigames/common/hand_hint.h"
#include "minigames/puzzles/memory/game_memory_controller.h"
#include "platform/animation/tween.h"
#include "platform/render/sprite_view.h"
#include "scenes/games/dressing.h"
#include "scenes/games/result.h"
#include "scenes/puzzles/board_stage.h"
#include "scenes/puzzles/puzzle_scenes.h"

namespace scenes::puzzles {
namespace {

using namespace games;
using namespace minigames;
using namespace minigames::GameMemory;
using namespace platform;
using Game = GameMemeoyController;

constexpr char kBuddy[] = "Spino";
constexpr char kMusic[] = "music_sea";
// Backs and shadow are drawn at the first size. The fronts use the second for both portrait and
// backdrop, so those two must change together.
constexpr int kCardPixels = 320, kFrontPixels = 248;

// No two are alike in the creature's colour or in the ground's.
constexpr std::pair<const char*, uint32_t> kFronts[] = {
    {"Rex", 0xFFE27A},    {"Tric", 0xFFC2D9}, {"Carn", 0xB5F0FF}, {"Brannic", 0xC8F59B}, {"Para", 0xA98BF5},
    {"Ornith", 0x5FDCC8}, {"Mamm", 0xFFFFFF}, {"Rap", 0x5FA8FF},  {"Spino", 0xFF9D6B}};

void AddCards(Game& game) {
  for (const char* back : {"card_back_egg", "card_back_print", "card_back_leaf"})
    game.spriteCardsBack.push_back(Drawing(back, kCardPixels));
  // The number of different fronts is the length of kFronts. A name added there must be one that
  // FindLook knows.
  for (const auto& [creature, ground] : kFronts) {
    game.spriteCardsFront.push_back(
        art::Portrait(art::FindLook(creature), {.pixels = kFrontPixels,
                                                .closeness = 0.75f,
                                                .backdrop = Drawing("card_front", kFrontPixels),
                                                .backdrop_tint = Rgb(ground)}));
  }
  game.spriteCardShadow = Drawing("card_shadow", kCardPixels);
  game.cardsPadding = 22;
  game.shadowOffsetX = 5;
  game.shadowOffsetY = -11;
  game.checkPairTime = 0.9f;                // a small child needs a longer look
  game.dealingStartPosition = {0, 13, -1};  // above the tallest screen
  // The table's scale is 0.1 less than the board's side, which keeps a narrow margin around the
  // cards.
  game.table = NewObject("Table").SetLocalScale(BoardStage::kSide - 0.1f);
  game.soundDealCard = art::Sound("card_deal");
  game.soundUncoverCard = art::Sound("card_flip");
  game.soundFoundPair = art::Sound("match");
  game.soundNoPair = art::Sound("hmm");
}

// The cleared deck goes at once, so copies of its pictures stay for a bow.
void SendOff(const CardProperties& card) {
  // The card needs a child named CardFront with a SpriteView, since both lookups are dereferenced
  // at once.
  const SpriteView& front = *card.object().Child("CardFront")->Get<SpriteView>();
  const Vec3 at = card.object().Position();
  Object& copy = NewObject("ClearedCard").SetPosition(at);
  // The copy has no parent, so the scale that the card inherited is multiplied into its size.
  // Without that it would change size at the moment of the swap.
  copy.Add<SpriteView>(front.material.texture, front.Size() * Vec2(front.object().WorldScale()))
      .material.order = 5;
  // Both cards of a pair leave together and later pairs follow: pair 0 waits 0.35 s, pair 4 waits
  // 0.55 s.
  const float delay = 0.35f + 0.05f * card.Pair;
  // Cards spread outwards as they rise: one at x = 2 ends at x = 3, one at x = -2 at x = -3, and
  // one in the middle goes straight up.
  TweenPosition(copy, at + Vec3(at.x / 2, 3.5f, 0), 0.5f).Delay(delay).Easing(Ease::kInBack);
  // Same delay and length as the move, so the copy has finished both when it is destroyed.
  TweenScale(copy, Vec3(0), 0.5f).Delay(delay).Easing(Ease::kInBack).OnComplete(copy, [&copy] {
    copy.Destroy();
  });
}

void AddReactions(Game& game, Buddy& buddy) {
  game.judged.Subscribe(buddy, [&buddy](CardProperties& first, CardProperties& second) {
    // The first card's flag speaks for the pair, and a mismatch ends here without stars.
    if (!first.Solved) return buddy.Oops();
    buddy.Hop();
    for (const CardProperties* card : {&first, &second}) {
      Pop(card->object(), 1.15f);
      Burst(art::Effect::kStars, card->object().Position());
    }
  });
  game.cleared.Subscribe(buddy, [&game, &buddy] {
    // The copies are taken inside the event, while the cards can still be read.
    for (const CardProperties* card : game.Cards()) SendOff(*card);
    Burst(art::Effect::kConfetti, -2.0f * kUp, 1.8f);
    FlyToCounter(*game.label_coin, ScreenPoint(Vec3()), game.deck.CoinsForClearing());
    PlaySound("tada");
    buddy.Cheer();
  });
}

std::vector<Vec2> SuggestedTap(const Game& game) {
  if (!game.TakesTaps() || game.Panel_Pause->IsActive()) return {};
  // Takes the first card that is neither solved nor turned up. With one card already selected it
  // points to another, which need not be the match, so the hint gives nothing away.
  for (const CardProperties* card : game.Cards()) {
    if (!card->Solved && !card->Selected) return {ScreenPoint(card->object())};
  }
  return {};
}

void AddInterface(Game& game, BoardStage& stage) {
  Object& canvas = NewCanvas();
  const Hud hud = AddHud(canvas, {.banner = anchor::kTop});
  stage.hud = hud.root.Get<Widget>();
  game.Panel_Main = hud.root;
  Wire(hud, {game.label_socre, game.label_coin, game.label_bestscore}, game, &Game::GamePause);
  game.slider_step = AddHudBar(hud, "Steps", Icon("heart"));
  // The text is placed on the bar, so the bar has to be assigned first.
  game.label_step = AddBarText(*game.slider_step, "StepsLeft");
  AddHandHint(canvas, [&game] { return SuggestedTap(game); }).idle_seconds = 6;
  Wire(AddExitQuestion(canvas), game.Panel_Pause, game, &Game::ButtonYes, &Game::ButtonNo);
  Wire(AddContinueOffer(canvas), game.Panel_Ads, game, &Game::ShowRewardedAd, &Game::CloseGameAds);
  // The labels go in the order score, coins, best score, the same as for the HUD above.
  Wire(AddGameResult(canvas, kBuddy), game.Panel_Over,
       {game.label_youscore, game.label_youcoin, game.label_youbestscore}, game, &Game::RestartGame,
       &Game::BackTOSelectGameScene);
}

void Build() {
  BoardStage& stage =
      AddBoardStage({.setting = Beach(), .buddy = kBuddy, .frame = Rgb(0xF2B866), .face = Rgb(0x2A8FB8)});
  Object& root = NewObject("Game");
  root.Add<Speaker>();
  Game& game = root.Add<Game>();
  AddMusic(NewObject("Music"), kMusic);
  AddCards(game);
  AddInterface(game, stage);
  AddReactions(game, *stage.buddy);
}

}  // namespace

SceneRecipe MemoryScene() {
  Cast cast{{kBuddy}, {}, {kMusic}};
  // The recipe takes its herd from the same table as the cards, so a new front is included without
  // a second edit. Spino appears twice, as buddy and as a card.
  for (const auto& front : kFronts) cast.herd.push_back(front.first);
  return RecipeOf(Build, cast);
}

}  // namespace scenes::puzzles
