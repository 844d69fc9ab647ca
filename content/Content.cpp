/*
 * Tells the engine about the game's content by calling the registration function of one module
 * after another. RegisterAll is the only entry point; it names the layers first, then registers
 * the brick shaders, then the scenes, sounds and other assets. Most modules register their own
 * scenes, while the beach day and the UI gallery are registered here directly, as a scene paired
 * with its build function.
 */
#include "content/Content.h"

#include "content/SceneLayers.h"
#include "content/beach/BeachBearAnimations.h"
#include "content/beach/BeachDay.h"
#include "content/beach/BeachPlaces.h"
#include "content/devtools/DeveloperTools.h"
#include "content/drive/DriveTime.h"
#include "content/drive/GoForADrive.h"
#include "content/drive/Packing.h"
#include "content/drive/Statue.h"
#include "content/drive/WindowGames.h"
#include "content/effects/EffectYards.h"
#include "content/effects/LearningGoalScreens.h"
#include "content/house/AroundTheHouse.h"
#include "content/house/BackyardScene.h"
#include "content/house/BedroomScene.h"
#include "content/house/DizzyWindowsScene.h"
#include "content/house/FloorIsLava.h"
#include "content/house/HouseBearAnimations.h"
#include "content/house/HousePlaces.h"
#include "content/samples/SampleScenes.h"
#include "content/scenery/Showcase.h"
#include "content/services/ServiceAssets.h"
#include "content/shell/ShellContent.h"
#include "content/sidegames/jigsaw/JigsawScene.h"
#include "content/sidegames/photo/PhotoScene.h"
#include "content/sidegames/stickers/StickerBook.h"
#include "content/sounds/SoundAssets.h"
#include "content/teaparty/Garden.h"
#include "content/toybox/BrickShaders.h"
#include "content/toybox/ToyBoxScene.h"
#include "content/ui/Gallery.h"

namespace Content {
namespace {

// Gives the layer numbers their readable names. Apart from Floor, these constants are in
// content/SceneLayers.h, and one added there needs its own line here to be named.
void NameLayers() {
  Layers::Define(SceneLayers::Floor, "Floor");
  Layers::Define(SceneLayers::BrickFit, "BrickFit");
  Layers::Define(SceneLayers::Props, "Props");
  Layers::Define(SceneLayers::Outlined, "Outlined");
  Layers::Define(SceneLayers::CoverDrag, "CoverDrag");
  Layers::Define(SceneLayers::Vignette, "Vignette");
  Layers::Define(SceneLayers::Washable, "Washable");
  Layers::Define(SceneLayers::SurfWave, "SurfWave");
}

}  // namespace

void RegisterAll() {
  NameLayers();
  RegisterBrickShaders();
  Showcase::Register();
  ToyBoxScene::Register();
  EffectYards::Register();
  Samples::Register();
  Photo::Register();
  StickerBook::Register();
  Jigsaw::Register();
  RegisterSoundAssets();
  RegisterLearningGoalScreens();
  RegisterServiceAssets();
  DeveloperTools::Register();
  TeaGarden::Register();
  Drive::RegisterGoForADrive();
  Drive::RegisterPacking();
  Drive::RegisterDriveTime();
  Drive::RegisterStatue();
  WindowGames::Register();
  House::RegisterSamples();
  House::RegisterAroundTheHouse();
  Beach::RegisterSamples();
  // The build function is passed and not called, so the beach is not built at this point.
  Scenes::Register({Beach::BeachDayScene, Beach::BuildBeachDay});
  House::RegisterFloorIsLava();
  House::RegisterBedroomScene();
  House::RegisterDizzyWindows();
  House::RegisterBackyardScene();
  HouseBears::Register();
  BeachBears::Register();
  Shell::Register();
  // The same BuildGallery fills the stage of the UiUnchanged benchmark, so a change to the gallery
  // also shifts that benchmark's figures.
  Scenes::Register({Ui::GalleryScene, Ui::BuildGallery});
}

}  // namespace Content
