/*
 * Exercises the parts that touch the machine: the preferences file, the log, file saving, the
 * folder lock, settings, links and the locale. The preference tests write through Prefs() or
 * SaveFile() and compare the outcome with a newly built Preferences or with the file's bytes. Log
 * listeners and environment variables belong to the whole process, so the tests that set them also
 * clear them.
 */
#include "platform/device/device.h"

#include <limits>

#include <fmt/format.h>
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
  // A float with a whole value: were it written as a bare 5, it could load as an int, and GetInt()
  // below would give 5, not 9.
  Prefs().SetFloat("volume", 5);
  Prefs().SetString("record", every_byte);
  // The file must be written even with game time stopped, and with no call to Flush().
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
  // Empty, cut short, no object at the top, a value of no known kind, and a number beyond a
  // double. One bad member loses the whole file, even the readable coins in the fourth.
  for (const char* damage : {"", "{\"coins\": 4", "[1]", "{\"coins\": 4, \"x\": {}}", "{\"coins\": 1e400}"}) {
    TestEngine engine;
    SaveFile(DataPath("preferences.json"), damage);
    EXPECT_FALSE(Prefs().Has("coins"));
    EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged")), damage);
  }
}

TEST(Preferences, ANumberBeyondItsTypeReadsAsMissingAndTheRestLoads) {
  constexpr int kIntMax = std::numeric_limits<int>::max(), kIntMin = std::numeric_limits<int>::min();
  constexpr float kFloatMax = std::numeric_limits<float>::max();
  // No value means that the number must read as missing. There are six of those, which the count
  // of log lines below repeats; 1e-50 is too small for a float but rounds to zero.
  const std::pair<const char*, std::optional<Preferences::Value>> kNumbers[] = {
      {"-99999999999", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"1e308", std::nullopt},
      {"-3.5e38", std::nullopt},
      {"2147483647", kIntMax},
      {"-2147483648", kIntMin},
      {"3.4028234663852886e+38", kFloatMax},
      {"-3.4028234663852886e+38", -kFloatMax},
      {"1e-50", 0.0f},
      {"-7", -7},
      {"0.5", 0.5f},
  };
  TestEngine engine;
  std::vector<std::string> members;
  Preferences::Values kept;
  for (const auto& [number, value] : kNumbers) {
    const std::string key = fmt::format("key{}", members.size());
    members.push_back(fmt::format("\"{}\": {}", key, number));
    if (value) kept[key] = *value;
  }
  SaveFile(DataPath("preferences.json"), fmt::format("{{{}}}", fmt::join(members, ", ")));
  EXPECT_EQ(Prefs().All(), kept);
  EXPECT_EQ(engine.Count("out of range"), 6);
  EXPECT_EQ(engine.Count("-99999999999 under \"key0\""), 1);
  EXPECT_EQ(Prefs().GetInt("key0", 9), 9);

  Prefs().SetInt("coins", 4);
  Prefs().Flush();
  kept["coins"] = 4;
  EXPECT_EQ(Preferences().All(), kept);
  EXPECT_FALSE(PathExists(DataPath("preferences.json.damaged")));
}

TEST(Log, KeepsEachLineOneLineOfUtf8) {
  using namespace std::string_literals;
  // Tabs and valid UTF-8 pass; control bytes and bytes that form no character turn into \x codes,
  // one for each byte. U+0085 is valid UTF-8 but also a control character, so it shows as a code
  // point.
  const std::pair<std::string, std::string> kCases[] = {
      {"\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\xa6\x96\tkept", "\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\xa6\x96\tkept"},
      {"last read: '\x84'", "last read: '\\x84'"},
      {"a\nb\r\x1b[31m\x7f"s + '\0', "a\\x0ab\\x0d\\x1b[31m\\x7f\\x00"},
      {"next \xc2\x85 line", "next \\u0085 line"},
      // Overlong, a surrogate, past U+10FFFF, no such lead byte, and cut short before a letter and at the
      // end.
      {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xfc\x8f\xbf\xbf",
       "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80 \\xfc\\x8f\\xbf\\xbf"},
      {"\xe6\x97z \xe6\x97", "\\xe6\\x97z \\xe6\\x97"},
  };
  std::string heard;
  ListenToLog([&](LogLevel, std::string_view line) { heard = line; });
  for (const auto& [line, shown] : kCases) {
    testing::internal::CaptureStderr();
    LogWarning("{}", line);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(heard, shown);
    EXPECT_EQ(written.substr(written.find(": ") + 2), shown + "\n");
  }
  // The listener holds a reference to heard, which ends with this test.
  ListenToLog(nullptr);
}

TEST(Files, AFailedSaveKeepsTheOldBytes) {
  TestEngine engine;
  const std::string path = DataPath("deep/file");
  ASSERT_TRUE(SaveFile(path, "old"));
  // A folder in the place of the temporary file makes the save fail before it reaches the old one.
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
  // Only the first equals sign splits the key from the value.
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
    // LC_ALL outranks the other locale variables, so the machine's own do not matter.
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(Translations::DeviceLocale(), code);
  }
  unsetenv("LC_ALL");
}

}  // namespace
}  // namespace platform
