/*
 * Composes the beach picture from models and turns it into a sprite. The stage comes first, then
 * the sun, the sea and the props are placed on it, and each bear is added along with a shade at
 * its feet. ToSprite comes last, so whatever belongs in the picture must be in the portrait before
 * it. Greater z is further back: the sea stands near 2.5, the shell in front at -1.45.
 */
#include "content/beach/Cover.h"

#include "content/beach/BeachModels.h"
#include "content/figures/Bear.h"
#include "content/shell/home/CoverArt.h"

namespace Content {
namespace {

using namespace Palette;
using CoverArt::Place;
namespace Props = Beach::Models;

// The sea standing up behind the sand, with foam along its edge and ripples on it.
MeshPtr Sea() {
  return Model("BeachCover/Sea", [](MeshKit& kit) {
    kit.Box({5.8f, 1.6f, 0.1f}).At(0, 0.55f, 2.6f).Paint(Water, Color::Hex(0x2e9df0)).Glow(0.55f);
    kit.Ball({0.9f, 0.1f, 0.5f}).At(-2.4f, 0, 2.4f).Repeat(7, Right * 0.8f).Paint(White).Glow(0.7f);
    // The box is 0.1 thick about z 2.6, so its front is at 2.55. At 2.54 the ripples just break
    // through it; further back they would vanish inside.
    kit.Ball({0.35f, 0.04f, 0.02f}).At(-2.1f, 0.8f, 2.54f).Repeat(5, Right * 1).Paint(Lighter(Water, 0.6f)).Glow();
    kit.Ball({0.3f, 0.04f, 0.02f}).At(-1.6f, 1.15f, 2.54f).Repeat(4, Right * 1.1f).Paint(Lighter(Water, 0.6f)).Glow();
  });
}

}  // namespace

SpritePtr BeachDayCover() {
  Portrait cover = CoverArt::Stage(Color::Hex(0x8fd3f7), Sand);
  Place(cover, Models::SmilingSun(), {1.35f, 3.35f, 2.9f}, 0, 0.5f);
  Place(cover, Sea(), {});
  Place(cover, Props::PalmTree(), {-1.95f, 0, 1.7f}, 160, 0.5f);
  Place(cover, Props::Parasol(Red), {1.65f, 0, 1.4f}, 20, 0.85f);
  Place(cover, Props::Towel(Blue), {0.95f, 0, 0.7f}, 80, 0.5f);
  Place(cover, Props::SandCastle(), {1.5f, 0, -1.25f}, -15, 0.22f);
  Place(cover, Props::SandBucket(Yellow), {-1.6f, 0, -1.1f}, -20, 0.7f);
  Place(cover, Props::Shell(Coral), {-0.05f, 0.02f, -1.45f}, 30, 0.4f);

  // A shade and its bear share one position, so move both together.
  CoverArt::AddShade(cover, Sand, {-1.45f, 0, 0.6f}, 0.45f);
  AddToPortrait(cover, Bear::Ramsa, BearPoses::Waving, {-1.45f, 0, 0.6f}, 165);
  CoverArt::AddShade(cover, Sand, {1.4f, 0, 0.65f}, 0.45f);
  AddToPortrait(cover, Bear::Koshel, BearPoses::Laughing, {1.4f, 0, 0.65f}, 200);
  CoverArt::AddShade(cover, Sand, {-0.65f, 0, -0.75f}, 0.38f);
  AddToPortrait(cover, Bear::Tuvva, BearPoses::Cheering, {-0.65f, 0, -0.75f}, 170);
  CoverArt::AddShade(cover, Sand, {0.55f, 0, -0.8f}, 0.38f);
  AddToPortrait(cover, Bear::Zorbin, BearPoses::Cheering, {0.55f, 0, -0.8f}, 195);
  return cover.ToSprite();
}

}  // namespace Content
