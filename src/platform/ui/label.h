#pragma once

#include <optional>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text/text_layout.h"

namespace platform {

// What a label says: a plain string, or Term("Key") for a translation that follows the language.
struct Wording {
  Wording() = default;
  Wording(const char* text) : text(text) {}
  Wording(std::string_view text) : text(text) {}
  Wording(std::string text) : text(std::move(text)) {}

  bool operator==(const Wording&) const = default;
  bool Empty() const { return text.empty(); }

  std::string text;
  bool is_term = false;
};

Wording Term(std::string term);

// Text in any script. It wraps, and shrinks when it would not fit its widget, so it is never cut off.
class Label : public Graphic {
 public:
  enum class Vertical { kTop, kMiddle, kBottom };

  explicit Label(Wording wording = {}, float size = 48) : size(size), wording_(std::move(wording)) {}

  // Cheap when nothing changes, so it may be called every frame.
  void SetText(Wording wording) { wording_ = std::move(wording); }
  // What is shown: a term comes back translated.
  std::string Text() const;

  // The room that the text takes at its full size, wrapped at `width`.
  Vec2 PreferredSize(float width = kNoWrap) const;
  // The font size after shrinking.
  float FittedSize() const;
  // Where a caret after the last character stands, in the widget's own units.
  Vec2 EndPoint() const;

  void Paint(const Painter& painter, const Rect& rect) override;

  float size;  // Of the font. A line is 1.25 times as high.
  Align align = Align::kCenter;
  Vertical vertical = Vertical::kMiddle;
  bool wraps = true;
  bool shrinks = true;
  float outline = 0;  // Width, as a share of the font size: 0.1 is bold and clear.
  Color outline_color{0, 0, 0, 1};
  float drop = 0;  // How far the outline hangs below the letters, as a share of the font size.

 private:
  struct Request {
    Vec2 box;
    float size;
    Align align;
    bool wraps;
    bool shrinks;
    bool operator==(const Request&) const = default;
  };

  const TextLayout& Measured() const;
  void Arrange(Vec2 box) const;
  Vec2 TopLeft(const Rect& rect) const;

  Wording wording_;
  // Worked out when first needed, and again when what they depend on has changed.
  mutable std::string measured_text_;
  mutable TextLayout layout_;
  mutable std::optional<Request> arranged_for_;
  mutable TextBlock block_;
  mutable float fitted_size_ = 0;
};

}  // namespace platform
