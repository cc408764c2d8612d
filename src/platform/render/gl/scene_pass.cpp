/*
 * Draws a shot: first a shadow map if there are casters, then the scene into the target, with
 * solid things first, the sky next and those that leave no depth last. Both views go through
 * Upload, which refills the same buffers, so one must be drawn before the other is uploaded.
 * DrawItem joins what the material wants, what the pass allows and what FeedGeometry reports into
 * the bits that pick a shader variant, and sets the item's uniforms and raster state afresh.
 */
#include "platform/render/gl/scene_pass.h"

#include <algorithm>
#include <tuple>

namespace platform::gl {
namespace {

using Item = DrawQueue::Item;

// Mirrors the block in assets/shaders/frame.glsl.
struct FrameBlock {
  Mat4 view_projection, world_to_shadow;
  Vec4 eye, depth_plane, to_sun;
  Color sunlight, sky_ambient, ground_ambient, rim_light, zenith, horizon, sun_disc;
  Vec4 to_moon, wind, sky_forward, sky_right, sky_up;
  float fog_start, fog_rate, shadow_distance, shadow_strength, shadow_texel, shadow_texel_world, time, stars;
};
// The two matrices make 8 rows, the vectors and colours 15 and the eight floats 2, so no padding
// has crept in. Swapping two members of one size would pass unnoticed, so keep the shader's order.
static_assert(sizeof(FrameBlock) == (8 + 15 + 2) * sizeof(Vec4));

Mat4 ViewProjection(const Viewpoint& viewpoint) { return viewpoint.Projection() * viewpoint.ViewMatrix(); }

void AimSky(const Viewpoint& camera, FrameBlock& block) {
  if (camera.IsOrthographic()) {
    // Parallel rays would all meet one colour, so show the sky from the horizon up.
    constexpr float kHalfHeight = 0.35f;
    // Forward less up is level and forward plus up climbs by 0.7, which puts the bottom edge on
    // the horizon.
    block.sky_forward = {0, kHalfHeight, 1, 0};
    block.sky_right = {kHalfHeight * camera.Spread().x / camera.Spread().y, 0, 0, 0};
    block.sky_up = {0, kHalfHeight, 0, 0};
    return;
  }
  block.sky_right = Vec4(camera.Right() * camera.Spread().x, 0);
  block.sky_up = Vec4(camera.Up() * camera.Spread().y, 0);
  const Vec2 shift = camera.LensShift();
  block.sky_forward = Vec4(camera.Forward(), 0) - block.sky_right * shift.x - block.sky_up * shift.y;
}

void AimShadows(const Viewpoint& sun, FrameBlock& block) {
  // Takes -1..1 to 0..1 by halving and then adding 0.5: -1 gives 0 and 1 gives 1.
  Mat4 to_unit_cube(0.5f);
  to_unit_cube[3] = {0.5f, 0.5f, 0.5f, 1};
  block.world_to_shadow = to_unit_cube * ViewProjection(sun);
  block.shadow_texel = 1.f / kShadowMapSize;
  // The spread is half the view's width: 32 on a map of 1024 texels would make each 0.0625 wide in
  // the world.
  block.shadow_texel_world = 2 * sun.Spread().x / kShadowMapSize;
}

FrameBlock MakeFrameBlock(const Shot& shot, const Viewpoint& drawn_from) {
  constexpr float kThinnestFog = 0.01f;
  const Environment& air = shot.environment;
  const Viewpoint& camera = shot.seen.camera;
  // Only view_projection follows the view being drawn; eye, depth and sky come from the shot's
  // camera even while shadows are drawn. An eye with w 0 is a direction, with w 1 a place. Fog
  // from 20 to 70 gives a rate of 1 / 50 = 0.02, and the floor keeps equal ends from dividing by
  // zero.
  FrameBlock block{.view_projection = ViewProjection(drawn_from),
                   .eye = camera.IsOrthographic() ? Vec4(-camera.Forward(), 0) : Vec4(camera.Position(), 1),
                   .depth_plane = Vec4(camera.Forward(), camera.DepthOf(Vec3(0))),
                   .to_sun = Vec4(Normalized(air.to_sun), 0),
                   .sunlight = air.sunlight,
                   .sky_ambient = air.sky_ambient,
                   .ground_ambient = air.ground_ambient,
                   .rim_light = air.rim_light,
                   .zenith = air.zenith,
                   .horizon = air.horizon,
                   .sun_disc = air.sun_disc,
                   .to_moon = Vec4(Normalized(air.to_moon), air.moon),
                   .wind = Vec4(air.wind, 0),
                   .fog_start = air.fog_start,
                   .fog_rate = 1 / std::max(air.fog_end - air.fog_start, kThinnestFog),
                   .shadow_distance = air.shadow_distance,
                   .shadow_strength = air.shadow_strength,
                   .time = shot.time,
                   .stars = air.stars};
  AimSky(camera, block);
  if (shot.shadow_casters) AimShadows(shot.shadow_casters->culling, block);
  return block;
}

bool IsBlended(const Material& material) {
  return material.blend == Blend::kAlpha || material.blend == Blend::kAdditive;
}

// Such things leave no depth behind, so they must come after the sky.
bool IsDrawnLate(const Material& material) { return IsBlended(material) || !material.depth_test; }

std::vector<const Item*> InDrawingOrder(const DrawQueue& queue) {
  std::vector<const Item*> items;
  for (const Item& item : queue.items) items.push_back(&item);
  std::ranges::stable_sort(items, {}, [](const Item* item) {
    const bool late = IsDrawnLate(item->material);
    // Solid things go near to far, so that hidden pixels fail the depth test; late ones go far to
    // near, as blending needs. Depths 2 and 9 are drawn as 2, 9 when solid and as 9, 2 when late.
    // The material's order outranks depth, and ties keep the queue's order.
    return std::tuple(late, item->material.order, late ? -item->depth : item->depth);
  });
  return items;
}

unsigned SurfaceFeatures(const Item& item) {
  const Material& material = item.material;
  const bool lit = material.shading == Shading::kLit;
  unsigned features = 0;
  if (lit) features |= kLit;
  if (lit && material.gloss > 0) features |= kGloss;
  if (lit && item.receives_shadow) features |= kShadowed;
  if (material.shading == Shading::kWater) features |= kWater;
  if (material.texture) features |= kTextured;
  if (material.texture && material.texture_on_screen) features |= kScreenUv;
  if (material.texture && material.blend == Blend::kCutout) features |= kCutout;
  if (material.sway != 0) features |= kSway;
  if (material.fog) features |= kFog;
  return features;
}

void SetUniforms(const Program& program, const Item& item) {
  const Material& material = item.material;
  // The cofactors: like the inverse transpose, but sound when an axis is squashed to nothing.
  const glm::mat3 linear(item.world);
  glm::mat3 normal_matrix(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                          glm::cross(linear[0], linear[1]));
  // A mirrored matrix has a negative determinant, which turns the cofactors inside out. With x
  // scaled by -1 their diagonal is (1, -1, -1), and the flip makes that (-1, 1, 1).
  if (glm::determinant(linear) < 0) normal_matrix *= -1.f;
  // Light that hid nothing at all would turn white against a bright sky.
  const float cover = material.blend == Blend::kAdditive ? 0.4f : 1;
  const float highlight_strength = 0.55f * material.gloss;
  // Gloss 0.5 gives 2.5 + 24 * 0.125 = 5.5 and gloss 1 gives 26.5; the cube keeps the value low
  // until gloss is high.
  const float highlight_tightness = 2.5f + 24 * material.gloss * material.gloss * material.gloss;

  // A uniform that the variant lacks has location -1, which OpenGL ignores, so no case is made of
  // it.
  glUniformMatrix4fv(program.world, 1, GL_FALSE, &item.world[0].x);
  glUniformMatrix3fv(program.normal_matrix, 1, GL_FALSE, &normal_matrix[0].x);
  glUniform4f(program.color, material.color.r, material.color.g, material.color.b, material.color.a);
  glUniform4f(program.emission, material.emission.r, material.emission.g, material.emission.b,
              material.snow * SceneEnvironment().snow);
  glUniform4f(program.uv_transform, material.texture_scale.x, material.texture_scale.y,
              material.texture_offset.x, material.texture_offset.y);
  glUniform4f(program.surface, material.rim, material.two_sided && !material.lit_through, material.sway,
              material.wave_height);
  glUniform4f(program.finish, !IsBlended(material), cover, highlight_strength, highlight_tightness);
}

void SetRasterState(const Item& item, bool invert_culling) {
  const Material& material = item.material;
  const bool mirrored = glm::determinant(glm::mat3(item.world)) < 0;
  // Unmirrored triangles are clockwise from the front. Mirroring the item or inverting the shot
  // turns that round, and both together cancel out.
  glFrontFace(mirrored == invert_culling ? GL_CW : GL_CCW);
  Switch(GL_CULL_FACE, !material.two_sided);
  Switch(GL_BLEND, IsBlended(material));
  Switch(GL_DEPTH_TEST, material.depth_test);
  glDepthMask(!IsDrawnLate(material));
}

void Clear(const Shot& shot) {
  const Color color = shot.background.value_or(kClear);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  // glClear obeys the depth mask, which the last thing drawn may have left off.
  glDepthMask(GL_TRUE);
  // Colour is left alone when the shot draws over an earlier picture, and also when the sky will
  // be drawn.
  glClear(GL_DEPTH_BUFFER_BIT | (shot.clears && shot.background ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

int ScenePass::Draw(Shot& shot, const RenderTarget& target) {
  glBindVertexArray(inputs_);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  unsigned allowed = ~0u;
  if (shot.environment.fog_end <= 0) allowed &= ~kFog;
  if (shot.shadow_casters) {
    DrawShadowMap(shot);
  } else {
    allowed &= ~kShadowed;
  }

  target.BindForScene();
  Clear(shot);
  Upload(shot.seen, shot);
  const std::vector<const Item*> items = InDrawingOrder(shot.seen);
  // The sort put these last, so the first one found splits the list. The sky goes between: solid
  // things already hide part of it, and blended ones need it behind them.
  const auto late = std::ranges::find_if(items, [](const Item* item) { return IsDrawnLate(item->material); });
  int triangles = 0;
  for (const Item* item : std::span(items.begin(), late))
    triangles += DrawItem(*item, allowed, shot.invert_culling);
  if (shot.clears && !shot.background) DrawSky(shot.environment);
  for (const Item* item : std::span(late, items.end()))
    triangles += DrawItem(*item, allowed, shot.invert_culling);
  return triangles;
}

void ScenePass::DrawShadowMap(Shot& shot) {
  if (!shadow_map_) shadow_map_.emplace(kShadowMapSize);
  shadow_map_->Begin();
  Upload(*shot.shadow_casters, shot);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, so that lit surfaces do not shadow themselves.
  glPolygonOffset(1.5f, 4);
  for (const Item& item : shot.shadow_casters->items) {
    const unsigned holes = item.material.blend == Blend::kCutout ? kTextured | kCutout : 0;
    // Leaving out kLit is what makes DrawItem add kDepthOnly. Cutouts keep their texture so that
    // their holes let light through.
    if (!IsDrawnLate(item.material)) DrawItem(item, kSway | holes, false);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, shadow_map_->DepthTexture());
  // Resources::Bind works on the active unit, so unit 0 must be active again.
  glActiveTexture(GL_TEXTURE0);
}

void ScenePass::DrawSky(const Environment& environment) {
  if (!sky_.Use(environment.moon > 0 || environment.stars > 0 ? unsigned{kNight} : 0)) return;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(no_inputs_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // The late items still to come set up their inputs in this array.
  glBindVertexArray(inputs_);
}

void ScenePass::Upload(DrawQueue& queue, const Shot& shot) {
  Fill(GL_UNIFORM_BUFFER, frame_, std::vector{MakeFrameBlock(shot, queue.culling)});
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frame_);
  Fill(GL_ARRAY_BUFFER, vertices_, queue.vertices);
  Fill(GL_ARRAY_BUFFER, instances_, queue.instances);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, queue.indices);
  // The shader's block is always bound at its full size, so the last skeleton needs room behind it.
  queue.bones.resize(queue.bones.size() + DrawQueue::kMaxBones, MatrixRows(1));
  Fill(GL_UNIFORM_BUFFER, bones_, queue.bones);
}

int ScenePass::DrawItem(const Item& item, unsigned allowed_features, bool invert_culling) {
  const int index_count = item.mesh ? item.mesh->TriangleCount() * 3 : static_cast<int>(item.indices.count);
  if (index_count == 0) return 0;
  // Geometry bits are added after the mask, so the shadow pass, which does not list them, still
  // poses and instances its items.
  unsigned features = (SurfaceFeatures(item) & allowed_features) | FeedGeometry(item);
  features |= allowed_features & kLit ? 0 : unsigned{kDepthOnly};
  if (features & kTextured) resources_.Bind(item.material.texture);
  const Program* program = surface_.Use(features);
  if (!program) return 0;
  SetUniforms(*program, item);
  SetRasterState(item, invert_culling);
  // No instances means one plain copy. A mesh of 12 triangles with 5 instances counts as 36 / 3 *
  // 5 = 60.
  const int copies = std::max<int>(item.instances.count, 1);
  const std::size_t first_index = item.mesh ? 0 : item.indices.first;
  glDrawElementsInstanced(GL_TRIANGLES, index_count, GL_UNSIGNED_INT,
                          ByteOffset(first_index * sizeof(std::uint32_t)), copies);
  return index_count / 3 * copies;
}

unsigned ScenePass::FeedGeometry(const Item& item) {
  const MeshBuffers* mesh = item.mesh ? &resources_.BuffersOf(item.mesh) : nullptr;
  // Vertices and indices are chosen separately: an item may stream its vertices yet use its mesh's
  // indices. One without a mesh must stream both.
  const bool streamed = item.vertices.count > 0;
  // Indices count from the item's own first vertex, so its offset goes into the pointers.
  const std::size_t start = streamed ? item.vertices.first * sizeof(PackedVertex) : 0;
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh ? mesh->indices : indices_);
  glBindBuffer(GL_ARRAY_BUFFER, streamed ? vertices_ : mesh->vertices);
  Feed<PackedVertex>(kPosition, 3, GL_FLOAT, start + offsetof(PackedVertex, position));
  Feed<PackedVertex>(kNormal, 3, GL_FLOAT, start + offsetof(PackedVertex, normal));
  Feed<PackedVertex>(kColor, 4, GL_UNSIGNED_BYTE, start + offsetof(PackedVertex, color));
  Feed<PackedVertex>(kUv, 2, GL_FLOAT, start + offsetof(PackedVertex, uv));
  // An input left on from an earlier item would still read that item's buffer.
  for (GLuint attribute = kBoneIndices; attribute <= kTint; ++attribute)
    glDisableVertexAttribArray(attribute);

  if (item.instances.count > 0) {
    FeedInstances(item);
    return kInstanced;
  }
  if (item.bones.count == 0) return 0;
  glBindBuffer(GL_ARRAY_BUFFER, mesh->skin);
  glEnableVertexAttribArray(kBoneIndices);
  glVertexAttribIPointer(kBoneIndices, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights), nullptr);
  Feed<SkinWeights>(kBoneWeights, 4, GL_FLOAT, offsetof(SkinWeights, weights));
  // The range starts at the item's first bone, so the shader counts from 0. OpenGL wants that
  // offset to be a multiple of GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT.
  glBindBufferRange(GL_UNIFORM_BUFFER, kBonesBinding, bones_, item.bones.first * sizeof(MatrixRows),
                    DrawQueue::kMaxBones * sizeof(MatrixRows));
  return mesh->needs_four_bones ? kSkinned | kFourBones : kSkinned;
}

void ScenePass::FeedInstances(const Item& item) {
  const std::size_t start = item.instances.first * sizeof(MeshInstance);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // An instance opens with three rows of four floats, which take inputs 6 to 8, and the tint takes
  // 9. The divisor of 1 moves them on once per copy instead of once per vertex.
  for (GLuint row = 0; row < 3; ++row) {
    Feed<MeshInstance>(kInstanceRows + row, 4, GL_FLOAT, start + row * sizeof(Vec4));
  }
  Feed<MeshInstance>(kTint, 4, GL_UNSIGNED_BYTE, start + offsetof(MeshInstance, tint));
  for (GLuint attribute = kInstanceRows; attribute <= kTint; ++attribute) glVertexAttribDivisor(attribute, 1);
}

}  // namespace platform::gl
