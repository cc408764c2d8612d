#pragma once

#include <iosfwd>
#include <string_view>

#include "drive/player.h"
#include "platform/math/random.h"

namespace drive {

// Plays the commands of a drive script; docs/testing.md lists them.
class Script {
 public:
  // Reports go to `out`, one JSON object a line. `seed` is the monkey's.
  Script(Player& player, std::ostream& out, uint64_t seed)
      : player_(player), out_(out), monkey_random_(~seed) {}

  // Plays every line. Throws PlayError, naming the line that failed.
  void Play(std::istream& lines);

 private:
  class Words;

  void Execute(std::string_view line);
  void Until(Words& words);
  void Tap(Words& words);
  void FeedMicrophone(const std::string& path);
  void Listen(const std::string& path, float seconds);
  void PrintState();
  void PrintPosition(const std::string& object);
  void MeasureFrames(int count);

  Player& player_;
  std::ostream& out_;
  platform::Random monkey_random_;
  bool monkey_quit_ = false;
};

}  // namespace drive
