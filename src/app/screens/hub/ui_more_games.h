#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace app {

// The list of the maker's other apps. A pane asks before one's page is opened.
class UIMoreGames : public platform::Component {
 public:
  struct Entry {
    std::string link;
    std::string title;
    platform::Sprite icon;
  };

  void ShowMoreApp();
  void CloseMoreApp();
  // An index outside the list is ignored.
  void ClickMoreAppNumber(int ButtonName);
  void DownLoad();
  void CanCelDown();

  std::vector<Entry> moreApp;
  platform::Handle<platform::Object> MoreAppPanel, DownLoadPane;
  platform::Handle<platform::Picture> DownIcon;
  platform::Handle<platform::Label> DownName;
  bool IsShowAds = false;  // Closing brings the banner back.

 private:
  int CurrentIndex = -1;
};

}  // namespace app
