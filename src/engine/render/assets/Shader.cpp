/*
 * Splits a shader's source into passes and compiles each on demand. Lines before the first `#pass`
 * are common to all passes; later ones belong to the pass above them. The constructor only
 * assembles text, so it needs no device, while `Program` compiles through the device and remembers
 * success or failure in the pass.
 */
#include "engine/render/assets/Shader.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/services/Resources.h"

namespace Kovra::Engine {

namespace {

constexpr std::string_view PassMark = "#pass";

/// Admits a shader to Mesa's quick software routine. That gets some arithmetic wrong, swizzles for
/// one, so it is for a shader to ask; the request then holds for the prelude's sampler too.
constexpr std::string_view HighPrecisionSamplers = "precision highp sampler2D;";

constexpr std::string_view SamplerDeclaration = "uniform sampler2D ";

constexpr std::string_view Prelude = R"(
precision highp float;
in vec4 tint;
in vec2 uv;
in vec3 extra;
out vec4 result;
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;
uniform float _Time;
#line 1
)";

std::optional<BlendMode> ReadBlend(const std::string& passLine, std::string_view shaderName) {
    std::string word;
    std::istringstream(passLine.substr(PassMark.size())) >> word;
    // The mode is optional, and a comment may follow the mark directly.
    if (word.empty() || word.starts_with("//")) return std::nullopt;
    if (const auto blend = ParseEnum<BlendMode>(word)) return blend;
    throw Error("The shader {} names an unknown blend mode \"{}\"", shaderName, word);
}

}  // namespace

std::shared_ptr<Shader> Shader::Load(std::string_view path) {
    if (Resources::FilePath(path).extension() != ".glsl") throw Error("{} is not a shader", path);
    return std::make_shared<Shader>(std::string(path), Resources::ReadBytes(path));
}

Shader::Shader(std::string name, std::string_view source) : _name(std::move(name)) {
    std::string common = "#version 300 es\n";
    // A precision statement governs only the declarations after it, so it must precede the
    // prelude, which declares `_MainTex`. The prelude's leading line break ends this line.
    if (source.find(HighPrecisionSamplers) != source.npos) common += HighPrecisionSamplers;
    common += Prelude;
    std::istringstream lines{std::string(source)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.starts_with(PassMark)) {
            Pass& pass = _passes.emplace_back();
            pass.Source = fmt::format("{}#line {}\n", common, number + 1);
            pass.Blend = ReadBlend(line, _name);
        } else {
            (_passes.empty() ? common : _passes.back().Source) += line + '\n';
        }
        // Only a declaration at the very start of a line is noticed. "uniform sampler2D _Mask;"
        // adds "_Mask", and the line stays in the source too.
        if (line.starts_with(SamplerDeclaration)) {
            std::string sampler;
            std::istringstream(line.substr(SamplerDeclaration.size())) >> sampler;
            if (sampler.ends_with(';')) sampler.pop_back();
            if (!sampler.empty()) _samplers.push_back(std::move(sampler));
        }
    }
    // A source without any `#pass` is a single pass that insists on no blend mode.
    if (_passes.empty()) _passes.emplace_back().Source = common;
}

std::optional<BlendMode> Shader::Blend(int pass) const {
    return _passes[CheckedIndex(pass)].Blend;
}

std::optional<GraphicsDevice::Id> Shader::Program(int index) {
    Pass& pass = _passes[CheckedIndex(index)];
    // A pass that failed once isn't tried again, or every draw would compile it and log the error
    // anew.
    if (!pass.Program && !pass.IsFaulty) {
        try {
            pass.Program.Reset(Graphics::Device(), Graphics::Device()->CreateProgram(pass.Source));
        } catch (const Error& error) {
            pass.IsFaulty = true;
            Log::Error("Pass {} of the shader {} doesn't compile: {}", index, _name, error.what());
        }
    }
    if (pass.IsFaulty) return std::nullopt;
    return pass.Program.Id();
}

int Shader::CheckedIndex(int pass) const {
    if (pass < 0 || pass >= PassCount()) throw Error("The shader {} has no pass {}", _name, pass);
    return pass;
}

}  // namespace Kovra::Engine
