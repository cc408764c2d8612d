/*
 * Supplies the recycling list with bubbles made from the brain's transcript and scrolls smoothly
 * to the newest one. The list calls row_for for an index, and the entry's role decides the kind of
 * row. AddNewItem updates the count and sets a flag; FollowNewMessages later uses up that flag to
 * choose its wait, then starts a glide if one is needed.
 */
#include "companion/chat/transcript_list.h"

#include "companion/chat/ai_manager.h"
#include "companion/chat/message.h"
#include "platform/scene/time.h"

namespace companion {
namespace {

using namespace platform;

constexpr float kWaitAfterNewItem = 0.3f;
constexpr float kWaitOtherwise = 0.1f;
constexpr float kGlideSeconds = 1;
constexpr float kStill = 1e-5f;

}  // namespace

void TranscriptList::InitLoopScroll() {
  listView->row_for = [this](int index) -> Object& { return OnGetItemByIndex(index); };
}

Object& TranscriptList::OnGetItemByIndex(int index) {
  const DialogueMessageExpand& entry = brain->Dialogue().at(index);
  Object& row = listView->Take(entry.role == kUserRole ? kUserBubble : kPetBubble);
  Message& bubble = *row.Get<Message>();
  // Both widths must be set before SetText, which measures with them. A list 800 wide with a
  // margin of 320 leaves 480 for text.
  bubble.MaxTextWidth = WidgetOf(*listView).Size().x - text_margin;
  bubble.BgWidth = bubble.MaxTextWidth + bubble.AddWidth;
  bubble.SetText(entry);
  return row;
}

void TranscriptList::AddNewItem() {
  isAddItem = true;
  listView->SetCount(std::ssize(brain->Dialogue()), /*reset=*/false);
}

void TranscriptList::ShowLast() {
  listView->SetCount(std::ssize(brain->Dialogue()), /*reset=*/false);
  listView->MoveTo(listView->Count() - 1);
}

void TranscriptList::Clear() {
  StopGliding();
  listView->SetCount(0, /*reset=*/true);
}

void TranscriptList::StopGliding() { StopRoutines(); }

Routine TranscriptList::FollowNewMessages() {
  co_await Seconds(std::exchange(isAddItem, false) ? kWaitAfterNewItem : kWaitOtherwise);
  // A drag or leftover momentum takes precedence over following, and a running glide is not
  // doubled.
  const bool is_still = !Scrollrect->IsDragging() && std::abs(Scrollrect->velocity) < kStill;
  // Any distance counts: in a long transcript a whole new bubble is only a small share of the way.
  if (Scrollrect->NormalizedPosition() > 0 && is_still && !IsRunning(glide_)) {
    glide_ = Run(LerpFunction(0, kGlideSeconds));
  }
}

Routine TranscriptList::LerpFunction(float endValue, float duration) {
  const float start = Scrollrect->NormalizedPosition();
  for (float time = 0; time < duration; time += Time::Delta()) {
    Scrollrect->SetNormalizedPosition(Lerp(start, endValue, time / duration));
    co_await NextFrame();
  }
  // The loop stops short of the full duration, so the exact end position is set here.
  Scrollrect->SetNormalizedPosition(endValue);
}

}  // namespace companion
