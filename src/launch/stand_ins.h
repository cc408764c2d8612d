#pragma once

#include <string>

#include "platform/scene/event.h"

namespace launch {

// Gives the running engine a local stand-in for each outside service that the settings leave open.
// `analytics_reported` must outlive the engine.
void InstallStandIns(const platform::Event<const std::string&>& analytics_reported);

}  // namespace launch
