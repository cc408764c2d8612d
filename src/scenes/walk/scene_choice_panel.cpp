/*
 * Builds the panel for choosing a land and ties its parts to one UISelectScene. Each tile is a
 * button that selects by its index in SceneBG, the frame with the tick marks the choice, and the
 * wide button sets off with GoScene.
 */
#include "scenes/walk/scene_choice_panel.h"

#include "platform/ui/theme.h"

namespace scenes {

using namespace platform;

world::UISelectScene& AddSceneChoicePanel(Object& canvas) {
  const theme::Panel panel =
      theme::AddPanel(canvas, "SelectPanel", Term("Where to?"), {1000, 900}, {.ribbon = palette::kGreen});
  auto& choice = panel.root.Add<world::UISelectScene>();
  // The panel comes with a handler of its own on the close button; it is dropped so that closing
  // goes through Hide alone.
  panel.close->clicked.Clear();
  panel.close->clicked.Subscribe(choice, [&choice] { choice.Hide(); });

  Object& row = AddRow(panel.body, "Lands", Place::Top(530, 20), 44);
  for (const auto& [name, picture] :
       {std::pair{"Valley", "walk/valley.svg"}, {"Canyon", "walk/canyon.svg"}}) {
    Object& tile = theme::Illustration(row, name, Place::Sized(410, 510), picture).object();
    theme::Headline(tile, "Text", Place::Bottom(90, 24, 24), Term(name), 60);
    // Read before the tile is added, so it is the tile's own place: 0 for "Valley", 1 for
    // "Canyon". It is captured by value, as each button needs its own.
    const int index = static_cast<int>(choice.SceneBG.size());
    tile.Add<Button>().clicked.Subscribe(choice, [&choice, index] { choice.SelectScene(index); });
    choice.SceneBG.emplace_back(tile);
  }
  // Needs the tiles to be there already, since it begins on the first. The negative margin lets it
  // stand out 14 beyond the picture.
  Object& frame =
      theme::Illustration(*choice.SceneBG[0], "SelectBox", Place::Fill(-14), "walk/frame.svg").object();
  theme::Illustration(frame, "Tick", Place::At(anchor::kTopRight, {18, 18}, Vec2(120)), Icon("yes"));
  choice.SelectBox = frame;

  theme::WideButton(panel.body, "Go", Place::At(anchor::kBottom, {0, 10}, theme::kWide.size),
                    Icon("footprints"), Term("Let's go!"))
      .clicked.Subscribe(choice, [&choice] { choice.GoScene(); });
  return choice;
}

}  // namespace scenes
