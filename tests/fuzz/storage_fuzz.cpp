// The libFuzzer entry for the storage engine. FUZZ_TARGET names the target; the last argument is the corpus
// folder, into which the target's seed is put.

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "storage/fuzz/fuzz_targets.h"
#include "storage/trie/file_system.h"

namespace {

const quorvex::test::FuzzTarget* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const char* name = std::getenv("FUZZ_TARGET");
  for (const auto& target : quorvex::test::FuzzTargets()) {
    if (!name) std::cout << target.name << '\n';
    if (name && target.name == name) chosen = &target;
  }
  if (!chosen) std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);

  if (const std::string corpus = (*argv)[*argc - 1]; std::filesystem::is_directory(corpus)) {
    quorvex::SystemFiles()->Open(corpus + "/seed", quorvex::FileAccess::kExclusive)->Write(0, chosen->seed());
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen->run({data, size});
  return 0;
}
