/*
 * Tests the scripted player itself on the sample scene: that a seed fixes a whole run, that text
 * and buttons can be found by touch, and that a bad command explains itself. OpenSample starts the
 * app and registers the scene, which the tests then drive through Play.
 */
#include "platform/device/files.h"
#include "platform/scene/scenes.h"
#include "scenes/play_test.h"
#include "scenes/sample/sample_scene.h"

namespace {

using namespace platform;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TestPlayer : public testing_support::PlayTest {
 protected:
  void OpenSample(uint64_t seed = 1) {
    Launch({"ads=off"}, seed);
    // Registered after Launch, since the scene list belongs to the app that is running.
    Service<Scenes>().Register("Sample", {scenes::BuildSample});
    Play("load Sample");
  }

  // All that a spell of random play prints, draws and sounds.
  std::string RecordMonkey(uint64_t seed) {
    OpenSample(seed);
    const std::string shot = data_.Path() + "/shot.png";
    const std::string sound = data_.Path() + "/sound.wav";
    testing::internal::CaptureStdout();
    Play("monkey 6\nwhere Ball\nshot " + shot + "\nlisten " + sound + " 1");
    return testing::internal::GetCapturedStdout() + ReadFile(shot).value() + ReadFile(sound).value();
  }
};

TEST_F(TestPlayer, OneSeedGivesOneRun) {
  const std::string first = RecordMonkey(5);
  // Compared with == inside EXPECT_TRUE, so a failure does not print the bytes of a picture and a
  // sound.
  EXPECT_TRUE(RecordMonkey(5) == first);
  EXPECT_FALSE(RecordMonkey(6) == first);
}

TEST_F(TestPlayer, PlaysTheSampleByTouch) {
  OpenSample();
  // The odd capitals show that the search ignores case beyond ASCII: "пРИВЕТ" finds "Привет" and
  // "GRü" finds "Grüß".
  Play(
      "until text 2\ntap Languages\nuntil text пРИВЕТ\nuntil text GRü\nwait 1\ntap Close\nuntil button Play");
}

TEST_F(TestPlayer, NamesTheLineThatFailsAndWhy) {
  OpenSample();
  Play("tap Languages\nuntil button Close");
  const std::pair<const char*, const char*> cases[] = {
      {"# covered by the panel\ntap Play", "line 2: tap Play: nothing called \"Play\" is visible"},
      {"tap Ball", "nothing called \"Ball\" is visible"},
      {"until text never", "still not so after 60 s"},
      {"load Nowhere", "no such scene"},
      {"wait soon", "not a usable number"},
      {"wait 1 2", "too much"},
      {"resize 0 0", "no screen has that size"},
      {"dance", "no such command"}};
  for (const auto& [lines, why] : cases) {
    const auto play = [this, lines = lines] { Play(lines); };
    EXPECT_THAT(play, ThrowsMessage<drive::PlayError>(HasSubstr(why)));
  }
}

}  // namespace
