#include "frontends/web/src/Canvas.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/scene/SceneTree.hpp"

#include <emscripten.h>

#include <algorithm>
#include <unordered_set>

// The page's side (frontends/web/site/host.js) keeps the pictures and draws.
// JavaScript inside: not for clang-format.
// clang-format off
EM_JS(void, vantor_js_present, (const float* cmds, int count, const char* text, int textLen), {
    VantorHost.present(HEAPF32.subarray(cmds >> 2, (cmds >> 2) + count),
                       HEAPU8.subarray(text, text + textLen));
});
EM_JS(int, vantor_js_decode_picture, (int id, const char* file, int* size), {
    var ready = VantorHost.decodePicture(id, UTF8ToString(file));
    if (!ready) return 0;
    HEAP32[size >> 2] = ready.width;
    HEAP32[(size >> 2) + 1] = ready.height;
    return 1;
});
EM_JS(void, vantor_js_drop_picture, (int id), { VantorHost.dropPicture(id); });
// clang-format on

namespace vantor::web {

namespace {
// Decoded pictures the page may hold at once; the least recently drawn go
// first (a phone has far less memory than a desktop).
constexpr std::size_t kPictureBudget = std::size_t(192) << 20;
// A picture that cannot be loaded is looked for again now and then.
constexpr std::uint64_t kRetryFrames = 60;
} // namespace

CanvasRenderer::CanvasRenderer() = default;
CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::reset() {
    for (auto& [path, u] : m_pictures)
        if (!u.failed) vantor_js_drop_picture(u.id);
    m_pictures.clear();
    m_pathOf.clear();
    m_bytes = 0;
    m_structure = ~std::uint64_t(0);
    m_shownWhole = false;
}

CanvasRenderer::Uploaded* CanvasRenderer::ask(const std::string& path, bool ahead) {
    auto it = m_pictures.find(path);
    if (it != m_pictures.end()) {
        if (!it->second.failed || m_frameNumber < it->second.retryAt) return &it->second;
        m_pictures.erase(it);
    }
    m_ahead = ahead;
    const auto file = m_assets ? m_assets->resolve(path) : std::nullopt;
    m_ahead = false;
    if (ahead && !file) return nullptr;
    Uploaded& u = m_pictures[path];
    u.lastFrame = m_frameNumber;
    const auto fail = [&] {
        u.failed = true;
        u.retryAt = m_frameNumber + kRetryFrames;
        return &u;
    };
    if (!file) return fail();
    u.id = m_nextId++;
    // Decoded already (the page decodes the first screen's pictures while
    // the app boots): drawn from this frame on, its size the page's. Else
    // the size comes from the file's header while the page decodes it.
    int size[2] = {0, 0};
    u.ready = vantor_js_decode_picture(u.id, file->c_str(), size) != 0;
    if (!u.ready) {
        const auto header = m_assets->imageSize(path);
        if (!header) {
            vantor_js_drop_picture(u.id);
            return fail();
        }
        size[0] = header->first;
        size[1] = header->second;
    }
    if (size[0] <= 0 || size[1] <= 0) {
        vantor_js_drop_picture(u.id);
        return fail();
    }
    u.w = size[0];
    u.h = size[1];
    u.bytes = std::size_t(u.w) * std::size_t(u.h) * 4;
    m_pathOf[u.id] = path;
    m_bytes += u.bytes;
    evict();
    return &m_pictures[path];
}

std::optional<PictureInfo> CanvasRenderer::picture(const std::string& path) {
    Uploaded* u = ask(path);
    if (!u || u->failed) return std::nullopt;
    u->lastFrame = m_frameNumber;
    if (!u->ready) {
        ++m_waiting;
        return std::nullopt;
    }
    return PictureInfo{PictureHandle(u->id), u->w, u->h};
}

void CanvasRenderer::decoded(int id, bool ok) {
    auto p = m_pathOf.find(id);
    if (p == m_pathOf.end()) return;
    auto it = m_pictures.find(p->second);
    if (it == m_pictures.end() || it->second.id != id) return;
    if (ok) {
        it->second.ready = true;
        return;
    }
    m_bytes -= it->second.bytes;
    it->second.failed = true;
    it->second.retryAt = m_frameNumber + kRetryFrames;
}

void CanvasRenderer::picturesSoon(const std::vector<std::string>& paths) {
    for (const auto& path : paths)
        if (Uploaded* u = ask(path, true)) u->lastFrame = m_frameNumber;
}

// Every picture the tree names, hidden ones too, is asked for when the tree
// has changed: what a screen built under the cover shows is decoded by the
// time it uncovers.
void CanvasRenderer::askAhead(const SceneTree& tree) {
    if (!tree.root() || tree.structureVersion() == m_structure) return;
    m_structure = tree.structureVersion();
    std::unordered_set<std::string> named;
    namedPictures(tree, named);
    for (const std::string& path : named)
        if (Uploaded* u = ask(path, true)) u->lastFrame = m_frameNumber;
}

void CanvasRenderer::evict() {
    while (m_bytes > kPictureBudget) {
        auto oldest = m_pictures.end();
        for (auto it = m_pictures.begin(); it != m_pictures.end(); ++it)
            if (!it->second.failed && it->second.lastFrame < m_frameNumber &&
                (oldest == m_pictures.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        if (oldest == m_pictures.end()) return; // everything is on screen now
        vantor_js_drop_picture(oldest->second.id);
        m_bytes -= oldest->second.bytes;
        m_pathOf.erase(oldest->second.id);
        m_pictures.erase(oldest);
    }
}

void CanvasRenderer::present(SceneTree& tree, const Letterbox& box) {
    ++m_frameNumber;
    m_assets = tree.assets();
    m_waiting = 0;
    drawScene(tree, box, *this, m_list);
    m_waitingLastFrame = m_waiting;
    // After the frame's own pictures, so the page decodes those first, and
    // only once a frame has shown whole: until then the others would hold
    // up the few the start's first frame draws (the page decodes those
    // before the boot), so they come from the frame after it.
    if (m_shownWhole)
        askAhead(tree);
    else if (m_waiting == 0)
        m_shownWhole = true;
    m_frame.encode(m_list);
    vantor_js_present(m_frame.numbers.data(), int(m_frame.numbers.size()), m_frame.text.data(),
                      int(m_frame.text.size()));
}

} // namespace vantor::web
