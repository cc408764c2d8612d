/*
 * Takes a run from its start panel to its result, and on through a continue. OnStart lays the
 * first road and pauses, and the first Unpause sets the run going. From then on the camera, the
 * ground and the end of the road follow the vehicle frame by frame, while score, speed and game
 * over arrive as messages through Receive. gameSpeed outlives a pause: Pause sets the time scale
 * to 0 and Unpause puts gameSpeed back. The panels are switched through Show, which accepts one
 * that is not assigned.
 */
#include "minigames/arcade/zigzag/qelv_game_controller.h"

#include "app/services/ads/ads.h"
#include "minigames/common/best_score.h"
#include "minigames/common/hud.h"
#include "minigames/common/leave.h"
#include "minigames/common/little_game_data.h"
#include "platform/input/input.h"
#include "platform/render/view.h"
#include "platform/scene/scenes.h"

namespace minigames::zigzag {

using namespace platform;

namespace {

constexpr float kRoadAhead = 10;
constexpr float kGroundTilesPerUnit = 0.4f;
constexpr int kCountedGameOvers = 2;

void Show(Object* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void MoveOver(Object& object, Vec3 point) { object.SetPosition({point.x, object.Position().y, point.z}); }

}  // namespace

void QelvGameController::OnStart() {
  ChangeScore(0);
  Show(gameresultCanvas, false);
  // Has to come before createSection, whose runs draw their items from this list.
  road.BuildDropList();
  SetPlayer(currentPlayer);
  if (!cameraObject) cameraObject = FindWithTag(kCameraTag);
  createSection(precreateRoads);
  Pause();
  app::ShowBanner(anchor::kTop);
}

void QelvGameController::OnFrame() {
  if (Service<Input>().KeyPressed(Key::kEscape)) ButtonIsExitGame();
  if (!cameraObject || !groundObject) return;
  const Vec3 rig = cameraObject->Position();
  MoveOver(*groundObject, rig);
  // The ground travels with the rig, so its texture shifts to make up for that: 10 units along x
  // give an offset of -4.
  groundObject->Get<View>()->material.texture_offset = -kGroundTilesPerUnit * Vec2(rig.x, rig.z);
}

void QelvGameController::OnAfterFrame() {
  if (!Vehicle()) return;
  const Vec3 position = Vehicle()->object().Position();
  // Adds at most one section a frame. A corner is a single piece, and a run may have none, so the
  // check simply repeats next frame until the end is far enough off.
  if (glm::distance(position, road.nextRoadSection->Position()) < kRoadAhead) createSection(1);
  if (cameraObject) MoveOver(*cameraObject, position);
  if (messageObject) messageObject->SetPosition(position);
}

void QelvGameController::createSection(int count) {
  road.createSection(count, groundObject ? groundObject->Position().y : 0, Rng());
}

QelvPlayer* QelvGameController::Vehicle() const {
  return currentPlayer >= 0 && currentPlayer < std::ssize(playerObjects) ? playerObjects[currentPlayer].Get()
                                                                         : nullptr;
}

// Die switches the vehicle off, so this turns null while Vehicle() still finds it.
// RewardResumeGame relies on that difference.
QelvPlayer* QelvGameController::Driving() const {
  return Vehicle() && Vehicle()->object().IsActive() ? Vehicle() : nullptr;
}

void QelvGameController::SetPlayer(int index) {
  currentPlayer = index;
  // An index outside the list makes Vehicle() null, which matches none of them, so they are all
  // switched off.
  for (QelvPlayer* vehicle : playerObjects) vehicle->object().SetActive(vehicle == Vehicle());
}

void QelvGameController::TurnPlayer() {
  if (gameStart && !isPaused && Driving()) Driving()->SetTurn(NextHeading());
}

// Moves the index on before reading it: with {0, 90} the first turn gives 90 and the next 0. An
// empty list alternates between the same two headings.
float QelvGameController::NextHeading() {
  if (turnDirections.empty()) return turnDirection = turnDirection == 0 ? 90 : 0;
  turnDirectionIndex = (turnDirectionIndex + 1) % turnDirections.size();
  return turnDirection = turnDirections[turnDirectionIndex];
}

void QelvGameController::ChangeScore(int change) {
  coin.Add(1);
  score += change;
  // The key holds the scene's name, so each scene keeps a record of its own. Submitting before the
  // labels are set lets them show a new record at once.
  const BestScore highScore(Service<Scenes>().CurrentName() + "_HighScore");
  highScore.Submit(score);
  ShowNumber(label_score, score);
  ShowNumber(label_bestscore, highScore.Value());
  ShowNumber(youbestcoin, highScore.Value());
  ShowNumber(label_coin, Coins());

  increaseCount += change;
  if (increaseCount < levelUpEveryScore) return;
  // Keeps the excess: with a step of 500, a count of 480 plus 100 levels up and leaves 80. One
  // call raises one level at most, and a larger rest waits for the next call.
  increaseCount -= levelUpEveryScore;
  LevelUp();
}

void QelvGameController::LevelUp() {
  gameSpeed += levelUpSpeedIncrease;
  // While paused the scale must stay 0; the new speed then takes effect in Unpause.
  if (!isPaused) Time::SetScale(gameSpeed);
  PlayLevelUpEffect();
}

void QelvGameController::PlayLevelUpEffect() {
  if (messageObject) {
    Replay(*messageObject);
    if (!levelUpMessages.empty())
      messageObject->Child("Base/Text")->Get<Label>()->SetText(Rng().Pick(levelUpMessages));
  }
  PlayOnTagged(soundSourceTag, soundLevelUp);
}

void QelvGameController::Pause() {
  isPaused = true;
  Time::SetScale(0);
  Show(pauseCanvas, true);
  Show(gameCanvas, false);
  Show(canvesgame, false);
  Show(adsCanvase, false);
}

void QelvGameController::Unpause() {
  isPaused = false;
  Time::SetScale(gameSpeed);
  Show(pauseCanvas, false);
  Show(gameCanvas, true);
  Show(canvesgame, true);
  // Only the first Unpause finds gameStart false, so the effect greets the start of the run and
  // not each return from a pause.
  if (!std::exchange(gameStart, true)) PlayLevelUpEffect();
}

void QelvGameController::GameOver(float delay) {
  // An earlier end that is still waiting would otherwise come due in the middle of a continued run.
  Stop(ending_);
  ending_ = Run(EndRun(delay));
}

// The delay leaves time to see the crash: Die asks for 2 seconds, ButtonYes for 0. The routine
// does not wait for the ad.
Routine QelvGameController::EndRun(float delay) {
  app::ShowInterstitialThen({}, *this, {});
  co_await Seconds(delay);
  isGameOver = true;
  Show(canvesgame, false);
  if (gameresultCanvas) {
    Show(gameresultCanvas, true);
    Show(gameCanvas, false);
    int& game_overs = Service<LittleGameData>().Game_Car_Ads_Num;
    // Once the shared count stands at 2, further game overs leave it there.
    if (game_overs != kCountedGameOvers) ++game_overs;
    ShowNumber(youscore, score);
    ShowNumber(youcoin, Coins());
  }
  PlayOnTagged(soundSourceTag, soundGameOver);
}

void QelvGameController::ShowRewardedAd() {
  app::ShowRewardedThen("QelvGameReward", *this, [this] { RewardResumeGame(); });
}

// Score, coins and gameSpeed carry over. The vehicle takes the next heading, and the closing Pause
// leaves it to the player to set off through Unpause.
void QelvGameController::RewardResumeGame() {
  isGameOver = false;
  Show(gameresultCanvas, false);
  Vehicle()->object().SetActive(true);
  Vehicle()->SetRestartposition(NextHeading());
  if (Object* wreck = FindWithTag("GameTag1")) wreck->Destroy();
  Pause();
}

void QelvGameController::VedioAdsClose() {
  Show(adsCanvase, false);
  Show(gameresultCanvas, true);
}

void QelvGameController::ButtonIsExitGame() {
  if (gameresultCanvas->IsActive()) return ExitLittleGame();
  gameisexitCanvas->SetActive(true);
  Pause();
}

// Leads to the result panel; from there ButtonIsExitGame really leaves.
void QelvGameController::ButtonYes() {
  gameisexitCanvas->SetActive(false);
  GameOver(0);
}

void QelvGameController::ButtonNo() {
  Unpause();
  gameisexitCanvas->SetActive(false);
}

void QelvGameController::ExitLittleGame() {
  coin.Pay();
  Service<LittleGameData>().Game_Start_Time = Time::Now();
  LeaveGame();
}

void QelvGameController::GameMainRestart() {
  ReloadScene();
  coin.Pay();
}

// Pays no coins out, unlike GameMainRestart.
void QelvGameController::Restart() { ReloadScene(); }

void QelvGameController::MainMenu() { Service<Scenes>().Load(mainMenuLevelName); }

// The cast drops fractions, so a score of 99.9 counts as 99. False tells the caller that the name
// is unknown.
bool QelvGameController::Receive(std::string_view name, float argument) {
  if (name == "ChangeScore") {
    ChangeScore(static_cast<int>(argument));
  } else if (name == "GameOver") {
    GameOver(argument);
  } else if (name == "LevelUp") {
    LevelUp();
  } else {
    return false;
  }
  return true;
}

}  // namespace minigames::zigzag
