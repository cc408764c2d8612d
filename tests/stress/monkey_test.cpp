// Random play in every scene, on a device that is turned, put away and restarted at the worst moments.

#include "drive/monkey.h"

#include <map>

#include "platform/audio/microphone.h"
#include "platform/device/screen.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspect.h"
#include "scenes/play_test.h"
#include "standins/speech/synthesis.h"
#include "stress/long_form.h"

namespace stress {
namespace {

using namespace platform;

struct Stop {
  const char* scene;
  int turns;  // Its share of the time.
};
// "Start" and "Loader" are played at every launch.
constexpr Stop kTour[] = {
    {"OutDoor", 6},      {"Games", 1},      {"LoadingScene", 1}, {"LoadingSceneBack", 1},
    {"WalkScene", 2},    {"WalkScene2", 2}, {"WalkSceneSea", 2}, {"FlyScene", 2},
    {"GameDrawLine", 2}, {"GameMath", 2},   {"Game2048", 2},     {"GameMemory", 2},
    {"GameMole", 2},     {"GameJump", 2},   {"GameCar", 2},      {"GameBreak", 2},
    {"GameRocket", 3},   {"GameBlocks", 2}, {"SelectScene", 1},  {"DestroyScene", 3}};

constexpr const char* kPets[] = {"Tyrannosaurus", "Spinosaurus", "Triceratops",
                                 "Diplodocus",    "Raptor",      "Brannic"};
constexpr const char* kAvatars[] = {"",
                                    "PlayerMoveController",
                                    "TyrannosaurusMove",
                                    "SpinosaurusMove",
                                    "SinosauropteryxMove",
                                    "BrannicMove",
                                    "MarlindMove",
                                    "CompsognathusMove",
                                    "OrnithomimidsMove",
                                    "TriceratopsMove",
                                    "RaptorMove",
                                    "MammuthusMove",
                                    "MegalocerosMove",
                                    "WoollyrhinocerosMove",
                                    "SmilodonMove",
                                    "ArchaeMove",
                                    "StegosaurusMove",
                                    "HadrosaursMove",
                                    "DiplodocusMove",
                                    "PterosaursMove",
                                    "RurevezavazoMove"};
constexpr int kSizes[][2] = {{540, 960}, {960, 540}, {720, 1600}, {1024, 768}, {320, 320}, {1400, 400}};

// The buttons that a parent would try in order to get back to the pet, the likeliest first.
constexpr std::string_view kWaysOut[] = {
    "CloseAd",   "Stay",       "ExitHome", "Leave",     "Yes",  "ExitChatYes", "ClearChatNo", "Decline",
    "EndFlight", "Understood", "Close",    "LeaveChat", "Home", "Exit",        "Back",        "Pause"};
// Time may stand still only while one of these is on offer.
constexpr std::string_view kWaysOn[] = {"Resume", "No",         "Stay",    "Again",
                                        "Close",  "Understood", "Decline", "Play"};

const std::string& Scene() { return Service<Scenes>().CurrentName(); }

std::string Describe() {
  std::string text = fmt::format("{} at time scale {}, {}x{}, offering", Scene(), Time::Scale(),
                                 Service<Screen>().Width(), Service<Screen>().Height());
  for (const LiveControl& control : LiveControls()) text += " " + control.name;
  for (const std::string& shown : VisibleTexts()) text += fmt::format(" \"{}\"", shown);
  return text;
}

// The first live button whose name begins with one of `names`.
std::optional<Vec2> FirstOf(std::span<const std::string_view> names) {
  const std::vector<LiveControl> controls = LiveControls();
  for (const std::string_view name : names) {
    for (const LiveControl& control : controls) {
      if (control.name.starts_with(name)) return drive::FlipY(control.point);
    }
  }
  return std::nullopt;
}

bool IsAtHome() {
  return Scene() == "OutDoor" && Time::Scale() == 1 && UncoveredPoint("Games") && UncoveredPoint("Language");
}

class Monkey : public testing_support::PlayTest, public testing::WithParamInterface<int> {
 protected:
  // Another pet and avatar each time, on the same saved data.
  void Relaunch(bool ads) {
    ads_ = ads;
    const std::vector<std::string> settings = {fmt::format("ads={}", ads ? "on" : "off"),
                                               fmt::format("pet={}", random_.Pick(kPets)),
                                               fmt::format("avatar={}", random_.Pick(kAvatars))};
    LogInfo("Launching with {} {} {}", settings[0], settings[1], settings[2]);
    Launch(settings, GetParam() * 1000 + ++launches_);
    while (Scene() != "OutDoor") {
      Act();
      Require(Time::RealNow() < drive::Player::kPatienceSeconds, "the pet never appears");
    }
  }

  // The monkey soon finds the way out, so it is put back until it has had its time.
  void Visit(const std::string& scene, float seconds) {
    const float enough = seconds_in_[scene] + seconds;
    while (seconds_in_[scene] < enough) {
      if (player_->HasQuit()) Relaunch(ads_);
      // A loader that was cut short would leave its ad on the screen.
      if (Scene() != scene && !Scene().starts_with("Loading")) {
        // The zigzag game opens paused.
        if (Scene() == "GameCar") Time::SetScale(1);
        Require(player_->Until([] { return Time::Scale() == 1; }, 0.2f), "the last scene left time changed");
        player_->Load(scene);
      }
      Act();
    }
    if (player_->HasQuit()) Relaunch(ads_);
    player_->Frame([] { Service<Renderer>().Capture(); });
    GoHome();
  }

  std::map<std::string, float> seconds_in_;
  Random random_{static_cast<uint64_t>(GetParam())};

 private:
  static void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw drive::PlayError(fmt::format("{}: {}", otherwise, Describe()));
  }

  void Act() {
    const std::string scene = Scene();
    const float start = Time::RealNow();
    if (random_.Chance(0.05f)) Disturb();
    if (scene == "OutDoor" && random_.Chance(0.02f)) Service<Microphone>().Feed(speech_);
    // One of the monkey's longer moves would outlast the loader that follows.
    if (scene == "Start") {
      player_->Tap(Service<Screen>().Size() * random_.Value());
    } else {
      drive::Monkey(*player_, random_, kFrameSeconds);
    }
    seconds_in_[scene] += Time::RealNow() - start;
    if (player_->HasQuit()) return;

    Require(log_.Errors() == 0, "an error was logged");
    for (Object* object : AllObjects()) {
      if (!std::isfinite(glm::determinant(object->WorldMatrix()) + glm::length(object->Position())))
        Require(false,
                fmt::format("the pose of {} in {} is not finite", object->Name(), object->Root().Name()));
    }
    if (Scene() != scene) return;
    const auto can_go_on = [] { return Time::Scale() > 0 || FirstOf(kWaysOn); };
    // Some games wait for a tap anywhere.
    if (!player_->Until(can_go_on, 3)) player_->Tap(Service<Screen>().Size() / 2.0f);
    Require(can_go_on(), "time stands still");
  }

  // What a device does to an app, half of the time with a finger on the screen.
  void Disturb() {
    const Vec2 finger = Vec2{random_.Value(), random_.Value()} * Service<Screen>().Size();
    const bool touching = random_.Chance(0.5f);
    if (touching) Service<Input>().FeedTouch(0, TouchPhase::kBegan, finger);
    player_->Frame();
    if (random_.Chance(0.5f)) {
      const auto& size = kSizes[random_.Range(0, static_cast<int>(std::size(kSizes)))];
      player_->Resize(size[0], size[1]);
    } else {
      Play("background\nforeground");
    }
    if (touching) Service<Input>().FeedTouch(0, TouchPhase::kEnded, finger);
    player_->Frame();
  }

  // From wherever the monkey has got to, buttons and the back key must lead to the pet.
  void GoHome() {
    for (const float start = Time::RealNow(); !IsAtHome(); player_->Wait(0.6f)) {
      Require(Time::RealNow() - start < 2 * drive::Player::kPatienceSeconds, "there is no way home");
      if (const std::optional<Vec2> button = FirstOf(kWaysOut)) {
        player_->Tap(*button);
      } else if (!player_->Until([] { return IsAtHome() || FirstOf(kWaysOut); }, 1)) {
        player_->Press(Key::kEscape);
      }
    }
  }

  Clip speech_ = standins::SpeakWithFlite("tell me about dinosaurs");
  bool ads_ = true;
  int launches_ = 0;
};
INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::Range(1, 11), testing::PrintToStringParamName());

TEST_P(Monkey, BreaksNothingAndAlwaysGetsHome) {
  if (!IsLongForm() && GetParam() > 2) GTEST_SKIP() << "only in the long form";
  const int rounds = IsLongForm() ? 2 : 1;
  const float seconds = IsLongForm() ? 30 * 60 : 2 * 60;
  int turns = 0;
  for (const Stop& stop : kTour) turns += rounds * stop.turns;

  std::vector<Stop> tour(std::begin(kTour), std::end(kTour));
  for (int round = 0; round < rounds; ++round) {
    Relaunch(/*ads=*/(GetParam() + round) % 2);
    random_.Shuffle(tour);
    for (const Stop& stop : tour) Visit(stop.scene, seconds * stop.turns / turns);
  }
  for (const auto& [scene, spent] : seconds_in_) fmt::print("{} {:.0f} s, ", scene, spent);
  EXPECT_EQ(seconds_in_.size(), std::size(kTour) + 2);
  EXPECT_EQ(log_.Errors(), 0);
}

}  // namespace
}  // namespace stress
