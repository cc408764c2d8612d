#pragma once

#include "platform/services/ad_network.h"
#include "platform/ui/control.h"

// What placeholder ads look like. Each is a canvas of its own, kept across scenes; destroy it to end it.
namespace standins {

// A card of so many pixels at an edge of the screen; a width of 0 is the screen's.
platform::Object& NewAdStrip(std::string name, platform::AdPosition position, platform::Vec2 pixels);
// Covers the screen. All of it is the one button, "CloseAd".
platform::Button& NewFullScreenCard(platform::FullScreenAd::Kind kind);
// The large form of a collapsible banner. All of it is the button that folds it away.
platform::Button& NewExpandedBanner(platform::AdPosition position);

}  // namespace standins
