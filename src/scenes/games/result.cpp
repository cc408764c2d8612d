/*
 * Puts a portrait of a cheering pet on the shared result panel and, if a fanfare is named, a
 * speaker on the panel's root. The caller gets the finished panel back to fill in and show.
 */
#include "scenes/games/result.h"

#include "art/creature/portrait.h"
#include "art/sound/sounds.h"
#include "platform/audio/speaker.h"

namespace scenes::games {

using namespace platform;

minigames::ResultPanel AddGameResult(Object& canvas, std::string_view pet, int skin, std::string_view fanfare,
                                     Sprite score_icon) {
  constexpr art::Posture kCheering{
      .head_roll = 8, .jaw = 0.7f, .smile = 1, .left_arm = {70, 35}, .right_arm = {70, 35}, .tail_yaw = 70};
  const minigames::ResultPanel result = minigames::AddResultPanel(canvas, std::move(score_icon));
  result.picture.sprite = art::Portrait(art::FindLook(pet, art::Quality::kPet),
                                        {.pixels = 384, .skin = skin, .yaw = 15, .posture = kCheering});
  // Negative insets let the picture reach beyond its frame, most of all at the bottom.
  WidgetOf(result.picture).SetPlace(Place::Fill({-20, -36, -20, -4}));
  if (!fanfare.empty()) result.root.Add<Speaker>(art::Sound(fanfare), Speaker::kOnce);
  return result;
}

}  // namespace scenes::games
