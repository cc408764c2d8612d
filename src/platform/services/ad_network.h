#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/event.h"

// The interface to a mobile-ads service. Every callback and event comes on the main thread, in a later frame
// than the call that caused it. Dropping an ad destroys it, which is allowed inside its own events.
namespace platform {

enum class AdPosition { kTop, kBottom };

struct AdPayment {
  std::string currency;
  int64_t micros = 0;
};

// What every kind of ad reports.
struct Ad {
  virtual ~Ad() = default;

  Event<> opened, closed;  // Its full-screen content.
  Event<> impression, clicked;
  Event<const std::string&> failed_to_show;
  Event<const AdPayment&> paid;
};

// An interstitial, a rewarded or an app-open ad. It can be shown once.
struct FullScreenAd : Ad {
  enum class Kind { kInterstitial, kRewarded, kAppOpen };

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;

  Event<int> reward_earned;  // With the amount, before `closed`.
};

// A strip across the screen. It is visible from its creation, and empty until it has loaded.
struct BannerView : Ad {
  // `collapsible` is the edge towards which a large banner folds away; none for a plain one.
  virtual void Load(std::optional<AdPosition> collapsible = {}) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual float HeightInPixels() const = 0;

  Event<> loaded;
  Event<const std::string&> failed_to_load;
};

// An ad that is laid over a room which the app keeps free for it.
struct NativeAd : Ad {
  struct Options {
    bool any_media_shape = true;
    Vec2 choices_corner{1, 1};
  };

  // Shows it at an edge of the screen, in the template's own size unless `pixels` is given. May throw.
  virtual void Render(const std::string& template_id, std::optional<Vec2> pixels, AdPosition position) = 0;
  virtual void SetVisible(bool visible) = 0;
};

// How a load ended: with an ad, an error or neither.
template <class T>
struct AdLoad {
  std::shared_ptr<T> ad;
  std::optional<std::string> error;
};

class AdNetwork {
 public:
  struct Configuration {
    std::vector<std::string> test_devices;
    bool child_directed = false;  // False leaves it unspecified.
  };
  template <class T>
  using Loaded = std::function<void(AdLoad<T>)>;

  virtual ~AdNetwork() = default;

  // No callback is made once its owner has gone.
  virtual void Initialize(const Configuration& configuration, const Tracked& owner,
                          std::function<void(bool has_status)> done) = 0;
  virtual void LoadFullScreen(FullScreenAd::Kind kind, const std::string& unit, const Tracked& owner,
                              Loaded<FullScreenAd> done) = 0;
  virtual void LoadNative(const std::string& unit, const NativeAd::Options& options, const Tracked& owner,
                          Loaded<NativeAd> done) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit, AdPosition position) = 0;
};

}  // namespace platform
