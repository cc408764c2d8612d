#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/pointer.h"

namespace platform {

// What buttons, toggles, sliders and fields share. A control that is not enabled looks as ever but does
// nothing; one that is not interactable is also greyed. Both still stop touches.
class Control : public Component, public PointerListener {
 public:
  enum class State { kNormal, kPressed, kUnavailable };

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Active, enabled and interactable, and no Group above it says otherwise.
  bool IsUsable() const;
  // A finger is down on it.
  bool IsHeld() const { return finger_.has_value(); }

  Event<> pressed;
  Event<> released;
  Event<State> state_changed;  // For a look of one's own, such as another sprite while pressed.

  bool squashes = true;  // When pressed.
  bool sounds = true;    // Plays the PressSound.
  bool greys = true;     // When not interactable.

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) final;

  bool IsHeldBy(const PointerEvent& event) const { return finger_ == event.finger; }
  // The user pressed the live control and let go on it.
  virtual void Activate() {}

 private:
  void Release();

  bool interactable_ = true;
  std::optional<int> finger_;
  std::optional<int> lifted_finger_;
  float squash_ = 0;
  float squash_speed_ = 0;
};

// button.clicked.Subscribe(*this, [this] { Restart(); });
class Button : public Control {
 public:
  Event<> clicked;

 private:
  void Activate() override { clicked.Raise(); }
};

}  // namespace platform
