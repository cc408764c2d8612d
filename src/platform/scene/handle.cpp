/*
 * Gives each Tracked thing a heap state that outlives it while a Lifeline holds it.
 */
#include "platform/scene/handle.h"

#include <stdexcept>

namespace platform {

void Lifeline::Free(State* state) { delete state; }

Tracked::Tracked() { lifeline_.state_ = new Lifeline::State; }

void ThrowEmptyHandle() { throw std::logic_error("an empty handle was followed"); }

}  // namespace platform
