#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/effects.h"

namespace platform {

// A named path through the mixer: the sounds sent to it are summed and run through its effects in order.
struct MixerGroup {
  std::string name;
  std::vector<Effect> effects;
  // The exposed parameter that sets the group's volume, in decibels.
  std::string volume_parameter;
};

// What the game wants to be heard, as of one frame.
struct MixPlan {
  struct Voice {
    uint64_t id;
    Clip clip;
    double position;  // in seconds; read only when the bus first meets the id
    float gain;
    float pitch;  // 0 holds the voice where it is
    bool loop;
    std::shared_ptr<const MixerGroup> group;
    float group_gain;
    // The frame clock has reached its end; the bus may be a little behind and plays it out.
    bool ended;
  };
  std::vector<Voice> voices;
  float master_gain = 1;
};

// Turns plans into samples. It keeps its own place in every clip, so it goes on smoothly for as long as no
// new plan comes. Private to the mixer, and not thread-safe.
class MixBus {
 public:
  // Starts the voices that are new and fades out those that the plan no longer has.
  void Follow(const MixPlan& plan);
  void Render(std::span<float> output);

 private:
  struct Voice {
    MixPlan::Voice wanted;
    double cursor;  // in samples of the clip
    float gain;
    bool stopped = false;
    bool finished = false;
  };
  struct Channel {
    std::shared_ptr<const MixerGroup> group;
    std::vector<EffectProcessor> processors;
    float wanted_gain;
    float gain;
    size_t quiet_samples = 0;
  };

  void OpenChannel(const MixPlan::Voice& voice);
  // Returns whether any voice sounded.
  bool AddVoices(const MixerGroup* group, std::span<float> output);
  static void AddVoice(Voice& voice, std::span<float> output);
  void AddChannel(Channel& channel, std::span<float> output);
  void Limit(std::span<float> output);

  std::vector<Voice> voices_;
  std::vector<Channel> channels_;
  std::vector<float> scratch_;
  float wanted_master_gain_ = 1;
  float master_gain_ = 1;
  float envelope_ = 0;
};

}  // namespace platform
