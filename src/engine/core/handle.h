#pragma once
// Weak handle to an engine object or component. It reads empty once the object has been
// destroyed (after the end of the frame in which Destroy was called). Registries that
// may outlive what they list (popup stacks, pools, followers, callbacks) hold these,
// never raw pointers.
#include <memory>
#include <type_traits>

namespace engine {

class GameObject;
class Component;

namespace detail {
std::shared_ptr<GameObject> SharedFrom(GameObject* obj);
std::shared_ptr<Component> SharedFrom(Component* comp);
}  // namespace detail

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const std::shared_ptr<T>& p) : m_ptr(p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& o) : m_ptr(o.weak()) {}
  // From a live raw pointer of an engine object or component.
  Handle(T* raw) {
    if (raw) m_ptr = std::static_pointer_cast<T>(detail::SharedFrom(raw));
  }

  T* get() const { return m_ptr.lock().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !m_ptr.expired(); }
  bool expired() const { return m_ptr.expired(); }
  void reset() { m_ptr.reset(); }
  const std::weak_ptr<T>& weak() const { return m_ptr; }

  template <class U>
  bool operator==(const Handle<U>& o) const {
    return !m_ptr.owner_before(o.weak()) && !o.weak().owner_before(m_ptr);
  }
  bool operator==(std::nullptr_t) const { return expired(); }

 private:
  std::weak_ptr<T> m_ptr;
};

template <class T>
Handle<T> MakeHandle(T* raw) {
  return Handle<T>(raw);
}

}  // namespace engine
