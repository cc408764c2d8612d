/*
 * Shows the active quest in two ways, both driven by the journal. The card redraws when the
 * journal reports a start or a step forward, and checks in each frame whether the chain is over,
 * to give way to the button that plays it again. The arrow instead asks anew after each frame for
 * the sender nearest the avatar, so it turns to the next thing as soon as one is gone. Neither
 * changes the quests, save through that button.
 */
#include "scenes/walk/quest_guide.h"

#include "platform/animation/tween.h"
#include "platform/render/camera.h"
#include "platform/ui/minimap.h"
#include "platform/ui/theme.h"
#include "world/scene_sound.h"

namespace scenes {

using namespace platform;

namespace {

class QuestCard : public Component {
 public:
  QuestCard(QuestJournal& journal, world::SaveQuest& saver) : journal_(journal), saver_(saver) {}

  void OnCreate() override {
    // The card is a child, so that it can be hidden while this component's own object stays active
    // and shows the "QuestsAgain" button in its place.
    card_ = &AddWidget(object(), "Card").object().SetActive(false);
    card_->Add<Plate>(
        palette::kCream,
        Plate::Style{.radius = 40, .outline = 5, .outline_color = palette::kWood, .lip = 8, .shadow = 10});
    icon_ = &theme::Illustration(*card_, "Icon", Place::At(anchor::kLeft, {18, 4}, Vec2(112)), {});
    title_ = &theme::Text(*card_, "Title", Place::Fill({142, 68, 24, 10}), {}, 42);
    title_->align = Align::kLeft;
    title_->wraps = false;
    bar_ = &theme::ProgressBar(*card_, "Progress", Place::At(anchor::kBottomLeft, {142, 22}, {380, 46}));
    count_ = &theme::Headline(*bar_->object().Parent(), "Count", Place::Fill(), {}, 34);

    again_ = &theme::WideButton(object(), "QuestsAgain", Place::Sized(550, 140), Icon("trophy"),
                                Term("Play again"));
    again_->clicked.Subscribe(*this, [this] { saver_->ResetQuest(); });

    journal_->started.Subscribe(*this, [this](const Quest& quest) {
      // The sound belongs to a new quest alone; a step forward goes straight to Show.
      world::PlaySceneSound("DropItemShow");
      Show(quest);
    });
    journal_->progressed.Subscribe(*this, [this](const Quest& quest) { Show(quest); });
  }

  void OnFrame() override {
    again_->object().SetActive(journal_->IsOver());
    // The icon has no sprite until the first Show, which keeps an empty card off the screen before
    // a quest has started.
    card_->SetActive(icon_->sprite && !journal_->IsOver());
  }

 private:
  void Show(const Quest& quest) {
    // The quest's own icon stays until the count is full, then the trophy takes over.
    icon_->sprite = Icon(quest.progress < quest.needed ? quest.icon : "trophy");
    title_->SetText(Term(quest.title));
    count_->SetText(fmt::format("{} / {}", quest.progress, quest.needed));
    // Both are cast because whole numbers would give 0 until the end; 3 of 4 fills the bar to
    // 0.75. The number needed must not be zero.
    bar_->fill = static_cast<float>(quest.progress) / static_cast<float>(quest.needed);
    // Two finds in quick succession would otherwise leave two tweens pulling at the same scale.
    KillTweens(icon_->object());
    TweenScale(icon_->object().SetLocalScale(1.7f), Vec3(1), 0.6f).Easing(Ease::kOutElastic);
  }

  Handle<QuestJournal> journal_;
  Handle<world::SaveQuest> saver_;
  // All below this object.
  Object* card_ = nullptr;
  Picture* icon_ = nullptr;
  Label* title_ = nullptr;
  Label* count_ = nullptr;
  Plate* bar_ = nullptr;
  Button* again_ = nullptr;
};

class QuestArrow : public Component {
 public:
  QuestArrow(QuestJournal& journal, Object& avatar) : journal_(journal), avatar_(avatar) {}

  void OnCreate() override {
    arrow_ = &theme::Illustration(object(), "Arrow", Place::Sized(130, 130), "walk/arrow.svg");
    // The marker has an object of its own in the world, as it must stand where the goal is, while
    // the arrow stays on the HUD.
    marker_ = NewObject("QuestGoal").Add<MapMarker>();
    marker_->sticks = true;
  }

  void OnAfterFrame() override {
    const Quest* quest = journal_->Active();
    // Null when no quest is active, and also when nothing in the scene sends the quest's goal.
    // Arrow and marker are then both switched off.
    const QuestSender* goal = quest ? QuestSender::Nearest(quest->goal, *avatar_) : nullptr;
    marker_->active = goal;
    arrow_->SetEnabled(goal);
    if (!goal) return;
    marker_->icon = Icon(quest->icon);
    marker_->object().SetPosition(goal->object().Position());
    Point(Flat(goal->object().Position() - avatar_->Position()));
  }

 private:
  // Up is straight ahead, as on the stick.
  void Point(Vec3 way) {
    // Goes a quarter of the remaining angle at each call, so the arrow swings round and does not
    // jump when the nearest goal changes. From 0 towards 80 degrees it passes 20, 35 and 46.25.
    bearing_ = LerpAngle(bearing_, SignedAngle(Flat(Camera::Main()->object().Forward()), way, kUp), 0.25f);
    const Quat turn = Euler(0, 0, -bearing_);
    // The offset is turned along with the arrow, so it bobs along its own direction, up to 12
    // either way and about once a second.
    arrow_->object().SetLocalPose(turn * kUp * (12 * std::sin(Time::Now() * 6)), turn, Vec3(1));
  }

  Handle<QuestJournal> journal_;
  Handle<Object> avatar_;
  Handle<MapMarker> marker_;
  Picture* arrow_ = nullptr;  // below this object
  float bearing_ = 0;
};

}  // namespace

void AddQuestCard(Object& parent, QuestJournal& journal, world::SaveQuest& saver) {
  AddWidget(parent, "Content Panel", Place::At(anchor::kTopLeft, {theme::kMargin, -226}, {550, 146}))
      .object()
      .Add<QuestCard>(journal, saver);
}

void AddQuestArrow(Object& parent, QuestJournal& journal, Object& avatar) {
  // Used for both corners of the span, which makes the parent a mere point. The arrow below it
  // brings its own size of 130 by 130.
  const Vec2 above_the_avatar(0.5f, 0.72f);
  AddWidget(parent, "QuestArrow", Place::Span(above_the_avatar, above_the_avatar))
      .object()
      .Add<QuestArrow>(journal, avatar);
}

}  // namespace scenes
