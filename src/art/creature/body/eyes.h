#pragma once

#include "art/creature/body/anatomy.h"
#include "art/creature/body/forms.h"

namespace art {

// How far above and below the eye's middle the lids' edges rest, in degrees.
constexpr float kOpenLid = 60;
constexpr float kOpenLowerLid = -66;
// The lids face only this share of the way outward that the socket does, or they would frown from the front.
constexpr float kLidYawShare = 0.6f;

// Both eyeballs, mapped for EyeTexture.
Surface Eyeballs(const Anatomy& anatomy, Tessellation detail);

// The lids, brows and nostrils, mapped for SkinTexture.
Surface LidsAndBrows(const Anatomy& anatomy, Tessellation detail);

}  // namespace art
