#pragma once

#include "engine/core/Value.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/scene/Kind.hpp"
#include "engine/scene/NodeRef.hpp"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class SceneTree;
class Script;

/// A connection from one of an element's events to an operation: either a
/// named operation on a target element (its script's first, then its
/// kind's), or a C++ callback.
struct Connection {
    std::string signal;
    NodeRef target;
    std::string method;
    ValueList binds;
    std::function<void(std::span<const Value>)> callback;
};

/// An element of the tree. The plain kind "Node" is a positioned group;
/// the other kinds derive from it. Children are owned; z-order is child
/// order (later children draw on top).
class Node {
  public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static const KindInfo& kindInfo();
    virtual const KindInfo& kind() const { return kindInfo(); }
    const std::string& kindName() const { return kind().name; }
    bool isA(std::string_view kindName) const { return kind().isA(kindName); }

    // --- tree -------------------------------------------------------------
    const std::string& name() const { return m_name; }
    void setName(std::string n) { m_name = std::move(n); }
    Node* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<Node>>& children() const { return m_children; }
    std::size_t childCount() const { return m_children.size(); }
    Node* child(std::size_t i) const {
        return i < m_children.size() ? m_children[i].get() : nullptr;
    }
    int indexInParent() const;
    /// Adds a child (at `index`, or last). Inside a live tree the new
    /// subtree enters it and runs its start callbacks, children first.
    /// Returns null, changing nothing, for a null child, one that already
    /// has a parent or is the root of a tree, and this element or one of
    /// its ancestors.
    Node* addChild(std::unique_ptr<Node> child, int index = -1);
    /// Room for `n` children in all, so that adding them moves none.
    void reserveChildren(std::size_t n) { m_children.reserve(n); }
    /// Detaches a child without destroying it.
    std::unique_ptr<Node> removeChild(Node* child);
    /// Moves a child to another position among its siblings.
    void moveChild(Node* child, int index);
    /// The element at a slash-separated path from here ("a/b", "..", "."),
    /// or null when there is none.
    Node* find(std::string_view path) const;
    template <class T> T* findAs(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }
    /// Path from the tree's root element, "Main/Menu/Start".
    std::string path() const;
    bool isAncestorOf(const Node* n) const;

    SceneTree* tree() const { return m_tree; }
    bool inTree() const { return m_tree != nullptr; }
    /// Frees this element and its subtree at the end of the frame. From now
    /// on it gets no further events.
    void queueFree();
    bool isQueuedForFree() const { return m_queuedFree; }
    /// A handle to this element; the first one asked for makes it, so
    /// elements nothing ever points at cost no allocation for it.
    NodeRef ref() const {
        if (!m_self) m_self = std::make_shared<Node*>(const_cast<Node*>(this));
        return NodeRef(m_self);
    }

    // --- transform and visibility (spatial kinds) ---------------------------
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 p) { m_position = p; }
    double rotation() const { return m_rotation; }
    void setRotation(double deg) { m_rotation = deg; }
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 s) { m_scale = s; }
    double opacity() const { return m_opacity; }
    void setOpacity(double o) { m_opacity = o; }
    bool visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }
    void show() { m_visible = true; }
    void hide() { m_visible = false; }
    /// Own visibility and every ancestor's.
    bool isVisibleInTree() const;
    Transform2D localTransform() const;
    /// Transform into the canvas this element draws in: the world, or the
    /// screen space of the nearest enclosing Layer.
    Transform2D canvasTransform() const;
    /// Transform onto the design screen (through the current camera for
    /// world elements, directly for Layer contents).
    Transform2D screenTransform() const;
    /// The Layer this element draws in, or null for the world.
    const Node* enclosingLayer() const;
    /// Opacity multiplied down from the ancestors.
    double effectiveOpacity() const;
    /// The element's own drawn or touch area in local units, or none.
    virtual bool localRect(double& x, double& y, double& w, double& h) const;

    // --- properties, operations, events -------------------------------------
    std::optional<Value> getProperty(std::string_view name) const;
    SetStatus setProperty(std::string_view name, const Value& v);
    /// The same for a value the caller gives up, which a property that
    /// keeps its value (a text) takes over instead of copying.
    SetStatus setProperty(std::string_view name, Value&& v);
    /// What setProperty would answer for `v`, leaving the element as it is.
    SetStatus checkProperty(std::string_view name, const Value& v);
    /// Runs an operation by name: the script's first, then the kind's.
    /// Returns none when neither has it or the arguments do not fit.
    std::optional<Value> invoke(std::string_view method, std::span<const Value> args);
    bool hasMethod(std::string_view method) const;
    void connect(Connection c);
    /// Connects a C++ callback to an event.
    void connect(std::string_view signal, std::function<void(std::span<const Value>)> cb);
    void disconnectAll(std::string_view signal);
    void emit(std::string_view signal, std::span<const Value> args = {});
    const std::vector<Connection>& connections() const { return m_connections; }

    // --- script -------------------------------------------------------------
    Script* script() const { return m_script.get(); }
    /// A field of the element's script by name, or none when the element
    /// has no script or the script no such field.
    std::optional<Value> field(std::string_view name) const;
    /// Writes a field of the script by name: the value is coerced to the
    /// field's type, enumeration members may be given by name or number.
    SetStatus setField(std::string_view name, const Value& v);
    /// What setField would answer for `v`, leaving the field as it is.
    SetStatus checkField(std::string_view name, const Value& v) const;
    void setScript(std::unique_ptr<Script> s);

    // --- engine hooks ---------------------------------------------------------
    /// Called by the tree after the element and all its children have
    /// entered it, before the script's start.
    virtual void onReady() {}
    /// Called when the element leaves the tree (detached or freed).
    virtual void onExitTree() {}
    /// Timers, animation players, tweeners and sound players advance here.
    virtual void advance(double /*dt*/) {}
    /// Which advance group the element belongs to (0: none).
    virtual int advanceGroup() const { return 0; }
    /// Properties outside the kind's table ("material/progress_value").
    virtual std::optional<Value> getExtraProperty(std::string_view) const { return std::nullopt; }
    virtual SetStatus setExtraProperty(std::string_view, const Value&) {
        return SetStatus::Unknown;
    }

  private:
    friend class SceneTree;
    void enterTree(SceneTree* t);
    void readyTree();
    void exitTree();
    void markFreed();

    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    SceneTree* m_tree = nullptr;
    bool m_queuedFree = false;
    mutable std::shared_ptr<Node*> m_self;
    Vec2 m_position;
    double m_rotation = 0.0;
    Vec2 m_scale{1.0, 1.0};
    double m_opacity = 1.0;
    bool m_visible = true;
    std::vector<Connection> m_connections;
    std::unique_ptr<Script> m_script;
};

/// Declares the kind boilerplate in a class body.
#define VANTOR_KIND()                                                                              \
  public:                                                                                          \
    static const ::vantor::KindInfo& kindInfo();                                                   \
    const ::vantor::KindInfo& kind() const override {                                              \
        return kindInfo();                                                                         \
    }

} // namespace vantor
