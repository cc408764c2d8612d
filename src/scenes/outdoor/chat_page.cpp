/*
 * Builds the chat page as a sheet with a transcript, an input bar and topic toggles, and next to
 * it two questions that ask before leaving or forgetting. What is typed or tapped goes to the
 * ChatControl, and the transcript's view and list are handed to the brain's List. The control must
 * therefore already have its brain, and the brain its List. SheetPlacer fits the sheet to the
 * screen and moves the camera's framing in step with the page's fade.
 */
#include "scenes/outdoor/chat_page.h"

#include "app/services/layout/ui_position.h"
#include "companion/chat/ai_manager.h"
#include "companion/chat/chat_input.h"
#include "companion/chat/message.h"
#include "companion/chat/transcript_list.h"
#include "companion/chat/ui_select_prompt.h"
#include "platform/animation/animator.h"
#include "platform/core.h"
#include "platform/render/camera.h"
#include "platform/ui/theme.h"
#include "scenes/outdoor/chat_content.h"
#include "scenes/outdoor/pet_framing.h"

namespace scenes {
namespace {

using namespace companion;
using namespace platform;

constexpr float kPadding = 24;
constexpr float kBarHeight = 124;
constexpr float kWideSheetShare = 0.58f;
constexpr float kUprightLift = 0.19f;  // keeps the pet's mouth above the sheet
constexpr float kPortrait = 96;
constexpr float kBubbleText = 44;
constexpr Color kChildsBubble = Rgb(0xC4ECFF);

// Puts the sheet below the pet on an upright screen. On a wide one it goes beside the pet. The view moves
// over to make room while the page shows.
class SheetPlacer : public Component {
 public:
  void OnFrame() override {
    const Vec2 room = WidgetOf(*this).ParentWidget()->Size();
    const bool wide = room.x > room.y;
    // The page's opacity also serves as the progress of the view's move: at alpha 0.5 on a wide
    // screen the view is half way over, at -0.29.
    const float shown = object().GetInParents<Group>()->alpha;
    const Camera* camera = Camera::Main();
    // A scene may have no main camera, or one without PetFraming. The sheet is placed all the
    // same.
    if (auto* framing = camera ? camera->object().Get<outdoor::PetFraming>() : nullptr)
      framing->aside = (wide ? Vec2(-kWideSheetShare, 0) : Vec2(0, kUprightLift)) * shown;
    // Stores the new size and compares it with the old one, so the sheet is placed again only
    // after a change. The framing above must come before this return, because alpha changes while
    // the size stays the same.
    if (room == std::exchange(room_, room)) return;
    // On an upright screen the sheet takes the lower 42 percent. On a wide one it takes the right
    // 58 percent, with 330 left free at the top.
    const Place below = Place::Span({0, 0}, {1, 0.42f}, {kPadding, kPadding, kPadding, 0});
    const Place beside = Place::Span({1 - kWideSheetShare, 0}, {1, 1}, {0, kPadding, kPadding, 330});
    WidgetOf(*this).SetPlace(wide ? beside : below);
    // Raised after the new place is set, so that listeners work with the new size.
    resized.Raise();
  }

  Event<> resized;

 private:
  Vec2 room_;
};

// A row of the list: a bubble that hugs its text, at the pet's or the child's side.
Message& AddBubble(Object& row, Message::UIType side) {
  const bool is_pet = side == Message::UIType::Assistant;
  const Vec2 corner = is_pet ? anchor::kTopLeft : anchor::kTopRight;
  // The portrait covers 16 to 112 from the left, so the pet's bubble begins at 124. The child's
  // bubble is measured from the right edge, hence the minus sign.
  const float indent = is_pet ? kPortrait + 28 : -kPadding;
  Message& message = row.Add<Message>();
  message.CurrentUIType = side;
  message.AddWidth = 60;
  message.AddHeight = is_pet ? 36 : 48;
  message.bgRect = AddWidget(row, "Background", Place::At(corner, {indent, 0}, {}));
  message.bgForeRect = AddWidget(message.bgRect->object(), "Bubble", Place::At(corner, {}, {}));
  Object& bubble = message.bgForeRect->object();
  bubble.Add<Plate>(is_pet ? kWhite : kChildsBubble, Plate::Style{.radius = 44, .shadow = 6});
  message.textComponent = theme::Text(bubble, "Text", Place::Sized(0, 0), "", kBubbleText);
  message.textComponent->align = Align::kStart;
  return message;
}

void BuildPetBubble(Object& row) {
  Message& message = AddBubble(row, Message::UIType::Assistant);
  theme::Illustration(row, "Portrait", Place::At(anchor::kTopLeft, {16, -4}, Vec2(kPortrait)), Icon("dino"));
  Object& bubble = message.bgForeRect->object();
  // The three buttons and the waiting picture share this one place, so they would cover each other
  // if shown together.
  const Place beside = Place::At(anchor::kRight, {118, 0}, {104, 104});
  message.ButtonVoice = theme::IconButton(bubble, "Replay", beside, Icon("sound_on"), palette::kOrange);
  message.ButtonPost = theme::IconButton(bubble, "Ask", beside, Icon("question"), palette::kGreen);
  message.ButtonAction = theme::IconButton(bubble, "Action", beside, Icon("play"), palette::kPurple);
  // The message keeps the button's inner picture, so that the icon can change without a new
  // button.
  message.action_picture = message.ButtonAction->object().GetInChildren<Picture>();
  message.WaitingSpeak = theme::Illustration(bubble, "WaitingSpeak", beside, Icon("music")).object();
}

void AddTranscript(Object& sheet, ChatControl& control) {
  // The bottom inset is 172: the bar's height of 124 with a padding of 24 below it and another
  // above.
  const Place place = Place::Fill({kPadding, 2 * kPadding + kBarHeight, kPadding, kPadding});
  Object& well = theme::Well(sheet, "Well", place).object();
  ScrollView& view = AddScrollView(well, "Transcript", Place::Fill());
  view.Content().object().Add<ScrollViewFade>();
  RecyclingList& list = view.object().Add<RecyclingList>();
  list.spacing = 20;
  // Rows are built by kind, and the names given here must match those by which rows are asked for.
  list.AddKind(kPetBubble, BuildPetBubble);
  list.AddKind(kUserBubble, [](Object& row) { AddBubble(row, Message::UIType::User); });
  // The control and the brain's List both work on this one view, so a new view has to be given to
  // both.
  control.ChatScrollRect = WidgetOf(view);
  control._AIManager->List->Scrollrect = view;
  control._AIManager->List->listView = list;
}

void AddInputBar(Object& sheet, ChatControl& control) {
  Object& slot = AddWidget(sheet, "InputSlot", Place::Bottom(kBarHeight, kPadding, kPadding)).object();
  Widget& bar = AddWidget(slot, "InputBar");
  // Leaves 140 free at the right: 124 for the send button and a gap of 16.
  TextField& field = theme::Field(bar.object(), "ChatInput", Place::Fill({0, 0, kBarHeight + 16, 0}),
                                  Term("Chat_Placeholder"));
  field.object().Add<FocusInputField>();
  auto& keyboard = slot.Add<ChatViewAdaptMobileKeyBoard>();
  // The keyboard component sits on the slot and is given the bar inside it, so the bar can move
  // while the slot keeps its place.
  keyboard._adaptPanelRt = bar;
  keyboard._inputField = field;

  // Shared by the keyboard's submit and the send button. The text is copied out before the field
  // is cleared, or there would be nothing left to send. An empty text is passed on as it is.
  const auto send = [&control, &field] {
    const std::string text = field.Text();
    field.SetText("");
    control.SendMessageByPrompt(text);
  };
  field.submitted.Subscribe(control, [send](const std::string&) { send(); });
  const Place end = Place::At(anchor::kRight, {}, Vec2(kBarHeight));
  theme::IconButton(bar.object(), "Send", end, Icon("send"), palette::kGreen)
      .clicked.Subscribe(control, send);
}

// They stand on the sheet's top edge, one at each corner, so that the pet shows between them.
void AddTopics(Object& sheet) {
  // The row is 136 high and starts 148 above the sheet's edge, which leaves a gap of 12 below it.
  Object& topics = AddWidget(sheet, "Topics", Place::Top(136, -148, 8)).object();
  // Lets the child switch the chosen topic off again, with no other taking its place.
  topics.Add<ToggleGroup>().allows_none = true;
  const auto add = [&](const char* set, Vec2 side, Sprite icon, const char* term) -> Handle<Toggle> {
    // The toggle's object takes the name of its prompt set, so the names must stay the same as in
    // PromptSets.
    return theme::Choice(topics, set, Place::At(side, {}, {170, 136}), std::move(icon), Term(term));
  };
  topics.Add<UISelectPrompt>().ToggleList = {
      add(kDinosaurPrompts, anchor::kLeft, Icon("egg"), "Chat_TopicDinosaurs"),
      add(kFunPrompts, anchor::kRight, Icon("smile"), "Chat_TopicFun")};
}

// Builds a panel with two answers and returns its root. "No" just hides the popup. "Yes" runs the
// given action and does not hide the panel here, so the action has to see to that.
Object& AddQuestion(Object& canvas, std::string name, const char* term, Sprite picture, Color yes_color,
                    const Tracked& owner, std::function<void()> yes) {
  const theme::Panel panel =
      theme::AddPanel(canvas, "Panel_" + name, Term(term), {860, 660}, {.closable = false});
  theme::Illustration(panel.body, "Picture", Place::At(anchor::kTop, {0, -20}, {270, 270}),
                      std::move(picture));
  const auto add_answer = [&](const char* answer, Vec2 side, Sprite icon, Color color) -> Button& {
    // The object's name joins the question and the answer, as in "ExitChatYes", while both
    // questions share the terms "Chat_Yes" and "Chat_No".
    return theme::WideButton(panel.body, name + answer, Place::At(side, {0, 10}, {365, 150}), std::move(icon),
                             Term(std::string("Chat_") + answer), color);
  };
  add_answer("No", anchor::kBottomLeft, Icon("no"), palette::kBlue)
      .clicked.Subscribe(panel.popup, [&popup = panel.popup] { popup.Hide(); });
  add_answer("Yes", anchor::kBottomRight, Icon("yes"), yes_color).clicked.Subscribe(owner, std::move(yes));
  return panel.root;
}

// The page's three states: resting invisible, appearing and vanishing. "Show" and "Hide" are both
// the names of triggers and of the states they start, from whatever state the page is in.
StateGraphRef PageMotions() {
  const auto fade = [](const char* name, float seconds, float from, float to) {
    return AnimationClip{
        .name = name,
        .length = seconds,
        .properties = {{"", PropertyOf("alpha", &Group::alpha), {{0, from}, {seconds / 2, to}}}}};
  };
  AnimationClip show = fade("Show", 0.4f, 0, 1);
  // Finds the sheet by its object name, so renaming it in AddChatPage would stop this motion.
  show.bones = {{.object = "Sheet", .position = {{0, {0, -400, 0}}, {0.4f, Vec3(0), Ease::kOutBack}}}};
  StateGraph graph;
  graph.State("Closed", Share(fade("Closed", 1, 0, 0)));
  graph.State("Show", Share(std::move(show)));
  graph.State("Hide", Share(fade("Hide", 0.3f, 1, 0)));
  graph.FromAny().To("Show").On("Show").Blend(0).MayRestart();
  graph.FromAny().To("Hide").On("Hide").Blend(0).MayRestart();
  return Share(std::move(graph));
}

}  // namespace

void AddChatPage(Object& canvas, ChatControl& control) {
  Object& page = AddWidget(app::AddSafeArea(canvas), "Panel_Chat").object();
  Group& group = page.Add<Group>();
  // The closed page is still there, so besides being invisible it must let touches through to what
  // lies behind it.
  group.alpha = 0;
  group.blocks_pointer = group.interactable = false;
  // The page still opens and closes while the game's time is slowed or stopped.
  page.Add<Animator>(PageMotions()).unscaled_time = true;
  control.Panel_Chat = page;
  control.InChatPageGroup = group;

  theme::IconButton(page, "LeaveChat", theme::Corner(anchor::kTopLeft), Icon("back"), palette::kBlue)
      .clicked.Subscribe(control, [&control] { control.HideChat(); });
  theme::IconButton(page, "ClearChat", theme::Corner(anchor::kTopRight, theme::kSmall), Icon("trash"),
                    palette::kRed)
      .clicked.Subscribe(control, [&control] { control.ShowClearChat(); });

  // Two things move the sheet, so they work on different objects: SheetPlacer places the slot, and
  // the animation shifts the sheet inside it.
  Object& slot = AddWidget(page, "SheetSlot").object();
  Object& sheet = theme::Card(slot, "Sheet", Place::Fill()).object();
  AddTranscript(sheet, control);
  AddInputBar(sheet, control);
  AddTopics(sheet);
  // A new size changes which rows fit, so the list goes back to the latest message.
  slot.Add<SheetPlacer>().resized.Subscribe(control, [&control] { control._AIManager->List->ShowLast(); });

  // The questions hang from the canvas and not from the page, so the page's opacity and touch
  // settings do not apply to them.
  control.Panel_ExitChat = AddQuestion(canvas, "ExitChat", "Chat_Leave", Icon("home"), palette::kGreen,
                                       control, [&control] { control.HideChatConfirm(); });
  control.Panel_ClearChat = AddQuestion(canvas, "ClearChat", "Chat_Forget", Icon("trash"), palette::kRed,
                                        control, [&control] { control.ClearChat(); });
}

}  // namespace scenes
