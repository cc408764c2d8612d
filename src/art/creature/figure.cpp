/*
 * Turns a look into a posed creature on a scene object. AddFigure attaches the component and at
 * once calls Build, whose order matters: the bones come first because the views, colliders and
 * face all refer to them, and Hold comes last because it ends by writing the face. The look and
 * rig are kept by reference, so both must outlive the figure.
 */
#include "art/creature/figure.h"

#include "art/creature/poser.h"
#include "platform/physics/collider.h"
#include "platform/render/blob_shadow.h"

namespace art {
namespace {

using namespace platform;

constexpr float kFarInLengths = 7;  // where the far meshes take over

}  // namespace

Figure& AddFigure(Object& object, const Look& look, const FigureOptions& options) {
  Figure& figure = object.Add<Figure>(look, options);
  figure.Build();
  return figure;
}

void Figure::Build() {
  // A parent must have a lower number than its children, since its object is looked up here while
  // the children are being made.
  for (Bone bone = kFigure; bone < kBoneCount; bone = bone + 1) {
    Object& parent = bone == kFigure ? object() : BoneObject(ParentOf(bone));
    bones_[bone] =
        &parent.AddChild(std::string(BoneName(bone, look_.stance))).SetLocalPosition(rig_.RestOffset(bone));
  }
  AddViews();
  AddColliders();
  face_ = &object().Add<Face>(rig_, bones_);
  if (options_.blob_shadow) {
    object().Add<BlobShadow>(
        Vec2(rig_.body_radius * 1.9f, std::max(rig_.length * 0.36f, rig_.body_radius * 1.9f)));
  }
  Hold({});
}

void Figure::AddViews() {
  std::vector<Object*> bones;
  std::vector<Mat4> mesh_to_bone;
  for (int bone = 0; bone < kBoneCount; ++bone) {
    bones.push_back(&BoneObject(Bone(bone)));
    // A bone rests without rotation, so moving its joint to the origin is all it takes to get from
    // mesh space to bone space.
    mesh_to_bone.push_back(Compose(-rig_.joints[bone]));
  }
  const auto add = [&](const MeshRef& near, const MeshRef& far, const Material& material) {
    auto& view = object().Add<SkinnedMeshView>(near, material);
    view.SetBones(bones, mesh_to_bone);
    // A creature 2 long on an object scaled by 1.5 changes mesh at 2 * 1.5 * 7 = 21. The scale is
    // read once, here, so later scaling does not move the limit.
    if (far) view.details = {{rig_.length * object().WorldScale().z * kFarInLengths, far}};
    return &view;
  };
  const Model& model = ModelOf(look_);
  const bool pet = look_.quality == Quality::kPet;
  body_ = add(model.body, model.far_body, {.gloss = pet ? 0.16f : 0});
  eyes_ = add(model.eyes, model.far_eyes, {.color = Color{1.15f, 1.15f, 1.15f}, .rim = 0});
  eyes_->casts_shadow = false;
  // Both setters write to the views' materials, so the views must exist by now.
  SetSkin(options_.skin);
  SetEyeColor(options_.eye_color < 0 ? look_.eye_color : options_.eye_color);
}

void Figure::AddColliders() {
  // `from` and `to` are where they lie at rest; an empty name puts the collider on the bone itself.
  const auto add = [&](const std::string& name, Bone bone, Vec3 from, Vec3 to, float radius) {
    Object& holder = name.empty() ? BoneObject(bone) : BoneObject(bone).AddChild(name);
    holder.SetLayer(options_.collider_layer);
    // The ends are given in the creature's space, and taking off the bone's joint makes them local
    // to the holder.
    holder.Add<CapsuleCollider>(from - rig_.joints[bone], to - rig_.joints[bone], radius);
  };
  const auto& at = rig_.joints;
  const float head = rig_.head_radius;
  if (options_.colliders == Colliders::kTouch) {
    add("Head", kHead, rig_.skull, Lerp(rig_.skull, at[kSnout], 0.6f), head * 1.05f);
    add("Belly", kSpine0, at[kTummy], at[kSpine2], rig_.body_radius * 1.05f);
    // The neck shares the name "Belly", so a touch on either reads the same. Its radius comes from
    // the look and not the rig, hence the scale.
    add("Belly", kNeck1, at[kNeck0], at[kNeck3], look_.neck.radius * look_.scale * 1.2f);
    // A four-legged pet's front feet are the ones within reach.
    const Bone left = look_.stance == Stance::kQuadruped ? kLeftHand : kLeftFoot;
    for (int side : kSides) {
      const Bone foot = OnSide(left, side);
      add(side < 0 ? "LeftFeet" : "RightFeet", foot, at[foot], at[foot] + kForward * rig_.foot_length,
          at[foot].y * 1.7f);
    }
  } else if (options_.colliders == Colliders::kFight) {
    add("jaw0", kHead, at[kSnout], at[kMouth], head * 0.5f);
    add("head", kHead, at[kHead], rig_.skull, head * 0.8f);
    add("", kSpine0, at[kSpine0], at[kNeck0], rig_.body_radius);
    add("tail", kTail3, at[kTail3], rig_.tail_tip, rig_.body_radius * 0.35f);
  }
}

void Figure::SetSkin(int skin) { body_->material.texture = SkinTexture(look_, skin); }

void Figure::SetEyeColor(int eye_color) { eyes_->material.texture = EyeTexture(eye_color); }

void Figure::Hold(const Posture& posture) {
  const Skeleton skeleton = Poser(rig_).Solve(posture);
  // The solved skeleton is applied only to the bones before kJaw; the face then sets the jaw and
  // its other bones from its own state.
  for (Bone bone = kFigure; bone < kJaw; bone = bone + 1) {
    BoneObject(bone).SetLocalPose(skeleton[bone].position, skeleton[bone].rotation, skeleton[bone].scale);
  }
  face_->WritePose();
}

}  // namespace art
