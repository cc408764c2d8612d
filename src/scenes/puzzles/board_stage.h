#pragma once

#include "platform/render/camera.h"
#include "platform/ui/widget.h"
#include "scenes/games/buddy.h"
#include "scenes/games/setting.h"

namespace scenes::puzzles {

// A square signboard that stands in the country, with a buddy beside it. Games are played on the plane z = 0,
// just in front of it. It frames the camera for any screen: the buddy stands below the board on a tall one,
// and at its side on a wide one.
class BoardStage : public platform::Component {
 public:
  // The part of the board that is free to play on.
  static constexpr float kSide = 5.3f;
  // The same in the units of a widget from AddBoardWidget.
  static constexpr float kWidgetSide = 1000;

  struct Options {
    const games::Setting& setting;
    const char* buddy;
    platform::Color frame, face;
    platform::Vec3 middle{};
    int skin = 0;
  };

  // A widget on `canvas` that always covers the free part of the board.
  platform::Object& AddBoardWidget(platform::Object& canvas, std::string name);

  platform::Handle<platform::Camera> camera;  // any other Camera on its object is framed alike
  platform::Handle<games::Buddy> buddy;
  platform::Handle<platform::Widget> hud;  // the room that the banner leaves; its top is taken by the HUD

 private:
  void OnAfterFrame() override;
  void Frame();

  std::vector<platform::Handle<platform::Widget>> widgets_;
  float buddy_scale_ = 0;
};

BoardStage& AddBoardStage(const BoardStage::Options& options);

}  // namespace scenes::puzzles
