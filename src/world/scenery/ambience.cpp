/*
 * Brings scenery to life with independent components: some change or scroll a texture, some move
 * an object, others switch particles or hide things. FloatObject and RandomMoveOnTerrain work in
 * rounds, in which count_ gathers frame time until it reaches round_ and SetUpMove then prepares
 * the next stretch.
 */
#include "world/scenery/ambience.h"

#include "platform/animation/tween.h"

namespace world {

using namespace platform;

namespace {

constexpr float kLeafSeconds = 0.2f;
constexpr float kPeepSeconds = 0.5f;

float Within(float spread) { return Rng().Range(-spread, spread); }

}  // namespace

void GrassAni::OnStart() {
  // Shows a picture at once instead of after the first interval; with fps at 0 it simply stays.
  NextFrame();
  if (fps > 0) Every("NextFrame", 1 / fps, 1 / fps, [this] { NextFrame(); });
}

void GrassAni::NextFrame() {
  View* view = object().Get<View>();
  if (view && !frames.empty()) view->material.texture = frames[frameIndex_++ % frames.size()];
}

void AnimatedTextureUVs::OnFrame() {
  View* view = object().Get<View>();
  if (!view || uvAnimationTileX <= 0 || uvAnimationTileY <= 0) return;
  // With 4 by 2 tiles at 10 frames a second, 1.35 seconds gives 13, which wraps to 5: column 1,
  // row 1, and an offset of 0.25 and 0.
  const float index =
      std::trunc(std::fmod(std::trunc(Time::Now() * framesPerSecond), uvAnimationTileX * uvAnimationTileY));
  const Vec2 size(1 / uvAnimationTileX, 1 / uvAnimationTileY);
  const float column = std::fmod(index, uvAnimationTileX);
  const float row = std::trunc(index / uvAnimationTileX);
  view->material.texture_scale = size;
  // Rows are counted against the direction of the offset, so row 0 gets the highest one.
  view->material.texture_offset = {column * size.x, 1 - size.y - row * size.y};
}

void WaterFlow::OnFrame() {
  if (View* view = object().Get<View>())
    view->material.texture_offset = Time::Now() * Vec2(m_SpeedU, m_SpeedV);
}

void LeafMove::OnStart() {
  constexpr float kPeriod = 10;
  // Noted once, not at each Move, so that BackMove returns to the true resting place even if a
  // peep was cut short.
  targetDefault_ = Dragon->LocalPosition();
  targetScaleDefault_ = object().LocalScale();
  Every("Move", kPeriod, kPeriod, [this] { Move(); });
}

void LeafMove::Move() {
  if (!Dragon) return;
  TweenScale(object(), targetScale, kLeafSeconds);
  // The way back starts when this tween completes. Out, linger and back take 0.5, 0.2 and 0.5
  // seconds, well within the period of 10.
  TweenLocalPosition(*Dragon, targetPot, kPeepSeconds).OnComplete(*this, [this] { BackMove(); });
}

void LeafMove::BackMove() {
  constexpr float kLinger = 0.2f;
  TweenScale(object(), targetScaleDefault_, kLeafSeconds).Delay(kLinger);
  TweenLocalPosition(*Dragon, targetDefault_, kPeepSeconds).Delay(kLinger);
}

void FloatObject::OnStart() {
  start_ = object().LocalPosition();
  SetUpMove();
}

void FloatObject::OnFrame() {
  // A spread wider than m_Time can draw a round of zero or less; this test catches it before the
  // division.
  if (count_ >= round_) return SetUpMove();
  const float share = count_ / round_;
  object().SetLocalPosition(away_ ? Lerp(start_, end_, share) : Lerp(end_, start_, share));
  count_ += Time::Delta();
}

void FloatObject::SetUpMove() {
  round_ = m_Time + Within(m_TimeSpread);
  count_ = 0;
  away_ = !away_;
  // A new goal is drawn for the way out only. The way back keeps end_, since it sets off from
  // there.
  if (away_)
    end_ = start_ + Vec3{Within(m_HorizontalSpread), Within(m_VerticalSpread), Within(m_HorizontalSpread)};
}

void RandomMoveOnTerrain::OnFrame() {
  if (!m_Terrain) return;
  if (count_ >= round_) return SetUpMove();
  const Vec3 position = Lerp(start_, end_, count_ / round_);
  object().SetPosition({position.x, m_Terrain->GroundY(position), position.z});
  count_ += Time::Delta();
}

void RandomMoveOnTerrain::SetUpMove() {
  start_ = object().Position();
  end_ = start_ + Vec3{Within(m_MoveDistance), 0, Within(m_MoveDistance)};
  const Vec3 corner = m_Terrain->origin;
  // Keeps the goal on the terrain: with a corner at 0 and a width of 100, 107 becomes 100. The
  // size is flat, so its y is the extent along z.
  end_.x = std::clamp(end_.x, corner.x, corner.x + m_Terrain->size.x);
  end_.z = std::clamp(end_.z, corner.z, corner.z + m_Terrain->size.y);
  const float speed = m_Speed + Within(m_SpeedSpread);
  count_ = 0;
  // Ten units at a speed of 2 take 5 seconds. A speed of zero or less gives an empty round, and
  // the next frame draws again.
  round_ = speed > 0 ? glm::distance(start_, end_) / speed : 0;
}

void SetParticleState::OnBecameVisible() {
  for (const Handle<Particles>& particles : ParticleSet) {
    if (particles) particles->Play();
  }
}

void SetParticleState::OnBecameInvisible() {
  for (const Handle<Particles>& particles : ParticleSet) {
    if (particles) particles->Stop();
  }
}

void AutoHide::OnEnable() {
  // Being enabled again starts the full delay afresh, without an earlier timer cutting it short.
  CancelTimer("DelayHide");
  After("DelayHide", DelayTime, [this] { object().SetActive(false); });
}

}  // namespace world
