/*
 * Turns a plan into a state graph. Each step becomes one or two states, and the activities'
 * conditions become the transitions between them. An activity is chosen when its condition holds
 * and no earlier one does, so the order of the list is the priority and the last entry must be
 * wanted always. Deaths are wired first, then the plan's links, then the ordinary ways in, round
 * and out. States are made before any of these.
 */
#include "scenes/walk/creatures/plan.h"

#include <map>

#include "scenes/walk/creatures/state_clips.h"

namespace scenes {

using namespace platform;

namespace {

constexpr float kSoftBlend = 0.22f;  // seconds
// A state's sounds start when the blend into it ends, so the blend must be over by the first of them.
constexpr float kBlendPerClockFrame = 1 / 16.0f;
constexpr int kLastHurriedFrame = 3;

bool Always(const Parameters&) { return true; }

// Adds transitions to a graph by the plan's names.
class Wiring {
 public:
  // The conditions are copied into a shared list, because the transitions that use them outlive
  // both this object and the plan.
  Wiring(const Breed& breed, const Plan& plan, StateGraph& graph)
      : breed_(breed), plan_(plan), graph_(graph), steps_(plan.AllSteps()) {
    std::vector<Condition> wishes;
    for (const Activity& activity : plan.activities) wishes.push_back(activity.wanted);
    wishes_ = std::make_shared<const std::vector<Condition>>(std::move(wishes));
  }

  void AddStates() {
    for (const Step& step : steps_) {
      for (const std::string& state : step.States()) {
        // The step and the name are copied, but the breed is held by reference, so it must live as
        // long as the graph may ask for clips.
        graph_.State(Named(state), [&breed = breed_, step, state] { return StateClip(breed, step, state); });
      }
    }
  }

  void AddTransitions() {
    for (size_t index = 0; index < plan_.activities.size(); ++index) {
      if (!plan_.activities[index].deadly) continue;
      for (const Activity& other : plan_.activities) {
        // Death interrupts any step of a living creature. A dead one can die again only from its
        // way out, while it revives; otherwise it would keep falling over.
        for (const Step& step : other.deadly ? other.way_out : StepsOf(other))
          Join(step, Entry(index), Chosen(index));
      }
    }
    for (const Link& link : plan_.links) AddLink(link);
    for (size_t index = 0; index < plan_.activities.size(); ++index) AddActivity(index);
  }

  static Steps StepsOf(const Activity& activity) {
    Steps steps;
    for (const Steps* part : {&activity.cycle, &activity.way_in, &activity.way_out, &activity.linked}) {
      steps.insert(steps.end(), part->begin(), part->end());
    }
    if (activity.growl) steps.push_back(*activity.growl);
    if (activity.halt) steps.push_back(*activity.halt);
    return steps;
  }

 private:
  std::string Named(std::string_view state) const {
    return fmt::format("{}|{}", breed_.record.prefix, state);
  }
  // Relies on the plan having at least one activity and ending with the one for standing.
  size_t Standing() const { return plan_.activities.size() - 1; }

  const Step& Entry(size_t index) const {
    const Activity& activity = plan_.activities[index];
    return activity.way_in.empty() ? activity.cycle.front() : activity.way_in.front();
  }

  // At most one activity is chosen at a time. If a creature is both dead and attacking, the
  // earlier wish for death holds and the attack is not chosen.
  Condition Chosen(size_t index) const {
    return [wishes = wishes_, index](const Parameters& parameters) {
      const auto holds = [&](const Condition& wish) { return wish(parameters); };
      return holds((*wishes)[index]) && std::none_of(wishes->begin(), wishes->begin() + index, holds);
    };
  }

  void AddLink(const Link& link) {
    const Condition when = link.when ? link.when : Always;
    for (const std::string& from : world::Words(link.from)) {
      link.to.empty() ? MoveOn({from}, when, link.at) : Join({from}, {link.to}, when, link.at);
    }
  }

  void AddActivity(size_t index) {
    const Activity& activity = plan_.activities[index];
    // Without a rule of its own an activity ends as soon as it is no longer the chosen one.
    const Condition stays = activity.stays ? activity.stays : Chosen(index);
    for (size_t i = 0; i < activity.way_in.size(); ++i) {
      if (activity.yields) MoveOn(activity.way_in[i], activity.yields, {}, index);
      Join(activity.way_in[i],
           i + 1 < activity.way_in.size() ? activity.way_in[i + 1] : activity.cycle.front(), Always, 1);
    }
    for (size_t i = 0; i < activity.way_out.size(); ++i) {
      if (i + 1 < activity.way_out.size()) {
        Join(activity.way_out[i], activity.way_out[i + 1], Always, 1);
      } else {
        // No activity is excepted, so a creature can go straight back into the one it has just
        // left.
        MoveOn(activity.way_out[i], Always, 1);
      }
    }
    if (activity.leaving == Activity::kByLinks) return;

    for (const Step& step : activity.cycle) AddExits(index, step, std::not_fn(stays));
    if (activity.growl) {
      AddExits(index, *activity.growl, std::not_fn(stays));
      for (const Step& step : activity.cycle) Join(step, *activity.growl, Equals(world::param::kIdle, 1));
      // The growl plays to its end, even if "Idle" changes sooner.
      Join(*activity.growl, activity.cycle.front(), Differs(world::param::kIdle, 1), 1);
    }
    if (activity.halt) {
      // The last step is cut short if anything but standing is wanted; otherwise it plays out.
      MoveOn(*activity.halt, Always, {}, Standing());
      MoveOn(*activity.halt, Always, 1);
    }
    if (!activity.deadly) AddRound(activity);
  }

  void AddExits(size_t index, const Step& from, const Condition& leaves) {
    const Activity& activity = plan_.activities[index];
    const std::optional<float> at = activity.leaving == Activity::kAtEnd ? std::optional(1.0f) : std::nullopt;
    if (activity.deadly) {
      for (StateGraph::Transition* way : Add(from, activity.way_out.front())) way->On(world::param::kRevival);
    }
    // With a way out, `yields` has no effect here: it cuts short only the way in, and the creature
    // still gets up properly.
    if (!activity.way_out.empty()) return Join(from, activity.way_out.front(), leaves, at);
    // Before the general exits, which would lead straight to standing without the last step.
    if (activity.halt) Join(from, *activity.halt, Chosen(Standing()));
    if (activity.yields) MoveOn(from, activity.yields, {}, index);
    MoveOn(from, leaves, at, index);
  }

  // A state with an end is entered anew for each round, since chains read its time from the start.
  void AddRound(const Activity& activity) {
    const Steps& cycle = activity.cycle;
    if (cycle.size() == 1 && cycle.front().States().size() == 1 && activity.leaving != Activity::kAtEnd)
      return;
    for (size_t i = 0; i < cycle.size(); ++i) {
      const size_t next = (i + 1) % cycle.size();
      // The stance changes when the round starts again. "Idle#A" alone thus alternates between
      // "Idle1A" and "Idle2A".
      for (StateGraph::Transition* way : Add(cycle[i], cycle[next], /*change_stance=*/next == 0))
        way->AtEnd();
    }
  }

  // Into whichever activity is wanted, unless that is `except`.
  void MoveOn(const Step& from, const Condition& when, std::optional<float> at,
              std::optional<size_t> except = {}) {
    for (size_t index = 0; index < plan_.activities.size(); ++index) {
      if (index == except) continue;
      const auto both = [when, chosen = Chosen(index)](const Parameters& p) { return chosen(p) && when(p); };
      Join(from, Entry(index), both, at);
    }
  }

  void Join(const Step& from, const Step& to, const Condition& when, std::optional<float> at = {}) {
    for (StateGraph::Transition* way : Add(from, to)) {
      way->When(when);
      if (at) way->AtEnd(*at);
    }
  }

  // One transition from each stance.
  std::vector<StateGraph::Transition*> Add(const Step& from, const Step& to, bool change_stance = false) {
    std::vector<StateGraph::Transition*> ways;
    const std::vector<std::string> targets = to.States();
    for (const std::string& source : from.States()) {
      // A 2 anywhere in the name marks the second stance. From "Strafe2-" to "Step#" it goes to
      // "Step2"; a target with a single state serves both stances.
      const bool second = (source.find('2') != std::string::npos) != change_stance;
      const std::string& target = second ? targets.back() : targets.front();
      StateGraph::Transition& way = graph_.From(Named(source)).To(Named(target)).Blend(kSoftBlend);
      if (const int frame = FirstCueFrame(target); frame <= kLastHurriedFrame) {
        // Replaces the soft blend by a share: 1/16 if the first sound is at frame 0 or 1, 1.5/16
        // at frame 2 or 3.
        way.Blend(0).BlendShare(kBlendPerClockFrame * (frame < 2 ? 1 : 1.5f));
      }
      ways.push_back(&way);
    }
    return ways;
  }

  int FirstCueFrame(const std::string& state) {
    // Starts at 4, one past the hurried frames, which stands for no early sound. Cues at frames 9
    // and 2 give 2; a lone cue at 9 leaves 4 and so the soft blend.
    const auto [known, is_new] = first_cues_.try_emplace(state, kLastHurriedFrame + 1);
    if (!is_new) return known->second;
    for (const world::Cue& cue : CuesOf(breed_, state)) {
      if (cue.frame != world::Cue::kEveryFrame) known->second = std::min(known->second, cue.frame);
    }
    return known->second;
  }

  const Breed& breed_;
  const Plan& plan_;
  StateGraph& graph_;
  Steps steps_;
  std::shared_ptr<const std::vector<Condition>> wishes_;
  std::map<std::string, int> first_cues_;
};

}  // namespace

// The first name belongs to stance 1 and the last to stance 2: "Step#-" gives "Step1-" and
// "Step2-". Only the first "#" is replaced.
std::vector<std::string> Step::States() const {
  if (const size_t slash = name.find('/'); slash != std::string::npos) {
    return {name.substr(0, slash), name.substr(slash + 1)};
  }
  const size_t mark = name.find('#');
  if (mark == std::string::npos) return {name};
  return {std::string(name).replace(mark, 1, "1"), std::string(name).replace(mark, 1, "2")};
}

// Goes backwards, so standing comes first. Where activities share a step's name, the step of the
// later activity is kept.
Steps Plan::AllSteps() const {
  Steps all;
  for (auto activity = activities.rbegin(); activity != activities.rend(); ++activity) {
    for (const Step& step : Wiring::StepsOf(*activity)) {
      if (std::ranges::count(all, step.name, &Step::name) == 0) all.push_back(step);
    }
  }
  return all;
}

StateGraphRef GraphOf(const Breed& breed, const Plan& plan) {
  StateGraph graph;
  // A swimmer starts off the ground, or it would begin as stranded; a flyer starts on it, or it
  // would begin by hovering.
  graph.defaults.SetBool(world::param::kOnGround, !breed.Is(world::Family::kSwimmer));
  Wiring wiring(breed, plan, graph);
  wiring.AddStates();
  wiring.AddTransitions();
  return Share(std::move(graph));
}

}  // namespace scenes
