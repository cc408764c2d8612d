/*
 * Runs a quiz against a draining time bar. OnFrame drains the bar while isPlaying is set and ends
 * the round once it is empty. CheckAnswer shortens the bar for a wrong answer; a right one refills
 * it, scores, may raise the level and brings the next sum. The exit prompt holds the round by
 * clearing isPlaying, which stops both the clock and the answers.
 */
#include "minigames/puzzles/math/game_math_controller.h"

#include "app/services/ads/ads.h"
#include "minigames/common/hud.h"
#include "minigames/common/leave.h"
#include "minigames/common/little_game_data.h"
#include "minigames/puzzles/math/sound_controller.h"
#include "platform/device/device.h"

namespace minigames::GameMath {

using namespace platform;

namespace {

constexpr float kBarSeconds = 10;
constexpr float kRefill = 0.17f;
constexpr float kRefillLostPerLevel = 0.007f;
constexpr float kPenalty = 0.075f;
constexpr float kShortestTickGap = 0.06f;
// A quicker answer is a guess, and counts as wrong.
constexpr float kShortestThought = 0.2f;
constexpr int kPointsPerLevel = 10;

}  // namespace

int GameMathController::GetFontSize(std::string_view answer) {
  constexpr int kByLength[] = {75, 210, 200, 140, 100};
  // Entry 0 serves an empty text and also one of five or more characters: "1234" gets 100, "12345"
  // gets 75. A minus sign counts as a character.
  return kByLength[answer.size() < std::size(kByLength) ? answer.size() : 0];
}

void GameMathController::OnStart() {
  ShowWindow(*menuWindow);
  ShowNumbers();
  app::ShowBanner();
}

void GameMathController::OnFrame() {
  if (!isPlaying) return;
  AddToBar(-Time::Delta() / kBarSeconds);
  if (slider->fill <= 0) GameOver();
  timer += Time::Delta();
  // The gap between ticks is the fill plus 0.06 seconds, so a full bar ticks about once a second
  // and a nearly empty one very fast.
  if (timer <= slider->fill + kShortestTickGap) return;
  timer = 0;
  Speaker& speaker = *object().Get<Speaker>();
  speaker.PlayOneShot(speaker.clip);
}

void GameMathController::StartPlay() {
  ShowWindow(*gameWindow);
  isPlaying = true;
  inMenu = false;
  slider->fill = 1;
  score = 0;
  currentLevel = 1;
  coin.Reset();
  ShowNumbers();
  Generate();
}

void GameMathController::Generate() {
  question = MakeSum(currentLevel, Rng());
  expression->SetText(question.Text());
  for (int i = 0; i < kAnswerCount; ++i) {
    ShowNumber(answers[i], question.answers[i]);
    answers[i]->size = GetFontSize(answers[i]->Text());
  }
  ChangeColors();
  asked.Raise();
}

void GameMathController::ChangeColors() {
  // Shuffling a copy leaves randomColors as configured, and gives each of its entries to one
  // answer.
  auto colors = randomColors;
  Rng().Shuffle(colors);
  for (int i = 0; i < kAnswerCount; ++i) answers[i]->object().Parent()->Get<Graphic>()->color = colors[i];
}

void GameMathController::CheckAnswer(int asnwerID) {
  if (!isPlaying) return;
  const bool is_right = asnwerID == question.trueID && Time::Now() - lastTime > kShortestThought;
  // Moved on by wrong answers too, so a burst of taps stays wrong as long as each follows the last
  // within 0.2 seconds.
  lastTime = Time::Now();
  answered.Raise(asnwerID, is_right);
  is_right ? gotRight() : gotWrong();
}

void GameMathController::gotRight() {
  // The refill shrinks as levels rise: level 1 gives back 0.17 of the bar, level 11 only 0.10.
  AddToBar(kRefill - kRefillLostPerLevel * (currentLevel - 1));
  score += kPointsPerLevel * currentLevel;
  coin.Add(1);
  if (bestScore.Submit(score)) SoundController::sound->playbestScore();
  ShowNumbers();
  // Tested with the new score and before Generate, so the next sum is already of the new level. At
  // level 1 the fifth right answer makes 50 and passes.
  if (score >= ScoreToPass(currentLevel)) levelUp();
  Generate();
}

void GameMathController::gotWrong() {
  AddToBar(-kPenalty);
  SoundController::sound->playWrong();
}

void GameMathController::levelUp() {
  ++currentLevel;
  SoundController::sound->playlevelUp();
  level_rose.Raise();
}

void GameMathController::GameOver() {
  ShowWindow(*failWindow);
  isPlaying = false;
  ShowNumber(ResultScoreValue, score);
  ShowNumber(ResultCoinValue, coin.Total());
  EarnCoin();
  SoundController::sound->playGameOver();
}

void GameMathController::ButtonIsExitGame() {
  // In the menu or at the result there is no round to lose, so it leaves without asking.
  if (inMenu || failWindow->IsActive()) return ExitLittleGame();
  isPlaying = false;
  isexitWindow->SetActive(true);
}

// Giving up goes through GameOver, so the result is still shown and the coins are still paid.
void GameMathController::ButtonYes() {
  isexitWindow->SetActive(false);
  GameOver();
}

void GameMathController::ButtonNo() {
  isexitWindow->SetActive(false);
  isPlaying = true;
}

void GameMathController::gotoMenu() {
  isPlaying = false;
  inMenu = true;
  ShowWindow(*menuWindow);
}

void GameMathController::Restart() { ReloadScene(); }

void GameMathController::ExitLittleGame() {
  AddHappyValue();
  LeaveGame();
}

void GameMathController::AddHappyValue() { Service<LittleGameData>().Game_Start_Time = Time::Now(); }

void GameMathController::goToUrl(const std::string& url) { Service<Device>().OpenLink(url); }

void GameMathController::ShowWindow(const Object& window) {
  // The exit prompt is not in this list; the exit buttons show and hide it on top of the game
  // window.
  for (Object* each : {menuWindow, gameWindow, failWindow}) each->SetActive(each == &window);
}

void GameMathController::ShowNumbers() {
  ShowNumber(scoreValue, score);
  ShowNumber(coinValue, coin.Total());
  for (Label* label : {bestScoreValue, ResultHigthScoreValue}) ShowNumber(label, bestScore.Value());
}

}  // namespace minigames::GameMath
