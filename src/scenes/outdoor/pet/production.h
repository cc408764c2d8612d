#pragma once

#include "companion/pet/sequences/action_sequence.h"
#include "scenes/outdoor/pet/pet_life.h"
#include "scenes/outdoor/pet/stagehand.h"

namespace scenes::outdoor {

// A pet that is being built, and the steps that give it a performance.
struct Production {
  const Actor& actor;
  companion::PlayerAniController& pet;
  Stagehand& stagehand;
  PetLife& life;
  platform::Object& stage;
  // Holds the pet, which stands on its origin.
  platform::Object& home;
  platform::Object& camera_rig;
  // Holds the sequences. They hear the pet in the order in which they were added.
  platform::Object& sequences;
  platform::StateGraph graph{};
  std::array<std::string, companion::kBigActionCount> icons{};

  template <class Sequence>
  Sequence& Add(int code) {
    Sequence& sequence = sequences.Add<Sequence>();
    sequence.playerControl = pet;
    sequence.CurrentAniType = code;
    return sequence;
  }
  // The same for one that shows the performance's props, and ends just before it.
  template <class Sequence>
  Sequence& AddWithProps(int code, const Performance& performance) {
    Sequence& sequence = Add<Sequence>(code);
    GiveProps(sequence, performance);
    return sequence;
  }
  // Gives the props' extras.
  std::vector<platform::Handle<platform::Object>> GiveProps(companion::ActionSequence& sequence,
                                                            const Performance& performance);

  platform::StateGraph::Node& AddState(const std::string& name, Performance performance) {
    return stagehand.AddState(graph, name, std::move(performance));
  }
  // Adds the state that big action `number` starts with, and sets its sound and its icon.
  void AddAction(int number, Performance performance);
  // The state returns to "Idle" when it has played.
  void EndInIdle(const std::string& state);
};

// Moves the performance's lines into the sequence's timed sounds.
void GiveLines(companion::ActionSequence& sequence, Performance& performance);

std::string ActionState(int number);

companion::Waypoints InWorld(std::vector<platform::Vec3> on_stage);
// In stage metres, along the curve from `start`.
float LengthOf(platform::Vec3 start, std::vector<platform::Vec3> path);

// The run from the lake with which every pet arrives.
inline constexpr platform::Vec3 kEntryStart{-2.2f, 0, -8.2f};
inline constexpr float kEntrySeconds = 2.6f;
std::vector<platform::Vec3> EntryPath();
// For a path with that easing.
Performance EntryRun(const Actor& actor, platform::Ease ease);

}  // namespace scenes::outdoor
