#pragma once

#include <map>

#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace minigames::GameMath {

// A label with an icon font: a text that is one of its `glyphs` shows as that picture.
class TextUnicode : public platform::Label {
 public:
  // Replaces each "\u" and four hexadecimal digits with the character of that code.
  static std::string Decode(std::string_view value);

  void Paint(const platform::Painter& painter, const platform::Rect& rect) override;

  std::map<std::string, platform::Sprite> glyphs;
  // While set, it goes on showing the text that it last drew.
  bool disableDirty = false;

 private:
  std::string drawn_;
};

}  // namespace minigames::GameMath
