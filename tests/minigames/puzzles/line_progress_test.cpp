/*
 * Takes the drawing puzzle's saved progress through whole launches, with the binary and the XML
 * form of the file. Open builds a scene whose missions have the wanted level counts and returns
 * the DataManager that came up with it; a test then saves, damages or resets through that manager
 * and opens again to see what the file brought back. Pointers in missions_ hold until the next
 * Open. Separate tests cover the table of levels, the XML text and the star bounds.
 */
#include <gmock/gmock.h>

#include "minigames/puzzles/draw_line/progress/data_manager.h"
#include "minigames/puzzles/draw_line/progress/levels_table.h"
#include "minigames/puzzles/draw_line/progress/missions.h"
#include "minigames/puzzles/draw_line/progress/stars_rating.h"
#include "platform/device/files.h"
#include "platform/ui/theme.h"
#include "support/test_engine.h"

namespace minigames::GameDrawLine {
namespace {

using namespace platform;
using Form = DataManager::SerilizationMethod;

class LineProgress : public testing::TestWithParam<Form> {
 protected:
  // A fresh launch into a list of missions with so many levels each.
  DataManager& Open(const std::vector<int>& level_counts) {
    // The restart ends the former scene, so the old Mission pointers have to go too. The saved
    // file outlasts it, which lets a second Open read what was saved before.
    engine_.Restart();
    missions_.clear();
    BuildTogether([&] {
      NewObject("Data").Add<DataManager>().serilizationMethod = GetParam();
      Object& canvas = NewCanvas();
      for (const int count : level_counts) {
        Object& button =
            theme::TileButton(canvas, fmt::format("Mission-{}", missions_.size() + 1), theme::kLarge, {})
                .object();
        theme::Illustration(button, "Lock", Place::Fill(), Icon("lock"));
        button.SetTag(DataManager::kMissionTag).Add<LevelsManager>().levels.resize(count);
        missions_.push_back(&button.Add<Mission>());
      }
      NewObject("List").Add<Missions>();
    });
    return *DataManager::Instance;
  }

  // Two missions of two levels, all open and with two stars.
  static MissionList Won() {
    const std::vector<LevelData> levels = {{1, false, StarsNumber::TWO}, {2, false, StarsNumber::TWO}};
    return {{1, false, levels}, {2, false, levels}};
  }
  // What a first launch should produce: level 1 of each mission is open, but only mission 1 is.
  static MissionList Fresh() {
    return {{1, false, {{1, false}, {2, true}}}, {2, true, {{1, false}, {2, true}}}};
  }

  testing_support::TestEngine engine_;
  std::vector<Mission*> missions_;
};

INSTANTIATE_TEST_SUITE_P(Forms, LineProgress, testing::Values(Form::BINARY, Form::XML));

TEST_P(LineProgress, IsCreatedKeptMergedAndReset) {
  EXPECT_EQ(Open({2, 2}).LoadMissionsFromFile(), Fresh());
  EXPECT_FALSE(missions_[0]->object().Child("Lock")->Get<Picture>()->IsEnabled());
  EXPECT_FALSE(missions_[1]->object().Get<Button>()->Interactable());
  EXPECT_EQ(missions_[1]->missionTitle, "5x5");

  DataManager::Instance->SaveMissionsToFile(Won());
  EXPECT_EQ(Open({2, 2}).filterdMissionsData, Won());
  EXPECT_FALSE(missions_[1]->isLocked);

  // Mission 2 was saved with two levels and now has one, so its progress is dropped and it starts
  // locked; mission 1 still fits and keeps its stars.
  const MissionList merged = Open({2, 1}).LoadMissionsFromFile().value();
  EXPECT_EQ(merged, (MissionList{Won()[0], {2, true, {{1, false}}}}));

  // The scene still has one level in mission 2, yet the reset list has two: a reset takes its
  // level counts from the saved progress, not from the buttons.
  DataManager::Instance->SaveMissionsToFile(Won());
  DataManager::Instance->ResetGameData();
  EXPECT_EQ(DataManager::Instance->LoadMissionsFromFile(), Fresh());
  EXPECT_TRUE(Open({}).filterdMissionsData.empty());
  EXPECT_EQ(engine_.Errors(), 0);
}

TEST_P(LineProgress, ADamagedFileIsReportedAndReplaced) {
  const std::string path = Open({2, 2}).filePath;
  const std::string good = ReadFile(path).value();
  // A file cut short, a start with nothing usable behind it, and XML whose ID is no number. Both
  // forms meet each of them.
  for (const std::string& bad :
       {good.substr(0, good.size() - 3), std::string("DLP1\xff\xff\xff\x7f"),
        std::string("<ArrayOfMissionData><MissionData><ID>x</ID></MissionData></ArrayOfMissionData>")}) {
    SaveFile(path, bad);
    // Taken afresh for each file, so that an error from an earlier round cannot satisfy the check
    // below.
    const int errors = engine_.Errors();
    EXPECT_EQ(Open({2, 2}).filterdMissionsData, Fresh());
    EXPECT_GT(engine_.Errors(), errors);
    EXPECT_EQ(ReadFile(path), good);
  }
  EXPECT_TRUE(engine_.Logged("Exception : "));
}

TEST_P(LineProgress, AResetThatCannotBeWrittenClaimsNoSuccess) {
  // A name that can be read, but leaves no room for the suffix of a temporary file.
  DataManager& data = Open({2, 2});
  const std::string first_path = data.filePath;
  data.fileName = std::string(251, 'x');
  // Loading turns the new fileName into filePath, which is why the old path was copied first. The
  // rename then puts a readable file there, so that writing is the step that fails.
  data.LoadMissionsFromFile();
  ASSERT_EQ(std::rename(first_path.c_str(), data.filePath.c_str()), 0);
  data.ResetGameData();
  EXPECT_TRUE(engine_.Logged("Exception : could not write"));
  EXPECT_FALSE(engine_.Logged("reset successfully"));
}

// Starts with the look of a locked level: no interaction, title and stars inactive. An open level
// can thus pass the test only if the table changed its button.
void BuildLevelButton(Object& button) {
  button.Add<Widget>();
  button.SetTag("TableLevel").Add<Picture>();
  button.Add<Button>().SetInteractable(false);
  button.Add<TableLevel>();
  AddWidget<Picture>(button, "Lock");
  AddWidget<Label>(button, "LevelTitle").object().SetActive(false);
  Object& stars = AddWidget(button, "Stars").object().SetActive(false);
  for (const char* star : {"FirstStar", "SecondStar", "ThirdStar"}) AddWidget<Picture>(stars, star);
}

TEST_P(LineProgress, TheTableShowsLocksAndStarsAndHidesFarButtons) {
  Open({2}).filterdMissionsData[0].levelsData[0].starsNumber = StarsNumber::TWO;
  Object& screen = NewCanvas().SetActive(false);
  const Label& title = AddWidget<Label>(screen, "TopTitle");
  LevelsTable& table = screen.Add<LevelsTable>();
  table.levelsParent = screen;
  table.levelTemplate = {"Level", BuildLevelButton};
  table.starOn = Icon("star");
  screen.SetActive(true).SetActive(false);
  EXPECT_TRUE(engine_.Logged("Make sure you selected a mission"));

  Mission::wantedMission = missions_[0];
  // Opened twice for the same mission: two buttons rather than four show that the first set does
  // not pile up.
  screen.SetActive(true).SetActive(false).SetActive(true);
  ASSERT_EQ(FindAll<TableLevel>().size(), 2u);
  Object& open = *screen.Child("Level-1");
  Object& locked = *screen.Child("Level-2");
  EXPECT_EQ(title.Text(), "5x5");
  EXPECT_TRUE(open.Get<Button>()->Interactable() && !open.Child("Lock")->IsActive());
  EXPECT_FALSE(locked.Get<Button>()->Interactable());
  EXPECT_TRUE(open.Descendant("SecondStar")->Get<Picture>()->sprite);
  EXPECT_FALSE(open.Descendant("ThirdStar")->Get<Picture>()->sprite);

  // The buttons are moved equally far, but in opposite directions: the one at +8 loses its label,
  // while the one at -8 keeps its button enabled.
  open.SetPosition(8.0f * kUp);
  locked.SetPosition(-8.0f * kUp);
  table.OnScroll();
  EXPECT_FALSE(open.Child("LevelTitle")->Get<Label>()->IsEnabled());
  EXPECT_TRUE(locked.Get<Button>()->IsEnabled());
}

TEST(LineProgressXml, KeepsItsElementNamesAndOrder) {
  std::string xml = ToXml({{3, true, {{1, false, StarsNumber::ONE}}}});
  // Indentation is stripped and only the end compared, so layout and prologue may change, but not
  // the names and order that saved files rely on.
  std::erase_if(xml, [](char c) { return c == ' ' || c == '\n'; });
  EXPECT_THAT(
      xml, testing::EndsWith("<MissionData><ID>3</ID><isLocked>true</isLocked><levelsData>"
                             "<LevelData><ID>1</ID><isLocked>false</isLocked><starsNumber>ONE</starsNumber>"
                             "</LevelData></levelsData></MissionData></ArrayOfMissionData>"));
}

TEST(StarsRating, BoundsFallOnTheRightSide) {
  // With 4 and 5 as the other arguments, 6 still earns three stars and 7 drops to two. The two
  // calls go to different functions, each with its own StarsNumber type.
  EXPECT_EQ(StarsRating::GetLevelStarsRating(6, 4, 5), StarsNumber::THREE);
  EXPECT_EQ(StarsRating::GetAwesomeDialogStarsRating(7, 4, 5), AwesomeDialog::StarsNumber::TWO);
  EXPECT_EQ(StarsRating::GetLevelStarsRating(10, 5, 5), StarsNumber::ONE);
}

}  // namespace
}  // namespace minigames::GameDrawLine
