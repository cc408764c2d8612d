/*
 * Builds layers and changes their settings through chained calls. Tone(), Buzz(), Noise(),
 * Throat() and Notes() make a layer, and each adjustment returns a changed copy, so a layer kept
 * in a variable can be used again. Calling an adjustment a second time replaces the first setting,
 * except for Gain(), which multiplies. No sound is computed here; a layer only carries the numbers
 * and text that describe one.
 */
#include "art/sound/recipe.h"

#include <cmath>

namespace art::sound {
namespace {

// `value` takes no part in deducing Field, which lets callers pass a braced list such as {hertz,
// depth}.
template <typename Field>
Layer With(Layer layer, Field Layer::*field, const std::type_identity_t<Field>& value) {
  layer.*field = value;
  return layer;
}

}  // namespace

Layer Layer::At(float seconds) const { return With(*this, &Layer::start, seconds); }

Layer Layer::Gain(float factor) const { return With(*this, &Layer::gain, gain * factor); }

Layer Layer::Swell(float share) const {
  return With(With(*this, &Layer::envelope, Envelope::kSwell), &Layer::rise, share);
}

Layer Layer::Steady() const { return With(*this, &Layer::envelope, Envelope::kSteady); }

Layer Layer::Vibrato(float hertz, float semitones) const {
  return With(*this, &Layer::vibrato, {hertz, semitones});
}

Layer Layer::Flutter(float hertz, float depth) const { return With(*this, &Layer::flutter, {hertz, depth}); }

// Stores totals over all copies, not the change from one to the next: Repeat(5, 0.2, -0.8, 0.92)
// gives a span of 1 s, -4 semitones and a fade of about 0.66. The 1.0f keeps std::pow in float, as
// a double may not narrow to float inside braces.
Layer Layer::Repeat(int count, float every, float semitones, float fade) const {
  return With(*this, &Layer::copies, {count, every * count, semitones * count, std::pow(fade, 1.0f * count)});
}

// Shares `copies` with Repeat(), so whichever of the two is called last wins.
Layer Layer::Scatter(int count, float seconds, float semitones, float fade) const {
  return With(*this, &Layer::copies, {count, seconds, semitones, fade, /*random=*/true});
}

Layer Layer::Body(float size, float rasp, float breath) const {
  return With(*this, &Layer::body, {size, rasp, breath});
}

Layer Tone(Contour pitch, float length) { return {Layer::Source::kTone, std::move(pitch), length}; }

Layer Buzz(Contour pitch, float length) { return {Layer::Source::kBuzz, std::move(pitch), length}; }

Layer Noise(Contour centre, float length, float sharpness) {
  return With({Layer::Source::kNoise, std::move(centre), length}, &Layer::sharpness, sharpness);
}

Layer Throat(Contour pitch, float length, std::string vowels) {
  return With({Layer::Source::kThroat, std::move(pitch), length}, &Layer::text, vowels).Swell(0.15f);
}

Layer Notes(Instrument instrument, std::string notes, float step) {
  return With(With({Layer::Source::kNotes, {}, step}, &Layer::text, notes), &Layer::instrument, instrument);
}

}  // namespace art::sound
