#pragma once

#include <memory>

namespace vantor {

class Node;

/// A handle to an element that reads null once the element is destroyed,
/// instead of dangling. Cheap to copy.
class NodeRef {
  public:
    NodeRef() = default;
    explicit NodeRef(std::shared_ptr<Node*> token) : m_token(std::move(token)) {}
    Node* get() const { return m_token ? *m_token : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Node* operator->() const { return get(); }
    bool operator==(const NodeRef& o) const { return get() == o.get(); }

  private:
    std::shared_ptr<Node*> m_token;
};

} // namespace vantor
