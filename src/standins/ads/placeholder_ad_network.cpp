/*
 * Answers ad requests with local cards and reports the results through a queue of delayed calls.
 * Load results go through Later, and BeginFrame runs those that are due, so a caller does not hear
 * back from inside its own request. Each queued call carries the lifeline of its owner and is
 * dropped if that owner is gone. Full-screen cards and banners hold a reference to the network,
 * which must therefore outlive them.
 */
#include "standins/ads/placeholder_ad_network.h"

#include "platform/core.h"
#include "platform/device/device.h"
#include "standins/ads/ad_cards.h"

namespace standins {

using namespace platform;

namespace {

constexpr char kNoFill[] = "ads are switched off";
constexpr float kBannerPixels = 60;
constexpr Vec2 kNativePixels{320, 100};
// Like a real one, the app-open ad seldom arrives while the app is still starting.
constexpr float kOpenAdLoadSeconds = 4;
constexpr float kOpenAdShowSeconds = 2;

// Owns the canvas of a card.
class Card {
 public:
  ~Card() { Remove(); }

  bool Exists() const { return canvas_ != nullptr; }
  void Replace(Object& canvas) {
    Remove();
    canvas_ = canvas;
  }
  void Remove() {
    // The handle is emptied before the canvas is touched, so a second Remove finds nothing to do.
    if (canvas_) std::exchange(canvas_, nullptr)->SetActive(false).Destroy();
  }
  void SetVisible(bool visible) {
    if (canvas_) canvas_->SetActive(visible);
  }

 private:
  Handle<Object> canvas_;
};

// An ad that can be shown once. It must be held by a shared_ptr, as LoadFullScreen makes it,
// because Close calls shared_from_this.
class FullScreenCard : public FullScreenAd,
                       public Tracked,
                       public std::enable_shared_from_this<FullScreenCard> {
 public:
  FullScreenCard(PlaceholderAdNetwork& network, Kind kind) : network_(network), kind_(kind) {}
  ~FullScreenCard() override { Remove(); }

  bool CanShow() const override { return !shown_; }

  void Show() override {
    // The flag is never reset: after the first Show, CanShow stays false and another ad has to be
    // loaded.
    if (std::exchange(shown_, true)) return;
    Button& button = NewFullScreenCard(kind_);
    card_.Replace(button.object().Root());
    Service<Device>().SetCovered(true);
    button.clicked.Subscribe(*this, [this] { Close(); });
    // Raised in a later frame, so a listener that subscribes just after Show still hears them.
    network_.Later(*this, [this] {
      opened.Raise();
      impression.Raise();
    });
    // If a tap has closed the card within the two seconds, this later Close finds no card and does
    // nothing.
    if (kind_ == Kind::kAppOpen)
      network_.Later(
          *this, [this] { Close(); }, kOpenAdShowSeconds);
  }

 private:
  void Remove() {
    // Uncovers the device only while this ad has a card. The destructor runs after Close too, and
    // by then another ad may be covering the screen.
    if (card_.Exists()) Service<Device>().SetCovered(false);
    card_.Remove();
  }

  void Close() {
    if (!card_.Exists()) return;
    // A listener may let go of the last pointer to this ad; without this one, the object could
    // vanish between the two events.
    const auto keep_alive = shared_from_this();
    Remove();
    // The reward comes before `closed`, so a listener to `closed` can already know whether it was
    // earned.
    if (kind_ == Kind::kRewarded) reward_earned.Raise(1);
    closed.Raise();
  }

  PlaceholderAdNetwork& network_;
  Kind kind_;
  bool shown_ = false;
  Card card_;
};

class BannerCard : public BannerView, public Tracked {
 public:
  BannerCard(PlaceholderAdNetwork& network, AdPosition position) : network_(network), position_(position) {}

  void Load(std::optional<AdPosition> collapsible) override {
    // Only the presence of a position counts; the expanded card uses the banner's own.
    expands_ = collapsible.has_value();
    network_.Later(*this, [this] {
      if (!network_.HasAds()) return failed_to_load.Raise(kNoFill);
      card_.Replace(NewAdStrip("Banner", position_, {0, kBannerPixels}));
      // Applies a SetVisible that came while the banner was loading, and expands it if that is
      // due.
      SetVisible(visible_);
      loaded.Raise();
    });
  }

  void SetVisible(bool visible) override {
    visible_ = visible;
    card_.SetVisible(visible);
    expanded_card_.SetVisible(visible);
    // Expands once per Load, and not before the banner is seen. If it loads while hidden, the flag
    // stays set until SetVisible(true).
    if (visible && card_.Exists() && std::exchange(expands_, false)) Expand();
  }

  // The small banner's height, also while it is hidden or expanded; 0 until one has loaded.
  float HeightInPixels() const override { return card_.Exists() ? kBannerPixels : 0; }

 private:
  void Expand() {
    Button& button = NewExpandedBanner(position_);
    expanded_card_.Replace(button.object().Root());
    button.clicked.Subscribe(*this, [this] {
      expanded_card_.Remove();
      closed.Raise();
    });
    network_.Later(*this, [this] { opened.Raise(); });
  }

  PlaceholderAdNetwork& network_;
  AdPosition position_;
  bool visible_ = true;
  bool expands_ = false;
  Card card_, expanded_card_;
};

class NativeCard : public NativeAd {
 public:
  void Render(const std::string&, std::optional<Vec2> pixels, AdPosition position) override {
    card_.Replace(NewAdStrip("NativeAd", position, pixels.value_or(kNativePixels)));
  }
  void SetVisible(bool visible) override { card_.SetVisible(visible); }

 private:
  Card card_;
};

}  // namespace

void PlaceholderAdNetwork::Initialize(const Configuration&, const Tracked& owner,
                                      std::function<void(bool)> done) {
  Later(owner, std::bind_front(std::move(done), true));
}

void PlaceholderAdNetwork::LoadFullScreen(FullScreenAd::Kind kind, const std::string&, const Tracked& owner,
                                          Loaded<FullScreenAd> done) {
  AdLoad<FullScreenAd> load{.error = kNoFill};
  // The ad is made at once but waits inside the queued call, so it is released with that call if
  // the owner dies first.
  if (has_ads_) load = {.ad = std::make_shared<FullScreenCard>(*this, kind)};
  Later(owner, std::bind_front(std::move(done), load),
        kind == FullScreenAd::Kind::kAppOpen ? kOpenAdLoadSeconds : 0);
}

void PlaceholderAdNetwork::LoadNative(const std::string&, const NativeAd::Options&, const Tracked& owner,
                                      Loaded<NativeAd> done) {
  AdLoad<NativeAd> load{.error = kNoFill};
  if (has_ads_) load = {.ad = std::make_shared<NativeCard>()};
  Later(owner, std::bind_front(std::move(done), load));
}

std::shared_ptr<BannerView> PlaceholderAdNetwork::CreateBanner(const std::string&, AdPosition position) {
  return std::make_shared<BannerCard>(*this, position);
}

void PlaceholderAdNetwork::Later(const Tracked& owner, std::function<void()> call, float seconds) {
  // With 0 seconds the call is due at once, yet still waits for the next BeginFrame.
  calls_.push_back({owner.GetLifeline(), Time::RealNow() + seconds, std::move(call)});
}

void PlaceholderAdNetwork::BeginFrame() {
  // Works on a list taken out of calls_. What a call queues in turn lands in the fresh list, so it
  // neither disturbs this loop nor runs in the same frame.
  for (Call& call : std::exchange(calls_, {})) {
    if (!call.owner.IsAlive()) continue;
    if (call.due > Time::RealNow()) {
      calls_.push_back(std::move(call));
    } else {
      call.call();
    }
  }
}

}  // namespace standins
