#pragma once

#include "frontends/sdl/Rasterizer.hpp"

#include <cstdint>
#include <future>
#include <memory>
#include <unordered_map>

namespace vantor::sdl {

/// Big pictures drawn at a steady scale other than one, neither turned nor
/// mirrored (the full-screen layers in a window smaller than the design
/// screen), scaled once, in the background, and kept at that size: each
/// frame then copies them texel for texel instead of filtering every pixel.
class LayerScaler {
  public:
    /// Pictures smaller than this on the screen are filtered as they are drawn.
    static constexpr double kMinPixels = 256.0 * 256.0;

    /// The scaled copy of `source`'s texels [sx, sx+sw) × [sy, sy+sh) at
    /// `w` × `h`, or null while it is being made (it is started then).
    const Texture* scaled(const Texture* source, int sx, int sy, int sw, int sh, int w, int h);
    /// Ends a frame: forgets copies not used for a while, and those of
    /// textures that are gone (`alive` says which are still held).
    template <class Alive> void endFrame(Alive&& alive) {
        ++m_frame;
        for (auto it = m_copies.begin(); it != m_copies.end();) {
            if (m_frame - it->second.lastUsed > kKeepFrames || !alive(it->first.source))
                it = m_copies.erase(it);
            else
                ++it;
        }
    }
    std::size_t copies() const { return m_copies.size(); }

  private:
    static constexpr std::uint64_t kKeepFrames = 120;
    struct Key {
        const Texture* source;
        int sx, sy, sw, sh, w, h;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Copy {
        std::future<std::shared_ptr<const Texture>> making;
        std::shared_ptr<const Texture> texture;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<Key, Copy, KeyHash> m_copies;
    std::uint64_t m_frame = 0;
};

} // namespace vantor::sdl
