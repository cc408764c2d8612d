/*
 * Stands in for the ad network by keeping the callbacks of the code under test until the test
 * calls them. Full-screen loads wait in one queue for each kind, and Deliver and End answer them
 * from the front. Initialization and native loads keep only their newest callback. The ads and
 * banners handed out merely record what was done to them, for the test to read.
 */
#pragma once

#include <deque>
#include <map>
#include <stdexcept>

#include "platform/services/ad_network.h"

namespace testing_support {

// An ad network that does nothing by itself: the test ends each load, and raises the ads' events.
class ScriptedAdNetwork : public platform::AdNetwork {
 public:
  using Kind = platform::FullScreenAd::Kind;
  using Position = platform::AdPosition;

  struct FullScreen : platform::FullScreenAd {
    // An ad can be shown once; nothing here makes it ready again after Show.
    bool CanShow() const override { return !shown; }
    void Show() override { shown = true; }
    bool shown = false;
  };
  struct Banner : platform::BannerView {
    // Only whether an edge was given is kept, not which one.
    void Load(std::optional<Position> edge) override { collapsible = edge.has_value(); }
    void SetVisible(bool is_visible) override { visible = is_visible; }
    float HeightInPixels() const override { return height; }
    bool visible = true, collapsible = false;
    float height = 130;
  };
  struct Native : platform::NativeAd {
    void Render(const std::string&, std::optional<platform::Vec2> pixels, Position) override {
      // With failures at 2 the first two renders throw and the third records its size. The count
      // goes on falling below zero, so set it afresh rather than adding to it.
      if (failures-- > 0) throw std::runtime_error("no room");
      sizes.push_back(pixels.value_or(platform::Vec2(0)));
    }
    void SetVisible(bool) override {}
    std::vector<platform::Vec2> sizes;  // Zero for the template's own.
    int failures = 0;
  };

  void Initialize(const Configuration& given, const platform::Tracked&,
                  std::function<void(bool)> done) override {
    configuration = given;
    initialized = std::move(done);
  }
  void LoadFullScreen(Kind kind, const std::string&, const platform::Tracked&,
                      Loaded<platform::FullScreenAd> done) override {
    loads[kind].push_back(std::move(done));
  }
  void LoadNative(const std::string&, const platform::NativeAd::Options&, const platform::Tracked&,
                  Loaded<platform::NativeAd> done) override {
    native_loaded = std::move(done);
  }
  std::shared_ptr<platform::BannerView> CreateBanner(const std::string&, Position) override {
    const auto banner = std::make_shared<Banner>();
    // Held weakly, so the caller alone keeps the banner alive and this pointer expires once the
    // banner is let go.
    newest_banner = banner;
    return banner;
  }

  // These end the oldest load of the kind.
  std::shared_ptr<FullScreen> Deliver(Kind kind) {
    const auto ad = std::make_shared<FullScreen>();
    End(kind, {.ad = ad});
    return ad;
  }
  void End(Kind kind, platform::AdLoad<platform::FullScreenAd> load) {
    // With no load waiting, at throws std::out_of_range. The callback leaves the queue before it
    // runs, so a load that it requests at once joins the back of a queue already in order.
    const auto done = loads[kind].at(0);
    loads[kind].pop_front();
    done(std::move(load));
  }

  Configuration configuration;
  std::function<void(bool)> initialized;
  std::map<Kind, std::deque<Loaded<platform::FullScreenAd>>> loads;
  Loaded<platform::NativeAd> native_loaded;
  std::weak_ptr<Banner> newest_banner;
};

}  // namespace testing_support
