// What the app has saved, against kills, damaged files and a folder that takes no more.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/services/player_prefs_key.h"
#include "companion/chat/ai_manager.h"
#include "companion/chat/chat_control.h"
#include "companion/memory/memory_store.h"
#include "companion/memory/vector_db_manager.h"
#include "minigames/puzzles/draw_line/progress/data_manager.h"
#include "platform/device/preferences.h"
#include "platform/ui/inspect.h"
#include "scenes/play_test.h"
#include "storage/quorvex.h"
#include "stress/long_form.h"

namespace stress {
namespace {

using namespace platform;
using app::PlayerPrefsKey;
using minigames::GameDrawLine::DataManager;
using testing::Contains;
namespace fs = std::filesystem;

// `Look` parses this wording with sscanf, and the memory checks compare whole lines, so the two
// must change together.
std::string Line(int number) { return fmt::format("egg number {} hatched", number); }

// What a launch finds. Each thing holds the number of the last turn of play that saved it.
struct Kept {
  int coins = 0;
  int stars = 0;
  int line = 0;
  std::set<std::string> memories;
};

// One app at a time uses the data folder: the helpers that open the store themselves, `Memories`
// and `TextTableFile`, are called after `player_` has been reset.
class SavedData : public testing_support::PlayTest {
 protected:
  void OpenChat() {
    Launch({"ads=off"});
    const bool is_new = PlayerPrefsKey::IsFirstLoad();
    Play("until scene OutDoor");
    if (is_new) Play("press CloseWeather");
    Play("press Chat\nuntil button ChatInput");
  }

  void Settle() {
    if (!player_->Until([] { return !OutstandingWork::Any(); })) throw drive::PlayError("work never ends");
  }

  // Has the pet hear a line and answer it.
  void Say(const std::string& line) {
    const companion::AIManager& brain = *companion::ChatControl::Instance->_AIManager;
    if (UncoveredPoint("Info_Speaking")) player_->Tap("Info_Speaking");
    Play("press ChatInput\ntype " + line + "\nkey enter");
    const auto is_answered = [&] {
      const auto& lines = brain.Dialogue();
      // The line must be last but one, with the reply after it. The size check comes first, since
      // size() - 2 would wrap around on an empty list.
      return lines.size() > 1 && lines[lines.size() - 2].content == line;
    };
    if (!player_->Until(is_answered)) throw drive::PlayError("the pet does not answer");
    Settle();
  }

  // Changes every kind of saved file, then lets the second pass within which preferences are written.
  void PlayTurn(int turn) {
    // Adds the difference, so the total becomes exactly `turn`: with 1 coin, turn 2 adds 1; with
    // the coins lost, turn 3 adds 3.
    PlayerPrefsKey::AddGameCoins(turn - PlayerPrefsKey::GetGameCoins());
    DataManager().SaveMissionsToFile({{.ID = 1, .levelsData = {{.ID = turn}}}});
    Say(Line(turn));
    Play("wait 1");
  }

  // Starts the app, lets it mend what it finds damaged, looks, and quits.
  Kept Look() {
    OpenChat();
    Settle();
    Kept kept{.coins = Prefs().GetInt("GameCoins")};
    if (const auto missions = DataManager().LoadMissionsFromFile())
      kept.stars = missions->at(0).levelsData.at(0).ID;
    // Entries that do not begin like `Line` leave the number alone, and a later match overwrites
    // an earlier one, so the last one wins.
    for (const auto& entry : companion::ChatControl::Instance->_AIManager->Dialogue())
      std::sscanf(entry.content.c_str(), "egg number %d", &kept.line);
    player_.reset();
    kept.memories = Memories();
    return kept;
  }

  std::set<std::string> Memories() const {
    constexpr int kAll = 100000;
    std::set<std::string> lines;
    companion::MemoryStore store(data_.Path() + "/DBVector");
    for (const auto& item : store.FindSimilar(companion::Embedding(companion::kEmbeddingDimensions, 1), kAll))
      lines.insert(item.Content);
    return lines;
  }

  // The data file of the memories' texts, as the catalogue names it.
  std::string TextTableFile() const {
    quorvex::QuorvexEngine engine(data_.Path() + "/DBVector");
    return engine.Scheme().GetTablePathFromTableName("tableText");
  }

  void PlayFirstTurns(int turns) {
    OpenChat();
    for (int turn = 1; turn <= turns; ++turn) PlayTurn(turn);
    player_.reset();
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data_.Path())) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // The iterator's order is unspecified; sorting makes the choice of damage by file number
    // repeatable.
    std::ranges::sort(files);
    return files;
  }

  // With nothing writable, the pet still acts and talks, a game still opens, and nothing saved is harmed.
  void ExpectPlayGoesOn(const std::function<void(bool)>& forbid_writing) {
    PlayFirstTurns(1);
    forbid_writing(true);
    EXPECT_NO_THROW({
      OpenChat();
      PlayTurn(2);
      Play("press LeaveChat\npress ExitChatYes\npress Action1\nuntil event Click:BigAction\nwait 5");
      Play("press Games\npress GameDrawLine\nuntil text Level 1");
    });
    // Quits while writing is still forbidden, so nothing of turn 2 can be saved on the way out;
    // `Look` must then find turn 1.
    player_.reset();
    forbid_writing(false);
    EXPECT_TRUE(log_.Logged("Could not save"));

    const Kept kept = Look();
    EXPECT_EQ(std::tuple(kept.coins, kept.stars, kept.line), std::tuple(1, 1, 1));
    EXPECT_THAT(kept.memories, Contains(Line(1)));
  }

  Random random_;
};

TEST_F(SavedData, OutlastsKillsAtAnyMoment) {
  struct Progress {
    std::atomic<int> begun, finished;
  };
  // Shared memory, so that the counts survive the child's death. They start at 1 because turn 1 is
  // played below, before the first fork.
  auto* progress =
      new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
          Progress{1, 1};
  PlayFirstTurns(1);
  std::set<std::string> memories;

  for (int kills = IsLongForm() ? 200 : 6; kills > 0; --kills) {
    // Turns are not taken back after a kill. If the child dies in turn 5, begun is 5 and finished
    // 4, and the next child starts at 6.
    const int first_turn = progress->begun + 1;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(300);  // In case the parent dies first.
      try {
        // `finished` moves only after `PlayTurn` has returned, so it does not claim a turn whose
        // saving was cut short.
        for (OpenChat();; progress->finished = progress->begun.load()) PlayTurn(++progress->begun);
      } catch (const std::exception& error) {
        LogError("{}", error.what());
      }
      // Leaves without running destructors or exit handlers, which could act on things that the
      // parent still uses. A plain exit also fails the parent's check for SIGKILL.
      _exit(1);
    }
    // One kill in four strikes the launch; the others wait for play, however slow the machine.
    int status = 0;
    bool ended = false;
    // With WNOHANG, waitpid returns 0 while the child runs, so `ended` means that it was gone
    // before it started a turn. Of 6 kills, only the one with `kills` at 4 skips this wait.
    while (kills % 4 != 0 && progress->begun < first_turn && !(ended = waitpid(child, &status, WNOHANG) != 0))
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(ended);
    std::this_thread::sleep_for(std::chrono::microseconds(random_.Range(0, 900'000)));
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const Kept kept = Look();
    const int finished = progress->finished;
    // The turn under way may be saved in part: with 4 finished and 5 begun, each number may be 4
    // or 5, but not 3.
    ASSERT_GE(std::min({kept.coins, kept.stars, kept.line}), finished)
        << kept.coins << " coins, " << kept.stars << " stars, line " << kept.line;
    memories.insert(Line(finished));
    ASSERT_TRUE(std::ranges::includes(kept.memories, memories));
    // From now on whatever was found must stay, even the line of a turn that was begun but not
    // finished.
    memories = kept.memories;
    ASSERT_FALSE(log_.Logged("is damaged"));
    ASSERT_EQ(log_.Errors(), 0);
  }
  fmt::print("{} turns begun, {} memories kept\n", progress->begun.load(), memories.size());
}

TEST_F(SavedData, LosesOnlyWhatWasInADamagedFile) {
  constexpr int kTurns = 2;
  PlayFirstTurns(kTurns);
  const std::set<std::string> remembered = Memories();
  ASSERT_THAT(remembered, Contains(Line(kTurns)));
  const std::string texts = TextTableFile();
  const testing_support::TempFolder sound;
  fs::copy(data_.Path(), sound.Path(), fs::copy_options::recursive);

  enum Damage { kEmptied, kHalved, kNoise, kHalfNoise, kDamageCount };
  int number = 0;
  for (const std::string& file : Files()) {
    ++number;
    for (int damage = 0; damage < kDamageCount; ++damage) {
      // The short form gives each file one kind of damage, in rotation: file 5 gets 5 % 4 = 1,
      // `kHalved`.
      if (!IsLongForm() && damage != number % kDamageCount) continue;
      SCOPED_TRACE(fmt::format("damage {} to {}", damage, file));
      fs::remove_all(data_.Path());
      fs::copy(sound.Path(), data_.Path(), fs::copy_options::recursive);
      std::string bytes = ReadFile(file).value();
      const size_t size = bytes.size();
      // Keeps half or nothing, and the noise kinds are then filled up to the old size: of 100
      // bytes, `kHalfNoise` keeps 50 and adds 50 random ones. This relies on the noise kinds
      // coming last in the enum.
      bytes.resize(damage == kHalved || damage == kHalfNoise ? size / 2 : 0);
      while (damage >= kNoise && bytes.size() < size) bytes += static_cast<char>(random_.Bits());
      std::ofstream(file) << bytes;
      // The log covers the whole test, so only lines beyond this count belong to the present
      // damage.
      const int damage_lines = log_.Count("is damaged");

      Kept kept;
      EXPECT_NO_THROW(kept = Look());
      const auto is_in = [&](std::string_view name) { return file.find(name) != file.npos; };
      EXPECT_TRUE(kept.coins == kTurns || is_in("preferences"));
      EXPECT_TRUE(kept.stars == kTurns || is_in("draw-lines"));
      EXPECT_TRUE(kept.line == kTurns || is_in("ChatHistory"));
      // The text table's data file, rollback file or helper. Any other is mended and loses no memory.
      const bool holds_texts = file.starts_with(texts);
      if (holds_texts) {
        EXPECT_TRUE(std::ranges::includes(remembered, kept.memories));
      } else {
        EXPECT_EQ(kept.memories, remembered);
      }
      EXPECT_TRUE(kept.memories == remembered || log_.Count("is damaged") > damage_lines);

      // And from then on everything is saved again.
      OpenChat();
      PlayTurn(kTurns + 1);
      EXPECT_NO_THROW(kept = Look());
      EXPECT_EQ(std::tuple(kept.coins, kept.stars, kept.line),
                std::tuple(kTurns + 1, kTurns + 1, kTurns + 1));
      EXPECT_THAT(kept.memories, Contains(Line(kTurns + 1)));
      EXPECT_TRUE(holds_texts || std::ranges::includes(kept.memories, remembered));
    }
  }
}

// Takes from this thread, and those that it starts, the right of root to ignore permissions, or gives it
// back.
void ObeyPermissions(bool obey) {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
  __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3] = {};
  ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
  // `permitted` is left as it is, so the capability can be made effective again: with `obey` false
  // the mask is all ones and the full permitted set returns.
  rights[0].effective = rights[0].permitted & ~(obey ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0u);
  ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

TEST_F(SavedData, AReadOnlyFolderIsLoggedAndPlayGoesOn) {
  ExpectPlayGoesOn([this](bool forbid) {
    const fs::perm_options change = forbid ? fs::perm_options::remove : fs::perm_options::add;
    fs::permissions(data_.Path(), fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(data_.Path()))
      fs::permissions(entry, fs::perms::owner_write, change);
    ObeyPermissions(forbid);
  });
}

TEST_F(SavedData, AFullFolderIsLoggedAndPlayGoesOn) {
  // By default this signal ends the process; once it is ignored, the write fails with EFBIG
  // instead, like an ordinary error.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  ExpectPlayGoesOn([usual](bool forbid) {
    // Only the soft limit drops, as a lowered hard limit could not be raised again without
    // privilege. At 0, no byte can be written to a file, though files can still be created or
    // emptied.
    const rlimit limit{forbid ? 0 : usual.rlim_cur, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
}

}  // namespace
}  // namespace stress
