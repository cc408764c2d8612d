/*
 * Keeps a height for each row and derives `tops_` from them, which tells what rows cross the view.
 * Refresh fetches those rows through `row_for`, reads their true heights and repeats while these
 * still change, then places the rows. Rows that leave the view become spares of their kind, and
 * Take reuses them before it builds new ones. `heights_` and `tops_` must agree, so Stack follows
 * each change of a height.
 */
#include "platform/ui/recycling_list.h"

namespace platform {

void RecyclingList::AddKind(std::string name, std::function<void(Object&)> build) {
  kinds_[std::move(name)].build = std::move(build);
}

ScrollView& RecyclingList::View() const { return *Handle(object().Get<ScrollView>()); }

Object& RecyclingList::Take(const std::string& name) {
  // Throws for a kind that AddKind has not registered.
  Kind& kind = kinds_.at(name);
  while (!kind.spare.empty()) {
    const Handle<Object> row = kind.spare.back();
    kind.spare.pop_back();
    // A spare that was destroyed in the meantime leaves an empty handle, which is dropped here.
    if (row) return row->SetActive(true);
  }
  Object& row = AddWidget(View().Content().object(), name, Place::Top(usual_height)).object();
  // Inactive meanwhile, so that its components are created only once all of them exist.
  kind.build(row.SetActive(false));
  return row.SetActive(true);
}

void RecyclingList::SetCount(int count, bool reset) {
  // An empty range keeps no row, so Refresh asks `row_for` for all rows in view again.
  Recycle(0, 0);
  if (reset) heights_.clear();
  // Without a reset the heights already measured survive, and only added rows get the usual one.
  heights_.resize(std::max(count, 0), usual_height);
  Stack();
  if (reset || View().Offset() > View().MaxOffset()) View().SetOffset(reset ? 0 : View().MaxOffset());
  Refresh();
}

void RecyclingList::MoveTo(int index) {
  if (heights_.empty()) return;
  index = std::clamp(index, 0, Count() - 1);
  // Rows near the end turn out taller or shorter than assumed, which changes how far the list can go.
  for (int attempt = 0; attempt < 3; ++attempt) {
    View().SetOffset(tops_[index]);
    Refresh();
  }
}

Object* RecyclingList::ShownRow(int index) const {
  const auto found = shown_.find(index);
  return found == shown_.end() ? nullptr : found->second.Get();
}

void RecyclingList::Refresh() {
  constexpr int kMostPasses = 8;
  if (!row_for || refreshing_) return;
  refreshing_ = true;
  // Clears the flag on every way out, exceptions included. The flag keeps a `row_for` that changes
  // the list from starting a second Refresh inside this one.
  const std::unique_ptr<bool, decltype([](bool* flag) { *flag = false; })> guard(&refreshing_);
  // True heights move the rows, which may bring others into view.
  for (int pass = 0; pass < kMostPasses; ++pass) {
    // The topmost row shown before this pass is the one to hold still. If it has left the view, -1
    // turns the correction off.
    const int settled = shown_.empty() ? -1 : shown_.begin()->first;
    ShowRowsInView();
    if (!ReadHeights(shown_.contains(settled) ? settled : -1)) break;
  }
  for (const auto& [index, row] : shown_) {
    Widget& widget = *row->Get<Widget>();
    const float top = -tops_[index] - (1 - widget.pivot.y) * heights_[index];
    widget.SetAnchoredPosition({widget.AnchoredPosition().x, top});
  }
}

void RecyclingList::ShowRowsInView() {
  const float top = View().Offset();
  const float bottom = top + WidgetOf(*this).Size().y;
  // The last row that starts at or above the view's top. With tops 0, 120 and 240 and a view from
  // 130 to 300, `first` is 1 and `end` is 3.
  const int first = std::max<int>(std::ranges::upper_bound(tops_, top) - tops_.begin() - 1, 0);
  const int end = std::ranges::lower_bound(tops_, bottom) - tops_.begin();
  Recycle(first, end);
  for (int index = first; index < std::min(end, Count()); ++index) {
    if (!shown_.contains(index)) shown_[index] = row_for(index);
  }
}

// Rows above `still_row` grow upwards, and a list that rests at its end stays there, so nothing in view
// jumps.
bool RecyclingList::ReadHeights(int still_row) {
  ScrollView& view = View();
  // Must be read before Stack changes the content's length, and with it MaxOffset.
  const bool at_end = view.MaxOffset() > 0 && std::abs(view.Offset() - view.MaxOffset()) < 1;
  bool changed = false;
  for (const auto& [index, row] : shown_) {
    const float growth = row->Get<Widget>()->Size().y - heights_[index];
    if (std::abs(growth) < 0.01f) continue;
    heights_[index] += growth;
    if (index < still_row) view.Shift(growth);
    changed = true;
  }
  if (!changed) return false;
  Stack();
  if (at_end) view.Shift(view.MaxOffset() - view.Offset());
  return true;
}

void RecyclingList::Recycle(int first_kept, int end_kept) {
  std::erase_if(shown_, [&](const auto& entry) {
    const auto& [index, row] = entry;
    if (!row) return true;
    if (index >= first_kept && index < end_kept) return false;
    kinds_[row->Name()].spare.push_back(row->SetActive(false));
    return true;
  });
}

// With spacing 10 and heights 100 and 50 the tops are 10 and 120, and the content is 180 high.
void RecyclingList::Stack() {
  tops_.clear();
  float top = spacing;
  for (const float height : heights_) {
    tops_.push_back(top);
    top += height + spacing;
  }
  View().Content().SetHeight(top);
}

}  // namespace platform
