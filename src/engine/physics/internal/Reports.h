#pragma once

#include <map>
#include <set>

#include "engine/physics/Contacts.h"
#include "engine/physics/internal/Space.h"

namespace Engine::Internal {

using ColliderPair = std::pair<Ref<Collider>, Ref<Collider>>;  // the older first
using Contacts = std::map<ColliderPair, Collision>;            // as the older sees them

// Remembers which pairs touch or overlap, and tells listeners when that changes. Only pairs that someone listens to
// are followed, and only colliders that changed are looked at again.
class Reports {
 public:
  static Reports& Get();

  void NoteChanged(ColliderState& state);
  void NoteDisabled(ColliderState& state);
  // In its OnDestroy, while listeners can still read it.
  void NoteDestroyed(const ColliderState& state);

  static bool HearsContacts(const ColliderState& state);
  // `touching` covers the bodies that were awake in this step.
  void ReportContacts(const Contacts& touching);
  void ReportTriggers();

 private:
  std::set<ColliderPair> FindOverlaps();

  std::vector<Ref<Collider>> changed;
  std::set<ColliderPair> overlaps;
  std::vector<ColliderPair> severed;  // overlaps that owe an exit
  Contacts contacts;
};

}  // namespace Engine::Internal
