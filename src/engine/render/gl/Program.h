#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/gl/GlObject.h"

namespace hh::gl {

/// The texture units that the shaders' `uTexture` and `uShadowMap` read.
inline constexpr GLint kTextureUnit = 0;
inline constexpr GLint kShadowUnit = 1;

/// "Shaders/<name>.glsl", which holds both stages, built with some macros defined.
class Program {
public:
    /// `macros` are separated by spaces. Throws `AssetError` if it does not build.
    Program(std::string_view name, std::string_view macros);
    ~Program() { glDeleteProgram(m_Name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(m_Name); }

    // On the program in use. A uniform that this variant lacks is ignored.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Color& rgb) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLint Locate(const char* uniform) const { return glGetUniformLocation(m_Name, uniform); }

    GLuint m_Name = 0;
};

/// The macros of a variant of "World", for a surface that shadows may fall on or not. Blending is a uniform, since each
/// variant is a program that the driver holds for good; a bevel costs each vertex, and so has variants.
std::string WorldVariant(bool textured, bool shadowed, bool bevelled);

/// What a batch of "Quad" draws, as its `uKind`.
enum class QuadKind { Picture, Shape, Glyph };

/// Builds each variant when it is first needed.
class Programs {
public:
    const Program& Use(const std::string& name, const std::string& macros = {});
    const Program& UseQuad(QuadKind kind);
    /// Builds every variant that the renderer draws with, so that no frame waits for one.
    void BuildAll();

private:
    std::map<std::pair<std::string, std::string>, Program> m_Built;
};

}  // namespace hh::gl
