/*
 * Builds the hub's panels for language, voice, photo, tiredness, rating, feedback and leaving,
 * from a shared frame and a few shared pieces. Each builder adds widgets, stores the handles its
 * controller needs, and subscribes that controller to the clicks. The tired and exit panels are
 * run by UIOutDoor, which is passed in, and so are the buttons of the rating panel; the others
 * bring a component of their own. Voice and photo put theirs on the parent, so it is not switched
 * off with the panel.
 */
#include "scenes/outdoor/hub_panels.h"

#include <cctype>

#include "app/screens/hub/ui_feedback.h"
#include "app/screens/hub/ui_language.h"
#include "app/screens/hub/ui_mixer.h"
#include "app/screens/hub/ui_out_door.h"
#include "app/screens/hub/ui_rate.h"
#include "app/screens/screenshot/screen_shot_control.h"
#include "app/services/voice_effects.h"
#include "platform/core.h"

namespace scenes {

using namespace platform;
using app::UIOutDoor;

namespace {

// Panels lie inside the safe area, so the backdrop has to reach beyond its parent to dim the rest
// of the screen.
constexpr float kBackdropOverhang = 1000;
// How much more room a native ad needs than the lowest banner leaves.
constexpr float kNativeAdExtra = app::kNativeAdHeight - 80;

// Lifts the bottom edge of the whole panel and puts the ad's rectangle under the same root, so the
// two appear and vanish together.
Widget& MakeRoomForNativeAd(const theme::Panel& panel) {
  panel.root.Get<Widget>()->SetPlace(Place::Fill({0, kNativeAdExtra, 0, 0}));
  return app::AddNativeAdRect(panel.root);
}

void AddPortrait(const theme::Panel& panel, const char* picture, float side) {
  theme::Illustration(panel.body, "Portrait", Place::At(anchor::kTop, {0, -10}, Vec2(side)), picture);
}

// The row of buttons along the bottom of a panel.
Object& AddAnswers(const theme::Panel& panel) {
  return AddRow(panel.body, "Answers", Place::Bottom(150, 10), theme::kGap);
}

// Keeps its widget in the proportions of a picture below it, as large as its parent allows.
class FramesPicture : public Component {
 public:
  static constexpr float kBorder = 20;

  explicit FramesPicture(Picture& picture) : picture_(picture) {}

  // Repeated every frame, so a new photo or a turned screen is followed without an event. Until
  // there is a sprite the widget keeps the size it was given.
  void OnAfterFrame() override {
    if (!picture_->sprite) return;
    // The border is taken off before scaling and added again after. In a parent of 900 by 800 a
    // picture of 1080 by 1920 allows 0.796 and 0.396; the smaller gives 427.5 by 760, and the
    // frame becomes 467.5 by 800.
    const Vec2 room = (WidgetOf(*this).ParentWidget()->Size() - 2 * kBorder) / picture_->sprite.Size();
    WidgetOf(*this).SetSize(picture_->sprite.Size() * std::min(room.x, room.y) + 2 * kBorder);
  }

 private:
  Handle<Picture> picture_;
};

}  // namespace

// The panel must have a child called "Backdrop" with a Widget, as neither is checked. The negative
// inset pushes every edge outwards. Returns the same panel, so that a call can wrap the one that
// builds it.
Object& DimWholeScreen(Object& panel) {
  panel.Child("Backdrop")->Get<Widget>()->SetPlace(Place::Fill(-kBackdropOverhang));
  return panel;
}

theme::Panel AddHubPanel(Object& parent, std::string name, const char* title_term, Vec2 size, Color ribbon) {
  const theme::Panel panel =
      theme::AddPanel(parent, std::move(name), Term(title_term), size, {.ribbon = ribbon});
  DimWholeScreen(panel.root);
  return panel;
}

app::UILanguage& AddLanguagePanel(Object& parent) {
  const theme::Panel panel =
      AddHubPanel(parent, "LanguagePanel", "Language_Title", {1010, 1090}, palette::kBlue);
  auto& language = panel.root.Add<app::UILanguage>();
  language.AdRect = MakeRoomForNativeAd(panel);

  Object& grid = AddGrid(panel.body, "Languages", Place::Fill(), 4, 14);
  grid.Add<ToggleGroup>();
  for (const auto& [code, name, own_name] : app::UILanguage::LanguageList) {
    Toggle& toggle = theme::Choice(grid, std::string(name), Place::Sized(216, 216),
                                   fmt::format("ui/flags/{}.svg", code), own_name);
    // The size before the toggle is added is its position in LanguageList, which is what
    // SelectLanguage is given. Skipping an entry in this loop would shift all those after it.
    const int index = static_cast<int>(language.LanguageToggle.size());
    toggle.clicked.Subscribe(language, [&language, index](bool) { language.SelectLanguage(index); });
    language.LanguageToggle.emplace_back(toggle);
  }
  return language;
}

app::UIMixer& AddVoicePanel(Object& parent) {
  // Called before the component is added, so that the effect groups exist by the time a voice can
  // be chosen.
  app::AddVoiceEffectGroups();
  const theme::Panel panel = AddHubPanel(parent, "VoicePanel", "Voice_Title", {1010, 1070}, palette::kPink);
  // On the parent and not on the panel, so the component stays active while the panel is closed
  // and its ShowPanel can be called from the hub.
  auto& mixer = parent.Add<app::UIMixer>();
  mixer.MixerPanel = panel.root;
  panel.close->clicked.Subscribe(mixer, [&mixer] { mixer.HidePanel(); });

  Object& grid = AddGrid(panel.body, "Voices", Place::Fill({0, 160, 0, 0}), 4, 14);
  grid.Add<ToggleGroup>();
  for (const std::string_view preset : app::kVoiceEffectNames) {
    const std::string name(preset);
    // A preset called "Robot" would give "ui/voices/robot.svg" and the term "Voice_Robot".
    // std::tolower returns an int, so without the c format the path would hold the letter's
    // number. The name must not be empty, or substr(1) throws.
    const std::string picture = fmt::format("ui/voices/{:c}{}.svg", std::tolower(name[0]), name.substr(1));
    Toggle& toggle = theme::Choice(grid, name, Place::Sized(216, 232), picture, Term("Voice_" + name));
    toggle.clicked.Subscribe(mixer, [&mixer, name](bool) { mixer.ChangedToggle(name); });
    mixer.UGUIToggles.emplace_back(toggle);
  }

  theme::Illustration(panel.body, "Loudness", Place::At(anchor::kBottomLeft, {20, 20}, Vec2(110)),
                      Icon("sound_on"));
  mixer.VolumeSlider =
      theme::AddSlider(panel.body, "Volume", Place::At(anchor::kBottomRight, {-20, 20}, {740, 110}));
  // Set before the handler is subscribed, so that nothing this does to the value counts as a
  // change made by the user.
  mixer.VolumeSlider->SetRange(app::kLowestVoiceVolume, app::kHighestVoiceVolume);
  mixer.VolumeSlider->changed.Subscribe(mixer, [&mixer](float) { mixer.OnVolumeChanged(); });
  return mixer;
}

app::ScreenShotControl& AddPhotoPanel(Object& parent) {
  const theme::Panel panel = AddHubPanel(parent, "PhotoPanel", "Photo_Title", {940, 1260}, palette::kTeal);
  // On the parent, because the shot is asked for while the panel is still closed.
  auto& camera = parent.Add<app::ScreenShotControl>();
  camera.customName = "Dino";
  camera.ScreenShotPanel = panel.root;

  Object& room = AddWidget(panel.body, "Room", Place::Fill({20, 200, 20, 20})).object();
  // Starts with no size. FramesPicture, added below, sizes it once there is a photo, and the photo
  // fills it up to the same border that FramesPicture allows for.
  Object& print = AddWidget(room, "Print", Place::Sized(0, 0)).object().SetLocalRotation(Euler(0, 0, 2));
  print.Add<Plate>(kWhite, Plate::Style{.radius = 12, .shadow = 18});
  camera.TextureShot = theme::Illustration(print, "Photo", Place::Fill(FramesPicture::kBorder), {});
  print.Add<FramesPicture>(*camera.TextureShot);

  Object& answers = AddAnswers(panel);
  theme::WideButton(answers, "SavePhoto", Place::Sized(400, 150), Icon("save"), Term("Photo_Save"))
      .clicked.Subscribe(camera, [&camera] { camera.SaveScreenShot(); });
  theme::WideButton(answers, "SharePhoto", Place::Sized(400, 150), Icon("share"), Term("Photo_Share"),
                    palette::kBlue)
      .clicked.Subscribe(camera, [&camera] { camera.ShareTexture(); });
  panel.close->clicked.Subscribe(camera, [&camera] { camera.CloseScreenShot(); });
  // One event reports both success and failure, and the toast takes its words and icon from the
  // flag.
  camera.save_ended.Subscribe(camera, [](bool saved) {
    theme::Toast(Term(saved ? "Photo_Saved" : "Photo_NotSaved"), Icon(saved ? "picture" : "warning"));
  });
  return camera;
}

Object& AddTiredPanel(Object& parent, UIOutDoor& hub) {
  const theme::Panel panel = AddHubPanel(parent, "TiredPanel", "Tired_Title", {900, 1000}, palette::kPurple);
  AddPortrait(panel, "ui/hub/dino_tired.svg", 420);
  theme::Text(panel.body, "Text", Place::Bottom(140, 270, 20), Term("Tired_Text"));
  theme::WideButton(AddAnswers(panel), "WatchAd", theme::kWide, Icon("video_ad"), Term("Tired_Watch"))
      .clicked.Subscribe(hub, [&hub] { hub.WatchTiredAds(); });
  panel.close->clicked.Subscribe(hub, [&hub] { hub.HideTiredPanel(); });

  Object& box = panel.popup.card->object().SetName("Box");
  // Placed on the card and not in the body, so its distances count from the card's edges.
  theme::Text(box, "Text_NoAds", Place::Bottom(96, 232, 60), Term("Tired_NoAds"), theme::kSmallText).color =
      Deepened(palette::kRed, 0.3f);
  return panel.root;
}

Object& AddRatePanel(Object& parent, UIOutDoor& hub) {
  const theme::Panel panel = AddHubPanel(parent, "RatePanel", "Rate_Title", {940, 1060}, palette::kOrange);
  panel.root.Add<app::UIRate>().AdsRect = MakeRoomForNativeAd(panel);
  AddPortrait(panel, "ui/hub/dino_happy.svg", 380);
  for (int star = -2; star <= 2; ++star) {
    // The stars lie on a shallow curve with its lowest point in the middle: star 0 is at (0, -10),
    // star 1 at (150, -1) and star 2 at (300, 26). Each is also turned by 8 degrees per step, so
    // the outer ones lean along the curve by 16.
    const Vec2 position(150 * star, -10 + 9 * star * star);
    theme::Illustration(panel.body, "Star", Place::Sized(140, 140, position), Icon("star"))
        .object()
        .SetLocalRotation(Euler(0, 0, 8.0f * star));
  }
  Object& answers = AddColumn(panel.body, "Answers", Place::Bottom(320, 10), 20);
  theme::WideButton(answers, "GiveStars", Place::Sized(660, 150), Icon("thumb_up"), Term("Rate_Rate"))
      .clicked.Subscribe(hub, [&hub] { hub.Rate(); });
  theme::WideButton(answers, "Feedback", Place::Sized(660, 150), Icon("mail"), Term("Feedback_Title"),
                    palette::kBlue)
      .clicked.Subscribe(hub, [&hub] { hub.ShowPanel("FeedbackPanel"); });
  panel.close->clicked.Subscribe(hub, [&hub] { hub.HidePanel("RatePanel"); });
  return panel.root;
}

Object& AddFeedbackPanel(Object& parent) {
  const theme::Panel panel =
      AddHubPanel(parent, "FeedbackPanel", "Feedback_Title", {940, 820}, palette::kBlue);
  auto& feedback = panel.root.Add<app::UIFeedback>();
  feedback._InputField =
      theme::Field(panel.body, "FeedbackText", Place::Top(440, 30, 10), Term("Feedback_Hint"));
  // The component hears of each change to the text as it is made. Submit is given no text, so it
  // depends on what the component already holds.
  feedback._InputField->changed.Subscribe(feedback,
                                          [&feedback](std::string text) { feedback.OnInputChanged(text); });
  feedback.ButtonSubmit =
      theme::WideButton(AddAnswers(panel), "Submit", theme::kWide, Icon("send"), Term("Feedback_Send"));
  feedback.ButtonSubmit->clicked.Subscribe(feedback, [&feedback] { feedback.Submit(); });
  panel.close->clicked.Subscribe(feedback, [&feedback] { feedback.Close(); });
  return panel.root;
}

Object& AddExitPanel(Object& parent, UIOutDoor& hub) {
  const theme::Panel panel = AddHubPanel(parent, "ExitPanel", "Exit_Title", {960, 800}, palette::kOrange);
  AddPortrait(panel, "ui/hub/dino_sad.svg", 440);
  // Shared by the Stay button and the close button, so closing the panel counts as staying and
  // only Quit leaves.
  const auto stay = [&hub] { hub.HidePanel("ExitPanel"); };
  Object& answers = AddAnswers(panel);
  theme::WideButton(answers, "Quit", Place::Sized(410, 150), Icon("exit"), Term("Exit_Leave"), palette::kRed)
      .clicked.Subscribe(hub, [&hub] { hub.Exit(); });
  theme::WideButton(answers, "Stay", Place::Sized(410, 150), Icon("heart"), Term("Exit_Stay"))
      .clicked.Subscribe(hub, stay);
  panel.close->clicked.Subscribe(hub, stay);
  return panel.root;
}

}  // namespace scenes
