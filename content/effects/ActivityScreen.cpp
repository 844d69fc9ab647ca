/*
 * Builds the screen pieces that activities share: a counter with flying icons, a single count
 * marker, a big number, a splat over the screen and piles of framed photos. Each function makes
 * its nodes, connects them to the component that runs them and returns that component to the
 * caller. Counter and marker share the same pair of icons, and both photo effects share the same
 * pile. A snapshot camera is added to a photo effect that already exists, so AddPhotoEffect comes
 * first.
 */
#include "content/effects/ActivityScreen.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Content {
namespace {

constexpr float IconSize = 96;
// Photos lie over the splat, so a splat on the screen does not cover a picture.
constexpr int SplatSortOrder = 5, PhotoSortOrder = 20;
// The size of the snapshot's render target and, times 1.1, of the photo in its frame. Using it for
// both keeps the picture from being stretched.
constexpr Vec2i PhotoPixels{512, 384};

struct IconPair {
  Ref<Node> node;
  Ref<UiImage> empty, filled;
};

// Both icons have the same size and place, and the filled one starts hidden, so a slot begins
// empty and changes by showing the other image.
IconPair AddIconPair(Ui::Parent parent, const std::string& icon, Color color) {
  const auto slot = Ui::Box(parent, "Slot").At(Anchor::Middle).Size(IconSize, IconSize);
  return {slot.GetNode(), Ui::Icon(slot, icon, IconSize, Ui::Colors::Line).Named("Empty"),
          Ui::Icon(slot, icon, IconSize, color).Named("Filled").Hidden()};
}

Template<TransitionUIElement> FlyingIcon(const std::string& icon, Color color) {
  // Captures by value, because the builder may run long after this call, when the string behind
  // the reference could be gone.
  return {"FlyingIcon", [=](Ref<Node> root) {
            const auto mover = Ui::Box(Ui::Box(Ui::On(root), ""), "Mover").At(Anchor::Middle).Size(IconSize, IconSize);
            const auto pivot = Ui::Box(mover, "Pivot");
            // A larger copy of the icon, added first so that it lies behind: 96 * 1.18 is about
            // 113, which leaves a rim of nearly 9 on each side.
            Ui::Icon(pivot, icon, IconSize * 1.18f);
            Ui::Icon(pivot, icon, IconSize, color);
            const auto flyer = root->Add<TransitionUIElement>();
            flyer->collectableCounter = mover;
            flyer->collectableCounterPivot = pivot;
            flyer->targetSpawnScale = One * 1.3f;
          }};
}

const MaterialPtr& SplatMaterial() {
  // The static makes this run once, on first use, and later calls get the same material. Cover
  // takes the strongest of the three splats, so overlaps don't add up, and a splat left at its
  // clear default adds nothing. An _Offset of 0.5 is neutral, and values from 0 to 1 shift the
  // image by up to 0.06 either way.
  static const MaterialPtr material = Material::Create(Shader::Register({
      .name = "Effects/Splat",
      .kind = ShaderKind::Unlit,
      .state = Material::UnlitOnTop()->state,
      .properties = {{"_Offset", Vec4{}}, {"_Alpha", 1.f}},
      .textures = {{"_Splat1", Color::Clear}, {"_Splat2", Color::Clear}, {"_Splat3", Color::Clear}},
      .functions = R"(
        float Cover(vec2 at) { return max(Sample(_Splat1, at).a, max(Sample(_Splat2, at).a, Sample(_Splat3, at).a)); })",
      // It runs down the screen as it fades, and is lit from the upper left.
      .surface = R"(
        vec2 at = s.uv + (_Offset.xy - .5) * .12 + vec2(0, .1 * (1. - _Alpha));
        s.color = mix(s.color, vec3(1), .45 * (1. - Cover(at + vec2(-.004, .012))));
        s.color *= mix(.86, 1., Cover(at + vec2(.004, -.016)));
        s.alpha *= Cover(at) * _Alpha * .94;)",
  }));
  return material;
}

void BuildFramedPicture(Ref<Node> root) {
  constexpr float Border = 26, Chin = 90;
  // The photo is 563.2 by 422.4, so the frame is 615.2 wide and 26 + 422.4 + 90 = 538.4 high. The
  // deep lower edge holds the heart at its middle.
  const Vec2 size = Vec2(PhotoPixels) * 1.1f + Vec2{2 * Border, Border + Chin};
  const auto frame =
      Ui::Panel(Ui::On(root), "", Palette::Ivory, 18).Pin(Anchor::BottomLeft, {}, size).At(Anchor::BottomLeft);
  Ui::Icon(frame, "heart", 48, Palette::Pink).At(Anchor::Bottom, {0, Chin / 2});
  const auto photo = root->Add<RenderTexturePhoto>();
  // The rect is that of the whole frame, so the border and the heart move with the photo.
  photo->rect = frame.GetRect();
  photo->photoImage =
      Ui::Shape(frame, "Photo", Palette::White, 8).Pin(Anchor::Top, {0, -Border}, Vec2(PhotoPixels) * 1.1f);
}

// Works for an effect type that has framedPictureTemplate, flashImage and canvasScaler; the caller
// fills in what differs.
template <class Effect>
Ref<Effect> AddPicturePile(Ref<Node> stage) {
  const auto canvas = Ui::Canvas(stage, "PhotoCanvas", PhotoSortOrder);
  const auto flash = Ui::Shape(canvas, "Flash", Palette::White).Hidden();
  // The flash covers the canvas when shown, so it must let touches through.
  flash->catchesTouches = false;
  const Ref<Effect> effect = Ui::Box(canvas, "Photos").GetNode()->Add<Effect>();
  effect->framedPictureTemplate = {"FramedPicture", BuildFramedPicture};
  effect->flashImage = flash;
  effect->canvasScaler = canvas;
  return effect;
}

}  // namespace

Ref<CounterUIController> AddCounter(Ref<UiCanvas> canvas, int slots, const std::string& icon, Color color) {
  constexpr float Padding = 22;
  const auto group = Ui::Box(canvas, "Counter").Pin(Anchor::Top, {}, {});
  // For n slots there are n - 1 gaps. Of the four paddings, two lie between panel and row and two
  // are the row's own insets. The height is 96 + 44 = 140, and half of it as the corner radius
  // makes the ends round.
  const Vec2 size{slots * (IconSize + Ui::Gap) - Ui::Gap + 4 * Padding, IconSize + 2 * Padding};
  const auto panel = Ui::Panel(group, "Panel", Ui::Colors::Paper, size.y / 2).Pin(Anchor::Top, {0, -Ui::Margin}, size);
  const auto row =
      Ui::Row(panel, "Slots", Ui::Gap, Insets::All(Padding)).Pin(Anchor::Middle, {}, size - Vec2{2 * Padding, 0});
  group.GetNode()->Add<PanelTransition>()->group = group;

  const auto counter = group.GetNode()->Add<CounterUIController>();
  for (int i = 0; i < slots; ++i) {
    const IconPair pair = AddIconPair(row, icon, color);
    const auto slot = pair.node->Add<CounterUIElement>();
    slot->empty = pair.empty;
    slot->filled = pair.filled;
    counter->counterUI.push_back(slot);
  }
  counter->useTransitionCounter = true;
  counter->transitionTemplate = FlyingIcon(icon, color);
  // A box beside the counter's group, not inside it, so the panel's transition does not carry the
  // flying icons along. It is added later and so lies over the panel.
  counter->transitionParent = Ui::Box(canvas, "FlyingIcons");
  return counter;
}

Ref<CountCollectableUI> AddCountMarker(Ui::Parent parent, const std::string& icon, Color color) {
  const IconPair pair = AddIconPair(parent, icon, color);
  const auto marker = pair.node->Add<CountCollectableUI>();
  marker->ImageEmptyUI = pair.empty;
  marker->ImageUI = pair.filled;
  return marker;
}

Ref<CountCollectableNumber> AddBigNumber(Ref<UiCanvas> canvas) {
  constexpr int Highest = 10;
  const auto area = Ui::Box(canvas, "BigNumber");
  const auto number = area.GetNode()->Add<CountCollectableNumber>();
  number->backgroundFadeImage = Ui::Backdrop(area);
  number->numberImage = Ui::Picture(area, "Number").Size(460, 460).At(Anchor::Middle);
  // Starts at 0 so that the index of a sprite is the number it shows, up to and including 10.
  for (int i = 0; i <= Highest; ++i) number->numberSprites.push_back(Sprite::Load(fmt::format("effects/number{}", i)));
  return number;
}

Ref<ScreenSplatEffect> AddScreenSplat(Ref<Node> stage) {
  const auto canvas = Ui::Canvas(stage, "SplatCanvas", SplatSortOrder);
  canvas->scaling = CanvasScaling::Pixels;
  const auto overlay = Ui::Shape(canvas, "Splat", Palette::White).At(Anchor::Middle);
  overlay->material = SplatMaterial();
  overlay->catchesTouches = false;

  const auto splat = canvas.GetNode()->Add<ScreenSplatEffect>();
  splat->imageRect = overlay.GetRect();
  // Both fields refer to the same texture, so what is drawn into alphaTex appears on the overlay.
  splat->alphaTex = overlay->texture = Texture::Create(1, 1);
  // The files are numbered from 1, the list from 0: splat1 is at index 0.
  for (int i = 1; i <= ScreenSplatEffect::NumSplatTextures; ++i) {
    splat->splatTextures.push_back(Texture::Load(fmt::format("effects/splat{}", i)));
  }
  return splat;
}

Ref<RenderTexturePhotoEffect> AddPhotoEffect(Ref<Node> stage) {
  return AddPicturePile<RenderTexturePhotoEffect>(stage);
}

// Position and lookAt are both in the parent's space and must differ, as their difference is the
// view direction. Each call makes its own render target and appends a camera, so one effect can
// have several.
Ref<Camera> AddSnapshotCamera(Ref<RenderTexturePhotoEffect> effect, Ref<Node> parent, Vec3 position, Vec3 lookAt) {
  const auto camera = parent->AddChild("SnapshotCamera", position, LookRotation(lookAt - position))->Add<Camera>();
  camera->fieldOfView = 32;
  // Keeps the interface, the photo pile included, out of the picture.
  camera->layers &= ~Layers::Bit(Layers::UI);
  camera->target = RenderTexture::Create(PhotoPixels.x, PhotoPixels.y);
  // Disabled, so that it does not render along with the main camera in every frame.
  camera->SetEnabled(false);
  effect->snapCameras.push_back(camera);
  return camera;
}

// The pictures are supplied by the caller instead of being taken by a camera, so no snapshot
// camera is needed.
Ref<PhotoEffect> AddPretendPhotoEffect(Ref<Node> stage, std::vector<TexturePtr> pictures, Ref<Node> origin) {
  const auto effect = AddPicturePile<PhotoEffect>(stage);
  effect->photos = std::move(pictures);
  effect->cameraTransform = origin;
  return effect;
}

}  // namespace Content
