/*
 * Holds one fullscreen and one banner ad, starting from the cached or fallback ad and replacing it
 * when the server delivers a new one. Initialize starts a FetchAd for each kind, which gets the
 * record, then its pictures, and then publishes, announces and caches the result. If no record
 * arrives, OnAdFailed is raised and the ad on hand stays; a picture that fails only leaves its
 * texture null. Clicks are reported separately, and their outcome is just logged.
 */
#include "app/services/promo/quenra_ad_manager.h"

#include <charconv>

#include "app/services/promo/ad_cache.h"
#include "app/services/sharing.h"
#include "platform/core.h"
#include "platform/net/http.h"

namespace app {

using namespace platform;

namespace {

constexpr float kTimeoutSeconds = 30;
// How often an ad for this very app is sent back before it is taken after all.
constexpr int kOwnAdsRefused = 4;

}  // namespace

// What differs between the kinds of ad. The member pointers name the fields and the event that a
// kind uses, so the same code serves every row of kKinds.
struct QuenraAdManager::Kind {
  const char* name;
  const char* path;
  const char* cache_stem;
  std::optional<AdData> QuenraAdManager::*fallback;
  std::optional<AdData> QuenraAdManager::*current;
  Event<> QuenraAdManager::*changed;
};

const QuenraAdManager::Kind QuenraAdManager::kKinds[] = {
    {"Fullscreen", "/api/ad/fullscreen", "ad_full", &QuenraAdManager::defaultFullscreenAd,
     &QuenraAdManager::fullscreenAd, &QuenraAdManager::OnFullscreenAdInit},
    {"Banner", "/api/ad/banner", "ad_banner", &QuenraAdManager::defaultBannerAd, &QuenraAdManager::bannerAd,
     &QuenraAdManager::OnBannerAdInit},
};

void QuenraAdManager::Initialize() {
  for (const Kind& kind : kKinds) {
    const std::optional<AdData> cached = LoadAdFromLocal(kind.cache_stem);
    this->*kind.current = cached ? cached : this->*kind.fallback;
  }
  // Both ads are set before either event is raised, so a listener to one can read the other too.
  for (const Kind& kind : kKinds) (this->*kind.changed).Raise();
  for (const Kind& kind : kKinds) Run(FetchAd(kind));
}

// The reference is used again after each wait, so kind must outlive the routine, as the static
// rows of kKinds do.
Routine QuenraAdManager::FetchAd(const Kind& kind) {
  std::optional<AdData> record;
  for (int received = 1;; ++received) {
    record = co_await FetchRecord(kind);
    if (!record) co_return;
    // Ads 1 to 4 are fetched again if they link to this app; the fifth is taken whatever its link,
    // which bounds the loop at five requests.
    if (received > kOwnAdsRefused || record->link_url.find(PackageIdentifier()) == std::string::npos) break;
  }
  // The pictures come before the ad is published, so the previous ad stays current during the
  // downloads and listeners are told once, with the pictures that arrived.
  record->iconTexture = co_await FetchPicture(record->icon_url);
  record->imageTexture = co_await FetchPicture(record->PicturePath());
  this->*kind.current = record;
  (this->*kind.changed).Raise();
  SaveAdToLocal(kind.cache_stem, *record);
}

Task<std::optional<AdData>> QuenraAdManager::FetchRecord(const Kind& kind) {
  const HttpRequest request =
      GetRequest(BaseUrl + kind.path + (isChild ? "?for_kids=true" : ""), kTimeoutSeconds);
  const HttpReply reply = co_await Fetch(request);
  std::string failure;
  if (!reply.Ok()) {
    failure = fmt::format("Failed to load {} ad: {}", kind.name, reply.error);
  } else if (reply.body.empty()) {
    failure = "downloadHandler text is empty";
  } else {
    try {
      co_return AdData::FromJson(reply.body);
    } catch (const std::exception& error) {
      failure = fmt::format("JSON parse exception: {}", error.what());
    }
  }
  // Every failure above ends here, while a good record has returned from inside the try.
  OnAdFailed.Raise(failure);
  co_return std::nullopt;
}

Task<TextureRef> QuenraAdManager::FetchPicture(std::string path) {
  // An ad may have no such picture, which is no error and is not logged.
  if (path.empty()) co_return nullptr;
  const HttpRequest request = GetRequest(BaseUrl + path, kTimeoutSeconds);
  // Anything else, such as "@elsewhere/x", would become part of the host's name.
  std::string error = "the path does not start with a slash";
  if (path.starts_with('/')) {
    const HttpReply reply = co_await Fetch(request);
    std::optional<Image> image = reply.Ok() ? Image::Decode(reply.body) : std::nullopt;
    if (image) co_return Texture::FromImage(std::move(*image));
    error = reply.Ok() ? "it is not a picture" : reply.error;
  }
  LogWarning("Failed to download texture from: {} error: {}", request.url, error);
  co_return nullptr;
}

void QuenraAdManager::SendAdClick(const std::string& adId) {
  int id = 0;
  const char* end = adId.data() + adId.size();
  // The id becomes part of a URL path, so only digits may pass. "12a" stops before the end, an
  // empty text leaves id at 0, "-5" is not above 0, and a number too large for an int leaves id at
  // 0 as well.
  if (std::from_chars(adId.data(), end, id).ptr == end && id > 0) Run(PostClick(adId));
}

// Takes the id by value, because the string that SendAdClick was given may be gone before the
// reply comes.
Routine QuenraAdManager::PostClick(std::string id) {
  const HttpRequest request{.method = HttpRequest::Method::kPost,
                            .url = BaseUrl + "/api/ad/" + id + "/click",
                            .headers = {{"accept", "application/json"}},
                            .timeout = kTimeoutSeconds};
  const HttpReply reply = co_await Fetch(request);
  if (reply.Ok()) {
    LogInfo("Ad click tracked successfully.");
  } else {
    LogWarning("Failed to track ad click: {}", reply.error);
  }
}

}  // namespace app
