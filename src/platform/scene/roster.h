#pragma once

#include <algorithm>
#include <vector>

namespace platform {

// A system's list of its live components, in the order they joined. A component adds itself in OnEnable
// and removes itself in OnDisable; both are safe during ForEach.
template <class T>
class Roster {
 public:
  void Add(T& member) { members_.push_back(&member); }

  void Remove(T& member) {
    const auto found = std::find(members_.rbegin(), members_.rend(), &member);
    if (found == members_.rend()) return;
    *found = nullptr;
    has_gaps_ = true;
  }

  // Visits the members that there were when it began and that have not left since.
  void ForEach(auto&& visit) {
    if (visits_ == 0 && has_gaps_) {
      std::erase(members_, nullptr);
      has_gaps_ = false;
    }
    const Visit guard(visits_);
    for (size_t i = 0, count = members_.size(); i < count; ++i) {
      if (members_[i]) visit(*members_[i]);
    }
  }

 private:
  struct Visit {
    explicit Visit(int& visits) : count(++visits) {}
    ~Visit() { --count; }
    int& count;
  };

  std::vector<T*> members_;
  int visits_ = 0;
  bool has_gaps_ = false;
};

}  // namespace platform
