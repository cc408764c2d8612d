/*
 * Drives the app's hub and the screens around it through scripted touches: feedback, photos, ads,
 * the voice, the walk loader and promotions. Tests mix these scripts with direct changes to live
 * objects and saved preferences, to reach states that touch alone would reach slowly or not at
 * all. Many checks concern time and state: a panel or an ad must stop the game while it is open,
 * and closing it must let the game go on.
 */
#include <nlohmann/json.hpp>

#include "app/screens/hub/ui_language.h"
#include "app/screens/hub/ui_out_door.h"
#include "app/screens/screenshot/screen_shot_control.h"
#include "app/screens/screenshot/screen_shot_path.h"
#include "app/services/ads/ads.h"
#include "app/services/ads/mobile_ads_manager.h"
#include "app/services/player_prefs_key.h"
#include "app/services/promo/quenra_ad_manager.h"
#include "app/services/promo/quenra_ad_ui_manager.h"
#include "app/services/promo/quenra_ad_views.h"
#include "companion/chat/ai_manager.h"
#include "companion/voice/repeat_state_machine.h"
#include "platform/audio/mixer.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspect.h"
#include "scenes/play_test.h"

namespace testing_support {
namespace {

using namespace app;
using namespace platform;
using namespace testing;

class ShellTest : public PlayTest {
 protected:
  // As on any day but the first, when the weather page and a greeting come before the hub.
  void EnterHub(std::vector<std::string> settings = {}) {
    Launch(std::move(settings));
    // Written after Launch has started the app, and before Play gives it time to choose its first
    // page.
    PlayerPrefsKey::SetIsFirstLoad();
    Prefs().SetInt("Chat_Prologue", 1);
    Play("until button Walk\nwait 0.5");
  }

  std::vector<std::string> SavedPictures() {
    std::vector<std::string> files = ListFiles(DataPath());
    std::erase_if(files, [](const std::string& path) { return path.find("/Dino_") == std::string::npos; });
    return files;
  }
};

TEST_F(ShellTest, FeedbackReachesTheServerAndCannotBeEmpty) {
  EnterHub();
  Play("tap Rate\nwait 0.5\ntap Feedback\nwait 0.5");
  EXPECT_EQ(Time::Scale(), 0);
  // With no text typed yet, Submit is not among the controls that can be pressed.
  EXPECT_THAT(LiveControls(), Not(Contains(Field(&LiveControl::name, "Submit"))));
  Play("tap FeedbackText\ntype More \"eggs\"\ntap Submit");
  EXPECT_EQ(Time::Scale(), 1);
  // More "eggs" is 11 bytes with its space and both quotes, so the quotes must arrive without
  // added escapes.
  EXPECT_TRUE(
      player_->Until([&] { return log_.Logged("received 11 bytes of feedback for \"org.example.dino"); }));
}

TEST_F(ShellTest, APhotoIsSavedAsAPngAndAFailedSaveKeepsThePreview) {
  EnterHub();
  Play("tap Camera\nuntil button SavePhoto\nwait 0.5\ntap SavePhoto");
  ASSERT_THAT(SavedPictures(), SizeIs(1));
  const std::optional<Image> picture = Image::Decode(*ReadFile(SavedPictures().front()));
  ASSERT_TRUE(picture);
  EXPECT_EQ(Vec2(picture->Width(), picture->Height()), Vec2(540, 960));
  // A point near the top and one near the bottom differ, so the picture is not one flat colour.
  EXPECT_NE(picture->At(270, 10), picture->At(270, 950));
  EXPECT_EQ(Time::Scale(), 1);

  // No folder can be made below a file, and no picture of this size.
  Service<ScreenShotPath>().persistentDataPaths = {SavedPictures().front() + "/x"};
  ScreenShotControl& camera = *UIOutDoor::instance->ScreenShot;
  camera.renderSizeMultiplier = 100;
  Play(
      "wait 0.5\ntap Camera\nuntil button SavePhoto\nwait 0.5\ntap SavePhoto\nuntil text could not be saved");
  EXPECT_EQ(camera.TextureShot->sprite.Size(), Vec2(240, 400));
  EXPECT_EQ(Time::Scale(), 0);
  // Only the first save is recorded as an event; the failed one adds none.
  EXPECT_THAT(player_->Events(), Contains("CaptureScreenshot:Save").Times(1));
  // While the preview is open another panel is refused. Escape then closes the preview and time
  // runs again.
  UIOutDoor::instance->ShowPanel("MorePanel");
  EXPECT_FALSE(UIOutDoor::instance->MoreAppPanel->IsActive());
  Play("key escape\nuntil button Walk");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShellTest, AnAdRefillsTheTiredPetWhileTheGameAndTheChatStandStill) {
  EnterHub();
  PlayerPrefsKey& prefs = PlayerPrefsKey::Current();
  prefs.BigActionAds = 1;
  // The first ad refills 5 and the second 7, though the energy starts from 0 both times.
  for (const int refill : {5, 7}) {
    prefs.Energy = 0;
    Play("tap Action1\nwait 0.5\ntap WatchAd");
    const float before = Time::Now();
    // Escape is pressed while the ad is up. It must close neither the ad nor the tired panel
    // behind it, and a second of waiting must not move the game's clock.
    Play("wait 1\nkey escape");
    EXPECT_EQ(Time::Now(), before);
    EXPECT_TRUE(UIOutDoor::instance->TiredPanel->IsActive());
    EXPECT_EQ(Find<companion::AIManager>()->CurrentState(), companion::AIManager::AIState::Pause);
    Play("tap CloseAd\nwait 0.5");
    EXPECT_EQ(prefs.Energy, refill);
    EXPECT_NE(Find<companion::AIManager>()->CurrentState(), companion::AIManager::AIState::Pause);
  }
}

TEST_F(ShellTest, WithoutAdsTheTiredPanelSaysSoOnlyWhenAsked) {
  EnterHub({"ads=off"});
  // The second visit shows that the message from the first does not linger when the panel opens
  // again.
  for (int visit = 0; visit < 2; ++visit) {
    UIOutDoor::instance->ShowTiredPanel();
    Play("wait 0.5");
    EXPECT_FALSE(player_->Shows("No ad just now"));
    Play("tap WatchAd\nuntil text No ad just now\nkey escape");
  }
}

TEST_F(ShellTest, TheVoiceEffectAndItsVolumeAreKept) {
  // Looked up at each call, because the second launch replaces the object.
  const auto group = [] { return Find<companion::RepeatStateMachine>()->AudioSoucePlay->group; };
  EnterHub();
  EXPECT_EQ(group(), "Child");
  Play("tap Voice\nwait 0.5");
  // Nothing is stored until the slider is touched. The fallback of 5 below then stands for a
  // missing key, so a volume other than 5 proves that one was saved.
  EXPECT_FALSE(Prefs().Has("CurrentVolume"));
  Play("tap Robot\ntap Volume");
  const float volume = Prefs().GetFloat("CurrentVolume", 5);
  EXPECT_NE(volume, 5);

  // Launching again within a test keeps the saved preferences, so the voice and its volume must
  // come back from there.
  EnterHub();
  EXPECT_EQ(group(), "Robot");
  EXPECT_EQ(Service<Mixer>().Parameter("RobotVolume"), volume);
}

TEST_F(ShellTest, TheWalkLoaderTakesTwoSecondsAndPicksTheScene) {
  // The saved number chooses between the two walks, 0 and 5 here. The product name can lead to the
  // sea instead, and the avatar to the flight even with a choice of 0.
  const std::tuple<const char*, int, const char*> kCases[] = {
      {"product_name=Dino", 0, "WalkScene"},
      {"product_name=Dino", 5, "WalkScene2"},
      {"product_name=My Dereveduzo", 1, "WalkSceneSea"},
      {"avatar=PlayerMoveController", 0, "FlyScene"}};
  for (const auto& [setting, choice, scene] : kCases) {
    Launch({setting});
    // An empty scene takes the place of the real one, so the test covers the loader alone.
    Service<Scenes>().Register(scene, {[] {}});
    Prefs().SetInt("Game_Walk_Scene", choice);
    // The change must fall between 1.8 s and 2.3 s after loading.
    Play("load LoadingScene\nwait 1.8");
    EXPECT_EQ(Service<Scenes>().CurrentName(), "LoadingScene");
    Play("wait 0.5");
    EXPECT_EQ(Service<Scenes>().CurrentName(), scene);
    EXPECT_FALSE(player_->Shows("Placeholder ad"));
  }
}

TEST_F(ShellTest, CrossPromotionStandsInForTheNetworkAndOpensOnlySafeLinks) {
  Launch({"ads=off"});
  Play("load Games");
  QuenraAdManager& client = *QuenraAdManager::Instance;
  QuenraAdUIManager& views = *QuenraAdUIManager::Instance;
  // Both records arrive some time after the scene loads, and what follows needs them.
  ASSERT_TRUE(player_->Until([&] { return client.fullscreenAd->id > 0 && client.bannerAd->id > 0; }));
  std::vector<std::string> links;
  Service<Device>().link_opened.Subscribe(views, [&](const std::string& url) { links.push_back(url); });
  int closings = 0;
  views.FullscreenAdClosed.Subscribe(views, [&] { ++closings; });

  Play("until button ClosePromotion");
  views.ShowFullscreenAd();
  EXPECT_EQ(MobileAdsManager::Instance->BannerState(), 0);
  // A record that arrives meanwhile waits for the next showing.
  client.fullscreenAd->app_name = "Newcomer";
  client.fullscreenAd->link_url = "file:///etc/passwd";
  // Swapping the two pictures makes the next ad take the half-screen layout, which its object name
  // shows below.
  std::swap(client.fullscreenAd->image_url, client.fullscreenAd->image_half_url);
  client.OnFullscreenAdInit.Raise();
  Play("wait 0.2\ntap OpenPromotion");
  // The ad on show still has its old text and link, although the record behind it has changed.
  EXPECT_FALSE(player_->Shows("Newcomer"));
  EXPECT_TRUE(player_->Until([&] { return log_.Logged("Ad click tracked successfully."); }));
  Play("tap CloseAd\nuntil button ClosePromotion");
  EXPECT_EQ(closings, 1);

  views.ShowFullscreenAd();
  Play("until text Newcomer\ntap OpenPromotion");
  EXPECT_EQ(Find<QuenraFullscreenAdsUI>()->object().Name(), "HalfScreenAd-V");
  // Both ads were tapped, but only the first link was opened; the file link of the second was not.
  EXPECT_THAT(links, ElementsAre("https://example.org/apps/rocket-pals"));
}

TEST_F(ShellTest, EveryLabelIsInEveryLanguage) {
  Launch();
  const auto terms = nlohmann::json::parse(*ReadAsset("translations/shell.json"));
  for (const auto& [term, texts] : terms.items()) {
    for (const UILanguage::Entry& language : UILanguage::LanguageList) {
      // Languages are looked up by the first two letters of their code, so "en-US" would read
      // "en". A missing text counts as empty, so both fail the check.
      EXPECT_NE(texts.value(std::string(language.code.substr(0, 2)), ""), "")
          << term << " in " << language.name;
    }
  }
}

}  // namespace
}  // namespace testing_support
