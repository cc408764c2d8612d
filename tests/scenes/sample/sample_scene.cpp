/*
 * Builds a small scene in code: a meadow, a long-necked dinosaur, a bouncing ball and a few
 * widgets. BuildSample makes the models first and then joins them to the widgets by events. A
 * landing of the ball raises bounced, which counts up the label, while the Play button sends a
 * trigger to the dinosaur's animator and a new velocity to the ball.
 */
#include "scenes/sample/sample_scene.h"

#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/core.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/skinned_mesh_view.h"
#include "platform/ui/theme.h"

namespace scenes {
namespace {

using namespace platform;

constexpr Color kSkin = Rgb(0x58C7B0);
constexpr Color kBelly = Rgb(0xFFF0C2);
constexpr Color kGrass = Rgb(0x8FD657);

// Sounds and announces each of its landings.
class Bouncer : public Component, public ContactListener {
 public:
  Handle<Speaker> speaker;
  Event<> bounced;

 private:
  // Contacts slower than this are ignored, so a ball coming to rest neither rattles nor runs up
  // the counter.
  static constexpr float kSoftestBounce = 1;

  void OnContactBegin(const Contact& contact) override {
    if (glm::length(contact.relative_velocity) < kSoftestBounce) return;
    speaker->Play();
    bounced.Raise();
  }
};

// Makes a quarter-second tone with a rising pitch. The phase is 2π(200 + 500t)t, whose slope gives
// a frequency of 200 + 1000t: 200 Hz at the start and 450 Hz at 0.25 s.
Clip Boing() {
  std::vector<float> samples(kOutputRate / 4);
  for (size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / kOutputRate;
    // Fades in over 10 ms and out to silence at 0.25 s, so that neither end clicks.
    const float envelope = SmoothStep(0, 0.01f, t) * SmoothStep(0.25f, 0, t);
    samples[i] = 0.4f * envelope * std::sin(2 * kPi * (200 + 500 * t) * t);
  }
  return MakeClip("Boing", kOutputRate, std::move(samples));
}

void AddMeadow() {
  Environment& air = SceneEnvironment();
  air.fog_start = 14;
  air.fog_end = 70;
  MeshBuilder meadow;
  meadow.Add(shapes::Disc(80), kGrass);
  // A fixed seed puts the trees in the same places on each run, which repeatable screenshots
  // depend on.
  Random scatter(7);
  for (int i = 0; i < 14; ++i) {
    // Braces evaluate their items from left to right, so x is drawn before z whatever the
    // compiler. Depths from 8 to 26 keep the trees behind the dinosaur as the camera sees it.
    const Vec3 foot{scatter.Range(-20.0f, 20.0f), 0, scatter.Range(8.0f, 26.0f)};
    meadow.Add(shapes::Cylinder(0.25f, 1.6f), Rgb(0xB07A4A), {.position = foot})
        .Add(shapes::Sphere(1.3f), HeightGradient(Rgb(0x3FA34D), -1, Rgb(0x9BE15D), 1),
             {.position = foot + 2.4f * kUp});
  }
  Object& ground = NewObject("Meadow");
  ground.Add<MeshView>(meadow.Build());
  // The box is 1 thick and centred at -0.5, so its top lies at y = 0, level with the grass.
  ground.Add<BoxCollider>(Vec3(160, 1, 160), Vec3(0, -0.5f, 0));
}

// Bone 0 is the body and bone 1 the head; the neck shares its weight between them.
MeshRef LongNeckMesh() {
  MeshData neck =
      shapes::Tube({{{0, 1.1f, 0.4f}, 0.5f}, {{0, 1.8f, 0.8f}, 0.34f}, {{0, 2.6f, 0.85f}, 0.3f}}, 24, 8);
  for (const Vec3& position : neck.positions) {
    // Below 1.2 the neck follows the body alone and above 2.5 the head alone. Halfway, at 1.85,
    // each has a weight of 0.5, which bends the neck smoothly. The two weights add up to 1.
    const float share = SmoothStep(1.2f, 2.5f, position.y);
    neck.skin.push_back({{0, 1}, {1 - share, share, 0, 0}});
  }
  MeshBuilder mesh;
  mesh.FollowBone(0)
      .Add(std::move(neck), kSkin)
      .Add(shapes::Ellipsoid({0.8f, 0.7f, 1}, 32), HeightGradient(kBelly, -0.5f, kSkin, -0.2f),
           {.position = {0, 1, 0}})
      .Add(shapes::Tube({{{0, 1, -0.6f}, 0.45f}, {{0, 0.8f, -1.5f}, 0.22f}, {{0, 1.2f, -2.1f}, 0.07f}}, 16),
           kSkin);
  // Two sides and two ends give four legs on the body bone. Each side also gets an eye on the head
  // bone, whose pupil reaches z = 1.52 against 1.49 for the white, so it shows in front.
  for (const float side : {-1.0f, 1.0f}) {
    for (const float end : {-0.5f, 0.5f}) {
      mesh.FollowBone(0).Add(
          shapes::Capsule({side * 0.5f, 0.2f, end}, {side * 0.45f, 0.8f, end}, 0.27f, 0.3f), kSkin);
    }
    mesh.FollowBone(1)
        .Add(shapes::Sphere(0.19f), kWhite, {.position = {side * 0.24f, 2.98f, 1.3f}})
        .Add(shapes::Sphere(0.11f), palette::kInk, {.position = {side * 0.25f, 2.99f, 1.41f}});
  }
  // The loop ended on FollowBone(1), so the skull and the snout added here move with the head.
  return mesh.Add(shapes::Sphere(0.52f, 32), kSkin, {.position = {0, 2.8f, 0.95f}})
      .Add(shapes::Ellipsoid({0.42f, 0.3f, 0.42f}, 32), kSkin, {.position = {0, 2.62f, 1.32f}})
      .Build();
}

// Idle loops with equal first and last keys, so it restarts without a jump. The "Hop" trigger
// starts a half-second jump that slows towards its top at 0.8 and speeds up on the way down, then
// returns to Idle by itself. The clips find their bones by the object names "Head" and "Body",
// which must match those given in AddLongNeck.
StateGraphRef LongNeckGraph() {
  const Track<Quat> look_about = {{0, Euler(0, 0, -7)}, {1.5f, Euler(0, 15, 7)}, {3, Euler(0, 0, -7)}};
  const Track<Vec3> hop = {{0, Vec3(0)}, {0.25f, 0.8f * kUp, Ease::kOutQuad}, {0.5f, Vec3(0), Ease::kInQuad}};
  StateGraph graph;
  graph.State("Idle",
              Share({.length = 3, .loops = true, .bones = {{.object = "Head", .rotation = look_about}}}));
  graph.State("Hop", Share({.length = 0.5f, .bones = {{.object = "Body", .position = hop}}}));
  graph.From("Idle").To("Hop").On("Hop").Blend(0.05f);
  graph.From("Hop").To("Idle").AtEnd();
  return Share(std::move(graph));
}

Animator& AddLongNeck() {
  Object& dinosaur = NewObject("LongNeck").SetPosition({0.5f, 0, 0}).SetRotation(Euler(0, 215, 0));
  Object& body = dinosaur.AddChild("Body");
  Object& head = body.AddChild("Head").SetLocalPosition({0, 1.5f, 0.6f});
  // The order sets the bone numbers that the mesh was weighted with: body 0, head 1. The head is a
  // child of the body, so a hop carries it along.
  dinosaur.Add<SkinnedMeshView>(LongNeckMesh(), Material{.gloss = 0.3f}).SetBones({&body, &head});
  return dinosaur.Add<Animator>(LongNeckGraph());
}

Bouncer& AddBall() {
  constexpr float kRadius = 0.4f;
  // Paints a white band where the height is within 0.13 of the middle. The ball starts with a tilt
  // of 30 degrees, so the band shows how it turns.
  const auto stripes = [](Vec3 position, Vec3) {
    return std::abs(position.y) < 0.13f ? kWhite : palette::kRed;
  };
  Object& ball = NewObject("Ball").SetPosition({-1.3f, 4, -1}).SetRotation(Euler(0, 0, 30));
  ball.Add<MeshView>(MeshBuilder().Add(shapes::Sphere(kRadius, 48), stripes).Build(),
                     Material{.gloss = 0.7f});
  ball.Add<SphereCollider>(kRadius).surface.bounce = 0.7f;
  ball.Add<Body>().smooth = true;
  Bouncer& bouncer = ball.Add<Bouncer>();
  bouncer.speaker = ball.Add<Speaker>();
  bouncer.speaker->clip = Boing();
  return bouncer;
}

Popup& AddGreetings(Object& ui) {
  const theme::Panel panel = theme::AddPanel(ui, "Greetings", "Hello!", {860, 900});
  Object& lines = AddColumn(panel.body, "Lines", Place::Fill(), 12);
  // Six lines in different scripts, one of them written from right to left, put the fonts and the
  // text layout to use. At 100 high they take 600 of the panel's 900.
  for (const char* greeting : {"Grüß dich, Dino!", "Привет, динозавр!", "مرحباً يا ديناصور!", "你好，恐龙！",
                               "こんにちは、恐竜！", "안녕, 공룡아!"}) {
    theme::Text(lines, "Greeting", Place::Sized(740, 100), greeting, 64);
  }
  return panel.popup;
}

}  // namespace

void BuildSample() {
  NewObject("Camera").SetPosition({0, 3, -8}).LookAt({0, 1.6f, 0}).Add<Camera>().field_of_view = 50;
  AddMeadow();
  Animator& dinosaur = AddLongNeck();
  Bouncer& ball = AddBall();

  Object& ui = NewCanvas();
  Label& bounces =
      theme::Counter(ui, "Bounces", theme::Corner(anchor::kTopLeft, theme::kCounter), Icon("star"));
  Button& languages =
      theme::IconButton(ui, "Languages", theme::Corner(anchor::kTopRight), Icon("globe"), palette::kBlue);
  Button& play =
      theme::WideButton(ui, "Play", theme::Corner(anchor::kBottom, theme::kWide), Icon("play"), "Play");
  Popup& greetings = AddGreetings(ui);

  // The count lives in the lambda itself, so it starts from 0 each time the scene is built.
  ball.bounced.Subscribe(bounces,
                         [&bounces, count = 0]() mutable { bounces.SetText(std::to_string(++count)); });
  languages.clicked.Subscribe(greetings, [&greetings] { greetings.Show(); });
  // One press does both: the dinosaur hops and the ball is sent up at 8, replacing whatever
  // velocity it had. The lambdas hold references, so the scene objects must outlive their use.
  play.clicked.Subscribe(dinosaur, [&dinosaur] { dinosaur.SetTrigger("Hop"); });
  play.clicked.Subscribe(ball, [&ball] { ball.object().Get<Body>()->SetVelocity(8.0f * kUp); });
}

}  // namespace scenes
