/*
 * Turns a label's wording into placed glyphs in two cached steps. Measured lays out the text anew
 * when the text to show has changed; Arrange then chooses the font size and breaks the lines when
 * the box or a setting has changed. FittedSize, EndPoint and Paint each call Arrange first, and
 * TopLeft relies on the block and size it leaves behind. The layout measures in font sizes, so its
 * results are multiplied by the size in use.
 */
#include "platform/ui/label.h"

#include "platform/device/translations.h"
#include "platform/scene/engine.h"
#include "platform/ui/paint/painter.h"
#include "platform/ui/widget.h"

namespace platform {

Wording Term(std::string term) {
  Wording wording(std::move(term));
  wording.is_term = true;
  return wording;
}

std::string Label::Text() const { return wording_.is_term ? Translate(wording_.text) : wording_.text; }

const TextLayout& Label::Measured() const {
  // Text() is translated afresh at each call, so a term that reads differently in a new language
  // is noticed here.
  if (std::string text = Text(); text != measured_text_) {
    layout_ = TextLayout(text, Service<Translations>().Language());
    measured_text_ = std::move(text);
    // The request does not hold the text, so without this Arrange would keep the old text's block.
    arranged_for_.reset();
  }
  return layout_;
}

// A width of 480 at size 48 is asked for as 10 font sizes, and the answer is scaled back.
Vec2 Label::PreferredSize(float width) const { return Measured().Measure(width / size) * size; }

void Label::Arrange(Vec2 box) const {
  // Must come before the comparison below, as it may clear `arranged_for_`.
  const TextLayout& layout = Measured();
  const Request request{box, size, align, wraps, shrinks};
  if (arranged_for_ == request) return;
  arranged_for_ = request;
  fitted_size_ = shrinks ? layout.SizeToFit(box, size, wraps) : size;
  // Wraps by the size after shrinking: a box 400 wide at size 40 holds 10 font sizes to the line.
  block_ = layout.Place(wraps && box.x > 0 ? box.x / fitted_size_ : kNoWrap, align);
}

Vec2 Label::TopLeft(const Rect& rect) const {
  const Vec2 spare = rect.Size() - block_.size * fitted_size_;
  const float down = vertical == Vertical::kTop ? 0 : vertical == Vertical::kMiddle ? 0.5f : 1;
  // With y up, the top is `max.y`; 20 units to spare at kMiddle lower the block by 10.
  return {rect.min.x + spare.x * AlignShare(align, layout_.IsRightToLeft()), rect.max.y - spare.y * down};
}

float Label::FittedSize() const {
  Arrange(WidgetOf(*this).Size());
  return fitted_size_;
}

Vec2 Label::EndPoint() const {
  const Rect rect = WidgetOf(*this).LocalRect();
  Arrange(rect.Size());
  return TopLeft(rect) + block_.end * fitted_size_;
}

void Label::Paint(const Painter& painter, const Rect& rect) {
  Arrange(rect.Size());
  const Vec2 top_left = TopLeft(rect);
  if (outline > 0) {
    // The outline fades along with the letters.
    const Color line = outline_color.WithAlpha(outline_color.a * color.a);
    const float width = outline * fitted_size_;
    // Painted from back to front: the hanging outline, the outline, then the letters.
    if (drop > 0) painter.Glyphs(block_, top_left - Vec2(0, drop * fitted_size_), fitted_size_, width, line);
    painter.Glyphs(block_, top_left, fitted_size_, width, line);
  }
  painter.Glyphs(block_, top_left, fitted_size_, 0, color);
}

}  // namespace platform
