/*
 * Runs a round of the brick game as a small state machine. OnStart gathers the blocks and balls, a
 * tap launches the balls, and while playing each frame checks whether the round is lost or won.
 * Every change of state goes through SwitchTo, which plays the sounds, shows the texts or the
 * result, and then tells the listeners. Score and coins build up through SetScore and SetCoin, and
 * the coins are paid out when the result is shown.
 */
#include "minigames/arcade/breaker/game_break_manager.h"

#include "app/services/ads/ads.h"
#include "app/services/player_prefs_key.h"
#include "minigames/common/best_score.h"
#include "minigames/common/hud.h"
#include "minigames/common/leave.h"
#include "minigames/common/little_game_data.h"
#include "platform/audio/speaker.h"
#include "platform/input/input.h"

namespace minigames::breaker {

using namespace platform;

namespace {

constexpr int kMostFailureAds = 2;

BestScore SavedBest() { return BestScore("GameBreakBestScore", BestScore::Ties::kWin); }

}  // namespace

void GameBreakManager::OnStart() {
  // The exit question sets the time scale to 0, and a round that ended through it would otherwise
  // leave the next one frozen.
  Time::SetScale(1);
  // Collected once, so blocks that are created later do not count towards the end of the round.
  for (Block* block : FindAll<Block>()) allBlocks.emplace_back(block);
  for (Ball* ball : FindAll<Ball>()) allBalls.emplace_back(ball);
  SwitchTo(GameState::NotStarted);
  _objresult->SetActive(false);
  _objmain->SetActive(true);
  _objissure->SetActive(false);
  best_score = SavedBest().Value();
  // Adds nothing, but fills the labels; best_score must have been read by then.
  SetScore(0);
  SetCoin(0);
  app::ShowBanner();
}

void GameBreakManager::OnFrame() {
  if (Service<Input>().KeyPressed(Key::kEscape)) ButtonIsExitGame();
  // While the exit question is open, taps launch nothing and the round can neither be won nor
  // lost.
  if (_objissure->IsActive()) return;
  if (currentState == GameState::NotStarted) {
    LaunchOnTap();
  } else if (currentState == GameState::Playing) {
    CheckForEnd();
  }
}

void GameBreakManager::LaunchOnTap() {
  if (!Service<Input>().PointerPressed() || app::PlayerPrefsKey::IsMouseOverUGUI()) return;
  for (Ball* ball : allBalls) {
    // A ball that has been destroyed leaves an empty handle in the list.
    if (ball) ball->Launch();
  }
  Time::SetScale(1);
  SwitchTo(GameState::Playing);
}

void GameBreakManager::CheckForEnd() {
  // Checked before the blocks, so losing the last ball in the same frame as the last block counts
  // as a failure.
  if (Service<Shared>().balls == 0) return SwitchTo(GameState::Failed);
  // A block counts as gone when its object no longer exists or when it is marked as destroyed.
  // With no blocks at all, the round is completed at once.
  const auto gone = [](const Block* block) { return !block || block->BlockIsDestroyed; };
  if (std::ranges::all_of(allBlocks, gone)) SwitchTo(GameState::Completed);
}

void GameBreakManager::SwitchTo(GameState newState) {
  // Stored before the effects below, so that whatever they set off already sees the new state. The
  // listeners are told last, after the panels have changed.
  currentState = newState;
  Speaker& speaker = *object().Get<Speaker>();
  switch (newState) {
    case GameState::NotStarted:
      DisplayText(GameNotStartedText);
      break;
    case GameState::Playing:
      speaker.PlayOneShot(StartSound);
      DisplayText("");
      break;
    case GameState::Completed:
      speaker.PlayOneShot(StartSound);
      ShowResult(GameCompletedText);
      break;
    case GameState::Failed:
      Fail();
      speaker.PlayOneShot(FailedSound);
      break;
  }
  state_changed.Raise(newState);
}

void GameBreakManager::Fail() {
  int& ads_shown = Service<LittleGameData>().Game_Brick_Ads_Num;
  // The tests run from left to right, so an ad is requested only when the interval and the limit
  // of two allow it. If none can be shown, FailedCall runs straight away; otherwise it is handed
  // over to follow the ad. Only a successful request is counted.
  if (app::PlayerPrefsKey::MeetAdInterval() && ads_shown < kMostFailureAds &&
      app::ShowInterstitialThen("GameBreak", *this, [this] { FailedCall(); })) {
    ++ads_shown;
  } else {
    FailedCall();
  }
}

void GameBreakManager::ShowResult(const std::string& title) {
  DisplayText(title);
  _objresult->SetActive(true);
  _objmain->SetActive(false);
  ShowNumber(win_you_coin, coin.Total());
  ShowNumber(win_you_score, score);
  // Paid after the label has been filled, so the number shown is the total from before the
  // payment.
  coin.Pay();
}

void GameBreakManager::SetScore(int num) {
  // `num` is an increase and not the new score: at 30 points, SetScore(10) gives 40. The best
  // score is submitted at every change, so it does not depend on how the round ends.
  score += num;
  if (SavedBest().Submit(score)) best_score = score;
  ShowNumber(label_score, score);
  ShowNumber(label_best_score, best_score);
  ShowNumber(win_best_score, best_score);
}

void GameBreakManager::SetCoin(int num) {
  coin.Add(num);
  ShowNumber(label_coin, coin.Total());
}

void GameBreakManager::ButtonIsExitGame() {
  if (_objresult->IsActive()) return ExitLittleGame();
  // After the end of a round, but before its result is showing, the button does nothing.
  if (currentState != GameState::NotStarted && currentState != GameState::Playing) return;
  _objissure->SetActive(true);
  Time::SetScale(0);
}

void GameBreakManager::ButtonYes() {
  _objissure->SetActive(false);
  // Leaving early counts as completing the round, so the result appears and the coins collected so
  // far are paid.
  SwitchTo(GameState::Completed);
}

void GameBreakManager::ButtonNo() {
  _objissure->SetActive(false);
  // The time scale stays at 0 here. The next tap outside the interface sets it back to 1 in
  // LaunchOnTap and calls Launch again on the remaining balls.
  SwitchTo(GameState::NotStarted);
}

void GameBreakManager::Restart() { ReloadScene(); }

Routine GameBreakManager::RestartAfter(float seconds) {
  co_await Seconds(seconds);
  Restart();
}

void GameBreakManager::ExitLittleGame() { LeaveGame(); }

}  // namespace minigames::breaker
