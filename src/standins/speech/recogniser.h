#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/audio/clip.h"

namespace standins {

// English speech recognition by pocketsphinx: its general model, leaning towards the things that children say
// to the pet (assets/standins/phrases.txt). Any thread may call; the first call loads the models.
class Recogniser {
 public:
  Recogniser();
  ~Recogniser();

  // Lower-case words, or "" for none. Nothing at all if the models cannot be loaded.
  std::optional<std::string> Recognise(const platform::SoundClip& utterance);

 private:
  struct Decoder;

  std::mutex mutex_;
  std::unique_ptr<Decoder> decoder_;
};

}  // namespace standins
