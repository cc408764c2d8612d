/*
 * Holds the conditions and rows from which chains are made, and walks through a chain for one
 * moment. A When pairs a test with the state names it mentions, and the operators combine both
 * parts. Follow acts on one row of a list and then does the same in each of that row's case lists,
 * whereas ForEachRow tests nothing.
 */
#include "world/species/chain.h"

namespace world {
namespace {

// The names are copied into the test, as it outlives the call.
When Among(std::string_view states, std::string_view Moment::*snapshot) {
  const std::vector<std::string> names = Words(states);
  return {[=](const Moment& moment) { return std::ranges::count(names, moment.*snapshot) > 0; }, names};
}

std::vector<std::string> StatesOfBoth(const When& a, const When& b) {
  std::vector<std::string> states = a.states;
  states.insert(states.end(), b.states.begin(), b.states.end());
  return states;
}

}  // namespace

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  while (!text.empty()) {
    const size_t length = std::min(text.find(' '), text.size());
    // Two spaces in a row would otherwise give an empty name, which matches `next` outside a
    // transition.
    if (length > 0) words.emplace_back(text.substr(0, length));
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return words;
}

When In(std::string_view states) { return Among(states, &Moment::current); }
When Next(std::string_view states) { return Among(states, &Moment::next); }
When InOrNext(std::string_view states) { return In(states) | Next(states); }

When Before(float t) {
  return {[t](const Moment& moment) { return moment.t < t; }};
}

When After(float t) {
  return {[t](const Moment& moment) { return moment.t > t; }};
}

// At a t of 2.3 the phase is 0.3. `from` must be below `to`: a span over the end of the cycle,
// such as 0.9 to 0.1, never holds.
When InCycle(float from, float to) {
  return {[=](const Moment& moment) {
    const float phase = platform::Repeat(moment.t, 1);
    return phase > from && phase < to;
  }};
}

When Grounded() { return {&Moment::on_ground}; }
When Alive() { return !When{&Moment::dead}; }

When Otherwise() {
  return {[](const Moment&) { return true; }};
}

When operator|(When a, When b) {
  return {[a = a.holds, b = b.holds](const Moment& moment) { return a(moment) || b(moment); },
          StatesOfBoth(a, b)};
}

When operator&(When a, When b) {
  return {[a = a.holds, b = b.holds](const Moment& moment) { return a(moment) && b(moment); },
          StatesOfBoth(a, b)};
}

When operator!(When a) { return {std::not_fn(a.holds), a.states}; }

Row& Row::Set(unsigned flags) {
  deeds_.flags |= flags;
  return *this;
}

Row& Row::Lean(Leaning lean) {
  deeds_.lean = lean;
  return *this;
}

Row& Row::Turn() {
  deeds_.turn = true;
  return *this;
}

// The mode goes for the whole push, and so for what Right adds.
Row& Row::Forward(float force, platform::Push mode) {
  deeds_.push.z = force;
  deeds_.push_mode = mode;
  return *this;
}

Row& Row::Right(float force) {
  deeds_.push.x = force;
  return *this;
}

Row& Row::Do(std::function<void(Species&)> action) {
  deeds_.action = std::move(action);
  return *this;
}

// Calls add up, whereas a second Do or Lean replaces the first. The cue keeps only a view of
// `event`, so the text must outlive the chain.
Row& Row::Play(std::string_view event, std::initializer_list<int> frames) {
  for (const int frame : frames) deeds_.cues.push_back({event, frame});
  return *this;
}

Row& Row::Cases(Chain cases) {
  cases_.push_back(std::move(cases));
  return *this;
}

void Follow(const Chain& chain, const Moment& moment, const std::function<void(const Deeds&)>& act) {
  for (const Row& row : chain) {
    if (!row.when_.holds(moment)) continue;
    act(row.deeds_);
    for (const Chain& cases : row.cases_) Follow(cases, moment, act);
    // This ends one list only; the caller goes on to its next list of cases.
    return;
  }
}

void ForEachRow(const Chain& chain, const std::function<void(const When&, const Deeds&)>& visit) {
  for (const Row& row : chain) {
    visit(row.when_, row.deeds_);
    for (const Chain& cases : row.cases_) ForEachRow(cases, visit);
  }
}

Chain Joined(std::initializer_list<Chain> parts) {
  Chain chain;
  for (const Chain& part : parts) chain.insert(chain.end(), part.begin(), part.end());
  return chain;
}

}  // namespace world
