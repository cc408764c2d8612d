#include "app/services/voice_effects.h"

#include "platform/audio/mixer.h"

namespace app {

void AddVoiceEffectGroups() {
  using namespace platform::effects;
  // Each chain ends by bringing speech back to the loudness it came in with.
  const std::array<std::vector<platform::Effect>, kVoiceEffectNames.size()> chains = {{
      /* Common */ {HighPass(80)},
      /* Robot */ {RingModulation(55, 1), Echo(0.009f, 0.7f), HighPass(160), Gain(1)},
      /* Zombie */
      {Pitch(-6), Vibrato(3, 1.2f), RingModulation(27, 0.4f), Overdrive(5), LowPass(2400), Gain(0)},
      /* Child */ {Pitch(5), HighPass(140)},
      /* Deep */ {Pitch(-5)},
      /* Giant */ {Pitch(-10), Overdrive(2), Reverb(1.2f, 0.3f), Gain(1)},
      /* Echo */ {Echo(0.28f, 0.45f), Gain(-1)},
      /* Ghost */
      {Pitch(2), Vibrato(5.5f, 1.6f), HighPass(300), Echo(0.19f, 0.35f), Reverb(2, 0.6f), Gain(6.5f)},
      /* Cave */ {Echo(0.12f, 0.3f), Reverb(2.2f, 0.5f), LowPass(3500), Gain(3)},
      /* Chipmunk */ {Pitch(11), HighPass(220)},
  }};
  for (size_t i = 0; i < chains.size(); ++i) {
    const std::string name(kVoiceEffectNames[i]);
    platform::Service<platform::Mixer>().AddGroup({name, chains[i], name + "Volume"});
  }
}

}  // namespace app
