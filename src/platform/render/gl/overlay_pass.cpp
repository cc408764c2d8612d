/*
 * Uploads the whole list once, then draws it batch by batch in list order, so that later batches
 * cover earlier ones. A batch picks the textured or the plain shader variant and sets its own
 * clip.
 */
#include "platform/render/gl/overlay_pass.h"

namespace platform::gl {
namespace {

void Clip(const std::optional<Rect>& clip, Vec2 screen_size) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  // Holding max to no less than low keeps the size from going negative, which glScissor rejects:
  // an x range of -5 to 20.4 becomes 0 to 20, and one of -9 to -3 becomes empty.
  const Vec2 low = glm::clamp(glm::round(clip->min), Vec2(0), screen_size);
  const glm::ivec2 size(glm::clamp(glm::round(clip->max), low, screen_size) - low);
  glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y), size.x, size.y);
}

}  // namespace

void OverlayPass::Draw(const DrawList& list, Vec2 screen_size) {
  using Vertex = DrawList::Vertex;
  if (list.Batches().empty()) return;
  glBindVertexArray(inputs_);
  Fill(GL_ARRAY_BUFFER, vertices_, list.Vertices());
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, list.Indices());
  Feed<Vertex>(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
  Feed<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  Feed<Vertex>(kColor, 4, GL_FLOAT, offsetof(Vertex, color));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colours are expected with alpha multiplied in, as Resources::Bind leaves textures.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.texture) resources_.Bind(batch.texture);
    const Program* program = programs_.Use(batch.texture ? unsigned{kTextured} : 0);
    if (!program) continue;
    glUniform2f(program->screen_size, screen_size.x, screen_size.y);
    Clip(batch.clip, screen_size);
    glDrawElements(GL_TRIANGLES, batch.index_count, GL_UNSIGNED_INT,
                   ByteOffset(batch.first_index * sizeof(std::uint32_t)));
  }
  // Left on, it would also crop a later glClear.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform::gl
