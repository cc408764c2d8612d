#include "platform/device/device.h"

#include <gmock/gmock.h>

#include "platform/device/files.h"
#include "platform/device/folder_lock.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "platform/device/translations.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using testing_support::TestEngine;

TEST(Preferences, PersistUnaskedAndKeepTheirTypesAndBytes) {
  TestEngine engine;
  std::string every_byte;
  for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
  Prefs().SetInt("coins", -3);
  engine.Frames();
  Prefs().SetFloat("volume", 5);
  Prefs().SetString("record", every_byte);
  Time::SetScale(0);
  engine.Wait(1);
  const Preferences on_disk;
  EXPECT_EQ(on_disk.All(), Prefs().All());
  EXPECT_EQ(on_disk.GetInt("volume", 9), 9);

  Prefs().SetInt("coins", 4);
  engine.Restart();
  EXPECT_EQ(Prefs().GetInt("coins"), 4);
}

TEST(Preferences, ADamagedFileIsSetAside) {
  for (const char* damage : {"", "{\"coins\": 4", "[1]", "{\"coins\": 4, \"x\": {}}"}) {
    TestEngine engine;
    SaveFile(DataPath("preferences.json"), damage);
    EXPECT_FALSE(Prefs().Has("coins"));
    EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged")), damage);
  }
}

TEST(Files, AFailedSaveKeepsTheOldBytes) {
  TestEngine engine;
  const std::string path = DataPath("deep/file");
  ASSERT_TRUE(SaveFile(path, "old"));
  MakeFolders(path + ".tmp");
  EXPECT_FALSE(SaveFile(path, "new"));
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(engine.Errors(), 1);
}

TEST(FolderLock, AdmitsOneAtATime) {
  const testing_support::TempFolder folder;
  std::optional<FolderLock> first(folder.Path());
  EXPECT_FALSE(first->IsTaken());
  EXPECT_TRUE(FolderLock(folder.Path()).IsTaken());
  first.reset();
  EXPECT_FALSE(FolderLock(folder.Path()).IsTaken());
}

TEST(Settings, RefuseUnknownKeysAndBadValues) {
  Settings settings;
  for (const char* bad : {"colour=red", "ads=maybe", "chat_url=file:///etc/passwd", "ads"}) {
    EXPECT_THROW(settings.Assign(bad), SettingError) << bad;
  }
  settings.Assign("chat_url=https://example.org/?a=b");
  EXPECT_EQ(settings.Get("chat_url"), "https://example.org/?a=b");
  EXPECT_TRUE(settings.IsOn("ads"));
}

TEST(Device, OpensOnlyWebAndStoreLinks) {
  TestEngine engine;
  for (const char* bad : {"file:///etc/passwd", "javascript:x", "--help", "http://a\nb", ""}) {
    EXPECT_FALSE(Service<Device>().OpenLink(bad)) << bad;
  }
  EXPECT_TRUE(Service<Device>().OpenLink("https://example.org"));
}

TEST(Translations, NormaliseTheLocale) {
  for (const auto& [locale, code] :
       {std::pair{"zh_CN.UTF-8", "zh-CN"}, {"C.UTF-8", "en"}, {"de_DE@euro", "de-DE"}}) {
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(Translations::DeviceLocale(), code);
  }
  unsetenv("LC_ALL");
}

}  // namespace
}  // namespace platform
