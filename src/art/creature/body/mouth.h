#pragma once

#include "art/creature/body/anatomy.h"
#include "art/creature/body/forms.h"

namespace art {

// Cuts the dressed skin along the smile, hands the chin to the jaw bone, and builds what lies behind the
// lips: the hollow, the tongue and the teeth.
void OpenMouth(Surface& skin, const Anatomy& anatomy, Tessellation detail);

}  // namespace art
