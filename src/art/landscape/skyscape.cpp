/*
 * Builds the sky object and keeps what shows its weather round the main camera. AddSky hands the
 * list of weathers to a Sky and adds a Skyscape that reads from it. OnCreate makes the clouds, the
 * rainbow and the particle emitters once. After each frame the component moves them to the camera
 * and sets cloud size, rainbow strength and particle rates from the present weather, hiding them
 * all under water.
 */
#include "art/landscape/skyscape.h"

#include "art/effects/effects.h"
#include "art/landscape/plant_parts.h"
#include "platform/core.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"

namespace art {

using namespace platform;

namespace {

constexpr int kClouds = 64;
constexpr int kFirstWeather = 1;

std::vector<Weather> Weathers() {
  return {{.clouds = 0},
          {.clouds = 0.5f, .wind = 0.1f},
          {.clouds = 0.7f, .gloom = 0.08f, .wind = 0.25f},
          {.clouds = 0.95f, .gloom = 0.3f, .wind = 0.2f},
          {.clouds = 0.75f, .gloom = 0.15f, .wind = 0.9f, .leaves = 1},
          {.clouds = 0.2f, .fog = 1},
          {.clouds = 1, .gloom = 0.6f, .fog = 0.15f, .wind = 0.3f, .rain = 0.6f},
          {.clouds = 1, .gloom = 1, .fog = 0.1f, .wind = 1, .rain = 1, .lightning = 1},
          {.clouds = 0.7f, .gloom = 0.2f, .fog = 0.2f, .snow = 0.4f},
          {.clouds = 1, .gloom = 0.5f, .fog = 0.7f, .wind = 1, .snow = 1},
          {.clouds = 0.3f, .rainbow = 1}};
}

// An upright half ring of radius 1.
MeshRef RainbowMesh() {
  constexpr std::array kBands = {0xB57BFFu, 0x4FA8FFu, 0x5FDB6Bu, 0xFFE94Du, 0xFFA53Du, 0xFF5C5Cu};
  constexpr int kSteps = 36;
  constexpr float kBandWidth = 0.04f;
  MeshData data;
  for (size_t band = 0; band < kBands.size(); ++band) {
    for (int step = 0; step <= kSteps; ++step) {
      const float angle = kPi * step / kSteps;
      // The index of this step's inner vertex; the pair from the step before is at `i` - 2 and `i`
      // - 1. Bands repeat their shared edge, so that their colours don't run together.
      const auto i = static_cast<uint32_t>(data.positions.size());
      for (const size_t edge : {band, band + 1}) {
        // Six bands of 0.04 from 0.76 outward end at radius 1.
        data.positions.push_back(Vec3(std::cos(angle), std::sin(angle), 0) * (0.76f + kBandWidth * edge));
        // Alpha falls to zero at both feet, where the sine is zero, and is full from about 17
        // degrees up.
        data.colors.push_back(Rgb(kBands[band], 0.72f * SmoothStep(0, 0.3f, std::sin(angle))));
      }
      if (step > 0) data.indices.insert(data.indices.end(), {i - 2, i - 1, i + 1, i - 2, i + 1, i});
    }
  }
  return Mesh::Make(std::move(data));
}

// Shows the sky's weather round the main camera.
class Skyscape : public Component {
 public:
  Skyscape(Sky& sky, float scale, float rainbow_size)
      : sky_(sky), scale_(scale), rainbow_size_(rainbow_size) {}

  void OnCreate() override {
    dome_ = &object().AddChild("Dome");
    ring_ = &dome_->AddChild("Clouds");
    AddClouds();
    rainbow_ = &AddMesh(
        *dome_, "Rainbow", RainbowMesh(),
        {.shading = Shading::kUnlit, .blend = Blend::kAlpha, .two_sided = true, .fog = false, .order = -2});
    // In shares of the dome's size. The dome follows the camera's position but not its turning, so
    // the rainbow stays toward +z.
    rainbow_->object().SetLocalPose({0, -0.02f, 0.8f}, kNoRotation, Vec3(0.36f * rainbow_size_));
    air_ = &object().AddChild("Air").SetLocalScale(scale_);
    for (const Effect effect : {Effect::kRain, Effect::kSnow, Effect::kLeaves, Effect::kFireflies}) {
      Particles& particles = air_->Add<Particles>(EffectRecipe(effect));
      particles.recipe.limit = 1200;
      // Keeps the recipe's own rate as the full amount and leaves the emitter at zero until
      // OnAfterFrame sets it.
      falls_.push_back({&particles, std::exchange(particles.recipe.rate, 0)});
    }
  }

  void OnAfterFrame() override {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Object& eye = camera->object();
    const bool in_air = !sky_->IsUnderWater();
    // Clouds lie at 0.88 to 1 of the dome's radius: with a far plane of 1000, their centres are
    // 792 to 900 away.
    dome_->SetActive(in_air).SetPosition(eye.Position()).SetLocalScale(camera->far_plane * 0.9f);
    air_->SetActive(in_air).SetPosition(eye.Position() + eye.Forward() * (17 * scale_));

    const Weather& weather = sky_->Present();
    DriftClouds(weather);
    rainbow_->material.color.a = weather.rainbow * (1 - 0.7f * sky_->Night());
    rainbow_->SetEnabled(weather.rainbow > 0);
    // Fireflies come with the night and are gone once rain and snow add up to 0.25.
    const float fireflies = sky_->Night() * (1 - Clamp01(4 * (weather.rain + weather.snow)));
    // Must keep the order in which OnCreate filled `falls_`.
    const std::array amounts = {2 * weather.rain, 2.5f * weather.snow, weather.leaves, fireflies};
    for (size_t i = 0; i < falls_.size(); ++i) falls_[i].particles->recipe.rate = falls_[i].rate * amounts[i];
    falls_[1].particles->recipe.acceleration.x = 4 * weather.wind;
  }

 private:
  struct Cloud {
    MeshView* view;
    float size;
  };
  struct Fall {
    Particles* particles;
    float rate;
  };

  // Any first few are spread all round, so that each amount of cover looks even.
  void AddClouds() {
    // A fixed seed, so the clouds are the same in each run.
    Random random(5);
    for (int i = 0; i < kClouds; ++i) {
      // From 7 to 37 degrees up; the power above 1 crowds clouds toward the horizon. The first has
      // 0.3, which gives about 11.4 degrees.
      const float elevation = 7 + 30 * std::pow(Repeat(0.3f + 0.7549f * i, 1), 1.6f);
      const Quat place = Euler(-elevation, 137.5f * i - 12, 0);
      MeshView& view = AddMesh(*ring_, "Cloud", PlantMesh(Plant::kCloud, i, Detail::kNear),
                               {.shading = Shading::kUnlit, .fog = false});
      view.casts_shadow = false;
      view.object().SetLocalPosition(place * kForward * random.Range(0.88f, 1.0f)).SetLocalRotation(place);
      clouds_.push_back({&view, random.Range(0.13f, 0.2f) + 0.003f * elevation});
    }
  }

  void DriftClouds(const Weather& weather) {
    // About 0.15 degrees a second in still air and 1.05 in full wind.
    ring_->Turn(Euler(0, (0.15f + 0.9f * weather.wind) * Time::Delta(), 0));
    for (int i = 0; i < kClouds; ++i) {
      // Clouds appear in order, with up to six part grown. A cover of 0.5 gives 35: clouds 0 to 29
      // are full, 30 to 34 shrink, the rest are off. The added 6 lets the last one reach full size
      // at a cover of 1.
      const float grown = Clamp01((weather.clouds * (kClouds + 6) - i) / 6);
      MeshView& view = *clouds_[i].view;
      view.SetEnabled(grown > 0);
      view.object().SetLocalScale(clouds_[i].size * grown * (1 + 0.9f * weather.gloom));
      view.material.color = sky_->CloudColor();
    }
  }

  Handle<Sky> sky_;
  float scale_, rainbow_size_;
  // All of these belong to this component's own object.
  Object* dome_ = nullptr;
  // Turned by the wind apart from the dome, so the rainbow does not drift along.
  Object* ring_ = nullptr;
  Object* air_ = nullptr;
  MeshView* rainbow_ = nullptr;
  std::vector<Cloud> clouds_;
  std::vector<Fall> falls_;  // rain, snow, leaves, fireflies
};

}  // namespace

Sky& AddSky(float view_distance, float scale, float rainbow_size) {
  Object& object = NewObject("Sky");
  Sky& sky = object.Add<Sky>(Weathers(), kFirstWeather);
  sky.view_distance = view_distance;
  object.Add<Skyscape>(sky, scale, rainbow_size);
  return sky;
}

}  // namespace art
