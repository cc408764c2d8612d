#include "scenes/outdoor/pet/pet_builder.h"

#include "art/creature/motion.h"
#include "art/creature/skins.h"
#include "companion/pet/init_skin.h"
#include "scenes/outdoor/stage.h"

namespace scenes::outdoor {

using namespace platform;
using namespace companion;

namespace {

class FigureEyes : public PetEyes {
 public:
  void SetBlendWeight(int, float weight) override { object().Get<art::Face>()->eyes_closed = weight / kShut; }
  void SetAutoBlink(bool blinks) override { object().Get<art::Face>()->auto_blink = blinks; }
};

}  // namespace

Pet BuildPet(const std::string& type, Object&, Speaker&) {
  const art::Look& look = art::FindLook(type, art::Quality::kPet);
  Object& home = NewStage("Stage").AddChild("PlayerParent");
  Object& body = home.AddChild("Pet").SetLocalScale(kPetHeight / art::RigOf(look).height);
  art::Figure& figure =
      art::AddFigure(body, look, {.colliders = art::Colliders::kTouch, .collider_layer = kPlayerAniLayer});
  art::OfferSkins(figure);
  body.Add<InitSkin>().SkinRender = figure.BodyView();
  StateGraph graph;
  graph.State("Idle", art::MotionClip(look, art::Motion::kIdle)).Tag("Idle");
  body.Add<Animator>(Share(std::move(graph)));
  PlayerAniController& pet = body.Add<PlayerAniController>();
  pet.AudioSet = body.Add<Speaker>();
  pet.BlendShapes = body.Add<FigureEyes>();
  pet.PlayerPos = home.AddChild("PlayerPos");
  pet.After("Enter", 1, [&pet] { pet.EnterScreenEnd(); });
  return {pet, {"star", "roar", "music", "meat", "sleep"}};
}

void WarmPet(const std::string& type) { art::ModelOf(art::FindLook(type, art::Quality::kPet)); }

}  // namespace scenes::outdoor
