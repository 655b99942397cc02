#include "frontends/sdl/LayerScaler.hpp"

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

#include <functional>

namespace vantor::sdl {

namespace {

// Premultiplied texels filter as they are; every channel the same way.
std::shared_ptr<const Texture> scale(const Texture& src, int sx, int sy, int sw, int sh, int w,
                                     int h) {
    auto t = std::make_shared<Texture>();
    t->width = w;
    t->height = h;
    t->opaque = src.opaque;
    t->texels.assign(std::size_t(w) * h + std::size_t(w) + 1, 0);
    const auto* in = reinterpret_cast<const unsigned char*>(src.texels.data() +
                                                            std::size_t(sy) * src.width + sx);
    auto* out = reinterpret_cast<unsigned char*>(t->texels.data());
    if (!stbir_resize_uint8(in, sw, sh, src.width * 4, out, w, h, w * 4, 4)) return nullptr;
    return t;
}

} // namespace

std::size_t LayerScaler::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.source);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h})
        h = h * 1000003u ^ std::hash<int>{}(v);
    return h;
}

const Texture* LayerScaler::scaled(const Texture* source, int sx, int sy, int sw, int sh, int w,
                                   int h) {
    if (!source || sw <= 0 || sh <= 0 || w <= 0 || h <= 0 || sx < 0 || sy < 0 ||
        sx + sw > source->width || sy + sh > source->height)
        return nullptr;
    Copy& c = m_copies[Key{source, sx, sy, sw, sh, w, h}];
    c.lastUsed = m_frame;
    if (c.texture) return c.texture.get();
    if (!c.making.valid()) {
        // The source stays held while its copy is made: textures are only
        // dropped at a frame's end, and copies of dropped ones go with them.
        c.making = std::async(std::launch::async, [source, sx, sy, sw, sh, w, h] {
            return scale(*source, sx, sy, sw, sh, w, h);
        });
        return nullptr;
    }
    if (c.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    c.texture = c.making.get();
    return c.texture.get();
}

} // namespace vantor::sdl
