/*
 * Keeps scaled copies of parts of textures, made by a background worker. A request first has to
 * hold one size for some frames, then posts a job, and a later request for the same part picks up
 * the result; until then the answer is null. The waiting is counted in frames, so nothing is ever
 * made unless the end of each frame is reported.
 */
#include "frontends/sdl/LayerScaler.hpp"

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

#include <functional>
#include <string>

namespace vantor::sdl {

namespace {

// Premultiplied texels filter as they are; every channel the same way.
std::shared_ptr<const Texture> scale(const Texture& src, int sx, int sy, int sw, int sh, int w,
                                     int h) {
    auto t = std::make_shared<Texture>();
    t->width = w;
    t->height = h;
    t->opaque = src.opaque;
    // A row and one texel longer than the picture: 4 by 3 takes 17 texels. The resize fills the
    // first 12 and the rest stay zero.
    t->texels.assign(std::size_t(w) * h + std::size_t(w) + 1, 0);
    // Starts at the part's first texel; the stride below stays that of the whole source, so each
    // row skips what lies beside the part.
    const auto* in = reinterpret_cast<const unsigned char*>(src.texels.data() +
                                                            std::size_t(sy) * src.width + sx);
    auto* out = reinterpret_cast<unsigned char*>(t->texels.data());
    if (!stbir_resize_uint8(in, sw, sh, src.width * 4, out, w, h, w * 4, 4)) return nullptr;
    if (!t->opaque) t->findContent();
    return t;
}

} // namespace

std::size_t LayerScaler::KeyHash::operator()(const Key& k) const {
    // The wanted size is not in the key, so one part has one entry at whatever size.
    std::size_t h = std::hash<const void*>{}(k.source);
    for (int v : {k.sx, k.sy, k.sw, k.sh})
        h = h * 1000003u ^ std::hash<int>{}(v);
    return h;
}

const Texture* LayerScaler::scaled(const Texture* source, int sx, int sy, int sw, int sh, int w,
                                   int h) {
    // Refused before the map is touched, so a bad request leaves no entry behind.
    if (!source || sw <= 0 || sh <= 0 || w <= 0 || h <= 0 || sx < 0 || sy < 0 ||
        sx + sw > source->width || sy + sh > source->height)
        return nullptr;
    // A new entry has size 0 by 0, so a first request always counts as a change of size.
    Copy& c = m_copies[Key{source, sx, sy, sw, sh}];
    c.lastUsed = m_frame;
    // The size may have changed while the job ran, so the result is checked against it below. One
    // that no longer fits is not returned, and a new job can then be posted.
    if (!c.job.empty()) {
        if (auto made = m_jobs.take(c.job, false)) {
            c.job.clear();
            if (c.texture) m_replaced.push_back(std::move(c.texture));
            c.texture = std::static_pointer_cast<const Texture>(*made);
        }
    }
    if (c.texture && c.texture->width == w && c.texture->height == h) return c.texture.get();
    if (c.w != w || c.h != h) {
        // A new size: a copy at the old one is of no more use.
        c.w = w;
        c.h = h;
        c.since = m_frame;
        if (c.texture) m_replaced.push_back(std::move(c.texture));
        c.texture.reset();
        return nullptr;
    }
    // A size first wanted in frame 10 is posted in frame 13 at the earliest, and not while another
    // job is pending.
    if (c.job.empty() && m_frame - c.since >= kSteadyFrames) {
        // The job holds the source for as long as it runs; a texture without a shared owner cannot
        // be held, so it is never scaled.
        auto held = source->weak_from_this().lock();
        if (!held) return nullptr;
        // A counter gives each job a fresh name, so a late result cannot be taken for a newer one.
        c.job = std::to_string(++m_made);
        m_jobs.request(
            c.job, [held = std::move(held), sx, sy, sw, sh, w, h]() -> AheadJobs::Result {
                return std::const_pointer_cast<Texture>(scale(*held, sx, sy, sw, sh, w, h));
            });
    }
    return nullptr;
}

std::size_t LayerScaler::bytes() const {
    std::size_t n = 0;
    for (const auto& [key, c] : m_copies)
        if (c.texture) n += c.texture->bytes();
    return n;
}

} // namespace vantor::sdl
