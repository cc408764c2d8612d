#pragma once

#include "minigames/arcade/zigzag/messages.h"
#include "minigames/common/timed_removal.h"

namespace minigames::zigzag {

using QelvRemoveAfterTime = TimedRemoval;

// Destroys its object once the camera rig has left it `distance` behind along x.
class QelvRemoveAfterDistance : public platform::Component {
 public:
  float distance = 10;

 private:
  void OnStart() override { camera_ = platform::FindWithTag(kCameraTag); }
  void OnFrame() override;

  platform::Handle<platform::Object> camera_;
};

// Keeps the world rotation that it started with, however its parent turns.
class QelvLockRotation : public platform::Component {
  void OnStart() override { rotation_ = object().Rotation(); }
  void OnAfterFrame() override { object().SetRotation(rotation_); }

  platform::Quat rotation_;
};

// Gives its object a random turn, size and colour. Each range is (least, most).
class QelvRandomizeTransform : public platform::Component {
 public:
  platform::Vec2 rotationRangeX{0, 360}, rotationRangeY{0, 360}, rotationRangeZ{0, 360};
  platform::Vec2 scaleRangeX{1, 1.3f}, scaleRangeY{1, 1.3f}, scaleRangeZ{1, 1.3f};
  bool uniformScale = true;  // every axis draws from the x range, each for itself
  std::vector<platform::Color> colorList;

 private:
  void OnStart() override;
};

class QelvPlaySound : public platform::Component {
 public:
  // Any one of the list.
  void PlaySound();
  void PlaySound(int index);

  std::vector<platform::Clip> audioList;
  std::string audioSourceTag = kControllerTag;
  bool playOnStart = true;

 private:
  void OnStart() override;
};

// Words the start prompt of its label for the kind of machine.
class QelvTextByPlatform : public platform::Component {
 public:
  enum class Machine { kPhone, kComputer, kConsole, kOther };

#if defined(__ANDROID__)
  Machine machine = Machine::kPhone;
#elif defined(__linux__)
  Machine machine = Machine::kComputer;
#else
  Machine machine = Machine::kOther;
#endif
  std::string mobileText = "TAP TO START";
  std::string computerText = "CLICK TO START";
  std::string consoleText = "PRESS 'A' TO START";

 private:
  void OnStart() override;
};

class QelvLoadLevel : public platform::Component {
 public:
  void LoadURL(const std::string& address);
  void LoadLevel(std::string_view name);
  void RestartLevel();
};

}  // namespace minigames::zigzag
