#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vantor {

/// An error from user data (a prefab, a settings file, a script line):
/// a message that names the file and the element where it can.
struct Error {
    std::string message;
};

/// A value or an error, for everything that reads user data. Ignoring one
/// is a compile error under -Werror: an error dropped on the floor is lost.
template <class T> class [[nodiscard]] Result {
  public:
    Result(T value) : m_v(std::move(value)) {}
    Result(Error e) : m_v(std::move(e)) {}

    bool ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(m_v); }
    const T& value() const { return std::get<0>(m_v); }
    T& operator*() { return value(); }
    T* operator->() { return &value(); }
    const std::string& error() const { return std::get<1>(m_v).message; }

  private:
    std::variant<T, Error> m_v;
};

template <> class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Error e) : m_err(std::move(e.message)), m_ok(false) {}
    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const std::string& error() const { return m_err; }

  private:
    std::string m_err;
    bool m_ok = true;
};

} // namespace vantor
