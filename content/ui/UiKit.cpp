/*
 * Builds the app's UI parts by stacking a few primitives. NodeFor picks or makes the node, Box
 * gives it a rect that fills its parent, and BoxWith adds one component; surfaces, texts and
 * layouts are made through these, and the controls are put together from them in turn. Controls
 * then wire their parts into an engine component such as UiToggle or UiSlider. Placement goes
 * last: a part fills its parent until the caller pins, docks or sizes the widget that it gets
 * back.
 */
#include "content/ui/UiKit.h"

#include <set>

#include "content/ui/Feedback.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace Content::Ui {
namespace {

constexpr float ControlHeight = 96;
constexpr float SmallestTextShare = 0.7f;
constexpr float OwnCameraDepth = 10;
constexpr Color ShadowColor = Color::Hex(0x24305e);
constexpr Color OffColor = Color::Hex(0xc5cfdd);

// In place, the parent's own node is used and the name is ignored, which is why such callers can
// pass an empty one.
Ref<Node> NodeFor(Parent parent, std::string name) {
  return parent.inPlace ? parent.node : parent.node->AddChild(std::move(name));
}

template <class T>
Widget<T> BoxWith(Parent parent, std::string name) {
  return Box(parent, std::move(name)).GetNode()->Add<T>();
}

template <class Layout, class Spacing>
Widget<Layout> LayoutWith(Parent parent, std::string name, Spacing spacing, Insets padding, Vec2 alignment) {
  const auto layout = BoxWith<Layout>(parent, std::move(name));
  layout->SetSpacing(spacing);
  layout->SetPadding(padding);
  layout->SetAlignment(alignment);
  return layout;
}

// A margin for fingers, which are less exact than eyes.
Widget<UiGraphic> ControlArea(Parent parent, std::string name, Vec2 size) {
  const auto area = HitArea(parent, std::move(name)).Pin(Anchor::Middle, {}, size);
  // Half a Gap, so that the margins of two controls standing a Gap apart meet without overlapping:
  // 12 + 12 = 24.
  area->touchMargin = Gap / 2;
  return area;
}

Widget<UiImage> Knob(Parent parent, float size) {
  const auto knob = Shape(parent, "Knob", Colors::Paper, Infinity).Pin(Anchor::Middle, {}, Vec2(size));
  knob->shadow = {ShadowColor.WithAlpha(0.35f), {0, -3}, 7};
  return knob;
}

// PressSquash reads its face, and the UiGroup on it, as soon as it is enabled. So the group goes
// on first, and the face is set in the callback, not on the returned component. pressedScale is
// read only in later ticks, and callers may still change it afterwards.
Ref<PressSquash> AddSquash(Ref<Node> node, Ref<Node> face, std::string sound) {
  face->Add<UiGroup>();
  return node->Add<PressSquash>([&](PressSquash& squash) {
    squash.face = face;
    squash.sound = std::move(sound);
  });
}

// Leaves the state to a PressSquash.
Widget<UiButton> AddUntintedButton(Ref<Node> node) {
  return node->Add<UiButton>([](UiButton& button) { button.pressedTint = button.lockedTint = Color::White; });
}

// Painted from back to front, each layer inset further than the last. At size 160 the side starts
// 8.8 above the bottom and the top 15.2, which leaves a darker crescent 6.4 high; at the upper
// edge both are inset by 8.8, so none shows there.
void PaintGlossyDisc(Parent face, Color color, float size) {
  const auto inset = [&](float sides, float bottom, float top) {
    return Insets{sides * size, bottom * size, sides * size, top * size};
  };
  const auto rim = Shape(face, "Rim", Palette::White, Infinity);
  rim->bottomTint = Color::Hex(0xe2e8f4);
  rim->shadow = {ShadowColor.WithAlpha(0.35f), {0, -0.05f * size}, 0.07f * size};
  const Color deep = color * Color::Hex(0xc4b4c4);
  Shape(face, "Side", deep, Infinity).Fill(inset(0.055f, 0.055f, 0.055f));

  const Color light = Palette::Lighter(color, 0.2f);
  const auto top = Shape(face, "Top", light, Infinity).Fill(inset(0.075f, 0.095f, 0.055f));
  // The tint multiplies, so dividing by the light colour brings the bottom edge back to the plain
  // one: a channel of 0.5 that was lightened to 0.6 gets 0.833, and 0.6 * 0.833 is 0.5 again.
  top->bottomTint = {color.r / light.r, color.g / light.g, color.b / light.b};
  Picture(face, "Gloss", "ui/gloss").Fill(inset(0.075f, 0.095f, 0.055f));
}

}  // namespace

Widget<UiCanvas> Canvas(Parent parent, std::string name, int sortOrder) {
  const Ref<Node> node = NodeFor(parent, std::move(name));
  // Asked before this node gets its own canvas, so that the answer is about one further out. A
  // nested canvas needs a rect that fills its parent; a root gets none here.
  if (UiCanvas::Of(node)) Box(On(node), {});
  node->SetLayer(Layers::UI);
  const auto canvas = node->Add<UiCanvas>([&](UiCanvas& added) { added.sortOrder = sortOrder; });
  canvas->Refresh();
  return canvas;
}

Widget<UiCanvas> CameraCanvas(Parent parent, std::string name, Ref<Camera> camera, int sortOrder) {
  // A canvas follows its camera, and so cannot be the parent of its own.
  const auto canvas = Canvas(camera ? parent : Parent(parent.node), name, sortOrder);
  if (!camera) {
    // The camera becomes a sibling of the canvas, under the same parent. It draws the UI layer
    // alone, which Canvas has set on its node, and clears only depth, so the scene's picture stays
    // behind it.
    camera = parent.node->AddChild(name + "Camera")->Add<Camera>([](Camera& own) {
      own.orthographic = true;
      own.depth = OwnCameraDepth;
      own.layers = Layers::Bit(Layers::UI);
      own.clear = ClearMode::DepthOnly;
      own.drawsShadows = false;
    });
    // Only for the camera made here; with a caller's camera the canvas keeps its plane distance.
    // An orthographic view has the same scale at any distance, so this changes the room for meshes
    // in front of the plane, not their size.
    canvas->planeDistance = 2 * camera->orthographicSize;
  }
  canvas->space = CanvasSpace::Camera;
  canvas->SetCamera(camera);
  return canvas;
}

Widget<UiRect> SafeArea(Parent parent) { return BoxWith<UiSafeArea>(parent, "SafeArea").GetRect(); }

// Reuses a rect that is already there, so it also works in place, but it always resets the
// placement to fill. Pin, dock or size a node after this call, not before it.
Widget<UiRect> Box(Parent parent, std::string name) {
  return Widget(NodeFor(parent, std::move(name))->GetOrAdd<UiRect>()).Fill();
}

Widget<UiGraphic> HitArea(Parent parent, std::string name) { return BoxWith<UiGraphic>(parent, std::move(name)); }

Widget<UiImage> Backdrop(Parent parent, Color color) {
  const auto backdrop = Shape(parent, "Backdrop", color);
  backdrop->catchesTouches = true;
  return backdrop;
}

Widget<UiImage> Panel(Parent parent, std::string name, Color color, float radius) {
  const auto panel = Shape(parent, std::move(name), color, radius);
  panel->catchesTouches = true;
  panel->shadow = {ShadowColor.WithAlpha(0.16f), {0, -8}, 20};
  return panel;
}

Widget<UiImage> Shape(Parent parent, std::string name, Color color, float radius) {
  const auto shape = BoxWith<UiImage>(parent, std::move(name));
  shape->color = color;
  shape->cornerRadius = radius;
  // Fingers pass through unless a caller turns this back on, as Backdrop, Panel, TextInput and
  // MakeButton do. Otherwise decoration inside a control would catch the touches meant for it.
  shape->catchesTouches = false;
  return shape;
}

Widget<UiImage> Picture(Parent parent, std::string name, const std::string& address) {
  const auto picture = Shape(parent, std::move(name), Color::White);
  if (!address.empty()) picture->sprite = Sprite::Load(address);
  picture->fit = ImageFit::Contain;
  return picture;
}

Widget<UiImage> Icon(Parent parent, const std::string& icon, float size, Color color) {
  // Those that point along the way one reads. Clocks, time and film controls keep their way round.
  static const std::set<std::string, std::less<>> pointing{"arrow_left", "arrow_right", "back", "chevron_right"};
  const auto picture = Picture(parent, "Icon", "icons/" + icon).Pin(Anchor::Middle, {}, Vec2(size));
  picture->color = color;
  // Looked up by the bare icon name, without the folder. An icon missing from the set, such as
  // "rotate", keeps its direction in a mirrored layout.
  picture->mirrorsWithLayout = pointing.contains(icon);
  return picture;
}

Widget<UiText> Label(Parent parent, std::string name, Words words, TextStyle style) {
  const auto label = BoxWith<UiText>(parent, std::move(name));
  label->color = style.color;
  label->catchesTouches = false;
  label->SetTypeface(style.typeface);
  label->SetFontSize(style.size);
  // Body text of 38 may shrink to 26.6, and a heading of 44 to 30.8.
  label->SetMinFontSize(style.size * SmallestTextShare);
  label->SetAlign(style.align);
  if (words.isTerm) {
    label.GetNode()->Add<UiTranslation>()->SetTerm(words.text);
  } else {
    label->SetText(words.text);
  }
  return label;
}

Widget<UiRow> Row(Parent parent, std::string name, float spacing, Insets padding) {
  return LayoutWith<UiRow>(parent, std::move(name), spacing, padding, Anchor::MiddleLeft);
}

Widget<UiColumn> Column(Parent parent, std::string name, float spacing, Insets padding) {
  return LayoutWith<UiColumn>(parent, std::move(name), spacing, padding, Anchor::Top);
}

Widget<UiGrid> Grid(Parent parent, std::string name, Vec2 cellSize, float spacing, Insets padding) {
  const auto grid = LayoutWith<UiGrid>(parent, std::move(name), Vec2(spacing), padding, Anchor::Top);
  grid->SetCellSize(cellSize);
  return grid;
}

Widget<UiColumn> Card(Parent parent, std::string name, float spacing, Insets padding) {
  // The column goes onto the panel's own node, not onto a child, so the panel itself takes the
  // size of what it holds.
  return Column(On(Panel(parent, std::move(name))), {}, spacing, padding);
}

Widget<UiRect> Spacer(Parent parent) { return Box(parent, "Spacer").Size(0, 0).Grow(); }

Widget<UiImage> Divider(Parent parent) { return Shape(parent, "Divider", Colors::Line, Infinity).Size(3, 3); }

// Expects a fresh view and gives it a masked viewport, a thumb and a content layout. The bar is
// added after the viewport, and so is drawn over the items.
void SetUpScrollList(Ref<UiScrollView> view, Scroll direction, float spacing, Insets padding) {
  constexpr float ThumbWidth = 8, ThumbInset = 10, ThumbEnds = 36;
  const bool vertical = direction == Scroll::Vertical;
  view->vertical = vertical;
  view->horizontal = !vertical;
  view->viewport = BoxWith<UiMask>(view, "Viewport").GetRect();

  const auto bar = Box(view, "Bar").Dock(vertical ? Anchor::MiddleRight : Anchor::Bottom, ThumbWidth);
  bar->SetAnchoredPosition(vertical ? Vec2(-ThumbInset, 0) : Vec2(0, ThumbInset));
  const auto thumb = Box(bar, "Thumb");
  // Negative along the bar, where its anchors stretch it: in a list 828 high it is 828 - 72 = 756
  // long, and stops 36 short of either end, clear of rounded corners.
  bar->SetExtraSize(vertical ? Vec2(ThumbWidth, -2 * ThumbEnds) : Vec2(-2 * ThumbEnds, ThumbWidth));
  Shape(thumb, "Pill", Colors::SoftText.WithAlpha(0.35f), Infinity);
  view->thumb = thumb.Hidden();

  if (vertical) {
    // Starts with no height and is fitted to its items, while its width follows the viewport. The
    // horizontal case below swaps the two, so Fit gets true for the width and false for the
    // height.
    view->content = Column(view->viewport, "Content", spacing, padding).Dock(Anchor::Top, 0).Fit().GetRect();
  } else {
    const auto row = Row(view->viewport, "Content", spacing, padding);
    view->content = row.Dock(Anchor::MiddleLeft, 0).Fit(true, false).GetRect();
  }
}

Widget<UiButton> TextButton(Parent parent, std::string name, Words words, Emphasis emphasis, Color color) {
  constexpr float Width = 340, SidePadding = 52;
  const bool strong = emphasis == Emphasis::Strong;
  const Ref<Node> node =
      ControlArea(parent, std::move(name), {Width, ControlHeight}).MinHeight(ControlHeight).GetNode();
  // A layout on the button's own node passes the measure of the words up through the face. Without
  // it, a surrounding row could not make the pill as wide as its label; the width of 340 serves
  // where there is no layout.
  node->Add<UiRow>()->SetStretch(true);

  const auto face = Shape(node, "Face", strong ? color : Palette::Lighter(color, 0.87f), Infinity).Grow();
  if (strong) face->shadow = {color.WithAlpha(0.35f), {0, -6}, 12};
  const auto line = face.GetNode()->Add<UiRow>();
  line->SetPadding(Insets::Symmetric(SidePadding, 8));
  line->SetStretch(true);
  Label(face, "Label", words, Heading.Sized(Body.size).Centred().In(strong ? Palette::White : color)).Grow();

  const auto button = AddUntintedButton(node);
  // Only the face is scaled. The node that takes the touch keeps its size, so a finger near the
  // edge does not slip off as the pill shrinks.
  AddSquash(node, face.GetNode(), TapSound)->pressedScale = {0.96f, 0.92f, 1};
  return button;
}

Widget<UiToggle> Switch(Parent parent, std::string name) {
  constexpr Vec2 Size{120, 68};
  constexpr float KnobInset = 7;
  const Ref<Node> node = ControlArea(parent, std::move(name), Size).GetNode();
  const auto track = Shape(node, "Track", OffColor, Infinity).Pin(Anchor::Middle, {}, Size);
  const auto knob = Knob(track, Size.y - 2 * KnobInset);
  // May be added ahead of the toggle, which SwitchLook first looks up in a late tick.
  node->Add<SwitchLook>([&](SwitchLook& look) {
    look.track = track;
    look.knob = knob.GetRect();
    // The knob's centre moves 26 to either side. With its radius of 27 it reaches 53 of the
    // track's half width of 60, which leaves the same inset of 7 as above and below.
    look.travel = (Size.x - Size.y) / 2;
    look.offColor = OffColor;
    look.onColor = Palette::Green;
  });
  return node->Add<UiToggle>([&](UiToggle& toggle) { toggle.face = track; });
}

Widget<UiToggle> Choice(Parent parent, std::string name, Words words) {
  constexpr float TickSize = 48;
  const auto row = SettingRow(parent, std::move(name), std::move(words));
  // Lets the whole row take the touch, since its label lets fingers through.
  row.GetNode()->Add<UiGraphic>();
  // The toggle gets the tick, not the box around it. The box keeps its 48 units while the tick is
  // hidden, so the words do not shift.
  const auto tick = Icon(Box(row, "Mark").Size(TickSize, TickSize), "tick", TickSize, Colors::Accent);
  return row.GetNode()->Add<UiToggle>([&](UiToggle& toggle) { toggle.mark = tick.GetNode(); });
}

Widget<UiSlider> Slider(Parent parent, std::string name) {
  constexpr float Width = 400, KnobSize = 58, TrackHeight = 16;
  const Ref<Node> node = ControlArea(parent, std::move(name), {Width, KnobSize}).GetNode();
  const auto track = Shape(node, "Track", Colors::Line, Infinity);
  // Both anchors lie on the middle line, so the rect has no height of its own and the negative
  // insets add 8 above and below. The side insets are half a knob: the track is 342 long, and the
  // knob stays within the 400 at either end.
  track.Fill({KnobSize / 2, -TrackHeight / 2, KnobSize / 2, -TrackHeight / 2}, Anchor::MiddleLeft, Anchor::MiddleRight);
  const auto fill = Shape(track, "Fill", Colors::Accent, Infinity);
  const auto knob = Knob(track, KnobSize);
  Shape(knob, "Dot", Colors::Accent, Infinity).Fill(Insets::All(KnobSize * 0.3f));
  return node->Add<UiSlider>([&](UiSlider& slider) {
    slider.fill = fill.GetRect();
    slider.handle = knob.GetRect();
    slider.face = knob;
  });
}

Widget<UiTextInput> TextInput(Parent parent, std::string name, Words placeholder) {
  constexpr float Width = 480, Radius = 26, Border = 3;
  const auto frame =
      Shape(parent, std::move(name), Colors::Line, Radius).Pin(Anchor::Middle, {}, {Width, ControlHeight});
  frame->catchesTouches = true;
  // The frame shows as a border 3 wide around the well. The well's radius is smaller by the same
  // 3, which keeps the two curves parallel.
  Shape(frame, "Well", Colors::Well, Radius - Border).Fill(Insets::All(Border));
  // Clips text that is longer than the field.
  const auto window = BoxWith<UiMask>(frame, "Window").Fill(Insets::Symmetric(Gap, Border));
  const auto display = Label(window, "Text");
  display->SetMinFontSize(0);
  const auto hint = Label(window, "Placeholder", std::move(placeholder), Body.In(Colors::SoftText.WithAlpha(0.7f)));
  // A child of the text, so that it moves along when the text does.
  const auto caret = Shape(display, "Caret", Colors::Accent, Infinity);
  return frame.GetNode()->Add<UiTextInput>([&](UiTextInput& input) {
    input.display = display;
    input.placeholder = hint.GetNode();
    input.caret = caret;
  });
}

Widget<UiRow> SettingRow(Parent parent, std::string name, Words words) {
  const auto row = Row(parent, std::move(name)).MinHeight(ControlHeight);
  // Growing takes up the spare width, which pushes whatever is added next to the end of the row.
  Label(row, "Label", std::move(words)).Grow();
  return row;
}

Widget<UiGraphic> RoundFace(Parent parent, std::string name, const std::string& icon, Color color, float size,
                            std::string sound) {
  const auto area = ControlArea(parent, std::move(name), Vec2(size));
  const auto face = Box(area, "Face").Pin(Anchor::Middle, {}, Vec2(size));
  PaintGlossyDisc(face, color, size);
  if (!icon.empty()) {
    const float iconSize = 0.54f * size;
    // The same icon in a darker shade, drawn first and left in the middle, while the real one sits
    // 3.52 higher at size 160. It is renamed so that "Face/Icon" finds only the real one.
    Icon(face, icon, iconSize, (color * Color::Hex(0x988098)).WithAlpha(0.55f)).Named("IconShadow");
    Icon(face, icon, iconSize).Pin(Anchor::Middle, {0, 0.022f * size});
  }
  AddSquash(area.GetNode(), face.GetNode(), std::move(sound));
  return area;
}

Widget<UiButton> IconButton(Parent parent, std::string name, const std::string& icon, Color color, float size,
                            std::string sound) {
  // The button joins the PressSquash on the same node, which looks for a control at each press and
  // tick, and so needs no wiring.
  return AddUntintedButton(RoundFace(parent, std::move(name), icon, color, size, std::move(sound)).GetNode());
}

Widget<UiButton> MakeButton(Parent target) {
  // Uses the target's node itself, never a new child. Shapes and pictures let fingers through, so
  // this has to be turned on for the button to be reached. The tints stay at their defaults here,
  // as no PressSquash shows the press.
  target.node->GetOrAdd<UiGraphic>()->catchesTouches = true;
  return target.node->Add<UiButton>();
}

}  // namespace Content::Ui
