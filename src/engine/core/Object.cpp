/*
 * Gives each object a serial and a slot in one shared table, through which references learn
 * whether it still lives. An object goes from alive to merely readable with MarkDestroyed, then to
 * gone with Retire, which frees its slot for a later object.
 */
#include "engine/core/Object.h"

#include "engine/core/Callback.h"
#include "engine/core/Error.h"
#include "engine/core/internal/Immortal.h"

namespace Engine {
namespace {

using Internal::ObjectSlot;

constexpr std::uint32_t NoSerial = ~std::uint32_t{};
constinit ObjectSlot emptySlot{NoSerial, NoSerial, nullptr};

struct ObjectTable {
  std::vector<ObjectSlot> slots{emptySlot};
  std::vector<std::uint32_t> free;
  std::uint32_t lastSerial = 0;
};

}  // namespace

constinit ObjectSlot* Internal::objectSlots = &emptySlot;

Object::Object() {
  auto& table = Internal::Immortal<ObjectTable>();
  id.serial = ++table.lastSerial;
  if (table.free.empty()) {
    id.slot = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
    // Growing the vector may move its storage, so the published pointer is renewed.
    Internal::objectSlots = table.slots.data();
  } else {
    id.slot = table.free.back();
    table.free.pop_back();
  }
  // A reused slot gets a new serial, so an old id {1, 1} no longer matches once slot 1 holds
  // serial 2.
  table.slots[id.slot] = {id.serial, id.serial, this};
}

Object::~Object() { Retire(); }

void Object::MarkDestroyed() {
  if (Internal::IsAlive(id)) Internal::objectSlots[id.slot].aliveSerial = NoSerial;
}

void Object::Retire() {
  // The destructor calls this again after an earlier Retire; freeing the slot twice would hand it
  // to two objects.
  if (!Internal::IsReadable(id)) return;
  Internal::objectSlots[id.slot] = emptySlot;
  Internal::Immortal<ObjectTable>().free.push_back(id.slot);
}

void Internal::ThrowEmptyReference(ObjectId id) {
  throw Error(id.serial ? "Used a reference to a destroyed object" : "Used an empty reference");
}

Owner::Owner(ObjectId id) : id(id) {
  if (const Object* object = Internal::Resolve(id)) keepAlive = object->KeepAlive();
}

}  // namespace Engine
