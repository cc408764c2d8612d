#pragma once

namespace launch {

// Gives the running engine a local stand-in for each outside service that the settings leave open.
void InstallStandIns();

}  // namespace launch
