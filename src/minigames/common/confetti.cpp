/*
 * Creates the scraps once and reuses them for each shower. Every pose is computed from the age
 * alone, so setting the age to 0 is enough to start again.
 */
#include "minigames/common/confetti.h"

#include "platform/core.h"
#include "platform/ui/theme.h"

namespace minigames {

using namespace platform;

void Confetti::OnCreate() {
  constexpr int kScraps = 48;
  constexpr Color kColors[] = {palette::kRed,  palette::kYellow, palette::kGreen,
                               palette::kBlue, palette::kPink,   palette::kPurple};
  Random random;  // its own, which leaves the game's numbers alone
  for (int i = 0; i < kScraps; ++i) {
    Object& scrap = AddWidget(object(), "Scrap", Place::Sized(24, 40)).object().SetActive(false);
    scrap.Add<Plate>(random.Pick(kColors), Plate::Style{.radius = 7});
    // Heights from 0.52 up lie above the top edge at 0.5, so scraps enter one after another.
    scraps_.push_back({scrap,
                       {random.Range(-0.5f, 0.5f), random.Range(0.52f, 1.1f)},
                       random.Range(0.4f, 0.65f),
                       random.Range(-300.0f, 300.0f)});
  }
}

void Confetti::OnAfterFrame() {
  age_ += Time::RealDelta();
  const Vec2 room = WidgetOf(*this).Size();
  for (const Scrap& scrap : scraps_) {
    // The spin doubles as a phase, which keeps scraps from swaying in step.
    const float flutter = 7 * age_ + scrap.spin;
    const Vec2 share = scrap.start + Vec2(0.02f * std::sin(flutter / 2), -scrap.speed * age_);
    // The slowest, highest scrap falls from 1.1 to -0.55 at 0.4 a second, so the last is hidden
    // after about 4.1 seconds.
    scrap.object->SetActive(share.y > -0.55f)
        .SetLocalPose(Vec3(share * room, 0), Euler(0, 0, scrap.spin * age_),
                      {1, 0.3f + 0.7f * std::abs(std::cos(flutter)), 1});
  }
}

}  // namespace minigames
