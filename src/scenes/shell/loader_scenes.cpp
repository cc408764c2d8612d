/*
 * Builds the three loading scenes, in which the player's pet runs through a meadow above a
 * progress bar. Furnish lays out the meadow, the bar, the runner and the title, and hands the
 * loader component its bar and the widget that marks the runner's place. The runner is a 3D figure
 * that follows this widget: StandsUnder casts a camera ray through it and puts the figure where
 * the ray meets the ground. The two walk loaders also get a native ad on the canvas that Furnish
 * returns, and the start-up loader does not.
 */
#include "app/screens/loaders.h"
#include "app/services/ads/ads.h"
#include "app/services/layout/ui_resolution.h"
#include "art/creature/figure.h"
#include "art/creature/motion.h"
#include "art/landscape/plants.h"
#include "art/landscape/volcano.h"
#include "platform/animation/animator.h"
#include "platform/core.h"
#include "platform/device/settings.h"
#include "platform/render/render.h"
#include "platform/ui/theme.h"
#include "scenes/shell/shell_scenes.h"

namespace scenes {

using namespace platform;
using art::Plant;

namespace {

// Used as both corners of the track's anchors, so the track shrinks to a point at half the
// screen's width and a fifth of its height.
constexpr Vec2 kBarPoint{0.5f, 0.2f};
// In world units, whichever pet runs.
constexpr float kRunnerHeight = 2.9f;

struct Planting {
  Plant plant;
  Vec3 position;
  float height;
  int variant;
};

// The camera stands at z = -14 and looks towards positive z, so a greater z is farther away. The
// entries with z between -6 and -8 are foreground close to the camera, and the clouds alone have a
// y above the ground.
constexpr Planting kPlantings[] = {
    {Plant::kPalm, {-4.4f, 0, 8}, 6.4f, 0},
    {Plant::kPalm, {5.6f, 0, 12}, 6.8f, 1},
    {Plant::kRoundTree, {-10, 0, 14}, 6, 1},
    {Plant::kRoundTree, {11, 0, 9}, 5, 2},
    {Plant::kTreeFern, {-9, 0, 3}, 3.6f, 0},
    {Plant::kTreeFern, {-5, 0, 24}, 4, 1},
    {Plant::kConifer, {9, 0, 30}, 6, 0},
    {Plant::kConifer, {-12, 0, 34}, 7, 1},
    {Plant::kConifer, {20, 0, 26}, 7, 2},
    {Plant::kConifer, {-22, 0, 25}, 7, 0},
    {Plant::kBush, {3.6f, 0, 4}, 1.3f, 1},
    {Plant::kBush, {-3.2f, 0, 6.4f}, 1.2f, 0},
    {Plant::kCycad, {7.5f, 0, 2}, 1.8f, 0},
    {Plant::kFern, {-3.4f, 0, 1}, 1.1f, 0},
    {Plant::kRock, {1.2f, 0, 9}, 0.9f, 0},
    {Plant::kMushroom, {2.4f, 0, 0.6f}, 0.6f, 0},
    {Plant::kFlower, {-1.2f, 0, 2.6f}, 0.6f, 0},
    {Plant::kFlower, {0.7f, 0, 1.4f}, 0.55f, 1},
    {Plant::kFlower, {-5.5f, 0, -1}, 0.6f, 2},
    {Plant::kFlower, {5, 0, -0.6f}, 0.6f, 3},
    {Plant::kGrass, {-0.4f, 0, 4.5f}, 0.5f, 0},
    {Plant::kGrass, {1.6f, 0, 3.4f}, 0.5f, 1},
    {Plant::kFern, {2.1f, 0, -6.6f}, 0.8f, 1},
    {Plant::kFlower, {-1.8f, 0, -6.4f}, 0.5f, 1},
    {Plant::kMushroom, {-0.5f, 0, -7.6f}, 0.4f, 0},
    {Plant::kFlower, {0.5f, 0, -7}, 0.45f, 0},
    {Plant::kFlower, {1.1f, 0, -7.9f}, 0.4f, 3},
    {Plant::kGrass, {-1.1f, 0, -7.2f}, 0.3f, 1},
    {Plant::kCloud, {-13, 20, 60}, 14, 0},
    {Plant::kCloud, {16, 27, 66}, 16, 1},
    {Plant::kCloud, {42, 16, 60}, 14, 2},
    {Plant::kCloud, {-44, 14, 60}, 16, 3},
};

const art::Look& PetLook(const std::string& pet) { return art::FindLook(pet, art::Quality::kPet); }

// Keeps its object on the ground, where the camera sees that under a widget.
class StandsUnder : public Component {
 public:
  explicit StandsUnder(Widget& widget) : widget_(widget) {}

  // The ground is the plane y = 0, so the distance along the ray is the camera's height over the
  // ray's descent: from 3.2 up with a direction.y of -0.4 it is 8. This needs a ray that points
  // downwards, hence a widget below the horizon on the screen.
  void OnAfterFrame() override {
    const Ray ray = Camera::Main()->ScreenRay(widget_->ScreenRect().Center());
    object().SetPosition(ray.At(-ray.origin.y / ray.direction.y));
  }

 private:
  Handle<Widget> widget_;
};

void AddMeadow() {
  NewObject("Camera").SetPosition({0, 3.2f, -14}).LookAt({0, 2.9f, 0}).Add<Camera>().field_of_view = 50;
  SceneEnvironment().shadow_distance = 0;
  // The volcano stands about 94 units from the camera, well inside the fog's range, while the
  // plants close to the path are nearer than its start.
  SceneEnvironment().fog_start = 25;
  SceneEnvironment().fog_end = 280;

  Object& meadow = NewObject("Meadow");
  MeshBuilder ground;
  ground.Add(shapes::Plane({400, 200}, 4), Rgb(0x8FD450), {.position = {0, 0, 60}});
  ground.Add(shapes::Ellipsoid({40, 0.02f, 2}, 24), Rgb(0xF2D08A), {.position = {0, 0, -2.2f}});
  // The y of each entry is the hill's height, not its position. Flat takes it out of the position,
  // so the hill is centred on the ground and its upper half shows.
  for (const Vec3& hill : {Vec3(-24, 6, 62), Vec3(28, 7, 58), Vec3(-60, 9, 66), Vec3(64, 6, 62)}) {
    ground.Add(shapes::Ellipsoid({22, hill.y, 12}, 24), Rgb(0x6FC45A), {.position = Flat(hill)});
  }
  AddMesh(meadow, "Ground", ground.Build(), {.rim = 0});
  art::AddVolcano(meadow, {3, 0, 80}, 16);
  for (const auto& [plant, position, height, variant] : kPlantings) {
    art::AddPlant(meadow, plant, position, height, variant);
  }
}

void AddRunner(Widget& place, float yaw) {
  const art::Look& look = PetLook(Service<Settings>().Get("pet"));
  Object& runner = NewObject("Runner").SetRotation(Euler(0, yaw, 0));
  // Brings pets of different builds to the same height: a rig 1.45 high is doubled.
  runner.SetLocalScale(kRunnerHeight / art::ModelOf(look).rig.height);
  art::AddFigure(runner, look);
  runner.Add<Animator>(art::MotionClip(look, art::Motion::kRun));
  runner.Add<StandsUnder>(place);
}

// Gives the canvas for whatever else the loader shows.
Object& Furnish(app::ProgressLoader& loader, Wording title) {
  AddMeadow();

  // The bar's length is fixed, so it has a canvas in whose units that suits the screen.
  Object& bar_canvas = NewCanvas("BarCanvas");
  bar_canvas.Get<Canvas>()->scaling = Canvas::Scaling::kReference;
  bar_canvas.Get<Canvas>()->reference = {560, 800};
  bar_canvas.Add<app::UIResolution>();
  Object& track = AddWidget(bar_canvas, "Track", {kBarPoint, kBarPoint}).object();
  loader.ProgressBar =
      theme::ProgressBar(track, "Bar", Place::Sized(app::ProgressLoader::kBarWidth, 38), palette::kOrange);
  loader.ProgressBar->fill = 0;
  // Starts over the left end of the bar, half its length from the track's point.
  Widget& figure = AddWidget(track, "DinoPos", Place::Sized(0, 0, {-app::ProgressLoader::kBarWidth / 2, 50}));
  loader.DinoPos = figure.object();
  AddRunner(figure, 120);

  Object& canvas = NewCanvas();
  theme::Headline(canvas, "Title", Place::Span({0.06f, 0.66f}, {0.94f, 0.8f}), std::move(title), 128).color =
      palette::kYellow;
  return canvas;
}

template <class Loader>
void BuildWalkLoader(const char* title) {
  auto& loader = NewObject("Loader").Add<Loader>();
  // Furnish runs first, as an argument, so the ad's rectangle is added to a finished canvas.
  loader.AdRect = app::AddNativeAdRect(Furnish(loader, Term(title)), anchor::kTop);
}

std::function<void()> WarmRunner() {
  // The pet's name is read when the job is made and copied into it, so the job does not touch the
  // settings when it runs. It asks for the same clip that AddRunner will use.
  return [pet = Service<Settings>().Get("pet")] { art::MotionClip(PetLook(pet), art::Motion::kRun); };
}

}  // namespace

SceneRecipe StartUpLoader() {
  return {[] {
            // The title here is the product's name from the settings, not a term to be translated,
            // and the returned canvas is not needed.
            Furnish(NewObject("Loader").Add<app::LoadingSceneManager>(),
                    Service<Settings>().Get("product_name"));
          },
          WarmRunner};
}

SceneRecipe WalkLoader() {
  return {[] { BuildWalkLoader<app::UILoading>("Loading_Walk"); }, WarmRunner};
}

SceneRecipe WalkBackLoader() {
  return {[] { BuildWalkLoader<app::UILoadingBack>("Loading_Home"); }, WarmRunner};
}

}  // namespace scenes
