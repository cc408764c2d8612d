// dino-drive, the test player: plays the whole app from a script.

#include <fstream>
#include <iostream>

#include "drive/script.h"

int main(int argc, char** argv) {
  return launch::Main(launch::Program::kTestPlayer, argc, argv, [](const launch::Options& options) {
    std::ifstream file;
    if (options.script != "-") {
      file.open(options.script);
      if (!file) throw launch::LaunchError(launch::LaunchError::kBadUsage, "cannot read " + options.script);
    }
    drive::Player player(options);
    drive::Script(player, std::cout, *options.seed).Play(file.is_open() ? file : std::cin);
    return 0;
  });
}
