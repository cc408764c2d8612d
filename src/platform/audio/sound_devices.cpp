/*
 * Opens SDL audio devices for playing and capture. Output is pulled: SDL calls back on its own
 * thread and the MixBus renders straight into its buffer, while Follow changes the bus under the
 * device lock. Input has no callback, so SDL queues what it hears until Take collects it.
 */
#include "platform/audio/sound_devices.h"

#include <utility>

#include <SDL.h>

#include "platform/device/log.h"
#include "platform/device/quiet_probe.h"

namespace platform {
namespace {

// 23 ms: short enough to feel immediate, long enough for a busy machine.
constexpr int kBufferSamples = 1024;

}  // namespace

SoundDevice::SoundDevice()
    : system_ready_(QuietProbe([] { return SDL_InitSubSystem(SDL_INIT_AUDIO); }) == 0) {}

// The device has to be closed before the subsystem is given back. SDL counts the starts, so each
// object gives back only its own.
SoundDevice::~SoundDevice() {
  Close();
  if (system_ready_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundDevice::Start(void (*fill)(void*, uint8_t*, int), void* self) {
  const SDL_AudioSpec format{.freq = kOutputRate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = kBufferSamples,
                             .callback = fill,
                             .userdata = self};
  if (system_ready_) {
    // Allowing no changes makes SDL convert between this format and the machine's own.
    id_ = QuietProbe([&] { return SDL_OpenAudioDevice(nullptr, /*iscapture=*/!fill, &format, nullptr, 0); });
  }
  // SDL opens a device paused, so it must be released before anything flows.
  SetPaused(false);
  return id_ != 0;
}

void SoundDevice::SetPaused(bool paused) {
  if (id_) SDL_PauseAudioDevice(id_, paused);
}

bool SoundDevice::IsLost() const { return SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

void SoundDevice::Close() {
  // Clearing id_ makes a second call harmless, which matters because ~SoundOutput closes before
  // the base class does. It closes there so that the callback has stopped before bus_ is
  // destroyed.
  if (id_) SDL_CloseAudioDevice(std::exchange(id_, 0));
}

std::unique_ptr<SoundOutput> SoundOutput::Open() {
  auto output = std::make_unique<SoundOutput>();
  const auto fill = [](void* bus, uint8_t* bytes, int size) {
    // SDL gives the size in bytes, and the bus wants a count of floats.
    static_cast<MixBus*>(bus)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };
  if (output->Start(fill, &output->bus_)) return output;
  LogWarning("No sound device, so the app is silent: {}", SDL_GetError());
  return nullptr;
}

void SoundOutput::Follow(const MixPlan& plan) {
  SDL_LockAudioDevice(id_);
  bus_.Follow(plan);
  SDL_UnlockAudioDevice(id_);
}

std::vector<std::string> SoundInput::DeviceNames() {
  // Opens no device; its constructor starts the audio subsystem, which the listing needs.
  const SoundInput keeps_the_system_up;
  std::vector<std::string> names;
  for (int i = 0, count = SDL_GetNumAudioDevices(/*iscapture=*/1); i < count; ++i) {
    if (const char* name = SDL_GetAudioDeviceName(i, /*iscapture=*/1)) names.push_back(name);
  }
  return names;
}

std::unique_ptr<SoundInput> SoundInput::Open() {
  auto input = std::make_unique<SoundInput>();
  return input->Start(nullptr, nullptr) ? std::move(input) : nullptr;
}

void SoundInput::Take(std::vector<float>& samples) {
  // Replaces the contents of `samples`. The second resize trims it to what SDL really delivered,
  // and anything that arrives in between waits for the next call.
  samples.resize(SDL_GetQueuedAudioSize(id_) / sizeof(float));
  samples.resize(SDL_DequeueAudio(id_, samples.data(), samples.size() * sizeof(float)) / sizeof(float));
}

}  // namespace platform
