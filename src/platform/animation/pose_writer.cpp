/*
 * Turns the state of a StateMachine into poses and numbers on scene objects. Write binds the clips
 * in play, samples the current one into shown_ and the next into incoming_, mixes the two and
 * hands the result to Apply. Binding gives each driven bone or number a fixed place that indexes
 * bones_, numbers_ and the Values sets alike, so these must grow together. Both clips have to be
 * bound before sampling, because binding can lengthen rest_, from which each sample starts.
 */
#include "platform/animation/pose_writer.h"

#include <algorithm>

namespace platform {
namespace {

Object* Locate(Object& root, const std::string& name) {
  if (name.empty()) return &root;
  return name.find('/') == std::string::npos ? root.Descendant(name) : root.Child(name);
}

}  // namespace

void PoseWriter::Write(Object& root, const StateMachine& machine) {
  // This reference survives the second Bind, since an unordered_map keeps its elements in place
  // when it grows.
  const Binding& current = Bind(root, machine.Current().PlayedClip());
  const Binding* next = machine.Next() ? &Bind(root, machine.Next()->PlayedClip()) : nullptr;

  if (machine.Interrupted()) {
    // A new entry count means a new interruption, so the mix last shown is frozen once. Freezing
    // it every frame would feed each mix into the next and speed up the fade.
    if (machine.Entries() != seen_entries_) frozen_ = shown_;
    shown_ = frozen_;
  } else {
    Sample(machine.Current(), current, shown_);
  }
  seen_entries_ = machine.Entries();

  if (next) {
    Sample(*machine.Next(), *next, incoming_);
    const float share = machine.Progress();
    for (size_t i = 0; i < bones_.size(); ++i) {
      LocalPose& pose = shown_.bones[i];
      const LocalPose& to = incoming_.bones[i];
      pose = {Interpolate(pose.position, to.position, share), Interpolate(pose.rotation, to.rotation, share),
              Interpolate(pose.scale, to.scale, share)};
    }
    for (size_t i = 0; i < numbers_.size(); ++i) {
      shown_.numbers[i] = Interpolate(shown_.numbers[i], incoming_.numbers[i], share);
    }
  }
  Apply();
}

const PoseWriter::Binding& PoseWriter::Bind(Object& root, const AnimationClip& clip) {
  // Keyed by the clip's address and resolved once, so an object missing now stays at -1 for this
  // clip.
  const auto [entry, is_new] = bindings_.try_emplace(&clip);
  Binding& binding = entry->second;
  if (!is_new) return binding;
  for (const BoneTrack& track : clip.bones) {
    Object* object = Locate(root, track.object);
    binding.bones.push_back(
        object ? BindBone(*object, !track.position.Empty(), !track.rotation.Empty(), !track.scale.Empty())
               : -1);
  }
  for (const PropertyTrack& track : clip.properties) {
    Object* object = Locate(root, track.object);
    binding.numbers.push_back(object && !track.values.Empty() ? BindNumber(*object, track.property) : -1);
  }
  return binding;
}

int PoseWriter::BindBone(Object& object, bool moves, bool turns, bool scales) {
  const auto known = std::ranges::find_if(bones_, [&](const Bone& bone) { return bone.object == &object; });
  const auto place = static_cast<size_t>(known - bones_.begin());
  if (known == bones_.end()) bones_.push_back({object});
  Bone& bone = bones_[place];
  // Parts that no clip drives yet are read from the object again, so that its present value
  // becomes their rest value. Parts already driven keep theirs, as the object may now hold an
  // animated value. incoming_ is left out because Sample overwrites it with rest_.
  for (Values* values : {&rest_, &shown_, &frozen_}) {
    values->bones.resize(bones_.size());
    LocalPose& pose = values->bones[place];
    if (!bone.moves) pose.position = object.LocalPosition();
    if (!bone.turns) pose.rotation = object.LocalRotation();
    if (!bone.scales) pose.scale = object.LocalScale();
  }
  bone.moves |= moves;
  bone.turns |= turns;
  bone.scales |= scales;
  return static_cast<int>(place);
}

int PoseWriter::BindNumber(Object& object, const Property& property) {
  for (size_t i = 0; i < numbers_.size(); ++i) {
    if (numbers_[i].object == &object && numbers_[i].name == property.name) return static_cast<int>(i);
  }
  Property::Access access = property.bind(object);
  if (!access.set) return -1;
  for (Values* values : {&rest_, &shown_, &frozen_}) values->numbers.push_back(access.get());
  numbers_.push_back({object, property.name, std::move(access.set)});
  return static_cast<int>(numbers_.size()) - 1;
}

void PoseWriter::Sample(const Playhead& playhead, const Binding& binding, Values& values) const {
  values = rest_;
  const AnimationClip& clip = playhead.PlayedClip();
  const float seconds = playhead.ClipSeconds();
  for (size_t i = 0; i < clip.bones.size(); ++i) {
    if (binding.bones[i] < 0) continue;
    const BoneTrack& track = clip.bones[i];
    LocalPose& pose = values.bones[binding.bones[i]];
    if (!track.position.Empty()) pose.position = track.position.At(seconds);
    if (!track.rotation.Empty()) pose.rotation = track.rotation.At(seconds);
    if (!track.scale.Empty()) pose.scale = track.scale.At(seconds);
  }
  for (size_t i = 0; i < clip.properties.size(); ++i) {
    // Bind gives an empty track -1, so At is only asked of tracks that hold something.
    if (binding.numbers[i] >= 0) values.numbers[binding.numbers[i]] = clip.properties[i].values.At(seconds);
  }
}

void PoseWriter::Apply() const {
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Bone& bone = bones_[i];
    Object* object = bone.object;
    if (!object) continue;
    const LocalPose& pose = shown_.bones[i];
    // Undriven parts are read back from the object, so moves made by other code survive.
    object->SetLocalPose(bone.moves ? pose.position : object->LocalPosition(),
                         bone.turns ? pose.rotation : object->LocalRotation(),
                         bone.scales ? pose.scale : object->LocalScale());
  }
  for (size_t i = 0; i < numbers_.size(); ++i) numbers_[i].set(shown_.numbers[i]);
}

}  // namespace platform
