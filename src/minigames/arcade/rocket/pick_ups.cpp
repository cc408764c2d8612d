/*
 * Spins the pick-ups and hands out their rewards. The base class checks the contact, makes the
 * burst and removes the pick-up, and each subclass only says in Give what the ship receives.
 */
#include "minigames/arcade/rocket/pick_ups.h"

#include "minigames/arcade/rocket/economy.h"
#include "minigames/arcade/rocket/gui_manager.h"

namespace minigames::rocket {

using namespace platform;

namespace {

constexpr float kYawSpeed = 90, kRollSpeed = 45;
constexpr float kBurstSeconds = 1;

void GiveCoins(ShipController& ship, float coins) {
  ship.currentCoins += coins;
  Economy::Instance().AddFM(coins);
  ship.gui->ShowEconomy();
}

}  // namespace

void PickUp::OnFrame() {
  object().Turn(Euler(Vec3(0, kYawSpeed, tumbles_ ? kRollSpeed : 0) * Time::Delta()));
}

void PickUp::OnTriggerEnter(Collider& other) {
  // A doomed pick-up is still there for a while, and without this test a second contact would pay
  // again.
  if (other.object().Tag() != kPlayerTag || object().IsDoomed()) return;
  Object& burst = Instantiate(particle, object().Position(), object().Rotation());
  burst.Destroy(kBurstSeconds);
  Give(*other.object().Get<ShipController>(), burst);
  object().Destroy();
}

void CoinPowerUp::Give(ShipController& ship, Object&) {
  GiveCoins(ship, totalCoins);
  ship.PlayerGetCoinSound();
}

void AstronautPowerUp::Give(ShipController& ship, Object& burst) {
  GiveCoins(ship, totalCoins);
  ++ship.astronauts;
  // Plays on the burst, because the pick-up itself is destroyed right after Give.
  if (!sounds.empty()) burst.GetOrAdd<Speaker>().PlayOneShot(Rng().Pick(sounds));
}

void GasPowerUp::Give(ShipController& ship, Object&) {
  ship.PlayerGetCoinSound();
  // Never above a full tank: 90 plus 30 with a total of 100 gives 100.
  ship.currentGas = std::min(ship.currentGas + totalGas, ship.totalGas);
}

}  // namespace minigames::rocket
