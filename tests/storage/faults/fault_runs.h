/*
 * Gives the fault tests their shared disk handle, the switch between short and long runs, and a
 * fixture that skips its tests under the thread sanitiser.
 */
#pragma once

#include <cstdlib>
#include <iostream>

#include "storage/faults/mixed_workload.h"
#include "storage/trie/trie_bed.h"

namespace quorvex::test {

using Disk = std::shared_ptr<SimulatedFiles>;

// Whether run_long.sh asks for the long forms.
inline bool IsLongRun() { return std::getenv("LONG_FAULT_RUNS") != nullptr; }

class Faults : public testing::Test {
 protected:
  void SetUp() override {
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "These runs have one thread, and take minutes under the thread sanitiser.";
#endif
  }
};

}  // namespace quorvex::test
