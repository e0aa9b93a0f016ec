/*
 * Draws through OpenGL ES 3, with one vertex array, two buffers and one framebuffer that last as
 * long as the device. Textures and programs are known by ids, and all programs share one vertex
 * shader. A draw takes `SetTarget`, then `UseProgram`, then `SetVector` and `SetTexture`, then
 * `DrawTriangles`, with `SetGeometry` anywhere before the last. The order matters: `UseProgram`
 * passes on the target's size, and the two setters look names up in the program in use.
 */
#include "engine/backend/sdl/GlDevice.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>
// The extensions build on the types above.
#include <GLES2/gl2ext.h>

#include "engine/core/Error.h"

namespace Kovra::Engine {

namespace {

/// `tint` comes first, here and in fragment shaders: Mesa 22's quick routine for rectangles takes
/// the first input for the colour, whichever the shader names.
constexpr std::string_view VertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
layout(location = 3) in vec3 vertexExtra;
uniform vec2 targetSize;
out vec4 tint;
out vec2 uv;
out vec3 extra;
void main() {
    gl_Position = vec4(position * 2.0 / targetSize - 1.0, 0.0, 1.0);
    tint = vertexTint;
    uv = vertexUv;
    extra = vertexExtra;
})";

// What the new colour and the one already there are multiplied by before they are added. The first
// pair takes the new colour whole, so its alpha must already be multiplied in: (0.5, 0, 0, 0.5)
// over white gives (1, 0.5, 0.5, 1).
struct BlendFactors {
    GLenum Source;
    GLenum Destination;
};

/// In the order of `BlendMode`.
constexpr std::array<BlendFactors, 5> BlendTable{{
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE},
    {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE_MINUS_SRC_COLOR},
    {GL_ONE, GL_ZERO},
}};

template <class Getter>
std::string InfoLog(GLuint name, Getter getLog) {
    std::array<char, 2048> text{};
    getLog(name, text.size(), nullptr, text.data());
    return text.data();
}

/// Returns the compiler's complaint, if it has one.
std::optional<std::string> AttachShader(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as it is attached.
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return std::nullopt;
    return InfoLog(shader, glGetShaderInfoLog);
}

// Returns the log of the first step that fails, or nothing. The program is the caller's to delete
// after a failure.
std::optional<std::string> Build(GLuint program, std::string_view fragmentSource) {
    if (auto fault = AttachShader(program, GL_VERTEX_SHADER, VertexSource)) return fault;
    if (auto fault = AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource)) return fault;
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return std::nullopt;
    return InfoLog(program, glGetProgramInfoLog);
}

// `offset` is in bytes from the start of a vertex. Byte values are scaled to the range 0 to 1, so
// a tint of 51 reaches the shader as 0.2, while floats arrive unchanged.
void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DeviceVertex),
                          reinterpret_cast<const void*>(offset));
}

/// Software renderers keep their quickest routines for pictures that are stored blue first.
GLenum ColorFormat() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool hasBgra = extensions.find("GL_EXT_texture_format_BGRA8888") != extensions.npos;
    return hasBgra ? GL_BGRA_EXT : GL_RGBA;
}

void SwapRedAndBlue(std::span<std::uint8_t> pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end;
         pixel += 4) {
        std::swap(pixel[0], pixel[2]);
    }
}

class GlDevice final : public GraphicsDevice {
public:
    GlDevice() {
        glGenVertexArrays(1, &_vertexArray);
        glBindVertexArray(_vertexArray);
        glGenBuffers(_buffers.size(), _buffers.data());
        // An attribute remembers the buffer that is bound to `GL_ARRAY_BUFFER` when it is
        // described, and the vertex array remembers the index buffer, so both are bound first.
        // They stay bound, and `SetGeometry` relies on it.
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        DescribeAttribute(0, 2, GL_FLOAT, offsetof(DeviceVertex, Position));
        DescribeAttribute(1, 2, GL_FLOAT, offsetof(DeviceVertex, Uv));
        DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, Tint));
        DescribeAttribute(3, 3, GL_FLOAT, offsetof(DeviceVertex, Extra));
        glGenFramebuffers(1, &_framebuffer);
        // Rows come packed without gaps. At the default alignment of 4, a red row five pixels wide
        // would be taken to fill 8 bytes rather than 5.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Stays on, so `Clear` and `DrawTriangles` both set a rectangle of their own first.
        glEnable(GL_SCISSOR_TEST);
        glDisable(GL_DITHER);
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_largestTextureSide);
    }

    ~GlDevice() override {
        for (const auto& [id, texture] : _textures) glDeleteTextures(1, &texture.Name);
        for (const auto& [id, program] : _programs) glDeleteProgram(program.Name);
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteBuffers(_buffers.size(), _buffers.data());
        glDeleteVertexArrays(1, &_vertexArray);
    }

    bool HasPixels() const override { return true; }
    int LargestTextureSide() const override { return _largestTextureSide; }

    Id CreateTexture(int width, int height, PixelFormat format,
                     std::span<const std::uint8_t> pixels) override {
        const bool isRed = format == PixelFormat::Red;
        GlTexture& texture = _textures[++_lastId];
        texture.Format = isRed ? GL_RED : _colorFormat;
        glGenTextures(1, &texture.Name);
        Bind(texture, UploadUnit);
        // There is only level 0, and the default filter would otherwise expect smaller ones.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        // Reserves the storage, which `UpdateTexture` then fills. Red needs the sized `GL_R8`
        // here, while the BGRA extension wants the same name as internal format and as format.
        glTexImage2D(GL_TEXTURE_2D, 0, isRed ? GL_R8 : _colorFormat, width, height, 0,
                     texture.Format, GL_UNSIGNED_BYTE, nullptr);
        UpdateTexture(_lastId, {0, 0, width, height}, pixels);
        return _lastId;
    }

    // In strips, so that no second copy of a large picture is ever made.
    void UpdateTexture(Id id, PixelRect area, std::span<const std::uint8_t> pixels) override {
        constexpr int StripRows = 32;
        const GlTexture& texture = _textures.at(id);
        const std::size_t rowBytes = area.width * (texture.Format == GL_RED ? 1 : 4);
        // With 100 four-byte pixels to a row the strip takes 32 × 400 = 12,800 bytes, and 70 rows
        // go up as 32, 32 and 6.
        std::vector<std::uint8_t> strip(StripRows * rowBytes);
        Bind(texture, UploadUnit);
        for (int row = 0; row < area.height; row += StripRows) {
            const int rows = std::min(StripRows, area.height - row);
            // Without pixels the strip keeps its zeros, so a new texture starts out cleared rather
            // than undefined.
            if (!pixels.empty()) {
                std::ranges::copy(pixels.subspan(row * rowBytes, rows * rowBytes), strip.begin());
                if (texture.Format == GL_BGRA_EXT) SwapRedAndBlue(strip);
            }
            glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y + row, area.width, rows,
                            texture.Format, GL_UNSIGNED_BYTE, strip.data());
        }
    }

    Id CreateProgram(std::string_view fragmentSource) override {
        const GLuint name = glCreateProgram();
        if (const auto fault = Build(name, fragmentSource)) {
            glDeleteProgram(name);
            throw Error("{}", *fault);
        }
        _programs[++_lastId] = {name, ListUniforms(name)};
        return _lastId;
    }

    // Textures and programs count from the same `_lastId`, so an id is found in at most one of the
    // maps. An id that is in neither does nothing.
    void Release(Id id) override {
        if (const auto texture = _textures.extract(id)) glDeleteTextures(1, &texture.mapped().Name);
        if (const auto program = _programs.extract(id)) glDeleteProgram(program.mapped().Name);
    }

    void SetTarget(Id texture, int width, int height) override {
        glBindFramebuffer(GL_FRAMEBUFFER, texture ? _framebuffer : 0);
        if (texture) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   _textures.at(texture).Name, 0);
        }
        glViewport(0, 0, width, height);
        // Kept for `UseProgram`, so a program has to be chosen after the target. The vertex shader
        // uses it to turn pixels into the range −1 to 1: at a width of 900, x = 450 becomes 450 ×
        // 2 / 900 − 1 = 0.
        _targetSize = Vector4(width, height, 0, 0);
    }

    void Clear(PixelRect area, Color color) override {
        glScissor(area.x, area.y, area.width, area.height);
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Reads from the target that was set last. `rgba` needs room for width × height × 4 bytes.
    // OpenGL delivers red first however the texture is stored, so nothing is swapped here.
    void ReadPixels(PixelRect area, std::span<std::uint8_t> rgba) override {
        glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba.data());
    }

    void SetGeometry(std::span<const DeviceVertex> vertices,
                     std::span<const std::uint32_t> indices) override {
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    }

    void UseProgram(Id id, BlendMode blend) override {
        // The map doesn't move its elements as it grows, so the pointer holds until this program
        // is released.
        _program = &_programs.at(id);
        glUseProgram(_program->Name);
        SetVector("targetSize", _targetSize);
        const BlendFactors factors = BlendTable.at(static_cast<std::size_t>(blend));
        glBlendFunc(factors.Source, factors.Destination);
        (blend == BlendMode::Replace ? glDisable : glEnable)(GL_BLEND);
    }

    // Sends as many components as the shader's uniform has. A name that the program lacks, or a
    // uniform of a type not listed, is passed over without an error, so a caller may set values
    // that only some shaders use. It needs a program in use.
    void SetVector(std::string_view name, Vector4 value) override {
        const Uniform* uniform = Find(name);
        if (!uniform) return;
        switch (uniform->Type) {
            case GL_FLOAT:
                return glUniform1f(uniform->Location, value.x);
            case GL_FLOAT_VEC2:
                return glUniform2f(uniform->Location, value.x, value.y);
            case GL_FLOAT_VEC3:
                return glUniform3f(uniform->Location, value.x, value.y, value.z);
            case GL_FLOAT_VEC4:
                return glUniform4f(uniform->Location, value.x, value.y, value.z, value.w);
        }
    }

    void SetTexture(std::string_view name, Id id, Sampling sampling) override {
        const Uniform* uniform = Find(name);
        if (!uniform || uniform->Type != GL_SAMPLER_2D) return;
        GlTexture& texture = _textures.at(id);
        Bind(texture, uniform->Unit);
        // Sampling belongs to the texture and not to the unit, so it is sent only when it changes.
        // It is empty at first, so the first use always sends it.
        if (texture.Sampling == sampling) return;
        texture.Sampling = sampling;
        const GLint filter = sampling.IsSmooth ? GL_LINEAR : GL_NEAREST;
        const GLint wrap = sampling.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }

    void DrawTriangles(int firstIndex, int indexCount, PixelRect clip) override {
        // A lone quad is mostly a large layer. A software renderer fills it quickly only when no
        // turned shape is queued along with it.
        const bool isLoneQuad = indexCount == 6;
        // Sends off what is queued ahead of the quad; the flush after the draw keeps later ones
        // from joining it.
        if (isLoneQuad) glFlush();
        glScissor(clip.x, clip.y, clip.width, clip.height);
        // With an index buffer bound, the pointer is an offset in bytes: a first index of 6 gives
        // 24.
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
        if (isLoneQuad) glFlush();
    }

private:
    /// No sampler uses this unit, so an upload never disturbs a draw that is being set up.
    static constexpr int UploadUnit = 0;

    struct GlTexture {
        GLuint Name = 0;
        GLenum Format = 0;
        std::optional<Engine::Sampling> Sampling;
    };

    struct Uniform {
        GLint Location = 0;
        GLenum Type = 0;
        int Unit = 0;
    };

    using Uniforms = std::map<std::string, Uniform, std::less<>>;

    struct GlProgram {
        GLuint Name = 0;
        Uniforms Values;
    };

    // Leaves `unit` active, so the texture calls that follow act on this texture.
    static void Bind(const GlTexture& texture, int unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture.Name);
    }

    /// Also gives each sampler a texture unit of its own.
    static Uniforms ListUniforms(GLuint program) {
        Uniforms uniforms;
        GLint count = 0;
        glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
        // `glUniform1i` acts on the program in use. The new one stays in use afterwards, so
        // `UseProgram` has to come before the next draw.
        glUseProgram(program);
        int lastUnit = UploadUnit;
        for (GLint i = 0; i < count; ++i) {
            std::array<char, 128> name{};
            GLint size = 0;
            Uniform uniform;
            glGetActiveUniform(program, i, name.size(), nullptr, &size, &uniform.Type, name.data());
            uniform.Location = glGetUniformLocation(program, name.data());
            if (uniform.Type == GL_SAMPLER_2D) {
                // Two samplers get units 1 and 2. The program remembers them, so `SetTexture` has
                // only to bind the texture there.
                uniform.Unit = ++lastUnit;
                glUniform1i(uniform.Location, uniform.Unit);
            }
            uniforms[name.data()] = uniform;
        }
        return uniforms;
    }

    const Uniform* Find(std::string_view name) const {
        const auto found = _program->Values.find(name);
        return found == _program->Values.end() ? nullptr : &found->second;
    }

    const GLenum _colorFormat = ColorFormat();
    GLuint _vertexArray = 0;
    std::array<GLuint, 2> _buffers{};
    GLuint _framebuffer = 0;
    GLint _largestTextureSide = 0;
    // It is raised before it is used, so the first id is 1 and 0 is left to mean the context's own
    // framebuffer in `SetTarget`.
    Id _lastId = 0;
    std::unordered_map<Id, GlTexture> _textures;
    std::unordered_map<Id, GlProgram> _programs;
    const GlProgram* _program = nullptr;
    Vector4 _targetSize;
};

}  // namespace

std::shared_ptr<GraphicsDevice> MakeGlDevice() {
    return std::make_shared<GlDevice>();
}

}  // namespace Kovra::Engine
