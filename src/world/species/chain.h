#pragma once

// A chain says what each animation state does to a creature. Its rows are tried in order in every physics
// step, and the first that holds acts:
//
//   Row(In("Walk WalkGrowl")).Turn().Forward(15).Play("Step", {6, 13}).If(Row(In("WalkGrowl")).Play("Growl",
//   {1}))

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/body.h"

namespace world {

class Species;

// What a row may ask about. State names come without their prefix.
struct Moment {
  std::string_view current;
  std::string_view next;  // empty outside a transition
  float t = 0;            // the current state's normalised time, which grows past 1
  bool on_ground = true;
  bool dead = false;
};

struct When {
  std::function<bool(const Moment&)> holds;
  std::vector<std::string> states{};  // all that it names
};

// These take state names with spaces between them.
When In(std::string_view states);
When Next(std::string_view states);
When InOrNext(std::string_view states);
// Both are strict.
When Before(float t);
When After(float t);
// The same for every cycle of a state that loops.
When InCycle(float from, float to);
When Grounded();
When Alive();
When Otherwise();
When operator|(When a, When b);
When operator&(When a, When b);
When operator!(When a);

// The flags of Creature that a row can raise for one step, and kRises, which clears IsDead.
namespace flag {
enum : unsigned {
  kAttack = 1,
  kTailAttack = 2,
  kReset = 4,
  kConstrained = 8,
  kLevitation = 16,
  kRises = 32,
  kAtRest = kConstrained | kReset,
};
}  // namespace flag

// A sound event at a frame of the animation clock.
struct Cue {
  static constexpr int kEveryFrame = -1;

  std::string_view event;
  int frame = 0;
};

// `roll` eases by `rate` toward `factor` times spineX, and stays within `limit` degrees.
struct Leaning {
  float factor = 0;
  float rate = 0;
  float limit = 20;
};

// What one row does, in this order.
struct Deeds {
  unsigned flags = 0;
  std::optional<Leaning> lean;
  // These two are left to the user's stick in the classes that follow it.
  bool turn = false;
  platform::Vec3 push;  // along the body's axes, for each unit of Size and of playback speed
  platform::Push push_mode = platform::Push::kForce;
  std::function<void(Species&)> action;
  std::vector<Cue> cues;
};

class Row;
using Chain = std::vector<Row>;

class Row {
 public:
  explicit Row(When when) : when_(std::move(when)) {}

  Row& Set(unsigned flags);
  Row& Lean(Leaning lean);
  // Eases the body toward the heading "Turn".
  Row& Turn();
  Row& Forward(float force, platform::Push mode = platform::Push::kForce);
  Row& Right(float force);
  Row& Do(std::function<void(Species&)> action);
  Row& Play(std::string_view event, std::initializer_list<int> frames);
  // After the row's own deeds, the first of these that holds acts too. A row may have several such lists.
  Row& Cases(Chain cases);
  Row& If(Row only_case) { return Cases({std::move(only_case)}); }

 private:
  friend void Follow(const Chain&, const Moment&, const std::function<void(const Deeds&)>&);
  friend void ForEachRow(const Chain&, const std::function<void(const When&, const Deeds&)>&);

  When when_;
  Deeds deeds_;
  std::vector<Chain> cases_;
};

// Calls `act` for the first row that holds, and for its cases that do.
void Follow(const Chain& chain, const Moment& moment, const std::function<void(const Deeds&)>& act);
// Visits every row and case, whether it holds or not.
void ForEachRow(const Chain& chain, const std::function<void(const When&, const Deeds&)>& visit);

Chain Joined(std::initializer_list<Chain> parts);

// Splits at spaces.
std::vector<std::string> Words(std::string_view text);

}  // namespace world
