/*
 * Keeps a list of render textures, each with a reserved flag, and hands them out as shared
 * pointers. Both Reserve2D forms go through ReserveFirst, which sets the flag; Release clears it
 * and leaves the storage alone. The flag is not a count, so one Release ends the reservation for
 * everyone who shares the texture through forceGet.
 */
#include "foundation/resources/RenderTexturePool.h"

namespace Kovra {

void RenderTexturePool::Create2D(std::string name, int width, int height, int depth,
                                 RenderTextureFormat format) {
    auto texture = std::make_shared<RenderTexture>(width, height, depth, format);
    texture->Name = std::move(name);
    _entries.push_back({std::move(texture)});
}

std::shared_ptr<RenderTexture> RenderTexturePool::Create2DAndReserve(std::string name, int width,
                                                                     int height, int depth,
                                                                     RenderTextureFormat format) {
    Create2D(std::move(name), width, height, depth, format);
    // Create2D appends, so back() is the new entry even when an earlier one has the same name.
    _entries.back().Reserve = true;
    return _entries.back().Texture;
}

std::shared_ptr<RenderTexture> RenderTexturePool::Get2D(std::string_view name) const {
    for (const TexturePool& entry : _entries) {
        if (entry.Texture->Name == name) return entry.Texture;
    }
    return nullptr;
}

// Entries are tried in creation order. With two equal textures of which the first is reserved,
// forceGet false yields the second, and forceGet true yields the first again.
template <class Predicate>
std::shared_ptr<RenderTexture> RenderTexturePool::ReserveFirst(bool forceGet, Predicate fits) {
    for (TexturePool& entry : _entries) {
        if ((forceGet || !entry.Reserve) && fits(*entry.Texture)) {
            entry.Reserve = true;
            return entry.Texture;
        }
    }
    return nullptr;
}

std::shared_ptr<RenderTexture> RenderTexturePool::Reserve2D(std::string_view name, bool forceGet) {
    return ReserveFirst(forceGet,
                        [&](const RenderTexture& texture) { return texture.Name == name; });
}

std::shared_ptr<RenderTexture> RenderTexturePool::Reserve2D(int width, int height, int depth,
                                                            RenderTextureFormat format,
                                                            bool forceGet) {
    // All four values must match exactly; a larger texture doesn't stand in.
    return ReserveFirst(forceGet, [&](const RenderTexture& texture) {
        return texture.Width() == width && texture.Height() == height &&
               texture.DepthBits() == depth && texture.Format() == format;
    });
}

void RenderTexturePool::Release(const std::shared_ptr<RenderTexture>& texture) {
    for (TexturePool& entry : _entries) {
        if (entry.Texture == texture) entry.Reserve = false;
    }
}

void RenderTexturePool::ReleaseUnreserved() {
    for (TexturePool& entry : _entries) {
        if (!entry.Reserve) entry.Texture->Release();
    }
}

// Reserved textures lose their storage too; whoever still holds a pointer keeps the object alive.
void RenderTexturePool::Dispose() {
    for (TexturePool& entry : _entries) entry.Texture->Release();
    _entries.clear();
}

}  // namespace Kovra
