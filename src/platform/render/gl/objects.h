#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

namespace platform::gl {

// Owns one object of the graphics device.
template <void (*kMake)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class Owned {
 public:
  Owned() { kMake(1, &name_); }
  Owned(Owned&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  ~Owned() { kDelete(1, &name_); }
  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Owned<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Owned<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Owned<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Owned<glGenTextures, glDeleteTextures>;
using VertexArray = Owned<glGenVertexArrays, glDeleteVertexArrays>;

// The vertex inputs, as the shaders number them.
enum Attribute : GLuint {
  kPosition,
  kNormal,
  kColor,
  kUv,
  kBoneIndices,
  kBoneWeights,
  kInstanceRows,
  kTint = 9
};

// Binds the buffer and replaces its contents.
template <typename T>
void Fill(GLenum target, const Buffer& buffer, const std::vector<T>& values, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, values.size() * sizeof(T), values.data(), usage);
}

inline const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Reads an input from the bound buffer of `Record`s. Bytes are scaled to 0..1.
template <typename Record>
void Feed(GLuint attribute, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(Record), ByteOffset(offset));
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace platform::gl
