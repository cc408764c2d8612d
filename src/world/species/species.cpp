/*
 * Runs a creature from its record. Each physics step finds what bears the body, lets the stick
 * driver push it if there is one, and then follows the chain for the playing state, whose deeds
 * become flags, lean, forces and sounds. After each frame the bones are bent, the ground is found
 * and the animator gets its next orders from the AI or the user. The tilt that the bends give the
 * root bone is kept for the thrust of later physics steps. The record and the voice are held by
 * reference and must outlive the creature.
 */
#include "world/species/species.h"

#include "world/species/support.h"

namespace world {

using namespace platform;

namespace {

constexpr char kWindClip[] = "Wind";

// With the prefix "Rex", "Rex|Walk" gives "Walk", while "Rexy|Walk" and "Rex" give an empty view.
// The size test comes first so that the index of the bar stays in range. The result points into
// `state` and lives no longer than it does.
std::string_view WithoutPrefix(std::string_view state, std::string_view prefix) {
  const bool own = state.size() > prefix.size() && state.starts_with(prefix) && state[prefix.size()] == '|';
  return own ? state.substr(prefix.size() + 1) : std::string_view();
}

float Draw(Span span) { return Rng().Range(span.low, span.high); }

}  // namespace

std::vector<std::string> Species::ClipNames(const SpeciesRecord& record) {
  std::vector<std::string> names = VoiceOf(record.voice).ClipNames();
  // The wind belongs to no voice event, so its clip has to be added for BlowWind to find it.
  if (record.family == Family::kFlyer) names.emplace_back(kWindClip);
  return names;
}

void Species::OnEnable() {
  Creature::OnEnable();
  // Clears what an earlier life may have left. With placed_ false, the next active physics step
  // looks for the ground before anything else uses it.
  placed_ = OnJump = OnAttack = false;
  pitch = roll = 0;
}

void Species::OnStart() {
  bender_.Bind(record_.bends, object());
  root_bone_ = object().Descendant("Root");
  if (record_.spine_follows_tail) tail_tip_ = object().Descendant("Tail5");

  const Tuning& tuning = record_.tuning;
  ang_t = tuning.ang_t;
  // A swimmer's record tunes only ang_t, so its other limits stay as the base has them.
  if (record_.family != Family::kSwimmer) {
    crouch_max = tuning.crouch_max;
    yaw_max = tuning.yaw_max;
    pitch_max = tuning.pitch_max;
  }
  if (record_.steering) {
    // The driver keeps a reference to the steering inside the record and does not copy it.
    driver_.emplace(*this, *record_.steering);
    if (record_.steering->footsteps) StepSet = object().Get<StepController>();
  }
  HeadPos = object().Descendant("Head");
  StartInit();
}

void Species::OnFrame() {
  if (driver_) driver_->Steer();
}

void Species::OnPhysicsStep() {
  StatusUpdate();
  // StatusUpdate can end the creature's life, so this test must follow it.
  if (!IsLive()) return;  // it has gone back to its pool
  if (!IsActive || AnimSpeed == 0) return body->Sleep();
  // Or it would fall for a step or, out of a pool, be held to the ground of the place where it last lay.
  if (!std::exchange(placed_, true)) {
    IsConstrained = false;
    GetGroundPos(record_.body_type);
  }

  // The flags hold for one step. They are cleared before Support, which sets IsOnLevitation for a
  // swimmer, and before the chain, which sets the others. OnJump is not among them and carries
  // over.
  OnAttack = OnTailAttack = OnReset = IsConstrained = IsOnLevitation = false;
  if (record_.family == Family::kArmoured) anm->SetInt(param::kDelta, static_cast<int>(delta));
  Support(*this);
  if (driver_) driver_->MoveFixedUpdate();
  Follow(record_.chain, Now(), [this](const Deeds& deeds) { Act(deeds); });
  // Comes after the chain because it reads the IsOnLevitation that the chain may just have set.
  if (record_.family == Family::kFlyer) BlowWind();
}

Moment Species::Now() const {
  // A state without this animal's prefix reaches the chain as an empty name.
  return {WithoutPrefix(CurrAnm.name, record_.prefix), WithoutPrefix(NextAnm.name, record_.prefix),
          CurrAnm.normalized_time, IsOnGround, IsDead};
}

void Species::Act(const Deeds& deeds) {
  if (deeds.flags & flag::kAttack) OnAttack = true;
  if (deeds.flags & flag::kTailAttack) OnTailAttack = true;
  if (deeds.flags & flag::kReset) OnReset = true;
  if (deeds.flags & flag::kConstrained) IsConstrained = true;
  if (deeds.flags & flag::kLevitation) IsOnLevitation = true;
  if (deeds.flags & flag::kRises) {
    IsDead = false;
    anm->ResetTrigger(param::kRevival);  // if it rose without using it, that would undo its next death
  }
  if (const auto& lean = deeds.lean) {
    // The roll moves by `rate` toward factor times spineX and is then clamped. With a roll of 0, a
    // factor of -3, a spineX of 10 and a rate of 0.1 it becomes -3. The limit must not be
    // negative, or the bounds of the clamp would cross.
    roll = std::clamp(Lerp(roll, lean->factor * spineX, lean->rate), -lean->limit, lean->limit);
  }
  // A driven creature is turned and pushed by its StickDriver, so the chain's forces would count
  // twice.
  if (!driver_) {
    if (deeds.turn) TurnToHeading();
    // The push is given in the body's own axes, turned into the world's and scaled by the
    // animator's speed. AddForce then multiplies it by Size.
    AddForce(object().Rotation() * deeds.push * anm->speed, deeds.push_mode);
  }
  if (deeds.action) deeds.action(*this);
  for (const Cue& cue : deeds.cues) {
    // An every-frame cue passes the current frame as its own time, so it fits whenever currframe
    // is a whole number.
    PlaySound(cue.event, cue.frame == Cue::kEveryFrame ? static_cast<int>(currframe) : cue.frame);
  }
}

void Species::AddForce(Vec3 force, Push mode) { body->AddForce(force * Size, mode); }

void Species::TurnToHeading() {
  const Quat rotation = object().Rotation();
  const Vec3 angles = ToEuler(rotation);
  // Only the yaw heads for the target; pitch and roll go back in unchanged. An ang_t of 0.035
  // closes 3.5 percent of the gap in a step.
  object().SetRotation(Lerp(rotation, Euler(angles.x, anm->GetFloat(param::kTurn), angles.z), ang_t));
}

void Species::BendBones() {
  // The pose must be read before the bends are applied, since the tilt is the bent rotation times
  // the inverse of this one. For a unit quaternion the conjugate is that inverse.
  const Quat posed = root_bone_ ? root_bone_->LocalRotation() : kNoRotation;
  bender_.Apply(*this);
  if (root_bone_) root_tilt_ = root_bone_->LocalRotation() * glm::conjugate(posed);
  if (tail_tip_) spineY = tail_tip_->Position().y;
}

void Species::OnAfterFrame() {
  if (!IsActive) return;
  TakeDamageAnim();
  const Gaze& gaze = record_.gaze;
  RotateBone(gaze.maxX, gaze.maxY, gaze.CanMoveHead, gaze.t);
  const bool walker = record_.family != Family::kFlyer && record_.family != Family::kSwimmer;
  if (walker && record_.eases_roll) roll = Lerp(roll, 0, ang_t);
  BendBones();
  GetGroundPos(record_.body_type);
  if (record_.reports_ground_each_frame) anm->SetBool(param::kOnGround, IsOnGround);
  if (record_.controlled) HandOver();
}

void Species::HandOver() {
  // Living creatures leave here; the lines below are for the dead, which must stand still in the
  // dead idle.
  if (Health != 0) return UseAI ? AICore(record_.ai_ids) : GetUserInputs(record_.ids);
  if (record_.death_ends_attack) anm->SetBool(param::kAttack, false);
  anm->SetInt(param::kMove, gait::kStand);
  anm->SetInt(param::kIdle, kDeadIdle);
}

void Species::OnContactStay(const Contact& contact) {
  if (IsLive()) ManageCollision(contact, DrawHitSounds());
}

void Species::OnTriggerEnter(Collider& other) {
  if (!IsLive() || !record_.trigger_contact || other.object().Root().Tag() != kCreatureTag) return;
  ManageCollision(other, DrawHitSounds());
}

HitSounds Species::DrawHitSounds() {
  return {ClipNamed(Rng().Pick(voice_.pain)), ClipNamed("Hit_jaw"), ClipNamed("Hit_head"),
          ClipNamed("Hit_tail")};
}

Footing Species::Underfoot() const {
  // The order matters: deep water wins over ground, and ground under shallow water gives
  // kShallows.
  if (IsInWater) return Footing::kUnderWater;
  if (IsOnWater) return IsOnGround ? Footing::kShallows : Footing::kAfloat;
  return IsOnGround ? Footing::kGround : Footing::kAir;
}

void Species::PlaySound(std::string_view name, int time) {
  // A frame yields one sound at most: once a known event has claimed it, later cues of the same
  // frame are dropped.
  if (currframe != static_cast<float>(time) || lastframe == currframe) return;
  const SoundEvent* event = voice_.Find(name);
  if (!event) return;
  // An unknown event returns above and leaves the frame free. From here the frame is used up, and
  // "Die" takes effect, even if the source is missing or the shot is silent.
  lastframe = currframe;
  if (name == "Die") IsDead = true;
  if (event->source >= std::ssize(source)) return;

  source[event->source]->pitch = Draw(event->pitch);
  const Footing footing = Underfoot();
  // The StepController replaces the voice's step only on dry ground; in water the shots below
  // still supply the splash.
  if (name == "Step" && footing == Footing::kGround && StepSet && StepSet->CanUse)
    return StepSet->PlayStepSound();
  const Shots& shots = event->shots[static_cast<int>(footing)];
  if (shots.empty()) return;
  const Shot& shot = Rng().Pick(shots);
  if (!shot.clip.empty()) Play(event->source, shot.clip, Draw(shot.volume));
}

void Species::Play(Source on, std::string_view clip, float volume) {
  if (on < std::ssize(source)) source[on]->PlayOneShot(ClipNamed(clip), volume);
}

void Species::BlowWind() {
  if (kWindSource >= std::ssize(source)) return;
  Speaker& wind = *source[kWindSource];
  if (!IsOnLevitation) return wind.Pause();
  if (!wind.IsPlaying()) wind.Play(ClipNamed(kWindClip));
  // Divided by Size, so that a big and a small flyer sound alike at the same pace for their size.
  // At half of wind.volume the volume is 0.5; above wind.volume it stays at 1, while the pitch
  // goes on rising.
  const float speed = glm::length(body->Velocity()) / Size;
  wind.volume = Clamp01(speed / record_.wind.volume);
  wind.pitch = speed / record_.wind.pitch;
}

const Clip& Species::ClipNamed(std::string_view name) {
  if (const auto found = clips.find(name); found != clips.end()) return found->second;
  LogError("{} has no clip \"{}\"", object().Name(), name);
  // The subscript inserts an empty clip under the name, so the next search finds it and nothing is
  // logged again.
  return clips[std::string(name)];
}

}  // namespace world
