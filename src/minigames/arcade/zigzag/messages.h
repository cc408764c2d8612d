#pragma once

#include <string_view>

#include "platform/audio/clip.h"
#include "platform/core.h"

namespace minigames::zigzag {

inline constexpr char kControllerTag[] = "GameController";
inline constexpr char kCameraTag[] = "MainCamera";

// For a component that trigger pieces can call by name.
class Receiver {
 public:
  // False when it has no operation of that name.
  virtual bool Receive(std::string_view name, float argument) = 0;

 protected:
  ~Receiver() = default;
};

// Gives the message to every Receiver on `target`, and logs an error if none answers.
void SendMessage(platform::Object& target, std::string_view name, float argument);

// Plays the clip once on the speaker of the object with that tag, if there are all three.
void PlayOnTagged(std::string_view tag, const platform::Clip& clip);

// Starts the object's animation afresh in that state (empty: its first), if it has an animator.
void Replay(platform::Object& object, std::string_view state = {});

}  // namespace minigames::zigzag
