#pragma once

#include "engine/core/AheadJobs.hpp"
#include "frontends/sdl/Rasterizer.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantor::sdl {

/// Big pictures drawn at a steady scale other than one, neither turned nor
/// mirrored (the full-screen layers in a window smaller than the design
/// screen), scaled once, in the background, and kept at that size: each
/// frame then copies them texel for texel instead of filtering every pixel.
/// A picture whose size on the screen keeps changing (a zoom) is filtered
/// as it is drawn until it has held one size for a few frames; each part of
/// a picture keeps one copy, at its latest size.
class LayerScaler {
  public:
    /// Pictures smaller than this on the screen are filtered as they are drawn.
    static constexpr double kMinPixels = 256.0 * 256.0;
    /// Frames a picture keeps one size on the screen before a copy is made.
    static constexpr std::uint64_t kSteadyFrames = 3;

    LayerScaler() : m_jobs(1) {}

    /// The scaled copy of `source`'s texels [sx, sx+sw) × [sy, sy+sh) at
    /// `w` × `h`, or null while it is not steady at that size or its copy is
    /// being made. `source` must be held by a shared pointer (the copy being
    /// made holds it); others are never scaled.
    const Texture* scaled(const Texture* source, int sx, int sy, int sw, int sh, int w, int h);
    /// Ends a frame: forgets copies not used for a while, and those of
    /// textures that are gone (`alive` says which are still held).
    template <class Alive> void endFrame(Alive&& alive) {
        ++m_frame;
        for (auto it = m_copies.begin(); it != m_copies.end();) {
            if (m_frame - it->second.lastUsed > kKeepFrames || !alive(it->first.source)) {
                m_jobs.cancel(it->second.job);
                if (it->second.texture) m_replaced.push_back(std::move(it->second.texture));
                it = m_copies.erase(it);
            } else {
                ++it;
            }
        }
        // Let go of by the worker, not the frame's thread.
        if (!m_replaced.empty())
            m_jobs.letGo(std::make_shared<std::vector<std::shared_ptr<const Texture>>>(
                std::move(m_replaced)));
        m_replaced.clear();
    }
    std::size_t copies() const { return m_copies.size(); }
    /// Bytes of the copies held.
    std::size_t bytes() const;

  private:
    static constexpr std::uint64_t kKeepFrames = 120;
    struct Key {
        const Texture* source;
        int sx, sy, sw, sh;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Copy {
        std::shared_ptr<const Texture> texture; // at its latest size, once made
        int w = 0, h = 0;                       // the size it is wanted at
        std::uint64_t since = 0;                // the frame it was first wanted at that size
        std::uint64_t lastUsed = 0;
        std::string job; // the copy being made, if any
    };
    std::unordered_map<Key, Copy, KeyHash> m_copies;
    // Copies replaced or dropped during this frame: a quad drawn earlier in
    // it may still point at one, so they go when the frame ends.
    std::vector<std::shared_ptr<const Texture>> m_replaced;
    std::uint64_t m_frame = 0;
    std::uint64_t m_made = 0;
    AheadJobs m_jobs; // last: its worker stops before the copies go
};

} // namespace vantor::sdl
