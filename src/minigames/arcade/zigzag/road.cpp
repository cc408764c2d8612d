/*
 * Builds the road as a chain, each piece one step beyond nextRoadSection, which must therefore be
 * set before the first call. Runs also scatter items and ground details beside their pieces.
 */
#include "minigames/arcade/zigzag/road.h"

namespace minigames::zigzag {

using namespace platform;

void Road::BuildDropList() {
  // A chance of 3 puts three copies in the list, so that item is drawn three times as often as one
  // with 1. Zero or less adds none.
  for (const ItemDrop& drop : itemDrops)
    itemDropList.insert(itemDropList.end(), std::max(0, drop.dropChance), drop.droppedObject);
}

void Road::createSection(int count, float ground_height, Random& random) {
  for (int i = 0; i < count; ++i) {
    if (roadTurn && !previousWasATurn) {
      LayCorner();
    } else if (roadStraight) {
      LayRun(ground_height, random);
    }
  }
}

void Road::LayRun(float ground_height, Random& random) {
  // May round to 0, and then two corners follow each other directly.
  const int pieces = RoundToInt(random.Range(roadSectionLength.x, roadSectionLength.y));
  const float item_offset = random.Range(-itemDropOffset, itemDropOffset);
  const float side = roadDirection == 0 ? 1 : -1;
  for (int i = 0; i < pieces; ++i) {
    const Object& piece = LayPiece(roadStraight, roadDirection);
    Instantiate(random.Pick(itemDropList), piece.Position()).MoveLocally(item_offset * piece.Right());
    Instantiate(random.Pick(groundDetails), piece.Position() + ground_height * kUp)
        .MoveLocally(side * (defaultRoadSize + random.Range(0.0f, detailsOffset)) * piece.Right());
  }
  previousWasATurn = false;
}

void Road::LayCorner() {
  // The corner still lies along the old heading, so the direction flips only afterwards: 0 to 90,
  // or 90 to 0.
  LayPiece(roadTurn, roadDirection == 0 ? 0 : 180);
  roadDirection = 90 - roadDirection;
  previousWasATurn = true;
}

Object& Road::LayPiece(const Template& piece, float yaw) {
  const Vec3 step = static_cast<float>(defaultRoadSize) * (roadDirection == 0 ? kForward : kRight);
  nextRoadSection = Instantiate(piece, nextRoadSection->Position() + step, Euler(0, yaw, 0));
  return *nextRoadSection;
}

}  // namespace minigames::zigzag
