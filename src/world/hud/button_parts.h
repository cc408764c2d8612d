#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"

namespace world {

// A button that tints every text and picture at or below its object by its state.
class ButtonColorText : public platform::Button {
 public:
  struct ColorBlock {
    platform::Color normal = platform::kWhite;
    platform::Color highlighted = platform::kWhite.Shaded(0.96f);  // under the mouse
    platform::Color pressed = platform::kWhite.Shaded(0.78f);
    platform::Color disabled = platform::kWhite.Shaded(0.78f).WithAlpha(0.5f);
    float multiplier = 1;
    float fade_seconds = 0.1f;
  };

  ButtonColorText() { greys = false; }

  ColorBlock colors;
  bool tints = true;
  // Left empty, it is filled when first needed.
  std::vector<platform::Handle<platform::Graphic>> graphics;

  // Fades in real time.
  void ColorTween(platform::Color color, bool instant);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Tint(bool instant);

  bool hovered_ = false;
  platform::Tween fade_;
};

// Turns what fingers do on its widget into events.
class PointerClickThrough : public platform::Component, public platform::PointerListener {
 public:
  platform::Event<> PointerClick, PointerDown, PointerUp;
  // A finger that came down on the widget has slid off it or lifted, or the mouse has moved off it.
  platform::Event<> PointerExit;

  void OnClick(const platform::PointerEvent&) override { PointerClick.Raise(); }
  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;
  void OnFrame() override;

 private:
  void Leave();

  std::optional<int> finger_;
  bool hovered_ = false;
};

}  // namespace world
