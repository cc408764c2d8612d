#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace app {

// Takes controls away while a collapsible banner is expanded over them, and fades them back in afterwards.
// Whoever shows that banner connects it to MobileAdsManager::CollapsibleBannerStateChanged.
class UICollapsibleControl : public platform::Component {
 public:
  void OnBannerStateChanged(bool isExpanded);
  void OnBannerExpanded();
  void OnBannerCollapsed();
  void TestShow() { OnBannerCollapsed(); }

  std::vector<platform::Handle<platform::Object>> UIControlList;

 private:
  platform::Routine FadeIn();
  void SetAlpha(float alpha);
  void SetButtonsEnabled(bool enabled);
};

}  // namespace app
