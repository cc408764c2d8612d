#include "scenes/walk/quest_guide.h"

#include "art/effects/effects.h"
#include "art/sound/sounds.h"
#include "platform/animation/tween.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_view.h"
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
      world::PlaySceneSound("DropItemShow");
      Show(quest);
    });
    journal_->progressed.Subscribe(*this, [this](const Quest& quest) { Show(quest); });
  }

  void OnFrame() override {
    again_->object().SetActive(journal_->IsOver());
    card_->SetActive(icon_->sprite && !journal_->IsOver());
  }

 private:
  void Show(const Quest& quest) {
    icon_->sprite = Icon(quest.progress < quest.needed ? quest.icon : "yes");
    title_->SetText(Term(quest.title));
    count_->SetText(fmt::format("{} / {}", quest.progress, quest.needed));
    bar_->fill = static_cast<float>(quest.progress) / static_cast<float>(quest.needed);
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

MeshRef ArrowMesh() {
  const std::vector<Vec2> outline = {{0, 1.25f},      {1.15f, 0},  {0.42f, 0}, {0.42f, -0.9f},
                                     {-0.42f, -0.9f}, {-0.42f, 0}, {-1.15f, 0}};
  return MeshBuilder()
      .Add(shapes::Extrusion(shapes::RoundCorners(outline, 1), 0.36f, 0.12f), Rgb(0xFFC21F),
           {.euler = {90, 0, 0}})
      .Build();
}

class QuestArrow : public Component {
 public:
  QuestArrow(QuestJournal& journal, Camera& camera, Object& avatar)
      : journal_(journal), camera_(camera), avatar_(avatar) {}

  void OnCreate() override {
    arrow_ =
        &AddMesh(object(), "Arrow", ArrowMesh(), {.emission = Rgb(0x382000), .gloss = 0.5f, .fog = false});
    marker_ = &object().AddChild("QuestGoal").Add<MapMarker>();
    marker_->sticks = true;
    journal_->started.Subscribe(*this, [this](const Quest& quest) { marker_->icon = Icon(quest.icon); });
    journal_->succeeded.Subscribe(*this, [this](const Quest&) {
      PlayEffect(art::EffectRecipe(art::Effect::kConfetti), avatar_->Position() + kUp * 3.0f, 4);
    });
  }

  void OnAfterFrame() override {
    const Quest* quest = journal_->Active();
    const QuestSender* goal = quest ? QuestSender::Nearest(quest->goal, *avatar_) : nullptr;
    marker_->active = goal;
    arrow_->SetEnabled(goal);
    if (!goal) return;
    marker_->object().SetPosition(goal->object().Position());
    Point(Normalized(Flat(goal->object().Position() - avatar_->Position())));
  }

 private:
  // It hangs at one spot of the picture, close to the lens, so that nothing hides it.
  void Point(Vec3 way) {
    constexpr float kDepth = 6;
    constexpr float kTilt = -50;  // toward the viewer, so that "ahead" reads as "up"
    const Vec2 screen = camera_->PixelSize();
    const bool wide = screen.x > screen.y;
    const Vec3 spot = camera_->ScreenToWorld(screen * Vec2(0.5f, wide ? 0.86f : 0.72f), kDepth);
    const Quat view = camera_->object().Rotation();
    yaw_ = LerpAngle(yaw_, SignedAngle(Flat(view * kForward), way, kUp), 0.25f);
    const Quat turn = view * Euler(kTilt, 0, 0) * Euler(0, yaw_, 0);
    const float nudge = 0.05f * std::sin(Time::Now() * 6);
    arrow_->object().SetLocalPose(spot + turn * kForward * nudge, turn, Vec3(0.21f));
  }

  Handle<QuestJournal> journal_;
  Handle<Camera> camera_;
  Handle<Object> avatar_;
  MeshView* arrow_ = nullptr;  // these two are below this object
  MapMarker* marker_ = nullptr;
  float yaw_ = 0;
};

}  // namespace

void AddQuestCard(Object& parent, QuestJournal& journal, world::SaveQuest& saver) {
  AddWidget(parent, "Content Panel", Place::At(anchor::kTopLeft, {theme::kMargin, -226}, {550, 146}))
      .object()
      .Add<QuestCard>(journal, saver);
}

void AddQuestArrow(QuestJournal& journal, const WalkStage& stage, Object& avatar) {
  NewObject("QuestArrow").Add<QuestArrow>(journal, stage.camera, avatar);
}

}  // namespace scenes
