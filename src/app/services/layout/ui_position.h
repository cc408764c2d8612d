#pragma once

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace app {

// Places a container inside the screen's safe area and, if asked, clear of the banner. In landscape it
// minds the sides, in portrait the top and the bottom; how depends on the container's anchors.
class UIPosition : public platform::Component {
 public:
  enum class AdaptAnchor { Upper, Lower, Both };

  // Also called when the screen, or the banner's height, has changed.
  void ForceUpdate();
  void UpdateBannerHeight();
  void SetUGUI();

  platform::Handle<platform::Canvas> RectCavas;  // The one above the object, when unset.
  platform::Handle<platform::Widget> ContainerUGUI;
  platform::Vec2 Offset;
  bool IsBannerAdapt = false;
  AdaptAnchor AdaptPosition = AdaptAnchor::Upper;  // The edge that the banner is at.
  bool IsUpdate = false;                           // Places in every frame, rather than once.
  bool minds_all_edges = false;                    // In either orientation; for a container that fills.
  float BannerHeight = 0;                          // In canvas units.

 private:
  void OnStart() override;
  void OnFrame() override;
  bool FindCanvas();
  void PlaceAcross();
  void PlaceUpright();
};

// A new widget that fills `canvas` but for the notches and the banner, in either orientation and after any
// change of size. Put a screen's controls into it.
platform::Object& AddSafeArea(platform::Object& canvas,
                              UIPosition::AdaptAnchor banner = UIPosition::AdaptAnchor::Lower);
// The same, for a screen that shows no banner.
platform::Object& AddSafeAreaWithoutBanner(platform::Object& canvas);

}  // namespace app
