#pragma once

namespace KanvoVesko::AroundTheHouse {

// What the window game can hide and ask for: the four figures and six holdable things.
enum class DizzyWindowsId {
  None = 0,
  Zorbin = 1,
  Tuvva = 2,
  Ramsa = 3,
  Bunny = 4,
  Xylophone = 5,
  Drawing = 6,
  Koshel = 7,
  Salad = 8,
  Pavlova = 9,
  Cupcakes = 10,
};

}  // namespace KanvoVesko::AroundTheHouse
