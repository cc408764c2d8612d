/*
 * Passes signals between the app and the code that runs its frames. Cover, background and focus
 * calls become state, input and clock changes, and events. Background and focus calls that repeat
 * the present state stop early, so listeners hear changes alone. A permission answer is queued in
 * an event until BeginFrame raises it.
 */
#include "platform/device/device.h"

#include <sys/utsname.h>

#include "platform/device/preferences.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/guarded.h"

namespace platform {

std::string Device::Model() {
  utsname machine{};
  return uname(&machine) == 0 ? fmt::format("{} {}", machine.sysname, machine.machine) : "Unknown";
}

void Device::RequestPermission(std::string_view permission, const Tracked& owner,
                               std::function<void(bool)> answer) {
  // The verdict is worked out here and bound in, so a Withhold made before the next frame does not
  // alter it.
  next_frame_.Once(owner, std::bind_front(std::move(answer), HasPermission(permission)));
}

bool Device::OpenLink(const std::string& url) {
  const bool known_scheme =
      url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
  // As unsigned char, the bytes of UTF-8 text are 0x80 and above and pass; as a negative char they
  // would be refused.
  if (!known_scheme || std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) {
    LogWarning("Refused to open a link that is not an http, https or market address");
    return false;
  }
  link_opened.Raise(url);
  return true;
}

void Device::SetCovered(bool covered) {
  Service<Input>().Swallow(covered);
  Service<Clock>().halted = covered;
}

void Device::SetInBackground(bool in_background) {
  if (std::exchange(in_background_, in_background) == in_background) return;
  // Listeners run before the flush, so preferences that they set here are saved too.
  Guarded("a background notification", [&] { background_changed.Raise(in_background); });
  // An app that has been put away may be ended without another word.
  if (in_background) Prefs().Flush();
}

void Device::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  if (!focused) Service<Input>().ReleaseAll();
  Guarded("a focus notification", [&] { focus_changed.Raise(focused); });
}

void Device::BeginFrame() { next_frame_.Raise(); }

}  // namespace platform
