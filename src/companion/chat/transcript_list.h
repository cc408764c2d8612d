#pragma once

#include "platform/ui/recycling_list.h"

namespace companion {

class AIManager;

// The kinds of row that the list must have; each carries a Message.
inline constexpr char kUserBubble[] = "MessageME";
inline constexpr char kPetBubble[] = "MessageAI";

// Shows the brain's transcript as bubbles, and glides down to new ones unless the child is scrolling.
class TranscriptList : public platform::Component {
 public:
  platform::Handle<AIManager> brain;
  platform::Handle<platform::ScrollView> Scrollrect;
  platform::Handle<platform::RecyclingList> listView;
  // The part of the list's width that a bubble's text leaves free, for its padding, portrait and button.
  float text_margin = 320;

  // After an entry was added, after the history was loaded or the list resized, and after the transcript was
  // emptied.
  void AddNewItem();
  void ShowLast();
  void Clear();

  void CheckScrollViewPosition() { Run(FollowNewMessages()); }
  void StopGliding();

  void OnCreate() override { InitLoopScroll(); }

 private:
  void InitLoopScroll();
  platform::Object& OnGetItemByIndex(int index);
  platform::Routine FollowNewMessages();
  platform::Routine LerpFunction(float endValue, float duration);

  bool isAddItem = false;
  platform::RoutineId glide_{};
};

}  // namespace companion
