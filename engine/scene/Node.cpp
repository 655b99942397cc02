/*
 * Keeps the element tree and reaches an element's properties and operations by name. Parents own
 * their children: adding under a node that is in a tree runs enterTree() and then readyTree() over
 * the new subtree, and removal runs exitTree(). Names are looked up along the KindInfo chain,
 * while an attached script brings fields and methods of its own. Writes to table properties and
 * script fields are coerced and checked before a setter runs, and emit() delivers events through
 * callbacks or invoke().
 */
#include "engine/scene/Node.hpp"

#include "engine/core/SameName.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Script.hpp"

#include <algorithm>

namespace vantor {

// ----- kinds ---------------------------------------------------------------

namespace {
// The result points into the vector, so a table must not grow once such pointers are in use. The
// n.empty() test keeps n[0] from being read on an empty name.
template <class Vec> auto findByName(const Vec& v, std::string_view n) -> decltype(&v[0]) {
    // Names are short and mostly differ in length or first letter.
    for (const auto& e : v)
        if (e.name.size() == n.size() && (n.empty() || (e.name[0] == n[0] && sameName(e.name, n))))
            return &e;
    return nullptr;
}
} // namespace

// The walk goes from this kind towards its base, so a property declared by a derived kind hides
// the base's one of the same name.
const PropertyDef* KindInfo::findProperty(std::string_view n) const {
    for (const KindInfo* k = this; k; k = k->base)
        if (auto* p = findByName(k->properties, n)) return p;
    return nullptr;
}

const MethodDef* KindInfo::findMethod(std::string_view n) const {
    for (const KindInfo* k = this; k; k = k->base)
        if (auto* m = findByName(k->methods, n)) return m;
    return nullptr;
}

const SignalDef* KindInfo::findSignal(std::string_view n) const {
    for (const KindInfo* k = this; k; k = k->base)
        if (auto* s = findByName(k->signals, n)) return s;
    return nullptr;
}

bool KindInfo::isA(std::string_view kindName) const {
    for (const KindInfo* k = this; k; k = k->base)
        if (k->name == kindName) return true;
    return false;
}

KindRegistry& KindRegistry::global() {
    static KindRegistry reg;
    return reg;
}

// Keeps the address, not a copy, so info must live as long as the registry is used. The first kind
// under a name stays and a later one is ignored.
void KindRegistry::add(const KindInfo& info) {
    if (!find(info.name)) m_kinds.push_back(&info);
}

const KindInfo* KindRegistry::find(std::string_view name) const {
    for (auto* k : m_kinds)
        if (sameName(k->name, name)) return k;
    return nullptr;
}

std::vector<std::string> KindRegistry::names() const {
    std::vector<std::string> out;
    for (auto* k : m_kinds)
        out.push_back(k->name);
    return out;
}

const KindInfo& Node::kindInfo() {
    static const KindInfo info = [] {
        KindInfo k;
        k.name = "Node";
        k.properties = {
            prop<Node>(
                "position", ValueType::Point, [](const Node& n) { return n.position(); },
                [](Node& n, const Value& v) { n.setPosition(v.asPoint()); }),
            prop<Node>(
                "rotation", ValueType::Real, [](const Node& n) { return n.rotation(); },
                [](Node& n, const Value& v) { n.setRotation(v.asReal()); }),
            prop<Node>(
                "scale", ValueType::Point, [](const Node& n) { return n.scale(); },
                [](Node& n, const Value& v) { n.setScale(v.asPoint()); }),
            prop<Node>(
                "opacity", ValueType::Real, [](const Node& n) { return n.opacity(); },
                [](Node& n, const Value& v) { n.setOpacity(v.asReal()); }),
            prop<Node>(
                "visible", ValueType::Bool, [](const Node& n) { return n.visible(); },
                [](Node& n, const Value& v) { n.setVisible(v.asBool()); }),
        };
        k.methods = {
            {"show",
             {},
             0,
             [](Node& n, std::span<const Value>) {
                 n.show();
                 return Value{};
             }},
            {"hide",
             {},
             0,
             [](Node& n, std::span<const Value>) {
                 n.hide();
                 return Value{};
             }},
            {"queue_free",
             {},
             0,
             [](Node& n, std::span<const Value>) {
                 n.queueFree();
                 return Value{};
             }},
        };
        k.make = [] { return std::make_unique<Node>(); };
        return k;
    }();
    return info;
}

// ----- tree ----------------------------------------------------------------

Node::Node() = default;

Node::~Node() {
    if (m_self) *m_self = nullptr;
    // Children go first, last to first, so that no child outlives its parent.
    while (!m_children.empty())
        m_children.pop_back();
}

int Node::indexInParent() const {
    if (!m_parent) return -1;
    const auto& sib = m_parent->m_children;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

// On success this node owns the child and the raw pointer is returned; a refused child gives null.
// An index from 0 to the child count inserts there, and a negative or larger one appends.
Node* Node::addChild(std::unique_ptr<Node> child, int index) {
    if (!child) return nullptr;
    // An element that already has a place (a parent, or the root of a tree) is owned there:
    // owning it here as well would free it twice. One that holds this element would make a
    // loop. Either is refused, and the element stays where and as it was.
    if (child->m_parent || child->m_tree || child.get() == this || child->isAncestorOf(this)) {
        (void)child.release();
        return nullptr;
    }
    Node* raw = child.get();
    raw->m_parent = this;
    if (index < 0 || static_cast<std::size_t>(index) > m_children.size())
        m_children.push_back(std::move(child));
    else
        m_children.insert(m_children.begin() + index, std::move(child));
    // The whole subtree is entered before readiness starts, so a ready hook finds the tree pointer
    // already set on the other nodes of the subtree.
    if (m_tree) {
        raw->enterTree(m_tree);
        raw->readyTree();
    }
    return raw;
}

std::unique_ptr<Node> Node::removeChild(Node* child) {
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->get() == child) {
            std::unique_ptr<Node> out = std::move(*it);
            m_children.erase(it);
            // The node has left m_children but keeps m_parent until the exit hooks have run, so
            // they can still walk up to their ancestors.
            if (out->m_tree) out->exitTree();
            out->m_parent = nullptr;
            return out;
        }
    }
    return nullptr;
}

// The index counts places after the child is taken out: with A, B, C, moving A to 1 gives B, A, C,
// and 9 is clamped to 2 and gives B, C, A. No enter or exit hooks run.
void Node::moveChild(Node* child, int index) {
    int from = child ? child->indexInParent() : -1;
    if (from < 0 || child->m_parent != this) return;
    auto owned = std::move(m_children[from]);
    m_children.erase(m_children.begin() + from);
    index = std::clamp(index, 0, static_cast<int>(m_children.size()));
    m_children.insert(m_children.begin() + index, std::move(owned));
    if (m_tree) m_tree->structureChanged(); // tree order changed
}

// From a node, "../Hud/Score" goes to the parent, its child Hud and then Score. Among siblings of
// the same name the first in child order wins. An empty segment, as in "/Hud" or "Hud/", gives
// null, and so does ".." above the root.
Node* Node::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Node* cur = this;
    std::size_t pos = 0;
    while (true) {
        std::size_t slash = path.find('/', pos);
        std::string_view seg = path.substr(
            pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (seg.empty()) return nullptr;
        if (seg == "..") {
            cur = cur->m_parent;
        } else if (seg != ".") {
            const Node* next = nullptr;
            for (const auto& c : cur->m_children)
                if (sameName(c->m_name, seg)) {
                    next = c.get();
                    break;
                }
            cur = next;
        }
        if (!cur) return nullptr;
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    return const_cast<Node*>(cur);
}

// The root's own name comes first, which find() does not expect: under a root Main, the child Hud
// has the path "Main/Hud", yet the root finds it as "Hud".
std::string Node::path() const {
    if (!m_parent) return m_name;
    return m_parent->path() + "/" + m_name;
}

bool Node::isAncestorOf(const Node* n) const {
    for (const Node* p = n ? n->m_parent : nullptr; p; p = p->m_parent)
        if (p == this) return true;
    return false;
}

// Marks the whole subtree at once but queues this node alone with the tree. The flag makes a
// repeated call do nothing, also on a child whose parent was marked first. Outside a tree the node
// is just marked.
void Node::queueFree() {
    if (m_queuedFree) return;
    markFreed();
    if (m_tree) m_tree->queueFree(this);
}

void Node::markFreed() {
    m_queuedFree = true;
    for (auto& c : m_children)
        c->markFreed();
}

void Node::enterTree(SceneTree* t) {
    m_tree = t;
    t->structureChanged();
    for (auto& c : m_children)
        c->enterTree(t);
}

// Ready hooks may change the tree. The loop therefore goes by index, since an added child can
// reallocate m_children, and m_tree is tested again after the children and after onReady(),
// because either may have taken this node out.
void Node::readyTree() {
    // Children start before their parent, in child order.
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        Node* c = m_children[i].get();
        if (c->m_tree) c->readyTree();
    }
    if (!m_tree) return;
    onReady();
    if (m_script && m_tree) m_script->ready();
}

void Node::exitTree() {
    for (auto& c : m_children)
        c->exitTree();
    // The hook runs while m_tree is still set, so it can reach the tree; the pointer is cleared
    // last.
    onExitTree();
    if (m_tree) m_tree->nodeLeaving(this);
    m_tree = nullptr;
}

// ----- transform -------------------------------------------------------------

bool Node::isVisibleInTree() const {
    // Hiding a spatial node hides what is below it, while the flag on other kinds is ignored.
    // Whether the node is in a tree at all is not tested.
    for (const Node* n = this; n; n = n->m_parent)
        if (n->kind().spatial && !n->m_visible) return false;
    return true;
}

Transform2D Node::localTransform() const {
    if (!kind().spatial) return {};
    return Transform2D::make(m_position, m_rotation, m_scale);
}

const Node* Node::enclosingLayer() const {
    for (const Node* n = m_parent; n; n = n->m_parent)
        if (n->kind().isA("Layer")) return n;
    return nullptr;
}

Transform2D Node::canvasTransform() const {
    // A Layer starts a new canvas: its own position is the offset of its
    // contents on the screen.
    if (kind().isA("Layer")) return localTransform();
    Transform2D parentT;
    if (m_parent) parentT = m_parent->canvasTransform();
    return parentT * localTransform();
}

Transform2D Node::screenTransform() const {
    Transform2D t = canvasTransform();
    // A Layer and its contents are placed on the screen directly, so the tree's view transform
    // applies to the other nodes alone.
    if (kind().isA("Layer") || enclosingLayer()) return t;
    if (m_tree) return m_tree->viewTransform() * t;
    return t;
}

double Node::effectiveOpacity() const {
    double o = 1.0;
    for (const Node* n = this; n; n = n->m_parent)
        if (n->kind().spatial) o *= n->m_opacity;
    return o;
}

bool Node::localRect(double&, double&, double&, double&) const {
    return false;
}

// ----- properties and operations ---------------------------------------------

namespace {
// "position.x" names one component of a point property.
bool splitComponent(std::string_view name, std::string_view& base, int& comp) {
    // The length test demands a character before the dot, so ".x" is refused. "position.x" gives
    // the base "position" and comp 0; a ".y" ending gives 1.
    if (name.size() > 2 && name[name.size() - 2] == '.' &&
        (name.back() == 'x' || name.back() == 'y')) {
        base = name.substr(0, name.size() - 2);
        comp = name.back() == 'x' ? 0 : 1;
        return true;
    }
    return false;
}
} // namespace

// Whole names are tried before components, so a table entry that itself ends in ".x" would win
// over the split.
std::optional<Value> Node::getProperty(std::string_view name) const {
    if (auto* p = kind().findProperty(name)) return p->get(*this);
    std::string_view base;
    int comp = 0;
    if (splitComponent(name, base, comp)) {
        if (auto* p = kind().findProperty(base); p && p->type == ValueType::Point) {
            Vec2 v = p->get(*this).asPoint();
            return Value(comp == 0 ? v.x : v.y);
        }
    }
    return getExtraProperty(name);
}

namespace {
// Whether coerce(v, t) would give v itself.
bool fitsAsIs(const Value& v, ValueType t) {
    switch (t) {
    case ValueType::Any:
        return true;
    case ValueType::Null:
        return v.isNull();
    case ValueType::Bool:
        return v.isBool();
    case ValueType::Int:
        return v.isInt();
    case ValueType::Real:
        return v.isReal();
    case ValueType::Text:
        return v.isText();
    case ValueType::Point:
        return v.isPoint();
    case ValueType::List:
        return v.isList();
    case ValueType::Enum:
        return v.isInt() || v.isText();
    }
    return false;
}

// The value a property takes for `v` (`v` itself, or `converted` made
// from it), with what writing it would answer.
SetStatus propertyValue(const PropertyDef& p, const Value& v, std::optional<Value>& converted,
                        const Value*& out) {
    // The result points at v or into converted, so the caller must keep both alive while using it.
    // A wrong type is reported even for a read-only property, and accepts sees the coerced value.
    out = &v;
    if (!fitsAsIs(v, p.type)) {
        converted = coerce(v, p.type);
        if (converted) {
            out = &*converted;
        } else if (!(v.isNull() && (p.type == ValueType::Text || p.type == ValueType::List ||
                                    p.type == ValueType::Any))) {
            // Optional pictures, texts and regions take null.
            return SetStatus::WrongType;
        }
    }
    if (!p.set) return SetStatus::ReadOnly;
    // Null skips the property's rule, so an optional text can be cleared without accepts having to
    // allow for null.
    if (p.accepts && !out->isNull() && !p.accepts(*out)) return SetStatus::BadValue;
    return SetStatus::Ok;
}
} // namespace

SetStatus checkPropertyValue(const PropertyDef& p, const Value& v) {
    std::optional<Value> converted;
    const Value* use = nullptr;
    return propertyValue(p, v, converted, use);
}

SetStatus Node::checkProperty(std::string_view name, const Value& v) {
    if (auto* p = kind().findProperty(name)) return checkPropertyValue(*p, v);
    std::string_view base;
    int comp = 0;
    if (splitComponent(name, base, comp)) {
        if (auto* p = kind().findProperty(base); p && p->type == ValueType::Point)
            return v.isNumber() ? SetStatus::Ok : SetStatus::WrongType;
    }
    // A kind's own extra properties: written and put back.
    auto current = getExtraProperty(name);
    // The status comes from a real write, which is why the old value is read first and then
    // written back.
    const SetStatus st = setExtraProperty(name, v);
    if (current) setExtraProperty(name, *current);
    return st;
}

namespace {
// Writing a property that is not in the element's kind table: one
// component of a point ("position.x"), or one of the kind's extra ones.
SetStatus setOtherProperty(Node& n, std::string_view name, const Value& v) {
    std::string_view base;
    int comp = 0;
    if (splitComponent(name, base, comp)) {
        if (auto* p = n.kind().findProperty(base); p && p->type == ValueType::Point) {
            if (!v.isNumber()) return SetStatus::WrongType;
            // The setter takes whole points, so the other component is read and written back: with
            // position (3, 4), setting "position.x" to 10 writes (10, 4).
            Vec2 cur = p->get(n).asPoint();
            (comp == 0 ? cur.x : cur.y) = v.asReal();
            p->set(n, Value(cur));
            return SetStatus::Ok;
        }
    }
    return n.setExtraProperty(name, v);
}
} // namespace

SetStatus Node::setProperty(std::string_view name, const Value& v) {
    if (auto* p = kind().findProperty(name)) {
        std::optional<Value> converted;
        const Value* use = nullptr;
        const SetStatus st = propertyValue(*p, v, converted, use);
        if (st == SetStatus::Ok) p->set(*this, *use);
        return st;
    }
    return setOtherProperty(*this, name, v);
}

SetStatus Node::setProperty(std::string_view name, Value&& v) {
    if (auto* p = kind().findProperty(name)) {
        std::optional<Value> converted;
        const Value* use = nullptr;
        const SetStatus st = propertyValue(*p, v, converted, use);
        if (st != SetStatus::Ok) return st;
        // The move comes after the checks, so a refused value stays intact with the caller. Both
        // arms of the choice are lvalues, so no copy is made on the way.
        if (p->take)
            p->take(*this, std::move(use == &v ? v : *converted));
        else
            p->set(*this, *use);
        return st;
    }
    return setOtherProperty(*this, name, v);
}

bool Node::hasMethod(std::string_view method) const {
    if (m_script && m_script->scriptClass().findMethod(method)) return true;
    return kind().findMethod(method) != nullptr;
}

// A script method hides a kind method of the same name, and if its arguments do not fit, the
// kind's is not tried. For kind methods nullopt means that nothing ran, unlike the null Value that
// show returns.
std::optional<Value> Node::invoke(std::string_view method, std::span<const Value> args) {
    if (m_script) {
        if (auto* m = m_script->scriptClass().findMethod(method)) {
            ValueList coerced;
            if (!ScriptClass::coerceArgs(*m, args, coerced)) return std::nullopt;
            return m->call(*m_script, coerced);
        }
    }
    if (auto* m = kind().findMethod(method)) {
        // With one required parameter out of three, one to three arguments pass. Omitted ones are
        // not filled in, so the operation must look at the size of its list.
        if (args.size() < m->required || args.size() > m->params.size()) return std::nullopt;
        ValueList coerced;
        for (std::size_t i = 0; i < args.size(); ++i) {
            auto c = coerce(args[i], m->params[i]);
            if (!c) return std::nullopt;
            coerced.push_back(*c);
        }
        return m->call(*this, coerced);
    }
    return std::nullopt;
}

// Connections keep their order and duplicates are not merged: connecting the same handler twice
// makes emit() run it twice.
void Node::connect(Connection c) {
    m_connections.push_back(std::move(c));
}

void Node::connect(std::string_view signal, std::function<void(std::span<const Value>)> cb) {
    Connection c;
    c.signal = std::string(signal);
    c.callback = std::move(cb);
    m_connections.push_back(std::move(c));
}

// Drops callbacks and target connections alike. An emit() already under way works from its own
// copy and can still reach them.
void Node::disconnectAll(std::string_view signal) {
    std::erase_if(m_connections, [&](const Connection& c) { return c.signal == signal; });
}

void Node::emit(std::string_view signal, std::span<const Value> args) {
    if (m_queuedFree) return;
    // Handlers may connect, free or rebuild; work on a copy of the list.
    std::vector<Connection> matching;
    for (const auto& c : m_connections)
        if (c.signal == signal) matching.push_back(c);
    NodeRef self = ref();
    for (const auto& c : matching) {
        // The reference is tested first because a handler may have destroyed this node, and
        // m_queuedFree can then no longer be read.
        if (!self || m_queuedFree) return;
        if (c.callback) {
            c.callback(args);
            continue;
        }
        Node* target = c.target.get();
        if (!target || target->m_queuedFree) continue;
        // Bound values follow the signal's own: arguments (true) with binds (5) call the method
        // with (true, 5). Since the result of invoke() is dropped, a target that lacks the method
        // is passed over silently.
        ValueList all(args.begin(), args.end());
        all.insert(all.end(), c.binds.begin(), c.binds.end());
        target->invoke(c.method, all);
    }
}

// Gives nullopt in three cases: no script, no such field, or a field without a getter.
std::optional<Value> Node::field(std::string_view name) const {
    if (!m_script) return std::nullopt;
    const FieldDef* f = m_script->scriptClass().findField(name);
    if (!f || !f->get) return std::nullopt;
    return f->get(*m_script);
}

// Answers what setField() would without writing, so the rules of the two must change together.
SetStatus Node::checkField(std::string_view name, const Value& v) const {
    if (!m_script) return SetStatus::Unknown;
    const FieldDef* f = m_script->scriptClass().findField(name);
    if (!f) return SetStatus::Unknown;
    if (!f->set) return SetStatus::ReadOnly;
    if (f->type == ValueType::Enum) {
        if (v.isText() && f->enumTable)
            return f->enumTable->find(v.asText()) ? SetStatus::Ok : SetStatus::WrongType;
        return v.isInt() ? SetStatus::Ok : SetStatus::WrongType;
    }
    if (v.isNull() && f->type == ValueType::Any) return SetStatus::Ok;
    return fitsAsIs(v, f->type) || coerce(v, f->type) ? SetStatus::Ok : SetStatus::WrongType;
}

SetStatus Node::setField(std::string_view name, const Value& v) {
    if (!m_script) return SetStatus::Unknown;
    const FieldDef* f = m_script->scriptClass().findField(name);
    if (!f) return SetStatus::Unknown;
    if (!f->set) return SetStatus::ReadOnly;
    Value given = v;
    if (f->type == ValueType::Enum) {
        // Text is turned into the member's value here, so the setter receives that value and not
        // the name. A number passes without a lookup in the table.
        if (v.isText() && f->enumTable) {
            auto member = f->enumTable->find(v.asText());
            if (!member) return SetStatus::WrongType;
            given = Value(*member);
        } else if (!v.isInt()) {
            return SetStatus::WrongType;
        }
    } else if (!(v.isNull() && f->type == ValueType::Any)) {
        auto c = coerce(v, f->type);
        if (!c) return SetStatus::WrongType;
        given = std::move(*c);
    }
    f->set(*m_script, given);
    return SetStatus::Ok;
}

// Takes ownership and destroys the previous script; null just removes it. The script's ready() is
// called from readyTree() and not here, so a script that needs it must be set before that runs.
void Node::setScript(std::unique_ptr<Script> s) {
    m_script = std::move(s);
    if (m_script) m_script->m_node = this;
    if (m_tree) m_tree->structureChanged(); // the frame's scripted list changed
}

} // namespace vantor
