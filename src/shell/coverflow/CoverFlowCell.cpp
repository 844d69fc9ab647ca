/*
 * Recycles covers: releasing one deactivates and detaches it but leaves it in its pool, where
 * CreateCell finds it by its inactive flag.
 */
#include "shell/coverflow/CoverFlowCell.h"

namespace KanvoVesko {

Ref<AbstractCoverFlowCell> AbstractCoverFlowCell::CreateCell() const {
  return GetNode()->Source().As<AbstractCoverFlowCell>().Instantiate();
}

void AbstractCoverFlowCell::SetActive(bool value, Ref<Node> owner) {
  isActive = value;
  if (!value) {
    data.reset();
    Index = 0;
    // PlaceCell compares this offset with the new one, so a reused cover must not bring along its
    // old place.
    FlowIndexOffset = 0;
    GetNode()->SetParent(nullptr, Keep::LocalPose);
  } else if (owner) {
    GetNode()->SetParent(owner, Keep::LocalPose);
  }
  GetNode()->SetActive(value);
}

void CoverFlowCellPool::RegisterCell(Template<AbstractCoverFlowCell> template_) {
  cells[template_.Prototype()->ID()] = template_;
}

Ref<AbstractCoverFlowCell> CoverFlowCellPool::CreateCell(const std::string& id, Ref<Node> owner) {
  if (!cells.contains(id)) throw Error(fmt::format("[CoverFlowCellPool] {0} has no cell with id ({1})", Name(), id));
  auto& pool = pools[id];
  auto cell = std::ranges::find_if(pool, [](const auto& candidate) { return !candidate->IsActive(); });
  // Inserting may move the vector's storage, so the iterator is taken anew from insert.
  if (cell == pool.end()) cell = pool.insert(cell, cells.at(id).Instantiate(owner));
  (*cell)->SetActive(true, owner);
  return *cell;
}

}  // namespace KanvoVesko
