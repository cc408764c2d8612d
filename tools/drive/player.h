#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "launch/application.h"
#include "platform/input/input.h"

namespace drive {

// Says why a step could not be played.
class PlayError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Plays the whole app with no display or sound device, through the same input path as a finger.
// Frames are a virtual 1/30 s. Points are pixels from the top left, as in a picture.
class Player : public platform::Tracked {
 public:
  static constexpr float kPatienceSeconds = 60;

  // Runs the first frame, so that the first scene is there.
  explicit Player(const launch::Options& options);

  // Runs no faster than real time while a request or a worker is outstanding. Does nothing once the app has
  // asked to quit.
  void Frame(const std::function<void()>& draw = {});
  // The sleep with which Frame begins, for a caller that times frames.
  void KeepPace() const;
  void Wait(float seconds);
  // False if `done` is still not so after `limit` seconds.
  [[nodiscard]] bool Until(const std::function<bool()>& done, float limit = kPatienceSeconds);
  bool HasQuit() { return app_.engine().QuitRequested(); }

  void Load(const std::string& scene);
  void Tap(platform::Vec2 point);
  // A widget, or an object in the world. It must be visible and not covered.
  void Tap(const std::string& object);
  // As a patient player: waits until the button is live and at rest, closing any ad in the way, and taps it.
  void TapWhenReady(const std::string& button);
  void Drag(platform::Vec2 from, platform::Vec2 to, float seconds);
  void HoldStick(platform::Vec2 tilt, float seconds);
  void Press(platform::Key key);
  void Type(const std::string& text);
  void SetInBackground(bool in_background);
  void Resize(int width, int height);

  // Whether a visible text, or an analytics event so far, contains `text` in any case.
  bool Shows(std::string_view text) const;
  bool Reported(std::string_view text) const;
  const std::vector<std::string>& Events() const { return events_; }

  // Runs one frame and saves its picture.
  void SaveShot(const std::string& path);

 private:
  void Touch(platform::TouchPhase phase, platform::Vec2 point);

  std::vector<std::string> events_;
  launch::Application app_;
  std::chrono::steady_clock::time_point last_frame_;
};

// Converts between the player's points and the engine's, whose y points up.
platform::Vec2 FlipY(platform::Vec2 point);

}  // namespace drive
