#pragma once

#include "art/creature/face.h"
#include "art/creature/model.h"
#include "art/creature/palette.h"
#include "art/creature/posture.h"
#include "platform/render/skinned_mesh_view.h"
#include "platform/scene/object.h"

namespace art {

enum class Colliders {
  kNone,
  kTouch,  // for a finger: objects "Head", "Belly", "LeftFeet" and "RightFeet" that follow the bones
  kFight,  // "jaw0", "head" and "tail" that follow the bones, and the torso's on the bone "Spine0" itself
};

struct FigureOptions {
  int skin = 0;
  int eye_color = -1;  // -1: the look's own
  Colliders colliders = Colliders::kNone;
  int collider_layer = 0;
  bool blob_shadow = true;  // a BlobShadow on the object; the body casts sun shadows either way
};

// A creature's visible body, standing on its object's origin and facing +z. Made by AddFigure.
class Figure : public platform::Component {
 public:
  Figure(const Look& look, const FigureOptions& options)
      : look_(look), rig_(ModelOf(look).rig), options_(options) {}

  const Look& GetLook() const { return look_; }
  const Rig& GetRig() const { return rig_; }
  platform::Object& BoneObject(Bone bone) const { return *bones_[bone]; }
  Face& GetFace() const { return *face_; }
  // Both are on the figure's own object.
  platform::SkinnedMeshView& BodyView() const { return *body_; }
  platform::SkinnedMeshView& EyesView() const { return *eyes_; }

  // From 0; numbers beyond kSkinCount and kEyeColorCount wrap round.
  void SetSkin(int skin);
  void SetEyeColor(int eye_color);

  // Poses a figure that has no animator: a statue or a portrait.
  void Hold(const Posture& posture);

 private:
  friend Figure& AddFigure(platform::Object&, const Look&, const FigureOptions&);

  void Build();
  void AddViews();
  void AddColliders();

  const Look& look_;
  const Rig& rig_;
  FigureOptions options_;
  Face::Bones bones_;
  platform::Handle<Face> face_;
  platform::Handle<platform::SkinnedMeshView> body_, eyes_;
};

// Gives `object` a skeleton of children, its views, a Face and a shadow. Scale the object first for another
// size; an Animator on it plays the clips of motion.h and acting.h.
//
//   const Look& look = FindLook("Tyrannosaurus", Quality::kPet);
//   AddFigure(pet, look, {.skin = 2});
//   pet.Add<Animator>(MotionClip(look, Motion::kIdle));
Figure& AddFigure(platform::Object& object, const Look& look, const FigureOptions& options = {});

}  // namespace art
