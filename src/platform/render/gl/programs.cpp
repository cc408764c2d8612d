/*
 * Builds shader variants on demand and keeps them by their feature bits. Use looks a variant up
 * and has Link build it the first time; Link has Attach compile both stages with a macro for each
 * feature that is set, then fixes the block bindings and gathers the uniform locations.
 */
#include "platform/render/gl/programs.h"

#include "platform/device/files.h"
#include "platform/device/log.h"

namespace platform::gl {
namespace {

constexpr std::pair<Feature, const char*> kMacros[] = {
    {kSkinned, "SKINNED"},      {kFourBones, "FOUR_BONES"}, {kInstanced, "INSTANCED"}, {kSway, "SWAY"},
    {kTextured, "TEXTURED"},    {kScreenUv, "SCREEN_UV"},   {kCutout, "CUTOUT"},       {kLit, "LIT"},
    {kGloss, "GLOSS"},          {kShadowed, "SHADOWED"},    {kWater, "WATER"},         {kFog, "FOG"},
    {kDepthOnly, "DEPTH_ONLY"}, {kNight, "NIGHT"}};
constexpr GLsizei kMaxMessage = 2048;

GLuint Attach(GLuint program, GLenum stage, const std::string& file, unsigned features) {
  // The version line must come first, so the macros follow it.
  std::string source = "#version 300 es\n";
  for (const auto& [feature, macro] : kMacros) {
    if (features & feature) source += std::string("#define ") + macro + "\n";
  }
  // The line directive restarts the count after the shared text, so that errors give line numbers
  // in the shader's own file.
  source +=
      ReadAsset("shaders/frame.glsl").value_or("") + "#line 1\n" + ReadAsset("shaders/" + file).value_or("");

  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[kMaxMessage] = "";
    glGetShaderInfoLog(shader, kMaxMessage, nullptr, message);
    LogError("The shader {} does not compile: {}", file, message);
  }
  glAttachShader(program, shader);
  // This only marks it: the shader lives on while attached, so the returned name holds good until
  // Link detaches it.
  glDeleteShader(shader);
  return shader;
}

void BindBlock(GLuint program, const char* block, GLuint binding) {
  const GLuint index = glGetUniformBlockIndex(program, block);
  // A variant without the block has no index to bind.
  if (index != GL_INVALID_INDEX) glUniformBlockBinding(program, index, binding);
}

}  // namespace

Programs::~Programs() {
  // A failed variant is kept under the name 0, which glDeleteProgram ignores.
  for (const auto& [features, program] : variants_) glDeleteProgram(program.name);
}

const Program* Programs::Use(unsigned features) {
  // A failed variant stays in the map too, so it is not compiled again at the next call. Map
  // entries do not move, so the pointer given out stays good as others are added.
  auto [entry, is_new] = variants_.try_emplace(features);
  if (is_new) entry->second = Link(features);
  glUseProgram(entry->second.name);
  return entry->second.name ? &entry->second : nullptr;
}

Program Programs::Link(unsigned features) const {
  const GLuint name = glCreateProgram();
  const GLuint stages[] = {Attach(name, GL_VERTEX_SHADER, shader_ + ".vert", features),
                           Attach(name, GL_FRAGMENT_SHADER, shader_ + ".frag", features)};
  glLinkProgram(name);
  for (const GLuint stage : stages) glDetachShader(name, stage);  // which frees it
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[kMaxMessage] = "";
    glGetProgramInfoLog(name, kMaxMessage, nullptr, message);
    LogError("The shader {} (variant {:#x}) does not link: {}", shader_, features, message);
    glDeleteProgram(name);
    return {};
  }

  const auto find = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
  BindBlock(name, "Frame", kFrameBinding);
  BindBlock(name, "Bones", kBonesBinding);
  // glUniform1i writes to the current program. Location -1, in a variant without the shadow map,
  // is ignored.
  glUseProgram(name);
  glUniform1i(find("u_shadow_map"), kShadowMapUnit);
  return {.name = name,
          .world = find("u_world"),
          .normal_matrix = find("u_normal_matrix"),
          .color = find("u_color"),
          .uv_transform = find("u_uv_transform"),
          .surface = find("u_surface"),
          .emission = find("u_emission"),
          .finish = find("u_finish"),
          .screen_size = find("u_screen_size")};
}

}  // namespace platform::gl
