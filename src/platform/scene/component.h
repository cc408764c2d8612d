#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {

class Object;

// One behaviour of an object. Make it with Object::Add; the engine makes the On... calls.
// A constructor only stores its arguments: the component has no object yet.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // Once, when the object is first active, even if the component is disabled. In a scene or a template
  // that is being built, this waits until all of it exists.
  virtual void OnCreate() {}
  // Each time the component becomes live: enabled, on an active object.
  virtual void OnEnable() {}
  // Once, before its first step or frame, and after every OnCreate of the scene.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  // After the animators have written their poses, before drawing.
  virtual void OnAfterFrame() {}
  // After Object::ReportMoves, when the world pose changes for the first time since it was last read. It
  // comes in the middle of the change: take note, and read the pose later.
  virtual void OnMoved() {}
  // Each time it stops being live, also just before it is destroyed.
  virtual void OnDisable() {}
  // Only after OnCreate. Whatever is destroyed along with it is still usable.
  virtual void OnDestroy() {}

  Object& object() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  // A disabled component gets no step or frame calls; its routines and timers go on.
  void SetEnabled(bool enabled);
  bool IsLive() const { return live_; }
  // Takes the component off its object at the end of the frame.
  void Remove();

  // Runs `routine` at once, up to its first wait. It stops when the object is deactivated or destroyed,
  // and does not start on an inactive one.
  RoutineId Run(Routine routine);
  // Unwinds the routine's locals. One that stops itself goes on to its next wait first.
  void Stop(RoutineId routine);
  void StopRoutines();
  bool IsRunning(RoutineId routine) const;

  // Timers count game time and last until cancelled or destroyed. Several may share a name.
  void After(std::string name, float seconds, std::function<void()> call);
  void Every(std::string name, float first_delay, float period, std::function<void()> call);
  void CancelTimer(std::string_view name);
  void CancelTimers();
  bool HasTimer(std::string_view name) const;

 private:
  friend class Object;
  friend class Stage;

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool held_ = false;  // Its scene or template is still being built.
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool has_scheduled_ = false;
};

}  // namespace platform
