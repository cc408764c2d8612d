#pragma once

#include <map>
#include <string>

#include "platform/render/gl/objects.h"

namespace platform::gl {

// Each is a macro in the shaders. A software rasteriser runs both sides of a branch, so variants are
// compiled.
enum Feature : unsigned {
  kSkinned = 1 << 0,
  kFourBones = 1 << 1,
  kInstanced = 1 << 2,
  kSway = 1 << 3,
  kTextured = 1 << 4,
  kScreenUv = 1 << 5,
  kCutout = 1 << 6,
  kLit = 1 << 7,
  kGloss = 1 << 8,
  kShadowed = 1 << 9,
  kWater = 1 << 10,
  kFog = 1 << 11,
  kDepthOnly = 1 << 12,
  kNight = 1 << 13,
};

inline constexpr GLuint kFrameBinding = 0;
inline constexpr GLuint kBonesBinding = 1;
inline constexpr GLint kShadowMapUnit = 1;  // a material's texture is on unit 0

// A linked variant and where its uniforms are; -1 for those it lacks.
struct Program {
  GLuint name = 0;
  GLint world, normal_matrix, color, uv_transform, surface, emission, finish, screen_size;
};

// The variants of assets/shaders/<shader>.vert and .frag, compiled on first use.
class Programs {
 public:
  explicit Programs(std::string shader) : shader_(std::move(shader)) {}
  Programs(const Programs&) = delete;
  ~Programs();

  // Makes the variant current. One that does not compile is logged once and gives null.
  const Program* Use(unsigned features);

 private:
  Program Link(unsigned features) const;

  std::string shader_;
  std::map<unsigned, Program> variants_;
};

}  // namespace platform::gl
