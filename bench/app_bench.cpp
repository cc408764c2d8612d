// The whole app at 540x960: every scene in play, the launch, and memory. docs/performance.md explains the
// table.
//   app-bench [FRAMES] [ROW...]    a row is a scene, "crowd", "launch" or "memory"; all if none is named

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/frame_times.h"
#include "platform/core.h"
#include "platform/device/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspect.h"
#include "support/temp_folder.h"
#include "world/creature.h"
#include "world/manager.h"

namespace {

using namespace platform;
using drive::FrameCost;
using drive::Player;
using SteadyClock = std::chrono::steady_clock;

// The least number of changes, as the count is checked only after a full round. With all 22 rows
// present, five rounds make 110.
constexpr int kSceneChanges = 100;
// The logic target is held against the 99th percentile and the frame target against the median, so
// a few slow drawings alone do not mark a row.
constexpr double kLogicTargetMs = 6, kFrameTargetMs = 33;

enum class Gesture { kWatch, kTap, kSwipe, kSteer };

struct Row {
  const char* scene;
  Gesture gesture = Gesture::kWatch;
  // A new gesture starts each time this many frames have passed. For a swipe it must be above 4,
  // the beat on which the finger lifts.
  int every_frames = 15;
  // Where the finger goes, in pixels from the top left.
  Rect area{{60, 200}, {480, 640}};
};

constexpr Row kRows[] = {
    {"Start"},
    {"Loader"},
    {"OutDoor", Gesture::kTap, 60, {{220, 320}, {320, 660}}},
    {"Games"},
    {"LoadingScene"},
    {"LoadingSceneBack"},
    {"WalkScene", Gesture::kSteer, 45},
    {"WalkScene2", Gesture::kSteer, 45},
    {"WalkSceneSea", Gesture::kSteer, 45},
    {"FlyScene", Gesture::kSteer, 45},
    {"GameDrawLine", Gesture::kSwipe},
    {"GameMath", Gesture::kTap, 30, {{100, 380}, {440, 560}}},
    {"Game2048", Gesture::kSwipe},
    {"GameMemory", Gesture::kTap},
    {"GameMole", Gesture::kTap, 6, {{60, 330}, {480, 760}}},
    {"GameJump", Gesture::kTap, 40},
    {"GameCar", Gesture::kTap, 20},
    {"GameBreak", Gesture::kSwipe},
    {"GameRocket", Gesture::kTap, 10},
    {"GameBlocks", Gesture::kTap, 30, {{60, 540}, {480, 590}}},
    {"SelectScene"},
    {"DestroyScene", Gesture::kSteer, 45},
};

// The buttons that lead into play, or back into it.
constexpr std::string_view kOnwardButtons[] = {"CloseWeather", "Understood", "Play", "Decline", "Again"};

// A child who plays with more zeal than skill. The touches arrive in the frames that are timed.
class Hands {
 public:
  explicit Hands(const Row& row) : row_(row) {}

  // Counts frames in beats that wrap at every_frames. Beat 0 starts a gesture and later beats
  // finish it: a tap, whose stride is zero, lifts on beat 1, while a swipe moves on beats 1 to 3
  // and lifts on beat 4, 4 * 30 = 120 pixels from where it began.
  void BeforeFrame() {
    constexpr int kSwipeFrames = 4;
    const int beat = frame_++ % row_.every_frames;
    if (row_.gesture == Gesture::kWatch) return;
    if (beat == 0) return Begin();
    if (!finger_) return;
    *finger_ += stride_;
    const bool lifts = stride_ == Vec2(0) || beat == kSwipeFrames;
    Service<Input>().FeedTouch(0, lifts ? TouchPhase::kEnded : TouchPhase::kMoved, *finger_);
    if (lifts) finger_.reset();
  }

 private:
  // A button that leads onward goes before the row's own gesture. The stride is cleared first, so
  // such a press ends as a tap even in a row of swipes.
  void Begin() {
    constexpr Vec2 kStrides[] = {{30, 0}, {0, 30}, {-30, 0}, {0, -30}};
    stride_ = {};
    for (const LiveControl& control : LiveControls()) {
      if (std::ranges::count(kOnwardButtons, control.name) > 0) return Press(control.point);
    }
    if (row_.gesture == Gesture::kSteer)
      return Service<Input>().FeedStick({random_.Range(-0.5f, 0.5f), 0.85f});
    if (row_.gesture == Gesture::kSwipe) stride_ = kStrides[random_.Range(0, 4)];
    // Row areas count from the top left, so the random point is flipped before it is fed, while
    // the points of live controls are used as they come.
    Press(drive::FlipY(glm::mix(row_.area.min, row_.area.max, Vec2{random_.Value(), random_.Value()})));
  }

  void Press(Vec2 point) {
    finger_ = point;
    Service<Input>().FeedTouch(0, TouchPhase::kBegan, point);
  }

  const Row& row_;
  Random random_;
  int frame_ = 0;
  std::optional<Vec2> finger_;
  Vec2 stride_{};
};

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

double ResidentMegabytes() {
  long pages = 0;
  // The second read overwrites the first: the file begins with the total size, and the resident
  // size follows, both in pages.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE) / 1e6;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024 / 1e6;
}

bool IsIn(std::string_view scene) { return Service<Scenes>().CurrentName() == scene; }

// Draws frames no faster than the window would, until the scene's first picture is complete.
void DrawUntilShown(Player& player, std::string_view scene) {
  const auto start = SteadyClock::now();
  // The scene is looked up before each frame and the loop ends after it, so one more frame is
  // drawn once the scene is current. That frame is the first picture.
  for (bool arrived = false; !arrived;) {
    if (SecondsSince(start) > Player::kPatienceSeconds) throw drive::PlayError("the scene never came");
    arrived = IsIn(scene);
    const OutstandingWork real_time;
    drive::TimeFrame(player);
  }
}

// Gives the seconds from the request to the first picture, work behind a progress bar included.
double ChangeTo(Player& player, const char* scene) {
  const auto start = SteadyClock::now();
  // Centres the stick, so that a push fed in the last scene is not carried into the next.
  Service<Input>().FeedStick({});
  Service<Scenes>().LoadInBackground(scene);
  DrawUntilShown(player, scene);
  return SecondsSince(start);
}

// A scene that leaves by itself, as a loader does, is entered again. Frames that change scene are left out.
std::vector<FrameCost> Play(Player& player, const Row& row, size_t count) {
  std::vector<FrameCost> frames;
  Hands hands(row);
  // The cap of twice the count ends the loop for a scene that keeps leaving: 300 wanted frames
  // allow 600 tries, and fewer frames may be returned.
  for (size_t tries = 0; frames.size() < count && tries < 2 * count; ++tries) {
    if (!IsIn(row.scene)) player.Load(row.scene);
    hands.BeforeFrame();
    const std::optional<FrameCost> cost = drive::TimeFrame(player);
    if (cost && IsIn(row.scene)) frames.push_back(*cost);
    // The scene left before one frame could be counted, so the play stops here and the caller
    // reports the empty result.
    if (frames.empty() && !IsIn(row.scene)) break;
  }
  return frames;
}

void PrintRow(std::string_view name, const drive::FrameTimes& times, double change) {
  const bool too_slow = times.logic_p99_ms > kLogicTargetMs || times.frame_p50_ms > kFrameTargetMs;
  fmt::print("{:<17}{:>10.1f}{:>6.1f}{:>8.1f}{:>7.0f}{:>8.1f}{:>8.1f}{:>11}{:>10.2f}{:>9.0f}{}\n", name,
             times.logic_p99_ms, times.logic_busy_p99_ms, times.frame_p50_ms, times.frame_worst_ms,
             times.thread_ms, times.process_ms, times.triangles, change, PeakMegabytes(),
             too_slow ? "  over target" : "");
}

void MeasureScene(Player& player, const Row& row, size_t frames) {
  if (!Service<Scenes>().Has(row.scene)) throw drive::PlayError("there is no such scene");
  DrawUntilShown(player, "OutDoor");
  // A row for the scene already on screen has to leave it first, or the change would be over at
  // once.
  if (IsIn(row.scene)) ChangeTo(player, "Games");
  const double change = ChangeTo(player, row.scene);
  const std::vector<FrameCost> played = Play(player, row, frames);
  // The message fills the seven columns before the change time: 10 + 6 + 8 + 7 + 8 + 8 + 11 = 58.
  if (played.empty())
    return fmt::print("{:<17}{:>58}{:>10.2f}\n", row.scene, "leaves in its first frame", change);
  PrintRow(row.scene, drive::Summarise(played), change);
}

// The valley from its start, with everyone awake whether in view or not.
void MeasureCrowd(Player& player, size_t count) {
  constexpr int kCrowd = 20;
  constexpr float kGatheringSeconds = 15;
  DrawUntilShown(player, "OutDoor");
  const double change = ChangeTo(player, "WalkScene");
  world::Manager& manager = *world::Manager::Current();
  manager.RealtimeGame = true;
  player.Wait(kGatheringSeconds);
  std::vector<FrameCost> frames;
  // Both keep the lowest count over the frames, so they start from the largest value.
  ptrdiff_t active = PTRDIFF_MAX, in_view = PTRDIFF_MAX;
  while (frames.size() < count) {
    frames.push_back(drive::TimeFrame(player).value());
    const std::vector<world::Creature*> creatures = manager.creaturesList.Members();
    active = std::min(active, std::ranges::count(creatures, true, &world::Creature::IsActive));
    in_view = std::min(in_view, std::ranges::count(creatures, true, &world::Creature::IsVisible));
  }
  if (active < kCrowd) throw drive::PlayError(fmt::format("only {} creatures were active", active));
  PrintRow("crowd", drive::Summarise(frames), change);
  fmt::print("  in every frame at least {} creatures were active and {} in view\n", active, in_view);
}

void MeasureSceneChanges(Player& player) {
  constexpr int kFramesInEach = 5;
  DrawUntilShown(player, "OutDoor");
  fmt::print("resident MB after each round of the scenes:");
  for (int changes = 0; changes < kSceneChanges;) {
    for (const Row& row : kRows) {
      if (!Service<Scenes>().Has(row.scene)) continue;
      ChangeTo(player, row.scene);
      drive::TimeFrames(player, kFramesInEach);
      ++changes;
    }
    fmt::print(" {:.0f} ({} changes)", ResidentMegabytes(), changes);
  }
  fmt::print("\npeak resident: {:.0f} MB\n", PeakMegabytes());
}

// In a process and a data folder of its own, so that no measurement finds another's caches warm.
bool InFreshApp(std::string_view what, const std::function<void(Player&)>& measure) {
  const testing_support::TempFolder folder;
  // Text still in the buffer would be copied by fork and printed twice.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    // The log is noise here, but for its errors.
    if (!std::freopen("/dev/null", "w", stderr)) std::exit(1);
    ListenToLog([](LogLevel level, std::string_view line) {
      if (level == LogLevel::kError) fmt::print("error: {}\n", line);
    });
    try {
      // No seed in the options: a repeatable run would wait for its workers inside a frame.
      Player player({.data_dir = folder.Path(), .assignments = {"ads=off"}});
      Rng() = Random();
      measure(player);
    } catch (const std::exception& error) {
      fmt::print("{:<17} not measured: {}\n", what, error.what());
      std::exit(1);
    }
    // The child has to end here, or it would return into main and measure the remaining rows too.
    // std::exit flushes the table row but does not destroy folder, so only the parent's copy is
    // destroyed, after the wait.
    std::exit(0);
  }
  // Starting from 1 makes a failed fork count as a failure. A child killed by a signal also leaves
  // a status other than 0.
  int status = 1;
  if (child > 0) waitpid(child, &status, 0);
  return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> chosen(argv + 1, argv + argc);
  size_t frames = 300;
  // A leading number is the frame count. A name such as Game2048 begins with a letter, gives 0 and
  // stays in the list.
  if (argc > 1 && std::atoi(argv[1]) > 0) {
    frames = std::atoi(argv[1]);
    chosen.erase(chosen.begin());
  }
  const auto wanted = [&](std::string_view name) {
    return chosen.empty() || std::ranges::count(chosen, name);
  };
  double load = 0;
  getloadavg(&load, 1);
  fmt::print("{} cores, load average {:.1f}; times in ms\n", sysconf(_SC_NPROCESSORS_ONLN), load);
  fmt::print("{:<17}{:>10}{:>6}{:>8}{:>7}{:>8}{:>8}{:>11}{:>10}{:>9}\n", "scene", "logic p99", "busy",
             "frame", "worst", "thread", "process", "triangles", "change s", "peak MB");
  bool measured = true;
  for (const Row& row : kRows) {
    // The &= still runs the measurement after an earlier failure, so a row that fails only changes
    // the exit code.
    if (wanted(row.scene))
      measured &= InFreshApp(row.scene, [&](Player& player) { MeasureScene(player, row, frames); });
  }
  if (wanted("crowd")) measured &= InFreshApp("crowd", [&](Player& player) { MeasureCrowd(player, frames); });
  if (wanted("launch")) {
    // The clock is read in the parent as the lambda is made, so the time includes the fork and the
    // start of the app.
    measured &= InFreshApp("launch", [start = SteadyClock::now()](Player& player) {
      DrawUntilShown(player, "OutDoor");
      fmt::print("launch to the pet on screen: {:.2f} s\n", SecondsSince(start));
    });
  }
  if (wanted("memory")) measured &= InFreshApp("memory", MeasureSceneChanges);
  return measured ? 0 : 1;
}
