/*
 * Reads a shader's text, splices in the file it includes, compiles that text once per stage and
 * links the two into a program. A failed compile or link ends in an `AssetError` that carries the
 * first line of the driver's log. `Programs` keeps what it has built under the pair of name and
 * macros, so a variant is compiled at its first `Use` and merely made current after that. Uniforms
 * are written to the program in use, so `Use` has to come before `Set`.
 */
#include "engine/render/gl/Program.h"

#include <algorithm>
#include <array>
#include <regex>

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"

namespace hh::gl {
namespace {

/// A shader's text, with the file that it includes spliced in, and where.
struct Source {
    std::string text;
    std::string included;  // the included file, if any
    int firstLine = 0;     // where its lines begin in `text`, counted from 1
    int lineCount = 0;
};

/// The first line of the log, and the file that it speaks of: the driver numbers the lines of the spliced text.
template <class GetLog>
[[noreturn]] void Fail(std::string_view path, const Source& source, GLuint name, GetLog getLog) {
    std::array<GLchar, 512> log{};
    getLog(name, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    const std::string first(text.substr(0, text.find('\n')));
    std::smatch at;
    if (!source.included.empty() && std::regex_search(first, at, std::regex(R"(\b0:(\d+))"))) {
        const int line = std::stoi(at[1]);
        if (line >= source.firstLine && line < source.firstLine + source.lineCount) {
            throw AssetError(source.included, fmt::format("line {}: {}", line - source.firstLine + 1, first));
        }
    }
    throw AssetError(path, first);
}

// "TEXTURED SHADOWED" gives two #define lines. Empty pieces are skipped, so the leading space of "
// BEVELLED" does no harm.
std::string Definitions(std::string_view macros) {
    std::string lines;
    for (std::size_t begin = 0; begin < macros.size();) {
        const std::size_t end = std::min(macros.find(' ', begin), macros.size());
        if (end > begin) lines += fmt::format("#define {}\n", macros.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

std::string ReadShader(std::string_view path) {
    std::string text = Resources::Read(path);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) throw AssetError(path, "is empty");
    // The driver reads a shader up to its first zero byte, and would blame whatever comes short.
    if (text.find('\0') != std::string::npos) throw AssetError(path, "holds bytes that are not text");
    return text;
}

int CountLines(std::string_view text) { return static_cast<int>(std::ranges::count(text, '\n')); }

/// GLSL has no includes of its own; a shader may have one.
Source ReadSource(std::string_view path) {
    constexpr std::string_view kInclude = "#include \"";
    Source source{ReadShader(path)};
    std::string& text = source.text;
    const std::size_t begin = text.find(kInclude);
    if (begin == std::string::npos) return source;
    const int line = CountLines(std::string_view(text).substr(0, begin)) + 1;
    const std::size_t name = begin + kInclude.size();
    const std::size_t end = text.find('"', name);
    // A line break before the next quote means that the quote found belongs to some later line.
    if (end == std::string::npos || text.find('\n', name) < end) {
        throw AssetError(path, fmt::format("line {}: #include lacks its closing quote", line));
    }
    source.included = "Shaders/" + text.substr(name, end - name);
    const std::string included = ReadShader(source.included);
    source.firstLine = line;
    // "a\nb" and "a\nb\n" both count as 2 lines. Whatever follows the directive on its line, the
    // line break included, stays in `text` after the splice.
    source.lineCount = CountLines(included) + (included.ends_with('\n') ? 0 : 1);
    text.replace(begin, end + 1 - begin, included);
    return source;
}

GLuint AttachStage(GLuint program, GLenum stage, std::string_view path, std::string_view macros) {
    const Source read = ReadSource(path);
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n#define {}\n{}#line 1\n{}",
                    stage == GL_VERTEX_SHADER ? "VERTEX\n#define VARYING out" : "FRAGMENT\n#define VARYING in",
                    Definitions(macros), read.text);
    const GLuint shader = glCreateShader(stage);
    const GLchar* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as it is attached

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) Fail(path, read, shader, glGetShaderInfoLog);
    return shader;
}

}  // namespace

Program::Program(std::string_view name, std::string_view macros) : m_Name(glCreateProgram()) {
    const std::string path = fmt::format("Shaders/{}.glsl", name);
    const std::array stages{AttachStage(m_Name, GL_VERTEX_SHADER, path, macros),
                            AttachStage(m_Name, GL_FRAGMENT_SHADER, path, macros)};
    glLinkProgram(m_Name);
    // Each shader is already marked for deletion, so detaching it is what lets the driver free it.
    for (const GLuint stage : stages) glDetachShader(m_Name, stage);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    // A link error belongs to no single line, and the empty `Source` keeps `Fail` from looking for
    // one.
    if (linked == GL_FALSE) Fail(path, Source{}, m_Name, glGetProgramInfoLog);

    // glUniform1i writes to the current program. The units are stored in the program, so setting
    // them once is enough.
    Use();
    glUniform1i(Locate("uTexture"), kTextureUnit);
    glUniform1i(Locate("uShadowMap"), kShadowUnit);
}

void Program::Set(const char* uniform, float value) const { glUniform1f(Locate(uniform), value); }
void Program::Set(const char* uniform, const Vec3& value) const { glUniform3fv(Locate(uniform), 1, &value.x); }
void Program::Set(const char* uniform, const Vec4& value) const { glUniform4fv(Locate(uniform), 1, &value.x); }
// Alpha is not passed on: the uniform is a vec3.
void Program::Set(const char* uniform, const Color& rgb) const { glUniform3f(Locate(uniform), rgb.r, rgb.g, rgb.b); }
void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

// The result is part of the key in `Programs`, so the same macros in another order would build a
// second program.
std::string WorldVariant(bool textured, bool shadowed, bool bevelled) {
    // Few surfaces are textured, so those that no shadow falls on are drawn by the shadowed variant too.
    std::string macros = textured ? "TEXTURED SHADOWED" : shadowed ? "SHADOWED" : "";
    return bevelled ? macros + " BEVELLED" : macros;
}

void Programs::BuildAll() {
    // No textured mesh has a bevel.
    for (const bool shadowed : {false, true}) {
        for (const bool bevelled : {false, true}) Use("World", WorldVariant(false, shadowed, bevelled));
    }
    Use("World", WorldVariant(true, true, false));
    // These are built with empty macros, the same key that `UseQuad` looks up.
    for (const char* shader : {"Water", "Sky", "Caster", "Quad"}) Use(shader);
}

const Program& Programs::Use(const std::string& name, const std::string& macros) {
    // The program is constructed inside the map, and only if the key is new. If its constructor
    // throws, nothing is stored, and the next call tries again. References stay valid as more
    // variants are added, since map nodes do not move.
    const Program& program = m_Built.try_emplace({name, macros}, name, macros).first->second;
    program.Use();
    return program;
}

const Program& Programs::UseQuad(QuadKind kind) {
    const Program& program = Use("Quad");
    program.Set("uKind", static_cast<float>(kind));
    return program;
}

}  // namespace hh::gl
