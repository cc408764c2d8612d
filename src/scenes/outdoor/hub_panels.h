#pragma once

#include "platform/scene/object.h"
#include "platform/ui/theme.h"

namespace app {
class ScreenShotControl;
class UILanguage;
class UIMixer;
class UIOutDoor;
}  // namespace app

// The panels that open over the hub. Each is added, closed, to a container that is clear of the banner.
namespace scenes {

app::UILanguage& AddLanguagePanel(platform::Object& parent);
app::UIMixer& AddVoicePanel(platform::Object& parent);
app::ScreenShotControl& AddPhotoPanel(platform::Object& parent);
platform::Object& AddMoreGamesPanel(platform::Object& parent);
platform::Object& AddTiredPanel(platform::Object& parent, app::UIOutDoor& hub);
platform::Object& AddRatePanel(platform::Object& parent, app::UIOutDoor& hub);
platform::Object& AddFeedbackPanel(platform::Object& parent);
platform::Object& AddExitPanel(platform::Object& parent, app::UIOutDoor& hub);

// Widens the backdrop of a panel of the theme beyond its parent, and gives the panel back.
platform::Object& DimWholeScreen(platform::Object& panel);
// A new panel that is so widened.
platform::theme::Panel AddHubPanel(platform::Object& parent, std::string name, const char* title_term,
                                   platform::Vec2 size, platform::Color ribbon);

}  // namespace scenes
