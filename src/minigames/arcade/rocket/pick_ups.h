#pragma once

#include <vector>

#include "minigames/arcade/rocket/ship_controller.h"

namespace minigames::rocket {

// Turns on the spot until the rocket enters its trigger; then it leaves a `particle` for a second, and goes.
class PickUp : public platform::Component, public platform::ContactListener {
 public:
  platform::Template particle;

 protected:
  explicit PickUp(bool tumbles) : tumbles_(tumbles) {}
  virtual void Give(ShipController& ship, platform::Object& burst) = 0;

 private:
  void OnFrame() override;
  void OnTriggerEnter(platform::Collider& other) override;

  bool tumbles_;
};

class CoinPowerUp : public PickUp {
 public:
  CoinPowerUp() : PickUp(false) {}

  float totalCoins = 0;

 private:
  void Give(ShipController& ship, platform::Object& burst) override;
};

class AstronautPowerUp : public PickUp {
 public:
  AstronautPowerUp() : PickUp(true) {}

  float totalCoins = 0;
  std::vector<platform::Clip> sounds;  // One of them plays on the particle's Speaker.

 private:
  void Give(ShipController& ship, platform::Object& burst) override;
};

class GasPowerUp : public PickUp {
 public:
  GasPowerUp() : PickUp(true) {}

  float totalGas = 0;

 private:
  void Give(ShipController& ship, platform::Object& burst) override;
};

}  // namespace minigames::rocket
