/*
 * Drives the app frame by frame and turns a player's actions into engine input. Taps, drags, keys
 * and text are fed first and then given frames in which the app can react. Waiting and Until go
 * through Frame too, which sets the pace and skips the engine after a quit or in the background.
 * Callers' points have y downwards and Touch flips them, so points found from objects are flipped
 * before they are tapped.
 */
#include "drive/player.h"

#include <cstdlib>
#include <thread>

#include <utf8proc.h>

#include "platform/core.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspect.h"
#include "platform/ui/widget.h"

namespace drive {
namespace {

using namespace platform;

// Rounds to whole frames: 2.1 s is 63, and 0.01 s is none.
int FramesIn(float seconds) { return RoundToInt(seconds * kFramesPerSecond); }

std::string CaseFolded(const std::string& text) {
  // utf8proc allocates the result with malloc, so free releases it. It returns null for text that
  // is not valid UTF-8, and such text is compared as it stands.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> folded(
      utf8proc_NFKC_Casefold(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str())), std::free);
  return folded ? reinterpret_cast<const char*>(folded.get()) : text;
}

bool AnyContains(const std::vector<std::string>& texts, std::string_view part) {
  const std::string wanted = CaseFolded(std::string(part));
  return std::ranges::any_of(
      texts, [&](const std::string& text) { return CaseFolded(text).find(wanted) != text.npos; });
}

// The middle of its collider if it has one: an object's own position is often at its feet.
Vec3 MiddleOf(const Object& object) {
  Collider* collider = object.Get<Collider>();
  return collider ? collider->WorldBounds().Center() : object.Position();
}

// Where a finger would go to touch an object of the world, if it can be reached.
std::optional<Vec2> PointInWorld(const std::string& name) {
  const Object* object = FindObject(name);
  const Camera* camera = Camera::Main();
  if (!object || !camera || object->Get<Widget>()) return std::nullopt;
  const Vec3 point = camera->WorldToScreen(MiddleOf(*object));
  const Rect screen{{}, Service<Screen>().Size()};
  // A z of 0 or less is not in front of the camera, where the projected point means nothing.
  if (point.z <= 0 || !screen.Contains(point) || IsCoveredByUi(point)) return std::nullopt;
  return point;
}

}  // namespace

// Its own inverse: at a height of 960, 100 becomes 860 and 860 becomes 100.
Vec2 FlipY(Vec2 point) { return {point.x, Service<Screen>().Height() - point.y}; }

Player::Player(const launch::Options& options) : app_(options) {
  // Subscribed before the first frame, so that frame's events are kept.
  app_.analytics_reported.Subscribe(*this, [this](const std::string& event) { events_.push_back(event); });
  Frame();
}

void Player::KeepPace() const {
  if (OutstandingWork::Any())
    std::this_thread::sleep_until(last_frame_ + std::chrono::duration<double>(kFrameSeconds));
}

void Player::Frame(const std::function<void()>& draw) {
  if (HasQuit()) return;
  KeepPace();
  // Taken after the sleep and before the work, so frames are spaced from start to start.
  last_frame_ = std::chrono::steady_clock::now();
  // An app that has been put away gets no frames.
  if (!Service<Device>().IsInBackground()) app_.engine().RunFrame(kFrameSeconds, draw);
}

void Player::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

bool Player::Until(const std::function<bool()>& done, float limit) {
  // Asks before the first frame and after the last, so a limit of 0 still asks once. Frames that
  // `done` runs itself are not counted.
  for (int frames = FramesIn(limit); !done(); --frames) {
    if (frames == 0 || HasQuit()) return false;
    Frame();
  }
  return true;
}

void Player::Load(const std::string& scene) {
  Scenes& scenes = Service<Scenes>();
  if (!scenes.Has(scene)) throw PlayError("there is no such scene");
  // Asked for at the last moment of the frame, so that no request of the old scene overtakes it.
  Frame([&] { scenes.Load(scene); });
  Frame();
}

void Player::Touch(TouchPhase phase, Vec2 point) {
  Service<Input>().FeedTouch(0, phase, FlipY(point));
  Frame();
}

void Player::Tap(Vec2 point) {
  // Down and up get a frame each, so the app can see both.
  Touch(TouchPhase::kBegan, point);
  Touch(TouchPhase::kEnded, point);
  Frame();
}

void Player::Tap(const std::string& object) {
  std::optional<Vec2> point = UncoveredPoint(object);
  if (!point) point = PointInWorld(object);
  if (!point) throw PlayError(fmt::format("nothing called \"{}\" is visible and uncovered", object));
  Tap(FlipY(*point));
}

void Player::TapWhenReady(const std::string& button) {
  constexpr int kFramesAtRest = 8;
  int frames_live = 0;
  const auto is_at_rest = [&] {
    const std::vector<LiveControl> controls = LiveControls();
    const auto is_live = [&](std::string_view name) {
      return std::ranges::count(controls, name, &LiveControl::name) > 0;
    };
    // Counts checks in a row and starts again from 0 when the button is not live, so one that
    // flickers is not tapped. The ninth in a row passes.
    frames_live = is_live(button) ? frames_live + 1 : 0;
    if (frames_live == 0 && is_live("CloseAd")) Tap("CloseAd");
    return frames_live > kFramesAtRest;
  };
  if (!Until(is_at_rest))
    throw PlayError(fmt::format("{} offers no button \"{}\"", Service<Scenes>().CurrentName(), button));
  Tap(button);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
  Touch(TouchPhase::kBegan, from);
  // At least one move, and the last lands on the end point: 0.1 s gives 3 moves, at a third, two
  // thirds and the whole way.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame)
    Touch(TouchPhase::kMoved, Lerp(from, to, 1.0f * frame / frames));
  Touch(TouchPhase::kEnded, to);
  Frame();
}

void Player::HoldStick(Vec2 tilt, float seconds) {
  Service<Input>().FeedStick(tilt);
  Wait(seconds);
  // No frame runs after this, so the app meets the centred stick only in the caller's next one.
  Service<Input>().FeedStick({});
}

void Player::Press(Key key) {
  for (const bool down : {true, false}) {
    Service<Input>().FeedKey(key, down);
    Frame();
  }
}

void Player::Type(const std::string& text) {
  Service<Input>().FeedText(text);
  Frame();
}

void Player::SetInBackground(bool in_background) {
  Service<Device>().SetFocused(!in_background);
  Service<Device>().SetInBackground(in_background);
}

void Player::Resize(int width, int height) {
  if (!Screen::IsUsableSize(width, height)) throw PlayError("no screen has that size");
  const Vec2 size = Screen::AtLeastSmallest(width, height);
  Service<Screen>().Resize(size.x, size.y);
  Frame();
}

bool Player::Shows(std::string_view text) const { return AnyContains(VisibleTexts(), text); }

bool Player::Reported(std::string_view text) const { return AnyContains(events_, text); }

void Player::SaveShot(const std::string& path) {
  std::optional<Image> picture;
  Frame([&] { picture = Service<Renderer>().Capture(); });
  // In the background or after a quit the callback does not run, which leaves this empty.
  if (!picture) throw PlayError("the app is not on the screen");
  if (picture->Empty() || !picture->SavePng(path)) throw PlayError("the picture could not be saved");
}

}  // namespace drive
