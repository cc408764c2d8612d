/*
 * Checks how the start screen, the language choice and the screenshot classes answer fixed inputs.
 * Apart from the plain sum for the banner, the tests run in an engine of their own, so device
 * settings and stored values are put in place first and the results read back afterwards.
 */
#include <gtest/gtest.h>

#include "app/screens/hub/ui_language.h"
#include "app/screens/screenshot/screen_shot_control.h"
#include "app/screens/screenshot/screen_shot_path.h"
#include "app/screens/start_screen.h"
#include "app/services/player_prefs_key.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/device/translations.h"
#include "platform/scene/scenes.h"
#include "support/test_engine.h"

namespace app {
namespace {

using namespace platform;
using testing_support::TestEngine;

TEST(StartScreen, EstimatesTheBannersHeight) {
  // The first case agrees with 50 × 420 / 160 = 131.25 without its fraction. A density of 0 still
  // has to give a height.
  const std::tuple<int, float, int> kCases[] = {{1080, 420, 131}, {720, 0, 138},  {480, 160, 50},
                                                {800, 160, 60},   {801, 100, 90}, {1440, 900, 200}};
  for (const auto& [width, dpi, height] : kCases) {
    EXPECT_EQ(StartScreen::CalculateBannerHeightPx(width, dpi), height) << width << " at " << dpi;
  }
}

TEST(StartScreen, GoesOnWithoutTheMicrophone) {
  TestEngine engine;
  // Withheld before the screen is added, so that the permission is already missing when it starts.
  Service<Device>().Withhold("android.permission.RECORD_AUDIO");
  Service<Scenes>().Register("Next", {[] {}});
  NewObject("Start").Add<StartScreen>().FirstLevel = "Next";
  engine.Frames(2);
  EXPECT_EQ(Service<Scenes>().CurrentName(), "Next");
  EXPECT_TRUE(engine.Logged("RECORD_AUDIO permission not granted."));
  EXPECT_EQ(PlayerPrefsKey::Current().PixelBannerHeight, 80);
}

TEST(UILanguage, TakesTheSavedLanguageOrTheNearestToTheDevices) {
  // A supported saved code wins over the device: "zh-cn" on a "de" device switches the
  // translations to "zh". Otherwise the code comes from the device and its translations stay as
  // they were, even where "zh-TW" gives the code "en".
  const struct {
    const char *saved, *device, *code, *translations;
  } kCases[] = {{"", "pt-BR", "pt", "pt-BR"},   {"", "zh-TW", "en", "zh-TW"},
                {"", "zh", "zh-cn", "zh"},      {"", "zh-CN", "zh-cn", "zh-CN"},
                {"zh-cn", "de", "zh-cn", "zh"}, {"elvish", "de", "de", "de"}};
  for (const auto& [saved, device, code, translations] : kCases) {
    TestEngine engine;
    Prefs().SetString("Game_LanguageCode", saved);
    Service<Translations>().SetLanguage(device);
    UILanguage::CheckLanguageSupported();
    EXPECT_EQ(Prefs().GetString("Game_LanguageCode"), code);
    EXPECT_EQ(Service<Translations>().Language(), translations);
    EXPECT_EQ(PlayerPrefsKey::Current().SentenceLength, std::string(code) == "zh-cn" ? 12 : 25);
  }
}

TEST(ScreenShotControl, NamesThePicture) {
  TestEngine engine;
  auto& control = NewObject("Shots").Add<ScreenShotControl>();
  control.customName = "stem";
  // This leaves the screen capture at 540x960. For a render texture, 540 × 0.33 = 178.2 and 960 ×
  // 0.33 = 316.8 lose their fractions.
  control.renderSizeMultiplier = 0.33f;
  EXPECT_EQ(control.FileName(), "stem_CameraName_2026-06-15-10-00-00_-x-.png");
  control.CurrentCamera = NewObject("Main Camera").Add<Camera>();
  control.includeDate = false;
  EXPECT_EQ(control.FileName(), "stem_Main Camera_540x960.png");
  control.captureMethod = ScreenShotControl::CaptureMethod::RenderTexture;
  control.fileType = ScreenShotControl::FileType::JPG;
  EXPECT_EQ(control.FileName(), "stem_Main Camera_178x316.jpg");
}

TEST(ScreenShotPath, AFailedWriteKeepsTheOldFileAndTriesTheNextFolder) {
  TestEngine engine;
  ScreenShotPath paths;
  paths.persistentDataPaths = {DataPath("first"), DataPath("second")};
  // An existing copy decides the folder: the first save overwrites this one although "first" comes
  // earlier in the list.
  SaveFile(DataPath("second/pictures/a"), "old");
  EXPECT_TRUE(paths.SaveData("pictures/a", "new"));
  EXPECT_EQ(paths.GetPersistentFile("pictures/a"), DataPath("second/pictures/a"));

  MakeFolders(DataPath("second/pictures/a.tmp"));  // In the way of the next write.
  EXPECT_TRUE(paths.SaveData("pictures/a", "newer"));
  // The write goes through a .tmp file, so its failure has not touched the finished one.
  EXPECT_EQ(ReadFile(DataPath("second/pictures/a")), "new");
  EXPECT_EQ(ReadFile(DataPath("first/pictures/a")), "newer");
}

}  // namespace
}  // namespace app
