#pragma once

#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/physics/character.h"
#include "platform/render/mesh_view.h"
#include "platform/ui/label.h"

// Helps for whoever builds and tunes a scene.
namespace world {

// Thins scenery out: in its first frame, each child goes with a chance of one in RandSet.
class RemovePro : public platform::Component {
 public:
  platform::Handle<platform::Object> Parents;  // unset, its own object
  int RandSet = 3;
  bool IsDelete = false;  // it has run

  void OnFrame() override;
};

// Removes each child of Parent that has detail levels but no children of its own.
class TestDes : public platform::Component {
 public:
  platform::Handle<platform::Object> Parent;

  void OnFrame() override;
};

// Shows the frames in a second of real time.
class ShowFPS : public platform::Component {
 public:
  float f_UpdateInterval = 0.5f;
  platform::Handle<platform::Label> FpsText;

  void OnStart() override { f_LastInterval_ = platform::Time::RealNow(); }
  void OnFrame() override;

 private:
  float f_LastInterval_ = 0;
  int i_Frames_ = 0;
  float f_Fps_ = 0;
};

// Drives the Character on its object with the stick.
class testMove : public platform::Component {
 public:
  float m_ForwardAmount = 1;
  float m_MovingTurnSpeed = 100;
  float m_StationaryTurnSpeed = 180;

  void OnCreate() override { playerChara_ = object().Get<platform::Character>(); }
  void OnFrame() override;

 private:
  platform::Handle<platform::Character> playerChara_;
};

// Changes up to two tags throughout its object's tree, once each time IsEdit is set.
class EditTag : public platform::Component {
 public:
  bool IsEdit = false;
  std::string FromTag, ToTag, FromTag2, ToTag2;

  void SetTag(platform::Object& target) const;

  void OnFrame() override;
};

// These only mark an object, or hold notes on it.
struct EditDragoBlendShapes : platform::Component {
  platform::Handle<platform::MeshView> BlendShapes;
  std::vector<float> blendShapes;
};
struct SetSize : platform::Component {};
struct ShowPath : platform::Component {};
struct TestTag : platform::Component {};

namespace Utensil {

// Takes the object out of sight and out of its parent at once; it is destroyed when the frame ends.
void Destroy(platform::Object* obj);
void Destroy(platform::Component* obj);
void DestroyChildren(platform::Object& t);
// In a running game this too waits for the frame's end, but leaves the object as it is until then.
void DestroyImmediate(platform::Object* obj);
// Makes the template at the origin of `parent`, active. Layer -1 takes the parent's; without a parent, or
// with a number that is no layer, the template's stays.
platform::Object& AddChild(platform::Object* parent, const platform::Template& recipe, int layer);

}  // namespace Utensil
}  // namespace world
