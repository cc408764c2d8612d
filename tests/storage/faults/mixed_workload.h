#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "storage/quorvex.h"

namespace quorvex::test {

// The tables "far_*" lie in a second folder; vector leaves and word blocks are small, so that they split
// soon.
QuorvexConfiguration WorkloadConfiguration(std::shared_ptr<IFileSystem> files,
                                           const std::string& parent_folder);

// An endless, seeded series of atomic changes to a database, with a model of what it holds after each.
// Version n is the database after n changes. Each round of them writes one table, several tables, nested
// tables, vectors, text and resources, and renames, restores, empties or deletes a table.
class MixedWorkload {
 public:
  static constexpr int kChangesPerRound = 8;

  // Every `spill_every`th round rewrites so many rows that they reach the file before their commit, and then
  // does so again and rolls back. With 0, none does.
  explicit MixedWorkload(std::uint32_t seed, int spill_every = 0)
      : random_(seed), spill_every_(spill_every) {}

  // Takes the database from `version` to the next.
  void Advance(QuorvexEngine& engine, int version) { ChangeFrom(version).make(engine); }
  // Whether that change is one that is final at once, rather than a commit.
  bool IsImmediate(int version) { return ChangeFrom(version).is_immediate; }
  // Reads the whole database; none when it is no version from `oldest` to `newest`.
  std::optional<int> VersionOf(QuorvexEngine& engine, int oldest, int newest);

 private:
  // From a path such as "rows/17" to what a read finds there.
  using Facts = std::map<std::string, std::string>;
  using Write = std::function<void(Transaction&)>;

  struct Change {
    std::function<void(QuorvexEngine&)> make;
    bool is_immediate;
    Facts before;
  };

  const Change& ChangeFrom(int version);
  void PlanRound();
  // Each adds a change, which leads to the facts as they stand.
  void PlanCommit(std::vector<std::string> tables);
  void PlanImmediate(std::function<void(QuorvexEngine&)> make);

  // These add writes to the next commit.
  void WriteRows(const std::string& table, int count);
  void Spill(const std::string& table);
  void WriteNestedRows();
  void WriteVectors();
  void WriteText();

  void PlanTableChange(int round);
  void MoveFacts(const std::string& from, const std::string& to);
  void DropFacts(const std::string& folder);
  int Below(int limit) { return static_cast<int>(random_() % limit); }
  std::string RandomValue();

  std::mt19937 random_;
  const int spill_every_;
  std::deque<Change> changes_;
  std::vector<Write> writes_;
  Facts planned_;  // After the last change.
  Facts facts_;    // After `writes_` too.
  int vector_count_ = 0;
};

}  // namespace quorvex::test
