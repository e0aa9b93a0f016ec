#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/assets/RenderTexture.h"

namespace Kovra {

/// The named off-screen targets that cameras and effects share. A search takes the first texture
/// that fits, or gives null.
class RenderTexturePool {
public:
    void Create2D(std::string name, int width, int height, int depth, RenderTextureFormat format);
    std::shared_ptr<RenderTexture> Create2DAndReserve(std::string name, int width, int height,
                                                      int depth, RenderTextureFormat format);

    /// Reserved or not.
    std::shared_ptr<RenderTexture> Get2D(std::string_view name) const;

    /// With `forceGet`, a texture that is already reserved will do.
    std::shared_ptr<RenderTexture> Reserve2D(std::string_view name, bool forceGet);
    std::shared_ptr<RenderTexture> Reserve2D(int width, int height, int depth,
                                             RenderTextureFormat format, bool forceGet);
    /// Ends a reservation; a texture from elsewhere is ignored.
    void Release(const std::shared_ptr<RenderTexture>& texture);

    /// Frees the storage of every texture that nobody has reserved; the next use finds it
    /// transparent. The work targets of one scene would otherwise stay resident in the next.
    void ReleaseUnreserved();
    /// Frees the storage of every texture and empties the pool.
    void Dispose();

private:
    struct TexturePool {
        std::shared_ptr<RenderTexture> Texture;
        bool Reserve = false;
    };

    template <class Predicate>
    std::shared_ptr<RenderTexture> ReserveFirst(bool forceGet, Predicate fits);

    std::vector<TexturePool> _entries;
};

}  // namespace Kovra
