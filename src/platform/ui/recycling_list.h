#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/scroll_view.h"

namespace platform {

// Fills the vertical ScrollView of its object with any number of rows, of which only those in view exist as
// objects. Rows may differ in height and may change it at any time: the list reads their widgets.
//
//   list.AddKind("Line", [](Object& row) { row.Add<Label>(); });
//   list.row_for = [&](int index) -> Object& {
//     Object& row = list.Take("Line");
//     row.Get<Label>()->SetText(lines[index]);
//     return row;
//   };
//   list.SetCount(lines.size());
class RecyclingList : public Component {
 public:
  // `build` furnishes a new row, whose widget starts as wide as the list and `usual_height` high.
  void AddKind(std::string name, std::function<void(Object& row)> build);
  // A row of that kind, new or used before, for `row_for` to fill in and return. It is named after its
  // kind, and must keep that name.
  Object& Take(const std::string& kind);

  int Count() const { return static_cast<int>(heights_.size()); }
  // Asks for the rows in view again. With `reset` the list goes back to its top.
  void SetCount(int count, bool reset = true);
  // Brings a row to the top of the view, or as near as the end of the list allows.
  void MoveTo(int index);
  // Null for a row that is out of view.
  Object* ShownRow(int index) const;

  std::function<Object&(int index)> row_for;
  float spacing = 0;         // Between rows, and at both ends.
  float usual_height = 120;  // Assumed for rows that have not been seen yet.

 private:
  struct Kind {
    std::function<void(Object&)> build;
    std::vector<Handle<Object>> spare;
  };

  void OnAfterFrame() override { Refresh(); }
  void Refresh();
  ScrollView& View() const;
  void ShowRowsInView();
  bool ReadHeights(int still_row);
  void Recycle(int first_kept, int end_kept);
  void Stack();

  std::map<std::string, Kind> kinds_;
  std::map<int, Handle<Object>> shown_;
  std::vector<float> heights_;
  std::vector<float> tops_;
  bool refreshing_ = false;
};

}  // namespace platform
