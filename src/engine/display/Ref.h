#pragma once

#include <memory>
#include <type_traits>

namespace engine {

[[noreturn]] void failOnStaleRef();

/// A handle on a display object that knows when the object is gone: it is false from the moment of the removal.
template <class Object>
class Ref {
public:
  Ref() = default;
  Ref(Object& object) : object_(&object), identity_(object.identity()) {}

  template <class Other>
  requires(!std::is_same_v<Other, Object> && std::is_convertible_v<Other*, Object*>) Ref(const Ref<Other>& other)
      : object_(other.identity_.expired() ? nullptr : other.object_), identity_(other.identity_) {}

  /// The object, or null when it is gone.
  Object* get() const { return identity_.expired() || object_->isRemoved() ? nullptr : object_; }
  explicit operator bool() const { return get() != nullptr; }

  /// An object that was removed during the event at hand can still be used; using an older one is a bug, and throws.
  Object* operator->() const {
    if (identity_.expired()) failOnStaleRef();
    return object_;
  }
  Object& operator*() const { return *operator->(); }

  /// Removes the object if it is still there.
  void remove() const {
    if (Object* object = get()) object->remove();
  }

private:
  template <class>
  friend class Ref;

  Object* object_ = nullptr;
  std::weak_ptr<void> identity_;
};

}  // namespace engine
