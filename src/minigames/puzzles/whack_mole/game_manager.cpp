/*
 * Runs one round of the game, from the first press to the result panel. The state goes from START
 * to PLAY to GAMEOVER, and nothing here takes it back: Restart reloads the scene instead. While
 * the round plays, the clock also feeds the mole manager, which sizes its waves by the share of
 * time played.
 */
#include "minigames/puzzles/whack_mole/game_manager.h"

#include "app/services/ads/ads.h"
#include "minigames/common/best_score.h"
#include "minigames/common/hud.h"
#include "minigames/common/leave.h"
#include "platform/input/input.h"

namespace minigames::WhackMole {

using namespace platform;

void GameManager::OnStart() {
  ShowTime();
  app::ShowBanner();
}

void GameManager::OnFrame() {
  // The clock comes before the press, so the frame that begins the round adds no time to it.
  if (state == State::PLAY) RunClock();
  if (state == State::START && Service<Input>().PointerPressed()) Begin();
}

void GameManager::Begin() {
  state = State::PLAY;
  anim->SetTrigger("StartTrigger");
  moleManager->StartGenerate();
  audioSet->Play();
}

void GameManager::RunClock() {
  timer += Time::Delta();
  // With a limit of 30, 15 seconds give 0.5. The last frame's share lies slightly above 1.
  moleManager->time = timer / timeLimit;
  ShowTime();
  if (timer <= timeLimit) return;
  state = State::GAMEOVER;
  anim->SetTrigger("GameOverTrigger");
  moleManager->StopGenerate();
  audioSet->loop = false;
  ShowResult();
  ended.Raise();
}

void GameManager::ShowTime() {
  remainingTIme->SetText(fmt::format("Time: {:02}", static_cast<int>(std::max(timeLimit - timer, 0.0f))));
}

void GameManager::ShowResult() {
  audioSet2->PlayOneShot(ClickClip);
  PanelPause->SetActive(false);
  PanelResult->SetActive(true);
  const BestScore best("WhackMoleScore", BestScore::Ties::kWin);
  // Submitted before the best is read back for its label, so that a new record can show at once.
  best.Submit(scores->score);
  ShowNumber(ScoreText, scores->score);
  ShowNumber(CoinText, scores->coin.Total());
  ShowNumber(HighScoreText, best.Value());
  scores->coin.Pay();
}

void GameManager::ClickAndSetTimeScale(float scale) {
  audioSet2->PlayOneShot(ClickClip);
  Time::SetScale(scale);
}

void GameManager::Pause() {
  ClickAndSetTimeScale(0);
  PanelPause->SetActive(true);
}

void GameManager::UnPause() {
  ClickAndSetTimeScale(1);
  PanelPause->SetActive(false);
}

void GameManager::Restart() {
  // A pause leaves the scale at 0, so it is put back before the scene loads again.
  ClickAndSetTimeScale(1);
  ReloadScene();
}

void GameManager::Exit() {
  ClickAndSetTimeScale(1);
  LeaveGame();
}

}  // namespace minigames::WhackMole
