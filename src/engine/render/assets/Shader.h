#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DeviceHandle.h"

namespace Kovra::Engine {

/// Fragment programs in GLSL ES 3.00, one per pass; docs/drawing.md gives the format. A pass is
/// compiled when it is first drawn with, which for the built-in shader and those of the content is
/// the renderer's rehearsal at start-up.
class Shader {
public:
    static std::shared_ptr<Shader> Load(std::string_view path);

    /// `name` is for error messages.
    Shader(std::string name, std::string_view source);

    int PassCount() const { return static_cast<int>(_passes.size()); }
    /// The blend mode that the pass insists on, if any.
    std::optional<BlendMode> Blend(int pass) const;
    /// Empty for a pass that doesn't compile; the reason is logged once.
    std::optional<GraphicsDevice::Id> Program(int index);
    /// The textures that its passes read, "_MainTex" first.
    const std::vector<std::string>& Samplers() const { return _samplers; }

private:
    struct Pass {
        std::string Source;
        std::optional<BlendMode> Blend;
        DeviceHandle Program;
        bool IsFaulty = false;
    };

    int CheckedIndex(int pass) const;

    std::string _name;
    std::deque<Pass> _passes;
    std::vector<std::string> _samplers{"_MainTex"};
};

}  // namespace Kovra::Engine
