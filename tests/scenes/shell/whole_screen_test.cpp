#include "app/services/player_prefs_key.h"
#include "companion/chat/ai_manager.h"
#include "companion/chat/idle_prompts.h"
#include "platform/device/preferences.h"
#include "platform/device/screen.h"
#include "platform/ui/inspect.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "scenes/play_test.h"
#include "world/hud/ui_weather.h"

namespace testing_support {
namespace {

using namespace platform;
using namespace testing;

// Whether the screen is as a parent would want it: each button that can be pressed shows whole.
class WholeScreenTest : public PlayTest {
 protected:
  void EnterHub() {
    Launch();
    app::PlayerPrefsKey::SetIsFirstLoad();
    Prefs().SetInt("Chat_Prologue", 1);
    Play("until button Walk\nwait 1");
  }

  static std::vector<std::string> Names(const std::vector<LiveControl>& controls) {
    std::vector<std::string> names;
    for (const LiveControl& control : controls) names.push_back(control.name);
    std::ranges::sort(names);
    return names;
  }

  static std::vector<std::string> PartlyHidden() {
    std::vector<std::string> names;
    for (const LiveControl& control : LiveControls()) {
      if (!control.whole) names.push_back(control.name);
    }
    return names;
  }
};

TEST_F(WholeScreenTest, ANoticeHidesNoButton) {
  for (const auto& [width, height] : {std::pair{540, 960}, {960, 540}}) {
    EnterHub();
    Play(fmt::format("resize {} {}\nwait 0.5", width, height));
    Play("tap Camera\nuntil button SavePhoto\nwait 0.5\ntap SavePhoto\nuntil text Picture saved\nwait 0.5");
    EXPECT_THAT(PartlyHidden(), IsEmpty()) << width << "x" << height;
    Play("wait 3\ntap Share\nuntil text sharing opens here\nwait 0.5");
    EXPECT_THAT(PartlyHidden(), IsEmpty()) << width << "x" << height;
  }
}

TEST_F(WholeScreenTest, ThePetsBubbleWaitsBehindAnOpenPanel) {
  EnterHub();
  Play("tap Walk\nuntil button Go");
  companion::IdlePrompts& prompts = *Find<companion::AIManager>()->Prompts;
  prompts.ShowPrompt();
  Play("wait 0.5");
  const std::string said = prompts.TextPrompt->Text();
  ASSERT_FALSE(said.empty());
  EXPECT_FALSE(player_->Shows(said)) << "over the title of \"Where to?\"";
  Play("key escape\nwait 1");
  EXPECT_TRUE(player_->Shows(said));
}

TEST_F(WholeScreenTest, APanelsTitleStandsOnOneLine) {
  EnterHub();
  Play("tap Chat\nuntil button ClearChat\nwait 1\ntap ClearChat\nwait 1");
  int titles = 0;
  for (const Label* label : FindAll<Label>()) {
    if (!label->object().IsActiveInScene() || label->object().Parent()->Name() != "Ribbon") continue;
    ++titles;
    const float width = WidgetOf(*label).Size().x;
    const float one_line = label->PreferredSize().x * label->FittedSize() / label->size;
    EXPECT_LE(one_line, width + 1) << label->Text();
    EXPECT_GE(label->FittedSize(), label->size * 0.6f) << label->Text();
  }
  EXPECT_EQ(titles, 1);
}

// The native ad under the weather page is laid out for one shape of the screen. Turning the screen hides it,
// so that it stands over none of the choices, and the page opened again upright lays it in its own room.
TEST_F(WholeScreenTest, TurningLeavesNoNativeAdOverTheWeatherChoices) {
  EnterHub();
  Play("resize 540 960\npress Weather\nuntil button Snow\nwait 1");
  const auto ad_card = [] { return FindObject("NativeAd/AdCard"); };
  const auto expect_choices_whole = [&](const std::string& when) {
    const std::vector<std::string> live = Names(LiveControls());
    for (const char* choice : {"Sunny", "Rain", "Snow", "Blizzard", "AutoWeather"}) {
      EXPECT_THAT(live, Contains(choice)) << when;
    }
    EXPECT_THAT(PartlyHidden(), IsEmpty()) << when;
  };
  ASSERT_TRUE(ad_card());
  expect_choices_whole("upright");

  Play("resize 960 540\nwait 1");
  expect_choices_whole("turned wide");
  EXPECT_FALSE(ad_card());

  Play("press CloseWeather\nwait 1\nresize 540 960\nwait 1\npress Weather\nuntil button Snow\nwait 1");
  ASSERT_TRUE(ad_card());
  const Rect card = ad_card()->Get<Widget>()->ScreenRect();
  const Rect room = Find<world::UIWeather>()->AdRect->ScreenRect();
  EXPECT_LT(glm::distance(card.Size(), room.Size()), 1) << "an ad of the shape it had before the turns";
  expect_choices_whole("upright again");
}

// The smallest window that can be asked for, of a phone's shape either way up, shows every button of the hub
// whole, and the same buttons as the usual window.
TEST_F(WholeScreenTest, TheSmallestWindowLaysTheHubOutWhole) {
  EnterHub();
  const std::vector<std::string> usual = Names(LiveControls());
  for (const auto& [width, height] : {std::pair{160, 640}, {640, 160}}) {
    Play(fmt::format("resize {} {}\nwait 1", width, height));
    const Vec2 size = Service<Screen>().Size();
    EXPECT_EQ(std::min(size.x, size.y), Screen::kMinSide);
    EXPECT_THAT(PartlyHidden(), IsEmpty()) << size.x << "x" << size.y;
    EXPECT_EQ(Names(LiveControls()), usual) << size.x << "x" << size.y;
    EXPECT_TRUE(log_.Logged("smaller than the app lays out whole on"));
  }
}

// A squarish window, as a tablet shares its screen or a folding phone opens, keeps each form's room: the hub
// shows the same buttons, each whole, and so do the walk and the flight.
TEST_F(WholeScreenTest, ASquarishWindowLaysTheHubAndTheWorldOutWhole) {
  constexpr std::pair<int, int> kSizes[] = {{360, 360}, {360, 400},  {360, 432}, {400, 360},
                                            {432, 360}, {380, 470},  {540, 540}, {600, 540},
                                            {540, 600}, {1024, 768}, {768, 1024}};
  EnterHub();
  const std::vector<std::string> hub = Names(LiveControls());
  for (const auto& [width, height] : kSizes) {
    Play(fmt::format("resize {} {}\nwait 1", width, height));
    EXPECT_THAT(PartlyHidden(), IsEmpty()) << "the hub at " << width << "x" << height;
    EXPECT_EQ(Names(LiveControls()), hub) << width << "x" << height;
  }
  for (const auto& [scene, button] : {std::pair{"WalkScene", "Attack"}, {"FlyScene", "FlyLand"}}) {
    for (const auto& [width, height] : kSizes) {
      Play(fmt::format("resize {} {}\nload {}\nuntil button {}\nwait 1", width, height, scene, button));
      EXPECT_THAT(PartlyHidden(), IsEmpty()) << scene << " at " << width << "x" << height;
    }
  }
}

}  // namespace
}  // namespace testing_support
