#pragma once

#include <iostream>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>

#include "drive/script.h"
#include "support/test_engine.h"

namespace testing_support {

// The fixture for playing the whole app inside a test, which can then look at any object or service.
// A test fails if game code throws.
class PlayTest : public testing::Test {
 protected:
  // Starts the app, or quits and starts it again on the same data folder. Settings are "key=value".
  void Launch(std::vector<std::string> settings = {}, uint64_t seed = 1) {
    setenv("LC_ALL", "C.UTF-8", 1);
    player_.reset();
    player_.emplace(
        launch::Options{.data_dir = data_.Path(), .assignments = std::move(settings), .seed = seed});
  }

  // Plays lines of a drive script. One that fails ends the test.
  void Play(const std::string& lines) {
    std::istringstream in(lines);
    drive::Script(*player_, std::cout, platform::Engine::Current().Config().seed).Play(in);
  }

  void TearDown() override {
    player_.reset();
    EXPECT_FALSE(log_.Logged("Unhandled failure"));
  }

  LogRecorder log_;
  TempFolder data_;
  std::optional<drive::Player> player_;
};

}  // namespace testing_support
