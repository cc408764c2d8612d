/*
 * Translates SDL events into touches, hover, wheel, keys and text for the Input service. Feed
 * sorts events by type, turns mouse positions into Screen's pixels and passes fingers to
 * FeedFinger and keys to the table lookup. Finger numbers last from one event to the next in the
 * fingers_ map, so a finger's events must arrive in order: down, moves, up.
 */
#include "platform/device/sdl_input.h"

#include <SDL.h>

#include "platform/device/screen.h"

namespace platform {
namespace {

// By place on the keyboard, so that WASD stays a cross in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {{SDL_SCANCODE_ESCAPE, Key::kEscape},
                                                  {SDL_SCANCODE_AC_BACK, Key::kEscape},
                                                  {SDL_SCANCODE_RETURN, Key::kEnter},
                                                  {SDL_SCANCODE_KP_ENTER, Key::kEnter},
                                                  {SDL_SCANCODE_BACKSPACE, Key::kBackspace},
                                                  {SDL_SCANCODE_DELETE, Key::kDelete},
                                                  {SDL_SCANCODE_SPACE, Key::kSpace},
                                                  {SDL_SCANCODE_LEFT, Key::kLeft},
                                                  {SDL_SCANCODE_RIGHT, Key::kRight},
                                                  {SDL_SCANCODE_UP, Key::kUp},
                                                  {SDL_SCANCODE_DOWN, Key::kDown},
                                                  {SDL_SCANCODE_W, Key::kW},
                                                  {SDL_SCANCODE_A, Key::kA},
                                                  {SDL_SCANCODE_S, Key::kS},
                                                  {SDL_SCANCODE_D, Key::kD},
                                                  {SDL_SCANCODE_E, Key::kE},
                                                  {SDL_SCANCODE_LCTRL, Key::kLeftControl}};

// Looks the scancode up in kKeys and feeds the press or release under the key found there. A
// scancode that is not in the table is dropped.
void FeedKey(const SDL_KeyboardEvent& event) {
  // A text field repeats a held key itself. The system's repeats would pile up behind slow frames.
  if (event.repeat) return;
  for (const auto& [scancode, key] : kKeys) {
    if (scancode == event.keysym.scancode) {
      Service<Input>().FeedKey(key, event.state == SDL_PRESSED);
    }
  }
}

}  // namespace

void SdlInput::Feed(const SDL_Event& event, float density) {
  Input& input = Service<Input>();
  // SDL gives window points from the top, while Screen counts pixels from the bottom. With density
  // 2 and a height of 960, (10, 20) becomes (20, 920).
  const auto pixel = [&](int x, int y) {
    return Vec2(x * density, Service<Screen>().Height() - y * density);
  };
  // The left button plays the part of touch 0, so code that handles touches serves the mouse as
  // well.
  const auto feed_mouse = [&](TouchPhase phase, int x, int y) { input.FeedTouch(0, phase, pixel(x, y)); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // The right button is fed as a key and not as a touch; the next line then ends the work for
      // buttons other than the left.
      if (event.button.button == SDL_BUTTON_RIGHT) input.FeedKey(Key::kRightMouse, down);
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return feed_mouse(down ? TouchPhase::kBegan : TouchPhase::kEnded, event.button.x, event.button.y);
    }
    case SDL_MOUSEMOTION:
      // Hover follows the pointer whether or not a button is down, but a move counts as a drag
      // just while the left one is held.
      input.FeedHover(pixel(event.motion.x, event.motion.y));
      if (event.motion.state & SDL_BUTTON_LMASK)
        feed_mouse(TouchPhase::kMoved, event.motion.x, event.motion.y);
      return;
    case SDL_MOUSEWHEEL:
      // The position goes in first, because FeedWheel is given the amount alone.
      feed_mouse(TouchPhase::kMoved, event.wheel.mouseX, event.wheel.mouseY);
      return input.FeedWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      // SDL gives finger positions as fractions of the window, so density plays no part in them.
      return FeedFinger(event.tfinger.fingerId, TouchPhase::kBegan, {event.tfinger.x, event.tfinger.y});
    case SDL_FINGERMOTION:
      return FeedFinger(event.tfinger.fingerId, TouchPhase::kMoved, {event.tfinger.x, event.tfinger.y});
    case SDL_FINGERUP:
      return FeedFinger(event.tfinger.fingerId, TouchPhase::kEnded, {event.tfinger.x, event.tfinger.y});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      // Typed text comes from its own event, which follows the user's layout, whereas FeedKey goes
      // by the key's place.
      return input.FeedText(event.text.text);
  }
}

void SdlInput::FeedFinger(int64_t id, TouchPhase phase, Vec2 fraction) {
  if (phase == TouchPhase::kBegan) {
    int number = 0;
    // Takes the lowest free number. With fingers 0 and 1 down, lifting the first frees 0 for the
    // next finger, while the other stays 1 throughout.
    while (std::ranges::any_of(fingers_, [&](const auto& finger) { return finger.second == number; }))
      ++number;
    fingers_.emplace(id, number);
  }
  const auto finger = fingers_.find(id);
  // A move or release whose finger was not seen to come down has no number and is ignored.
  if (finger == fingers_.end()) return;
  // The fraction is measured from the top, so y is flipped before scaling: (0.25, 0.25) on a
  // 540x960 screen is (135, 720).
  Service<Input>().FeedTouch(finger->second, phase,
                             Vec2(fraction.x, 1 - fraction.y) * Service<Screen>().Size());
  // The number is freed after the release has been fed under it.
  if (phase == TouchPhase::kEnded) fingers_.erase(finger);
}

}  // namespace platform
