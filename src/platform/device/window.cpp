/*
 * Runs the app in an SDL window with an OpenGL ES 3 context. Open must come before Run: it makes
 * the window, hands its pixel size and density to the Screen service and opens the sound devices.
 * Run then loops: Handle passes SDL events on to the services, the engine runs a frame with Draw
 * as its callback, and the loop sleeps until the next frame is due. In the background it blocks on
 * events and runs no frames. Window only forwards to Native, which keeps SDL out of the header.
 */
#include "platform/device/window.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "platform/audio/microphone.h"
#include "platform/audio/mixer.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/quiet_probe.h"
#include "platform/device/screen.h"
#include "platform/device/sdl_input.h"
#include "platform/render/renderer.h"
#include "platform/scene/guarded.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<float>;

// A longer hitch slows the game down in place of making it jump.
constexpr float kLongestFrameSeconds = 0.1f;
constexpr float kBaseDpi = 160;
// After a sound device has come or gone, the system needs a moment to settle on its new default.
constexpr std::chrono::seconds kSoundSettling{1};

// SDL keeps just its latest error text, so call this before another SDL call can replace it.
[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// With no display at all SDL falls back on a driver that shows nothing; that counts only when asked for.
bool HasDisplay() {
  // Needs a started video subsystem: before that SDL returns null, which a string_view cannot
  // take.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

class Window::Native : public Tracked {
 public:
  ~Native() {
    // The context goes before its window, and SDL_Quit after both. The null checks cover an Open
    // that threw halfway or was not called.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  void Open(const std::string& title) {
    // Otherwise SDL would report a finger a second time, as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that focuses the window also reaches the app.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // By default SDL asks the desktop's compositor to step aside for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (QuietProbe([] { return SDL_Init(SDL_INIT_VIDEO); }) != 0)
      Fail("there is no display to open a window on");
    if (!HasDisplay()) throw std::runtime_error("there is no display to open a window on");
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
    const Screen& screen = Service<Screen>();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.Width(),
                               screen.Height(),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window leaves the context null too, so the next check covers both.
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("this display offers no OpenGL ES 3");
    SDL_SetWindowMinimumSize(window_, Screen::kMinSide, Screen::kMinSide);
    SDL_GL_SetSwapInterval(1);
    MeasureScreen();
    // Kept up even with no device open, to hear of one that is plugged in. Those already there are no news.
    QuietProbe([] { return SDL_InitSubSystem(SDL_INIT_AUDIO); });
    // SDL announces the devices present at the start as added; left in the queue, they would make
    // Run reopen the sound a second later.
    SDL_FlushEvent(SDL_AUDIODEVICEADDED);
    OpenSoundDevices();
    Service<Device>().background_changed.Subscribe(*this,
                                                   [](bool away) { Service<Mixer>().SetDevicePaused(away); });
    Service<Device>().link_opened.Subscribe(*this, [](const std::string& url) {
      if (url.starts_with("http") && SDL_OpenURL(url.c_str()) != 0)
        LogWarning("No browser opened: {}", SDL_GetError());
    });
  }

  void Run(Engine& engine) {
    const auto frame_length = std::chrono::duration_cast<SteadyClock::duration>(FloatSeconds(kFrameSeconds));
    auto due = SteadyClock::now();
    // Starting one frame back gives the first frame a normal length in place of almost zero.
    auto last_frame = due - frame_length;
    while (!engine.QuitRequested()) {
      SDL_Event event;
      if (Service<Device>().IsInBackground()) {
        // last_frame stands still while waiting, so the first frame after a minute away measures
        // 60 seconds, which the limit below cuts to 0.1.
        if (SDL_WaitEvent(&event)) Handle(event);
        continue;
      }
      while (SDL_PollEvent(&event)) Handle(event);
      // The events just handled may have sent the app to the background.
      if (Service<Device>().IsInBackground()) continue;
      if (sound_check_ && SteadyClock::now() >= *sound_check_) OpenSoundDevices();
      const auto now = SteadyClock::now();
      const float seconds = FloatSeconds(now - std::exchange(last_frame, now)).count();
      engine.RunFrame(std::min(seconds, kLongestFrameSeconds), [this] { Draw(); });
      Service<Screen>().keep_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
      // Deadlines advance by a fixed step, so small oversleeps do not add up. Once the work has
      // overrun the deadline, the schedule restarts from now, and no burst of frames follows to
      // catch up.
      due = std::max(due + frame_length, SteadyClock::now());
      std::this_thread::sleep_until(due);
    }
  }

 private:
  void OpenSoundDevices() {
    sound_check_.reset();
    Service<Mixer>().OpenDevice();
    Service<Microphone>().OpenDevice();
  }

  void Draw() {
    Guarded("drawing", [] { Service<Renderer>().DrawFrame(); });
    SDL_GL_SwapWindow(window_);
  }

  void MeasureScreen() {
    int points_wide = 0, points_high = 0, pixels_wide = 0, pixels_high = 0;
    SDL_GetWindowSize(window_, &points_wide, &points_high);
    // Without a window manager, or with one that ignores the hint, nothing else keeps the window to it.
    if (std::min(points_wide, points_high) < Screen::kMinSide) {
      LogInfo("The window was made {}x{}, smaller than the app lays out whole on", points_wide, points_high);
      SDL_SetWindowSize(window_, std::max(points_wide, Screen::kMinSide),
                        std::max(points_high, Screen::kMinSide));
      // Read again, as the window system may grant another size than the one asked for.
      SDL_GetWindowSize(window_, &points_wide, &points_high);
    }
    SDL_GL_GetDrawableSize(window_, &pixels_wide, &pixels_high);
    // 2560 pixels over 1280 points give a density of 2, and so 320 dpi. A width of 0 must not be
    // divided by.
    density_ = points_wide > 0 ? static_cast<float>(pixels_wide) / points_wide : 1;
    Service<Screen>().SetDpi(kBaseDpi * density_);
    Guarded("a resize notification", [&] { Service<Screen>().Resize(pixels_wide, pixels_high); });
  }

  void Handle(const SDL_Event& event) {
    // SDL turns SIGTERM and SIGINT into this event too.
    if (event.type == SDL_QUIT) return Engine::Current().Quit();
    if (event.type == SDL_AUDIODEVICEADDED || event.type == SDL_AUDIODEVICEREMOVED) {
      // A further event pushes the check back, so a burst of them leads to one reopening, a second
      // after the last.
      sound_check_ = SteadyClock::now() + kSoundSettling;
    }
    if (event.type != SDL_WINDOWEVENT) return input_.Feed(event, density_);
    Device& device = Service<Device>();
    switch (event.window.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        return MeasureScreen();
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        return device.SetInBackground(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        return device.SetInBackground(false);
      // The pointer is no longer over the window, so Hover must stop giving its last place.
      case SDL_WINDOWEVENT_LEAVE:
        return Service<Input>().FeedHover(std::nullopt);
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return device.SetFocused(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return device.SetFocused(true);
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  SdlInput input_;
  float density_ = 1;
  std::optional<SteadyClock::time_point> sound_check_;
};

Window::Window() : native_(std::make_unique<Native>()) {}
// Defined here, where Native is complete, as unique_ptr needs that to delete it.
Window::~Window() = default;
void Window::Open(const std::string& title) { native_->Open(title); }
void Window::Run(Engine& engine) { native_->Run(engine); }

}  // namespace platform
