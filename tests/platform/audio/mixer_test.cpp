/*
 * Checks what is heard by recording the mixer's output and measuring its level at one frequency,
 * its peak or its largest jump between samples. Playback moves on with the engine's frames, 30 a
 * second, so positions can be worked out exactly. The last tests cover the mix bus on its own, the
 * microphone's ring, and real device drivers chosen through SDL's environment variables.
 */
#include "platform/audio/mixer.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/audio/microphone.h"
#include "platform/audio/speaker.h"
#include "platform/audio/tone.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "support/test_engine.h"

namespace platform {
namespace {

// A click or a gap shows as a jump between neighbouring samples that a smooth tone would not make.
// Fewer than two samples give 0.
float LargestStep(std::span<const float> samples) {
  float largest = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

class MixerTest : public testing::Test {
 protected:
  // The output once the latest changes have settled.
  Clip Hear(float seconds = 0.2f) {
    engine.Frames(2);
    mixer.StartRecording();
    engine.Wait(seconds);
    return mixer.StopRecording();
  }
  float HearLevel(float hertz) {
    // Has to live until the recording is done, hence a named local and not a temporary.
    const OutputTap keeps_effects_running;
    engine.Wait(0.3f);
    return LevelAt(Hear()->Samples(), hertz);
  }

  // Must come first: the mixer service and the speaker's object are taken from the running engine.
  testing_support::TestEngine engine;
  Mixer& mixer = Service<Mixer>();
  Speaker& speaker = NewObject("Speaker").Add<Speaker>();
};

TEST_F(MixerTest, PlaybackFollowsTheFramesWhateverTheTimeScale) {
  Time::SetScale(0);
  speaker.Play(ToneClip(440, 1, 10000));
  engine.Frames(15);
  EXPECT_NEAR(speaker.PlayTime(), 0.5, 1e-4);
  EXPECT_GT(speaker.Loudness(), 0.9);
  speaker.Pause();
  // Two seconds would finish the clip, so both the pause and the pitch of 0 must hold it at its
  // middle.
  engine.Frames(60);
  EXPECT_FALSE(speaker.IsPlaying());
  speaker.Resume();
  speaker.pitch = 0;
  engine.Frames(60);
  // The half second left takes a sixth of a second at triple pitch, which is 5 frames.
  speaker.pitch = 3;
  engine.Frames(4);
  EXPECT_TRUE(speaker.IsPlaying());
  engine.Frames(1);
  EXPECT_FALSE(speaker.IsPlaying());
  EXPECT_EQ(speaker.Loudness(), 0);

  speaker.loop = true;
  speaker.Play();
  // Each frame now covers a tenth of the clip, so 95 frames end in the middle of a pass. With
  // looping off, that pass still plays out and ends within 6 frames.
  engine.Frames(95);
  EXPECT_TRUE(speaker.IsPlaying());
  speaker.loop = false;
  engine.Frames(6);
  EXPECT_FALSE(speaker.IsPlaying());
}

TEST_F(MixerTest, OneShotsOverlapAndFollowVolumePitchAndDistance) {
  speaker.PlayOneShot(ToneClip(400, 20, 10000), 0.5f);
  speaker.PlayOneShot(ToneClip(1000, 20), 0.2f);
  EXPECT_TRUE(speaker.IsPlaying());
  // A full tone measures 0.5, so at volume 0.5 it gives 0.25. Below, the 1000 Hz tone is heard at
  // 2000 and gives 0.5 * 0.2 * 0.5 = 0.05.
  EXPECT_NEAR(HearLevel(400), 0.25, 0.01);
  speaker.pitch = 2;
  mixer.volume = 0.5f;
  EXPECT_NEAR(HearLevel(2000), 0.05, 0.005);
  NewObject("Camera").SetTag("MainCamera").SetPosition({20, 0, 0});
  speaker.fall_off = {10, 30};
  // The camera is halfway between the near and far distances, where the gain is a quarter: the
  // fall-off is squared.
  EXPECT_NEAR(HearLevel(800), 0.125 / 4, 0.005);
  speaker.mute = true;
  EXPECT_EQ(PeakOf(Hear()->Samples()), 0);
}

TEST_F(MixerTest, GroupsApplyTheirEffectsAndExposedVolume) {
  mixer.AddGroup({"High", {effects::Pitch(12)}, "HighVolume"});
  // In decibels, so -6 roughly halves the level, while 12 semitones move 300 Hz up to 600.
  mixer.SetParameter("HighVolume", -6);
  speaker.group = "High";
  speaker.Play(ToneClip(300, 5));
  EXPECT_NEAR(HearLevel(600), 0.25, 0.03);
}

TEST_F(MixerTest, PitchShiftingLeavesNoGaps) {
  for (float semitones : {-10, -5, 2, 11}) {
    const EffectProcessor shift = effects::Pitch(semitones)();
    const Clip tone = ToneClip(200, 3);
    std::vector<float> samples(tone->Samples().begin(), tone->Samples().end());
    // The processor is fed block by block and must carry its state over, or the seams would show
    // as steps. The check skips the first samples, where it is still filling up.
    for (size_t at = 0; at + 1024 <= samples.size(); at += 1024) shift(std::span(samples).subspan(at, 1024));
    EXPECT_LT(LargestStep(std::span(samples).subspan(6000, 120000)), 0.05) << semitones;
  }
}

TEST_F(MixerTest, LoudSoundIsLimitedAndStoppingDoesNotClick) {
  mixer.StartRecording();
  // Eight tones in step add up to far more than full level, so the limiter has to hold the peak.
  for (int i = 0; i < 8; ++i) speaker.PlayOneShot(ToneClip(110, 2));
  engine.Frames(11);
  // Cuts the sound off in the middle. The recording must fade without a large step and end in
  // silence; the speaker reference is dead from here on.
  speaker.object().DestroyNow();
  engine.Frames(5);
  const Clip heard = mixer.StopRecording();
  EXPECT_NEAR(PeakOf(heard->Samples()), 0.95, 0.04);
  EXPECT_LT(LargestStep(heard->Samples()), 0.07);
  EXPECT_EQ(PeakOf(heard->Samples().last(1000)), 0);
}

TEST_F(MixerTest, TheTapShowsTheOutputsSpectrum) {
  const OutputTap tap;
  // A band is kOutputRate / 128 wide, so this tone falls exactly on band 5 and hardly leaks as far
  // as band 12.
  speaker.Play(ToneClip(5 * kOutputRate / 128.0f, 1));
  engine.Frames(3);
  float bands[64];
  tap.Spectrum(bands, SpectrumWindow::kBlackmanHarris);
  EXPECT_NEAR(bands[5], 0.5, 0.01);
  EXPECT_LT(bands[12], 0.001);
}

// This is what a device hears when frames are late, and when they then catch up in one leap.
TEST(MixBus, PlaysEveryVoiceOnceAndWholeHoweverThePlansArrive) {
  const Clip tone = ToneClip(100, 1);
  for (float reported_after : {0.5f, 1.5f}) {
    MixPlan plan{{{1, tone, 0, 1, 1, false, nullptr, 1, false}}};
    MixBus bus;
    std::vector<float> output(2 * kOutputRate);
    const auto split = static_cast<size_t>(reported_after * kOutputRate);
    bus.Follow(plan);
    bus.Render(std::span(output).first(split));
    // Reports a position behind what has already been rendered. The bus must go on from its own
    // place, neither jumping back nor playing the voice again.
    plan.voices[0].position = 0.1;
    bus.Follow(plan);
    plan.voices[0].ended = true;
    bus.Follow(plan);
    // The voice is reported as ended and then gone before anything more is rendered. With the
    // split at half a second, its second half must still be played.
    bus.Follow({});
    bus.Render(std::span(output).subspan(split));
    EXPECT_TRUE(std::ranges::equal(std::span(output).first(kOutputRate), tone->Samples()));
    EXPECT_EQ(PeakOf(std::span(output).last(kOutputRate)), 0);
  }
}

TEST(Microphone, ReadersShareARingThatWrapsRound) {
  testing_support::TestEngine engine;
  Microphone& microphone = Service<Microphone>();
  const auto ring = microphone.Listen(10000, 1);
  EXPECT_EQ(microphone.Listen(10000, 1), ring);
  engine.Wait(0.8f);
  std::vector<float> heard(4000);
  ring->Read(1000, heard);
  EXPECT_LT(PeakOf(heard), 0.01);
  microphone.Feed(ToneClip(500, 1, 16000));
  engine.Wait(0.5f);
  // The ring holds 10000 samples. After 1.3 seconds 13000 have come in, so the position has
  // wrapped to 3000.
  EXPECT_NEAR(ring->Position(), 3000, 50);
  // Starts near -1000, so reading must wrap round backwards as well.
  ring->Read(ring->Position() - 4000, heard);
  EXPECT_NEAR(LevelAt(heard, 500, 10000), 0.5, 0.01);
}

TEST(SoundDevices, WithoutThemTheAppIsSilentAndDeafAndSaysSo) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing_support::TestEngine engine;
  Service<Mixer>().OpenDevice();
  Service<Microphone>().OpenDevice();
  EXPECT_FALSE(Service<Microphone>().Listen(10000, 20));
  engine.Frames(2);
  EXPECT_TRUE(engine.Logged("silent") && engine.Logged("deaf"));

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Service<Mixer>().OpenDevice();
  Service<Microphone>().OpenDevice();
  EXPECT_TRUE(Service<Microphone>().Listen(10000, 20));
  Service<Mixer>().PlayOneShot(ToneClip(440, 1));
  engine.Frames(2);
  // Counts from the engine's start, so the missing devices above were logged without being errors.
  EXPECT_EQ(engine.Errors(), 0);
}

TEST(SoundDevices, TheMicrophoneIsClosedInTheBackgroundEvenWithAReader) {
  testing_support::TestEngine engine;
  // This driver's microphone is a file, which is open for as long as the device is.
  const std::string path = DataPath("microphone.raw");
  ASSERT_TRUE(SaveFile(path, ""));
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILEIN", path.c_str(), 1);
  const auto is_open = [&] {
    std::error_code ignored;
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
      // Compares the files behind the descriptors. The error code makes those that are no plain
      // file count as different instead of throwing.
      if (std::filesystem::equivalent(descriptor, path, ignored)) return true;
    }
    return false;
  };
  Service<Microphone>().OpenDevice();
  // Keeps the ring in use, so the device must close although someone still reads from it.
  const auto ring = Service<Microphone>().Listen(10000, 1);
  EXPECT_TRUE(is_open());
  Service<Device>().SetInBackground(true);
  EXPECT_FALSE(is_open());
  Service<Device>().SetInBackground(false);
  engine.Frames();
  EXPECT_TRUE(is_open());
}

}  // namespace
}  // namespace platform
