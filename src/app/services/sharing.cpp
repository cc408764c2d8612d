/*
 * Opens the share sheet and the store page, both with a link built from the package id in the
 * settings.
 */
#include "app/services/sharing.h"

#include "app/services/player_prefs_key.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/services/share_sheet.h"

namespace app {

using namespace platform;

namespace {

// On Android a market link is opened by a store app rather than as a web page.
std::string StoreLink() { return "market://details?id=" + PackageIdentifier(); }

}  // namespace

const std::string& PackageIdentifier() { return Service<Settings>().Get("package_id"); }

void ShareApp(TextureRef picture) {
  Service<ShareSheet>().Open({
      .subject = "Share to Friends",
      .body =
          "I find a cool Zorith Game, the link is " + StoreLink() + " . Wish play with you.Come join me! ",
      .chooser_title = "Share via...",
      .picture = std::move(picture),
  });
}

void RateApp() {
  Service<Device>().OpenLink(StoreLink());
  PlayerPrefsKey::SetHaveRate();
}

}  // namespace app
