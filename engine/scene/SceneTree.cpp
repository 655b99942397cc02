/*
 * Runs a tree of elements: it owns the root and the autoloads, steps the root's elements each
 * frame, routes touches, and works out what is drawn where. Input calls just queue events; frame()
 * handles them first, then runs fixed updates, advances, per-frame updates and deferred frees, in
 * that order. Elements that may vanish in between are held as NodeRef and tested again before each
 * use. Drawing and touch share drawList(), so a touch meets elements in the reverse of the order
 * they are drawn. instantiate() builds a prefab without attaching it and has its sounds loaded
 * ahead.
 */
#include "engine/scene/SceneTree.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/anim/Timer.hpp"
#include "engine/anim/Tweener.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/prefab/Prefab.hpp"
#include "engine/scene/AdsCarrier.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/Script.hpp"
#include "engine/services/Ads.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace vantor {

// Runs for every SceneTree constructed, so a second tree adds the same kinds to the global
// registry again. A new engine kind has to be listed here to be registered with the others.
void registerEngineKinds() {
    auto& reg = KindRegistry::global();
    for (const KindInfo* k :
         {&Node::kindInfo(), &Picture::kindInfo(), &Rect::kindInfo(), &Label::kindInfo(),
          &Layer::kindInfo(), &Camera::kindInfo(), &Button::kindInfo(), &TouchButton::kindInfo(),
          &ParticleEmitter::kindInfo(), &Timer::kindInfo(), &AnimationPlayer::kindInfo(),
          &Tweener::kindInfo(), &SoundPlayer::kindInfo(), &AdsCarrier::kindInfo()})
        reg.add(*k);
}

SceneTree::SceneTree(Services services) : m_services(std::move(services)) {
    registerEngineKinds();
}

// The root leaves before the autoloads, so they can still be found while its elements exit. Each
// exitTree() comes before the destruction, while the tree's members still exist.
SceneTree::~SceneTree() {
    if (m_root) {
        m_root->exitTree();
        m_root.reset();
    }
    for (auto& a : m_autoloads)
        a->exitTree();
    m_autoloads.clear();
}

// Needs a non-null element. It is stored before it enters, so autoload() already finds it while
// its own start callbacks run. Autoloads are not part of the root's subtree, so frame() and
// drawList() do not visit them.
Node* SceneTree::addAutoload(std::unique_ptr<Node> n) {
    Node* raw = n.get();
    m_autoloads.push_back(std::move(n));
    raw->enterTree(this);
    raw->readyTree();
    return raw;
}

Node* SceneTree::autoload(std::string_view name) const {
    for (const auto& a : m_autoloads)
        if (a->name() == name) return a.get();
    return nullptr;
}

// The old root exits and is destroyed before the new one enters, so the two are never in the tree
// together. Null just empties the place.
void SceneTree::setRoot(std::unique_ptr<Node> root) {
    if (m_root) {
        m_root->exitTree();
        m_root.reset();
    }
    m_root = std::move(root);
    if (!m_root) return;
    m_root->enterTree(this);
    m_root->readyTree();
}

// ----- the frame ---------------------------------------------------------------

namespace {
// Visits a parent before its children, which gives both lists tree order.
void collect(Node* n, std::vector<NodeRef>& advancing, std::vector<NodeRef>& scripted) {
    if (n->advanceGroup() > 0) advancing.push_back(n->ref());
    if (n->script()) scripted.push_back(n->ref());
    for (const auto& c : n->children())
        collect(c.get(), advancing, scripted);
}

bool live(Node* n) {
    return n && n->inTree() && !n->isQueuedForFree();
}
} // namespace

// Reuses the lists while m_structure is unchanged. They hold handles, so an entry destroyed since
// the last gathering reads null instead of dangling.
void SceneTree::gatherFrameLists() {
    if (m_gathered == m_structure) return;
    m_advancing.clear();
    m_scripted.clear();
    if (m_root) collect(m_root.get(), m_advancing, m_scripted);
    m_gathered = m_structure;
}

void SceneTree::frame(double dt) {
    ++m_frame;
    m_time += dt;

    // 1. Input queued since the last frame.
    std::vector<InputEvent> input;
    // The swap leaves m_input empty, so events queued by a handler wait for the next frame and do
    // not disturb this loop.
    input.swap(m_input);
    for (const auto& e : input)
        handleInput(e);

    // 2. Fixed-rate updates. The lists are gathered again only between
    //    steps, never while a step walks them.
    gatherFrameLists();
    const std::vector<NodeRef>& advancing = m_advancing;
    const std::vector<NodeRef>& scripted = m_scripted;
    m_fixedAccum += dt;
    // Starting from nothing saved up, a dt of 2.5 steps runs two updates and leaves half a step
    // for later frames. The small tolerance keeps rounding from delaying a step that is due.
    while (m_fixedAccum >= kFixedStep - 1e-9) {
        m_fixedAccum -= kFixedStep;
        for (const auto& r : scripted)
            if (Node* n = r.get(); live(n) && n->script()) n->script()->physicsProcess(kFixedStep);
    }

    // 3. The ads plug-in's clock, then timers, animation players, tweeners,
    //    sound players and particles, each kind in tree order.
    if (m_services.ads) m_services.ads->update(dt);
    // `advancing` and `scripted` are references to the members, so they see the refreshed lists.
    // Elements added by the fixed updates join in from here; those added during the advances below
    // get their first process() next frame.
    gatherFrameLists();
    for (int group = 1; group <= 5; ++group)
        for (const auto& r : advancing)
            if (Node* n = r.get(); live(n) && n->advanceGroup() == group) n->advance(dt);

    // 4. Per-frame updates.
    for (const auto& r : scripted)
        if (Node* n = r.get(); live(n) && n->script()) n->script()->process(dt);

    // 5. Deferred frees.
    std::vector<NodeRef> frees;
    // Frees requested while these are destroyed go into the emptied queue and wait for the next
    // frame.
    frees.swap(m_freeQueue);
    for (const auto& r : frees) {
        Node* n = r.get();
        // If a parent and its child are both queued, freeing the parent first destroys the child,
        // whose handle then reads null. Elements without a parent are passed over.
        if (!n || !n->parent()) continue;
        n->parent()->removeChild(n); // destroyed here
    }
}

void SceneTree::queueFree(Node* n) {
    m_freeQueue.push_back(n->ref());
}

void SceneTree::nodeLeaving(Node* n) {
    structureChanged();
    if (m_camera.get() == n) m_camera = NodeRef();
    // The map is keyed by address, so an entry left behind could be taken for a later element
    // allocated at the same place.
    if (!m_keptPictures.empty()) m_keptPictures.erase(n);
}

void SceneTree::keepPictures(const Node& owner, std::vector<std::string> paths) {
    // Only an element in this tree is let go of when it leaves.
    if (owner.tree() != this) return;
    // Each call replaces the owner's earlier list, and an empty one withdraws it.
    if (paths.empty())
        m_keptPictures.erase(&owner);
    else
        m_keptPictures[&owner] = std::move(paths);
    structureChanged();
}

// ----- input ---------------------------------------------------------------------

void SceneTree::fingerDown(int finger, Vec2 screen) {
    m_input.push_back({InputEvent::Down, finger, screen});
}
void SceneTree::fingerMove(int finger, Vec2 screen) {
    m_input.push_back({InputEvent::Move, finger, screen});
}
void SceneTree::fingerUp(int finger) {
    // A lift carries no position; handleInput uses the last one known for the finger.
    m_input.push_back({InputEvent::Up, finger, {}});
}
void SceneTree::backRequest() {
    m_input.push_back({InputEvent::Back, 0, {}});
}
void SceneTree::cancelKey() {
    m_input.push_back({InputEvent::Cancel, 0, {}});
}

bool SceneTree::isFingerDown(int finger) const {
    auto it = m_fingers.find(finger);
    return it != m_fingers.end() && it->second.down;
}

std::optional<Vec2> SceneTree::fingerPosition(int finger) const {
    auto it = m_fingers.find(finger);
    if (it == m_fingers.end()) return std::nullopt;
    return it->second.pos;
}

void SceneTree::updatePointer() {
    // The pointer follows the earliest finger still down; with none down it
    // stays where the last one was lifted.
    const Finger* best = nullptr;
    // Goes by downOrder, not by finger number: if finger 5 came down before finger 0, the pointer
    // follows 5 and passes to 0 once 5 is lifted.
    for (const auto& [id, f] : m_fingers)
        if (f.down && (!best || f.downOrder < best->downOrder)) best = &f;
    if (best) m_pointer = best->pos;
}

namespace {
// A finger comes down on the design screen only: one outside it (in the
// letterbox bars, or from a runner line) touches nothing. Once down it may
// slide anywhere; the controllers clamp what they follow.
bool onScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < SceneTree::kDesignSize.x && p.y < SceneTree::kDesignSize.y;
}
} // namespace

void SceneTree::handleInput(const InputEvent& e) {
    if ((e.type == InputEvent::Down || e.type == InputEvent::Move) &&
        !(std::isfinite(e.pos.x) && std::isfinite(e.pos.y)))
        return;
    switch (e.type) {
    case InputEvent::Down: {
        // Tested before the lookup below, which would otherwise create an entry for a finger that
        // never came down.
        if (!onScreen(e.pos)) return;
        Finger& f = m_fingers[e.finger];
        if (f.down) return; // a finger cannot come down twice
        f.down = true;
        f.pos = e.pos;
        f.downOrder = ++m_downCounter;
        updatePointer();
        if (Node* b = buttonAt(e.pos)) {
            // The handle is kept so that the lift goes to this button wherever the finger has
            // moved by then. It is stored before touchDown, which may change the tree.
            f.button = b->ref();
            static_cast<TouchArea*>(b)->touchDown(e.finger);
        }
        break;
    }
    case InputEvent::Move: {
        // Creates an entry for an unknown finger, which is what lets a hovering mouse move the
        // pointer while it is the one finger known.
        Finger& f = m_fingers[e.finger];
        f.pos = e.pos;
        if (f.down)
            updatePointer();
        else if (m_fingers.size() == 1)
            m_pointer = e.pos; // a mouse hovering
        break;
    }
    case InputEvent::Up: {
        auto it = m_fingers.find(e.finger);
        if (it == m_fingers.end() || !it->second.down) return;
        // Copied out because the finger's record is cleared before touchUp, so code run by the
        // button already sees the finger as lifted.
        NodeRef button = it->second.button;
        it->second.down = false;
        it->second.button = NodeRef();
        // Covers the case of no finger left down; if another one is, updatePointer() overwrites
        // this with its position.
        m_pointer = it->second.pos;
        updatePointer();
        if (Node* b = button.get(); live(b)) static_cast<TouchArea*>(b)->touchUp(e.finger);
        break;
    }
    case InputEvent::Back:
        if (m_root && m_root->script()) m_root->script()->backRequest();
        break;
    case InputEvent::Cancel:
        if (m_root && m_root->script()) m_root->script()->cancelKey();
        break;
    }
}

// ----- camera and drawing ------------------------------------------------------------

Camera* SceneTree::currentCamera() const {
    return static_cast<Camera*>(m_camera.get());
}

void SceneTree::setCurrentCamera(Camera* cam) {
    Camera* old = currentCamera();
    if (old == cam) return;
    // Replaced before the old camera is told. Its setCurrent(false) then finds another camera in
    // place and does not clear the new one.
    m_camera = cam ? cam->ref() : NodeRef();
    if (old && cam) old->setCurrent(false);
}

Transform2D SceneTree::viewTransform() const {
    Camera* cam = currentCamera();
    if (!cam) return {};
    // The camera's own position is the world point at the screen's centre.
    Vec2 center = cam->canvasTransform().origin();
    Vec2 z = cam->zoom();
    Transform2D t;
    // With the camera at x 300 and a zoom of 2, the scale is 0.5 and tx is half the screen width
    // minus 150. World x 300 lands in the middle and 500 lands 100 to its right. The camera's
    // rotation is not used.
    t.a = z.x != 0 ? 1.0 / z.x : 0;
    t.d = z.y != 0 ? 1.0 / z.y : 0;
    t.tx = kDesignSize.x / 2 - center.x * t.a;
    t.ty = kDesignSize.y / 2 - center.y * t.d;
    return t;
}

namespace {
void gather(const Node* n, int layer, const Transform2D& view, std::vector<DrawItem>& out) {
    const KindInfo& k = n->kind();
    // Hiding a spatial element cuts off its whole subtree. Other kinds add no item themselves, but
    // their children are still visited.
    if (k.spatial && !n->visible()) return;
    int myLayer = layer;
    if (k.isA("Layer")) myLayer = static_cast<const Layer*>(n)->layer();
    if (k.spatial) {
        // A nonzero number can come only from a Layer. The other two tests catch a Layer numbered
        // 0 and its contents, which must also stay clear of the camera.
        bool inLayer = myLayer != 0 || k.isA("Layer") || n->enclosingLayer();
        Transform2D canvas = n->canvasTransform();
        out.push_back({n, inLayer ? canvas : view * canvas, n->effectiveOpacity(), myLayer});
    }
    for (const auto& c : n->children())
        gather(c.get(), myLayer, view, out);
}
} // namespace

std::vector<DrawItem> SceneTree::drawList() const {
    std::vector<DrawItem> out;
    if (!m_root) return out;
    gather(m_root.get(), 0, viewTransform(), out);
    // The sort has to be stable: items with the same layer number keep tree order, so later
    // siblings stay on top.
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.layer < b.layer; });
    return out;
}

// Walks the draw list from the top down. Items that are not touch areas, or do not accept touches,
// are skipped, so they do not block a button beneath them.
Node* SceneTree::buttonAt(Vec2 screen) const {
    auto items = drawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Node* n = it->node;
        if (!n->kind().isA("TouchArea")) continue;
        auto* area = static_cast<const TouchArea*>(n);
        if (!area->acceptsTouch()) continue;
        double x, y, w, h;
        if (!area->localRect(x, y, w, h)) continue;
        Vec2 local = it->screen.inverse().apply(screen);
        // Left and top edges count, right and bottom do not, so a point on the border shared by
        // two adjoining boxes hits one of them.
        if (local.x >= x && local.x < x + w && local.y >= y && local.y < y + h)
            return const_cast<Node*>(n);
    }
    return nullptr;
}

// An element with an area of its own answers for itself, leaving its children out; one without
// gets the box around its children's boxes. The outputs are written only on success.
bool SceneTree::screenRect(const Node& n, double& x, double& y, double& w, double& h) {
    double lx, ly, lw, lh;
    if (n.localRect(lx, ly, lw, lh)) {
        Transform2D t = n.screenTransform();
        Vec2 corners[4] = {t.apply({lx, ly}), t.apply({lx + lw, ly}), t.apply({lx, ly + lh}),
                           t.apply({lx + lw, ly + lh})};
        // All four corners are needed because of rotation: a 100 by 50 box turned by 90 degrees
        // covers 50 by 100 on the screen.
        double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const auto& c : corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        x = x0;
        y = y0;
        w = x1 - x0;
        h = y1 - y0;
        return true;
    }
    bool any = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const auto& c : n.children()) {
        double cx, cy, cw, ch;
        if (!screenRect(*c, cx, cy, cw, ch)) continue;
        // The first child sets the bounds. Growing them from zero would pull in the origin,
        // turning a lone child at 200 to 300 into 0 to 300.
        if (!any) {
            x0 = cx;
            y0 = cy;
            x1 = cx + cw;
            y1 = cy + ch;
            any = true;
        } else {
            x0 = std::min(x0, cx);
            y0 = std::min(y0, cy);
            x1 = std::max(x1, cx + cw);
            y1 = std::max(y1, cy + ch);
        }
    }
    if (!any) return false;
    x = x0;
    y = y0;
    w = x1 - x0;
    h = y1 - y0;
    return true;
}

// ----- services -------------------------------------------------------------------

void SceneTree::vibrate(int milliseconds) {
    if (m_observer) m_observer->vibrated(milliseconds);
    if (m_services.vibrator) m_services.vibrator->vibrate(milliseconds);
}

void SceneTree::reportError(std::string_view message) {
    if (m_observer) m_observer->error(message);
    if (m_services.errors) m_services.errors(message);
}

void SceneTree::quit() {
    if (m_quit) return;
    // Set before the observer is told, so a quit() made from its callback returns at once.
    m_quit = true;
    if (m_observer) m_observer->quit();
}

// The sounds a screen can play: its sound players' and every sound file its
// prefab names (one-shot sounds in call keys and fields).
namespace {

bool endsInSoundExtension(std::string_view s) {
    // Takes what follows the last dot, so "click.mp3.json" does not count, nor does a bare ".mp3".
    const std::size_t dot = s.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view ext = s.substr(dot + 1);
    const auto is = [&](std::string_view want) {
        return ext.size() == want.size() &&
               std::equal(ext.begin(), ext.end(), want.begin(), [](char a, char b) {
                   return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
               });
    };
    return is("mp3") || is("ogg") || is("wav") || is("flac");
}

} // namespace

// One pass over the text from string to string; an escaped quote does not
// end a string, so nothing inside one is taken for the start of another.
// Quotes are found a block at a time (memchr), and backslashes only between
// a string's quotes.
std::vector<std::string> soundFilesNamed(std::string_view text) {
    std::vector<std::string> found;
    std::size_t at = text.find('"');
    while (at != std::string_view::npos) {
        const std::size_t start = at + 1;
        std::size_t end = text.find('"', start);
        bool escaped = false;
        for (std::size_t from = start; end != std::string_view::npos;) {
            const void* bs = std::memchr(text.data() + from, '\\', end - from);
            if (!bs) break;
            escaped = true;
            // Steps over the backslash and the character it escapes. In "a\"b" that passes the
            // quote found first, so the search for the closing one goes on; in "a\\" it stops
            // right at the quote, which therefore does end the string.
            from = static_cast<std::size_t>(static_cast<const char*>(bs) - text.data()) + 2;
            if (from > end) end = text.find('"', from);
        }
        if (end == std::string_view::npos) break;
        const std::string_view s = text.substr(start, end - start);
        // A string with escapes is left out, since its raw text differs from the name it stands
        // for.
        if (!escaped && endsInSoundExtension(s)) found.emplace_back(s);
        at = text.find('"', end + 1);
    }
    return found;
}

std::vector<std::string> SceneTree::soundsOf(const Node& built, std::string_view prefabPath) {
    std::vector<std::string> out;
    // The file is scanned once per path as given. A failed read is remembered as an empty list and
    // not tried again.
    auto named = m_soundsNamed.find(std::string(prefabPath));
    if (named == m_soundsNamed.end()) {
        std::vector<std::string> found;
        std::string file(prefabPath);
        if (!file.ends_with(".json")) file += ".json";
        if (auto text = m_services.assets->readText(file)) found = soundFilesNamed(*text);
        named = m_soundsNamed.emplace(std::string(prefabPath), std::move(found)).first;
    }
    out = named->second;
    std::function<void(const Node&)> walk = [&](const Node& n) {
        if (const auto* p = dynamic_cast<const SoundPlayer*>(&n); p && p->stream())
            out.push_back(*p->stream());
        for (const auto& c : n.children())
            walk(*c);
    };
    walk(built);
    // Sorted first because std::unique drops only neighbouring duplicates.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

Result<std::unique_ptr<Node>> SceneTree::instantiate(std::string_view prefabPath) {
    if (!m_services.assets) return Error{std::string(prefabPath) + ": no asset store"};
    auto built = PrefabLoader(*m_services.assets).instantiate(prefabPath);
    // Its sounds are decoded in the background while it is put up, so its
    // first plays find them ready.
    if (built && *built) m_services.assets->loadSoundsAhead(soundsOf(**built, prefabPath));
    return built;
}

} // namespace vantor
