/*
 * Tests creatures by building them and measuring the result: volumes and triangle counts of
 * meshes, places of bones at chosen moments of a clip, and how lids, jaw and eyes move in a
 * running engine. A look is found by name and turned into a model, or into a figure that plays a
 * clip made for that look. The helpers at the top serve the mesh tests and Player serves the
 * motion tests.
 */
#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "art/creature/figure.h"
#include "art/creature/motion.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "support/test_engine.h"

namespace art {
namespace {

using namespace platform;
using testing::AllOf;
using testing::HasSubstr;
using testing_support::TestEngine;

// Positive when the triangles face outward.
float VolumeOf(const MeshData& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]]; };
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of this
    // product. Over a closed mesh the parts outside it cancel, so the origin may lie anywhere.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

// A failed ASSERT leaves only this helper, so the caller still goes on to its next mesh.
void ExpectSound(const Mesh& mesh) {
  const MeshData& data = mesh.Data();
  ASSERT_GT(mesh.TriangleCount(), 0);
  for (std::size_t i = 0; i < data.positions.size(); ++i) {
    ASSERT_TRUE(IsFinite(data.positions[i]) && IsFinite(data.normals[i]));
    // The product with a vector of ones is the sum of the weights. If it were not 1, skinning
    // would pull the vertex towards the origin or push it away.
    ASSERT_NEAR(glm::dot(data.skin[i].weights, Vec4(1)), 1, 1e-3);
  }
}

// Only the first bone of each vertex is looked at, so a bone that has no vertex of its own in that
// place does not count.
bool Moves(const MeshData& mesh, Bone bone) {
  return std::ranges::any_of(mesh.skin, [&](const SkinWeights& skin) { return skin.bones[0] == bone; });
}

TEST(Looks, EveryHerdBodyIsSoundAndWithinItsBudget) {
  ASSERT_EQ(LookNames().size(), 41u);
  for (const std::string& name : LookNames()) {
    SCOPED_TRACE(name);
    const Model& model = ModelOf(FindLook(name));
    for (const MeshRef& mesh : {model.body, model.eyes, model.far_body, model.far_eyes}) ExpectSound(*mesh);
    EXPECT_LE(model.body->TriangleCount() + model.eyes->TriangleCount(), kHerdTriangles);
    EXPECT_LE(model.far_body->TriangleCount() + model.far_eyes->TriangleCount(), kFarTriangles);
    const float volume = VolumeOf(model.body->Data());
    EXPECT_GT(volume, 0);
    // The far body may hold from 0.7 to 1.3 times the volume of the close one, so that the
    // creature does not visibly swell or shrink when they are exchanged.
    EXPECT_NEAR(VolumeOf(model.far_body->Data()) / volume, 1, 0.3);
    for (Bone bone : {kJaw, kHead, kTail5}) EXPECT_TRUE(Moves(model.body->Data(), bone)) << int{bone};
  }
}

TEST(Looks, EveryPetIsFoundByItsTitleAndIsSound) {
  for (const char* title :
       {"Tyrannosaurus", "Spinosaurus", "Triceratops", "Diplodocus", "Raptor", "Brannic"}) {
    SCOPED_TRACE(title);
    const Look& look = FindLook(title, Quality::kPet);
    ExpectSound(*ModelOf(look).body);
    EXPECT_NEAR(ModelOf(look).rig.height, 2, 0.3);
    // Each skin is compared with the one before it; skins further apart are not compared.
    for (int skin = 1; skin < kSkinCount; ++skin)
      EXPECT_NE(SkinOf(look, skin).body, SkinOf(look, skin - 1).body);
  }
}

TEST(Looks, AModelIsTheSameOnAnyThreadAndIsMadeOnce) {
  const auto load = [] { return &ModelOf(FindLook("Steg")); };
  // The worker and this thread ask for the model at about the same time, so equal addresses show
  // that they share one model even then.
  auto worker = std::async(std::launch::async, load);
  const Model* shared = load();
  EXPECT_EQ(worker.get(), shared);
  // This one is made afresh instead of being looked up, so equal data shows that making a model
  // gives the same result each time.
  const Model again = MakeModel(FindLook("Steg"));
  EXPECT_EQ(again.body->Data().positions, shared->body->Data().positions);
  EXPECT_EQ(again.far_body->Data().indices, shared->far_body->Data().indices);
}

TEST(Looks, ABadRecordNamesItselfAndTheField) {
  // Each broken record is paired with a text that the error must contain besides the look's name.
  // Array elements count from 0, so the bad aim in the second ornament is reported under
  // ornaments[1].
  const std::pair<const char*, const char*> cases[] = {
      {R"({"neck": {"length": -1}})", "neck.length"},
      {R"({"head": {"radiuz": 1}})", "head.radiuz"},
      {R"({"stance": "hopper"})", "stance"},
      {R"({"ornaments": [{}, {"aim": [1, 2]}]})", "ornaments[1].aim"},
      {R"({"skin": {"body": "green"}})", "skin.body"},
      {R"({"torso": {"height": 0.1}})", "torso.height"},
      {R"({"like": "../settings"})", "like"},
      {R"({"scale": )", "JSON"}};
  for (const auto& [json, field] : cases) {
    EXPECT_THAT([json = json] { ParseLook("Odd", json, Quality::kHerd); },
                testing::ThrowsMessage<BadLook>(AllOf(HasSubstr("\"Odd\""), HasSubstr(field))));
  }
  EXPECT_THROW(FindLook("Unicorn"), BadLook);
}

// A figure whose animator is set to chosen moments of a clip.
class Player {
 public:
  Player(const Look& look, AnimationRef clip)
      : figure_(AddFigure(NewObject("Creature"), look)), animator_(figure_.object().Add<Animator>(clip)) {}

  // A share of 0 is the start of the clip and 1 its end. The pose is written at once, so the bone
  // can be read without running a frame.
  Vec3 Where(Bone bone, float share_of_clip) {
    animator_.Play(animator_.Current().name, share_of_clip);
    animator_.WritePose();
    return figure_.BoneObject(bone).Position();
  }

 private:
  // Members are initialized in the order of their declaration, so figure_ must stay above
  // animator_, whose initializer uses it.
  Figure& figure_;
  Animator& animator_;
};

TEST(Motions, APlantedFootStandsStillOnTheGround) {
  struct Case {
    const char* look;
    Motion motion;
    Vec3 direction;
    MotionOptions options;
    Bone foot = kLeftFoot;
  };
  const Case cases[] = {
      {"Rex", Motion::kWalk, kForward, {.ground_speed = 2}},
      {"Rex", Motion::kRun, kForward, {.ground_speed = 9}, kRightFoot},
      {"Rap", Motion::kWalk, kForward, {.seconds = 3, .ground_speed = 1.5f, .growling = true}},
      {"Tric", Motion::kWalk, kForward, {.seconds = 1, .ground_speed = 3}, kRightHand},
      {"Diplo", Motion::kBack, -kForward, {.ground_speed = 1}, kLeftHand},
      {"Steg", Motion::kStrafeRight, kRight, {.ground_speed = 1}}};
  TestEngine engine;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.look);
    const Look& look = FindLook(each.look);
    const AnimationRef clip = MotionClip(look, each.motion, each.options);
    Player player(look, clip);
    const float standing = RigOf(look).joints[each.foot].y, speed = each.options.ground_speed;
    constexpr int kSteps = 120;
    int planted = 0, lifted = 0;
    std::optional<Vec3> footprint;
    for (int step = 0; step < kSteps; ++step) {
      const float share = float(step) / kSteps;
      // The clip moves the legs on the spot, so the body's travel is added here. At speed 1.5, the
      // middle of a clip 3 seconds long adds 2.25, and a planted foot should then keep its place.
      const Vec3 foot = player.Where(each.foot, share) + each.direction * speed * clip->length * share;
      // Above this small margin the foot counts as lifted, and its footprint is forgotten so that
      // the next landing sets a new one.
      if (foot.y > standing + 0.004f) {
        footprint.reset();
        ++lifted;
        continue;
      }
      if (!footprint) footprint = foot;
      // Compared with the first moment of the landing, not with the step before, so that a slow
      // slide adds up and is noticed.
      EXPECT_LT(glm::distance(foot, *footprint), 0.03f);
      ++planted;
    }
    // At least 11 of the 120 steps must be planted and 31 lifted; otherwise a foot that never
    // lands, or never leaves the ground, would pass the loop.
    EXPECT_GT(planted, kSteps / 12);
    EXPECT_GT(lifted, kSteps / 4);
  }
}

TEST(Motions, EveryMotionSuitsEveryBodyAndLoopsWithoutAJump) {
  TestEngine engine;
  for (const char* name : {"Rex", "Diplo", "Ptera", "Heli"}) {
    const Look& look = FindLook(name);
    for (int motion = 0; motion < kMotionCount; ++motion) {
      const AnimationRef clip = MotionClip(look, Motion(motion));
      SCOPED_TRACE(look.name + " " + clip->name);
      Player player(look, clip);
      for (Bone bone : {kMouth, kTail5, kLeftFoot, kRightHand}) {
        EXPECT_TRUE(IsFinite(player.Where(bone, 0.5f)));
        // The end is taken just short of 1, because 1 can mean the start again in a clip that
        // loops, and that would hide a jump.
        const float gap = glm::distance(player.Where(bone, 0), player.Where(bone, 0.9999f));
        EXPECT_TRUE(!clip->loops || gap < 0.02f) << BoneName(bone, look.stance) << " jumps by " << gap;
      }
    }
  }
}

TEST(Motions, EveryWalkerReachesTheGroundToEatAndRisesTheWayItWentDown) {
  TestEngine engine;
  for (const std::string& name : LookNames()) {
    const Look& look = FindLook(name);
    if (look.stance == Stance::kSwimmer) continue;
    SCOPED_TRACE(name);
    Player down(look, MotionClip(look, Motion::kToEat)),
        up(look, MotionClip(look, Motion::kToEat, {.reversed = true}));
    // The height is measured in head radii, so one range suits small and large creatures. With a
    // head radius of 0.5 the mouth must end between -0.05 and 0.65.
    EXPECT_THAT(down.Where(kMouth, 1).y / RigOf(look).head_radius,
                AllOf(testing::Gt(-0.1f), testing::Lt(1.3f)));
    // The end of the reversed clip is held against the beginning of the forward one, where the
    // mouth was before it went down.
    EXPECT_LT(glm::distance(up.Where(kMouth, 1), down.Where(kMouth, 0)), 0.05f);
  }
}

TEST(Motions, ATrunkStaysAboveTheGround) {
  TestEngine engine;
  const Look& look = FindLook("Mamm");
  const Rig rig = RigOf(look);
  ASSERT_FALSE(rig.trunk.empty());
  for (const Motion motion : {Motion::kEat, Motion::kSleep}) {
    Object& mammoth = NewObject("Mammoth");
    const Object& snout = AddFigure(mammoth, look).BoneObject(kSnout);
    StateGraph graph;
    graph.State("Only", MotionClip(look, motion));
    // Nothing in this test draws the mammoth, so its animator must keep working while unseen.
    mammoth.Add<Animator>(Share(std::move(graph))).culling = Animator::Culling::kAlwaysAnimate;
    engine.Frames(3);
    // First make sure that the motion really lowers the snout, to below half its resting height; a
    // trunk that stayed up would pass the next check without proving anything.
    EXPECT_LT(snout.Position().y, rig.joints[kSnout].y / 2);
    for (const Vec3& point : rig.trunk) {
      // Each trunk point is carried as if fixed to the snout: its offset from the resting joint is
      // turned and moved along with the bone. It may sink 0.05 into the ground at most.
      EXPECT_GT((snout.Position() + snout.Rotation() * (point - rig.joints[kSnout])).y, -0.05f);
    }
  }
}

TEST(Faces, BlinkUntilSwitchedOffAndTalkWhileAVoiceIsHeard) {
  TestEngine engine;
  Figure& figure = AddFigure(NewObject("Pet"), FindLook("Rex"));
  Face& face = figure.GetFace();
  const Quat open_lid = figure.BoneObject(kLeftLid).LocalRotation();
  const auto lid_closes = [&] {
    // A lid turned by more than 60 degrees from its first rotation counts as closed.
    return engine.Until([&] { return Angle(figure.BoneObject(kLeftLid).LocalRotation(), open_lid) > 60; },
                        12);
  };
  EXPECT_TRUE(lid_closes());
  face.auto_blink = false;
  // A blink may be under way when blinking is switched off, so it gets time to end before the lid
  // is watched.
  engine.Wait(0.5f);
  EXPECT_FALSE(lid_closes());
  face.eyes_closed = 1;
  EXPECT_TRUE(lid_closes());

  const auto gape_at = [&](float loudness) {
    // The loudness is given anew before each of ten frames, which lets the jaw follow it. Once the
    // calls stop the jaw has to close again, as checked below.
    for (int frame = 0; frame < 10; ++frame) {
      face.Speak(loudness);
      engine.Frames();
    }
    return Angle(figure.BoneObject(kJaw).LocalRotation(), kNoRotation);
  };
  EXPECT_GT(gape_at(0.3f), gape_at(0.05f) + 5);
  engine.Wait(0.5f);
  EXPECT_LT(Angle(figure.BoneObject(kJaw).LocalRotation(), kNoRotation), 0.5f);

  face.LookAt({20, 4, 20});
  engine.Wait(0.5f);
  // The target lies about 45 degrees to the side, where a full turn would give an x near 0.7. This
  // asks only for a clear turn that way.
  EXPECT_GT(figure.BoneObject(kLeftEye).Forward().x, 0.3f);
}

TEST(Figures, AFingerFindsEachPartOfEveryPet) {
  for (const char* name : {"Rex", "Spino", "Tric", "Diplo", "Rap", "Brannic"}) {
    // A new engine for each pet, so that a ray cannot meet the colliders of the one before.
    TestEngine engine;
    const Look& look = FindLook(name, Quality::kPet);
    const Rig& rig = AddFigure(NewObject("Pet"), look, {.colliders = Colliders::kTouch}).GetRig();
    engine.Frames();
    const std::pair<Bone, const char*> parts[] = {
        {kSnout, "Head"}, {kTummy, "Belly"}, {kLeftFoot, "LeftFeet"}, {kRightFoot, "RightFeet"}};
    for (const auto& [bone, part] : parts) {
      // The ray starts 10 in front of the joint and runs back past it, so the part must be the
      // first thing met from the front.
      const auto hit = Raycast(Ray{rig.joints[bone] + kForward * 10.0f, -kForward}, 20);
      ASSERT_TRUE(hit) << name << " " << part;
      EXPECT_EQ(hit->collider->object().Name(), part) << name;
    }
  }
}

}  // namespace
}  // namespace art
