#pragma once

#include <map>
#include <optional>
#include <string>

#include "world/species/record.h"
#include "world/species/stick_driver.h"
#include "world/step_controller.h"

namespace world {

// The controller of every class of creature. The base decides and writes the animator's parameters; this
// turns the state that plays into forces, flags and sounds, and bends the bones, all as its record says.
class Species : public Creature {
 public:
  // A walker moves at its push divided by this.
  static constexpr float kGroundDamping = 4;

  explicit Species(const SpeciesRecord& record) : record_(record), voice_(VoiceOf(record.voice)) {}

  // ---- Set by its template.

  // By the names of ClipNames. One that is missing is logged once and stays silent.
  std::map<std::string, platform::Clip, std::less<>> clips;
  // A fixed bend of the neck, in the classes whose recipe reads it.
  float TestX = 0, TestY = 0, TestZ = 0;

  static std::vector<std::string> ClipNames(const SpeciesRecord& record);
  const SpeciesRecord& Record() const { return record_; }

  // ---- For its chain.

  platform::Vec3 dir;  // a jumper's heading when it was last held up, without the height

  // Plays the event if the animation clock stands at `time` and nothing has been played there yet. "Die" also
  // sets IsDead.
  void PlaySound(std::string_view name, int time);
  // Plays a clip at once.
  void Play(Source on, std::string_view clip, float volume = 1);
  // Pushes the body by `force` times its Size.
  void AddForce(platform::Vec3 force, platform::Push mode = platform::Push::kForce);
  // One step's turn toward the heading "Turn".
  void TurnToHeading();
  // The body's, with the tilt that the bends gave the root bone. It aims the thrust of flyers and swimmers.
  platform::Quat RootRotation() const { return object().Rotation() * root_tilt_; }
  int Gait() const { return anm->GetInt(param::kMove); }

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnAfterFrame() override;
  void OnContactBegin(const platform::Contact& contact) override { OnContactStay(contact); }
  void OnContactStay(const platform::Contact& contact) override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  void Act(const Deeds& deeds);
  void BlowWind();
  void BendBones();
  void HandOver();
  Moment Now() const;
  Footing Underfoot() const;
  HitSounds DrawHitSounds();
  const platform::Clip& ClipNamed(std::string_view name);

  const SpeciesRecord& record_;
  const Voice& voice_;
  bool placed_ = false;  // it has found its ground since it was enabled
  Bender bender_;
  std::optional<StickDriver> driver_;
  platform::Handle<StepController> StepSet;
  platform::Handle<platform::Object> root_bone_, tail_tip_;
  platform::Quat root_tilt_;
};

}  // namespace world
