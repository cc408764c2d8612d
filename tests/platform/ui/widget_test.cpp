/*
 * Checks where widgets end up on the screen and what is drawn there, from anchors, layouts and
 * recycled rows to captured pixels. Expected rectangles are in pixels with y going up, while
 * places are given in canvas units, two to a pixel until a test resizes the screen. The drawing
 * tests capture a frame and read single pixels or count ink.
 */
#include <gmock/gmock.h>

#include "platform/device/files.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/world_canvas.h"

namespace platform {
namespace {

using testing::ElementsAre;

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_LT(glm::distance(actual.min, expected.min) + glm::distance(actual.max, expected.max), 0.01f)
      << actual.min.x << ", " << actual.min.y << " to " << actual.max.x << ", " << actual.max.y;
}

TEST_F(UiTest, AnchorsFollowTheScreenAndTheObjectsPose) {
  Widget& corner = AddWidget(ui, "Corner", Place::At(anchor::kTopRight, {-20, -40}, {200, 100}));
  Widget& inner = AddWidget(corner.object(), "Inner", Place::Fill({20, 10, 40, 30}));
  // The offsets halve to 10 and 20 pixels, so the right edge is 540 - 10 = 530 and the top 960 -
  // 20 = 940. The size halves to 100 by 50.
  ExpectRect(corner.ScreenRect(), {{430, 890}, {530, 940}});
  ExpectRect(inner.ScreenRect(), {{440, 895}, {510, 925}});
  inner.SetOffsets(inner.OffsetMin(), {0, 0});
  ExpectRect(inner.ScreenRect(), {{440, 895}, {530, 940}});

  Service<Screen>().Resize(1920, 1080);
  corner.object().SetLocalRotation(Euler(0, 0, 90)).SetLocalScale(2);
  // A unit is now one pixel. The top right corner stays at 1900, 1040 as the pivot, and the turn
  // and doubling make 200 by 100 into 200 wide and 400 high, partly off the screen.
  ExpectRect(corner.ScreenRect(), {{1900, 640}, {2100, 1040}});
  inner.SetScreenPosition({300, 200});
  ExpectRect(inner.ScreenRect(), Rect::Around({300, 200}, {180, 360}));

  Canvas& canvas = *ui.Get<Canvas>();
  canvas.scaling = Canvas::Scaling::kReference;
  canvas.reference = {480, 540};
  // The width gives 1920 / 480 = 4. With match at 1 the height decides instead: 1080 / 540 = 2.
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 4);
  canvas.match = 1;
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2);
}

TEST_F(UiTest, GridSkipsInactiveChildrenAndFitsItsHeight) {
  Object& grid = AddGrid(ui, "Grid", Place::At(anchor::kTopLeft, {}, {220, 0}), Layout::kFlow, 20);
  grid.Get<Layout>()->fits_height = true;
  for (const char* name : {"a", "off", "b", "c"}) AddWidget(grid, name, Place::Sized(100, 60));
  grid.Child("off")->SetActive(false);
  engine.Frames();
  // Two cells and a gap fill the width exactly: 100 + 20 + 100 = 220. With "off" skipped, a and b
  // share a row and c sits centred in the next, so the height is 60 + 20 + 60 = 140.
  EXPECT_EQ(grid.Get<Widget>()->Size().y, 140);
  ExpectRect(grid.Child("b")->Get<Widget>()->ScreenRect(), {{60, 930}, {110, 960}});
  ExpectRect(grid.Child("c")->Get<Widget>()->ScreenRect(), {{30, 890}, {80, 920}});
}

TEST_F(UiTest, AFreshSceneIsLaidOutBeforeItsFirstFrame) {
  Service<Scenes>().Register("Menu", {[this] {
                               Object& row = AddRow(NewCanvas(), "Row", Place::Fill(), 20);
                               CountingButton(row, "Left");
                               CountingButton(row, "Right");
                             }});
  Service<Scenes>().Load("Menu");
  engine.Frames();
  // Both buttons are made with the same place, so until the row spreads them one would cover the
  // other and be missing from the live names.
  EXPECT_THAT(LiveNames(), ElementsAre("Left", "Right"));
}

TEST_F(UiTest, ListMakesOnlyTheRowsInViewAndReadsTheirHeights) {
  ScrollView& view = AddScrollView(ui, "List", Place::Sized(600, 500));
  RecyclingList& list = view.object().Add<RecyclingList>();
  list.AddKind("Line", [](Object& row) { row.Add<Label>(); });
  // A row taken from the list may have shown another index before, so its text and height are both
  // set each time.
  list.row_for = [&](int index) -> Object& {
    Object& row = list.Take("Line");
    row.Get<Label>()->SetText(std::to_string(index));
    row.Get<Widget>()->SetHeight(index % 2 ? 220 : 80);
    return row;
  };
  list.SetCount(1000);
  // Heights alternate 80 and 220, so rows 0 to 3 start at 0, 80, 300 and 380. The next would start
  // at 600, beyond the window's 500.
  EXPECT_THAT(VisibleTexts(), ElementsAre("0", "1", "2", "3"));

  const Rect window = WidgetOf(view).ScreenRect();
  const auto rect_of = [&](int index) { return list.ShownRow(index)->Get<Widget>()->ScreenRect(); };
  list.MoveTo(500);
  EXPECT_NEAR(rect_of(500).max.y, window.max.y, 0.1f);
  // Going back 20 units brings row 499 into view for the first time. Its true height becomes known
  // only now, and row 500 must still move by just the 10 pixels scrolled.
  view.SetOffset(view.Offset() - 20);
  engine.Frames();
  EXPECT_NEAR(rect_of(500).max.y, window.max.y - 10, 0.1f) << "an unseen row above must not push it";

  list.SetCount(1001, /*reset=*/false);
  EXPECT_TRUE(list.ShownRow(500));
  view.SetNormalizedPosition(0);
  engine.Frames();
  EXPECT_NEAR(rect_of(1000).min.y, window.min.y, 0.1f);
  EXPECT_LE(view.Content().object().Children().size(), 8u);

  list.SetCount(0, /*reset=*/false);
  EXPECT_THAT(VisibleTexts(), ElementsAre());
}

TEST_F(UiTest, PicturesAreFilledClippedFadedAndOrdered) {
  NewObject("Camera").Add<Camera>().background = kBlack;
  Picture& top = AddWidget<Picture>(NewCanvas("Over", 1), "Top", Place::Sized(40, 40, {-100, 0}));
  top.color = Rgb(0x0000FF);
  Widget& window = AddWidget(ui, "Window", Place::Sized(400, 100));
  window.clips = true;
  window.object().Add<Group>().alpha = 0.5f;
  AddWidget<Picture>(window.object(), "Bar", Place::Sized(400, 400)).fill = 0.5f;

  const Image shot = Service<Renderer>().Capture();
  // The window spans x 170 to 370 and y 455 to 505, and the half-filled bar ends at x 270. White
  // at half alpha over black gives 128 here. The blue picture is on a canvas of higher order and
  // outside the group, so it covers the bar undimmed.
  EXPECT_NEAR(shot.At(250, 480).r, 128, 2);
  EXPECT_EQ(shot.At(290, 480).r, 0) << "not filled";
  EXPECT_EQ(shot.At(250, 440).r, 0) << "clipped";
  EXPECT_EQ(shot.At(220, 480), (Pixel{0, 0, 255, 255}));
}

TEST_F(UiTest, LongTextStaysInsideItsBoxOnScreenAndInTheWorld) {
  Camera& camera = NewObject("Camera").Add<Camera>();
  camera.background = kBlack;
  camera.orthographic = true;
  camera.half_height = 4.8f;
  const char* text = "A very long sentence, 很长的句子, that cannot fit at its full size";
  AddWidget<Label>(ui, "Flat", Place::Sized(300, 100, {0, 400})).SetText(text);
  AddWorldText(NewObject("Sign").SetPosition({0, -2, 5}), "Text", text, {1.5f, 0.5f});
  engine.Frames();
  EXPECT_EQ(VisibleTexts().size(), 2u);

  const Image shot = Service<Renderer>().Capture();
  // Both texts have a box of 150 by 50 pixels: 300 by 100 units on the canvas, and 1.5 by 0.5 in a
  // world shown at 480 / 4.8 = 100 pixels to the unit. One pixel of slack is left on each side.
  const Rect boxes[] = {Rect::Around({270, 280}, {152, 52}), Rect::Around({270, 680}, {152, 52})};
  int ink[3] = {};
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      if (shot.At(x, y).r > 100) ++ink[boxes[0].Contains({x, y}) ? 0 : boxes[1].Contains({x, y}) ? 1 : 2];
    }
  }
  EXPECT_THAT(ink, ElementsAre(testing::Gt(500), testing::Gt(500), 0));
}

TEST_F(UiTest, EveryIconCanBeDrawn) {
  const std::vector<std::string> paths = ListFiles(AssetPath("icons"));
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const std::optional<Image> image = Image::FromSvg(ReadFile(path).value_or(""), 24, 24);
    ASSERT_TRUE(image) << path;
    EXPECT_GT(std::ranges::count(image->Pixels(), 255, &Pixel::a), 30) << path;
  }
}

}  // namespace
}  // namespace platform
