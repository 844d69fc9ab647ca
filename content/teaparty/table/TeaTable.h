#pragma once

#include "Playpacks/00_TeaParty/table/TeaPartyActivityController.h"
#include "content/teaparty/Garden.h"

// The middle of the garden, where play begins. TeaTable.cpp lays it out and wires it; the rest are its bigger toys.
namespace Content::TeaGarden {

void AddTeaTable(Garden& garden);

// Each on a dormant node.
Ref<TeaPartyGabbletron> MakeGabbletron(Ref<Node> node);
Ref<TeaPartyButterfly> MakeButterfly(Ref<Node> node, Ref<Node> chaser);
// Its model hangs from the child "Pivot".
Ref<TeaPartyChest> MakeToyChest(Ref<Node> node);

}  // namespace Content::TeaGarden
