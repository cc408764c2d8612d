/*
 * Tracks the click, hides the panel and then reads the field, whose text must survive the hiding.
 */
#include "app/screens/hub/ui_feedback.h"

#include "app/screens/hub/ui_out_door.h"
#include "app/services/analytics_manager.h"

namespace app {

void UIFeedback::Submit() {
  Track("Click:SubmitFeedback");
  Close();
  UIOutDoor::instance->FeedBack(_InputField->Text());
}

void UIFeedback::Close() { UIOutDoor::instance->HidePanel("FeedbackPanel"); }

}  // namespace app
