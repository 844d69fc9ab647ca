#pragma once

#include <compare>
#include <cstdint>
#include <memory>

namespace Engine {

// Names one object for good: serials count up in creation order and are never given out again.
struct ObjectId {
  std::uint32_t serial = 0;  // 0 names nothing
  std::uint32_t slot = 0;

  auto operator<=>(const ObjectId&) const = default;
};

// Anything that a Ref can point to and that can own a callback: a Node, a Component, a Scene or a SharedObject.
// Objects are made, used and destroyed on the main thread only.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id; }
  // What an owner must hold to keep this object alive; null for objects that the scene owns.
  virtual std::shared_ptr<const void> KeepAlive() const { return nullptr; }

 protected:
  Object();
  // From here on references test as none, but can still be followed.
  void MarkDestroyed();
  // From here on following a reference throws.
  void Retire();

 private:
  ObjectId id;
};

// The base of plain objects (actions, commands, strategies, services without a node). Make them with std::make_shared.
// A callback, listener or routine that one of them owns keeps it alive; a Ref to it does not.
class SharedObject : public Object, public std::enable_shared_from_this<SharedObject> {
 public:
  std::shared_ptr<const void> KeepAlive() const final { return weak_from_this().lock(); }

 protected:
  template <class T>
  static std::shared_ptr<T> Shared(T* self) {
    return {self->shared_from_this(), self};
  }
};

namespace Internal {

struct ObjectSlot {
  std::uint32_t aliveSerial;
  std::uint32_t readableSerial;
  Object* object;
};

// Slot 0 matches no id, so an empty id needs no test of its own.
extern ObjectSlot* objectSlots;

inline bool IsAlive(ObjectId id) { return objectSlots[id.slot].aliveSerial == id.serial; }
inline bool IsReadable(ObjectId id) { return objectSlots[id.slot].readableSerial == id.serial; }
inline Object* Resolve(ObjectId id) { return IsReadable(id) ? objectSlots[id.slot].object : nullptr; }
[[noreturn]] void ThrowEmptyReference(ObjectId id);

}  // namespace Internal
}  // namespace Engine
