#pragma once

#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

/// The renderer's own parts. Everything here needs the GL context to be current for all of its life.
namespace hh::gl {

/// Owns one name from a `glGen...` function.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &m_Name); }
    ~Object() { Delete(1, &m_Name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Image = Object<glGenTextures, glDeleteTextures>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Feeds a shader input with floats from the bound array buffer.
inline void FloatAttribute(GLuint location, GLint floats, GLsizei stride, std::size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

/// Feeds a shader input of four unsigned words, taken as they are, from the bound array buffer.
inline void WordAttribute(GLuint location, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
    glVertexAttribIPointer(location, 4, GL_UNSIGNED_INT, stride, reinterpret_cast<const void*>(offset));
}

template <class List>
void Upload(GLenum target, const Buffer& buffer, const List& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

/// Binds the image to the active unit, and sets how it is read.
inline void SetSampling(const Image& image, GLint minFilter, GLint wrap) {
    glBindTexture(GL_TEXTURE_2D, image);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

inline void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

}  // namespace hh::gl
