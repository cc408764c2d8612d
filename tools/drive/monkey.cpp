/*
 * Feeds the app random input for a set time. Monkey repeats ActOnce, which rolls for one kind of
 * action, and often pauses in between. The draws come from the caller's generator, so adding or
 * reordering one changes the rest of the run.
 */
#include "drive/monkey.h"

#include "platform/device/screen.h"
#include "platform/ui/inspect.h"

namespace drive {
namespace {

using namespace platform;

constexpr Key kKeys[] = {Key::kEscape, Key::kEnter, Key::kLeft,     Key::kRight,
                         Key::kUp,     Key::kDown,  Key::kBackspace};
constexpr const char* kWords[] = {"hello", "roar!", "\"quoted\" \\", "恐龙", "ديناصور", " "};

Vec2 AnyPoint(Random& random) { return Vec2{random.Value(), random.Value()} * Service<Screen>().Size(); }

void ActOnce(Player& player, Random& random) {
  const int roll = random.Range(0, 100);
  const std::vector<LiveControl> controls = LiveControls();
  // With no live control, these rolls fall through to the random tap.
  if (roll < 50 && !controls.empty()) {
    player.Tap(FlipY(random.Pick(controls).point));
  } else if (roll < 72) {
    player.Tap(AnyPoint(random));
  } else if (roll < 87) {
    // Drawn in separate statements because C++ does not fix the order in which arguments are
    // evaluated, and one seed should give one drag.
    const Vec2 from = AnyPoint(random);
    const Vec2 to = AnyPoint(random);
    player.Drag(from, to, random.Range(0.05f, 0.6f));
  } else if (roll < 92) {
    const Vec2 tilt = random.InsideCircle();
    player.HoldStick(tilt, random.Range(0.2f, 1.5f));
  } else if (roll < 98) {
    player.Press(random.Pick(kKeys));
  } else {
    player.Type(random.Pick(kWords));
  }
}

}  // namespace

void Monkey(Player& player, Random& random, float seconds) {
  // A background app gets no frames, so the input would go unseen.
  player.SetInBackground(false);
  const float end = Time::RealNow() + seconds;
  while (Time::RealNow() < end && !player.HasQuit()) {
    ActOnce(player, random);
    // Often no pause at all: double taps find faults that patient ones do not.
    if (random.Chance(0.7f)) player.Wait(random.Range(0.0f, 0.6f));
  }
}

}  // namespace drive
