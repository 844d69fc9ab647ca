/*
 * Builds the debug window out of kit widgets and hands the parts to one DebugOverlay component,
 * which the buttons call to show, hide and switch between a small window and the full screen. Both
 * frames are built once and start hidden. They share a single row of tabs, which moves into the
 * slot of whichever frame is enabled. BuildOverlay keeps an order: the canvas first, since the
 * frames read it from the overlay, then the tab row, then the frames that take it. Registering
 * only stores that builder under the overlay's template address.
 */
#include "content/devtools/DebugWindowParts.h"
#include "devtools/window/DebugOverlay.h"
#include "devtools/window/WindowFrame.h"
#include "engine/assets/Assets.h"

namespace Content::DeveloperTools {
namespace {

using namespace DebugWindow::UI;

// One line of text with a gap above and below: 56 + 2 * 12 = 80. The title bar and the tab row are
// both this high.
constexpr float BarHeight = LineHeight + 2 * SmallGap;
constexpr float HandleSize = 44;
constexpr float OpenButtonSize = 96;
constexpr Vec2 WindowSize{1080, 820};

// There is one row of tabs, and whichever root is showing takes it.
class TabRowSlot : public Component {
 public:
  // Must be set before the slot is first enabled, as OnEnable uses it unchecked. Both frames are
  // hidden before their slot is added, which leaves time for that.
  Ref<UiRect> tabRow;

 protected:
  void OnEnable() override {
    tabRow->GetNode()->SetParent(GetNode(), Keep::LocalPose);
    // The row keeps its local pose from the last slot, so it is stretched again to fit this one.
    tabRow->Stretch();
  }
};

void BuildTabButton(Ref<Node> root) {
  const auto tab = root->Add<TabButton>();
  tab->button = SmallButton(Ui::On(root), {}, {});
  tab->button->lockedTint = Palette::Sky;  // the open tab is the locked one
  // SmallButton makes just one text, so this search finds the tab's title label.
  tab->titleUi = root->GetInChildren<UiText>();
}

// Dragging measures the screen by the reference size, which therefore keeps the screen's shape.
Ref<UiCanvas> AddRootCanvas(Ref<Node> root) {
  const Ref<UiCanvas> canvas = Ui::Canvas(root, "DebugCanvas");
  canvas->scaling = CanvasScaling::MatchHeight;
  const auto followScreen = [canvas] { canvas->referenceSize.x = canvas->referenceSize.y * Screen::Aspect(); };
  // Run once by hand, because the event covers only later changes. With a reference height of 900,
  // a 16:9 screen gives a width of 1600.
  followScreen();
  Screen::OnResized().Wire(canvas, followScreen);
  return canvas;
}

Ui::Widget<UiRect> AddSafeArea(Ui::Parent parent) {
  const auto area = Ui::Box(parent, "SafeArea");
  area.GetNode()->Add<SafeAreaBoundsSetter>();
  return area;
}

void AddOpenButton(Ui::Parent screen, Ref<DebugOverlay> overlay) {
  overlay->consoleButtonLayoutGroup = Ui::Row(screen, "ButtonPlace", 0, Insets::All(Ui::Gap));
  overlay->SetIconAlignment(DebugWindow::IconAlignment::LowerRight);
  const auto open =
      Ui::IconButton(overlay->consoleButtonLayoutGroup, "OpenDebugWindow", "gear", Palette::Slate, OpenButtonSize, "");
  open->onClick.Wire(overlay, &DebugOverlay::Show);

  const auto badge = Ui::Shape(open, "Badge", Palette::Red, Infinity).Pin(Anchor::TopRight, {14, 14}, {62, 42});
  overlay->notificationRoot = badge.Hidden().GetNode();
  overlay->notificationCountLabel = PlainLabel(badge, "Count", {}, Strong.Centred().In(Palette::White));
}

Ui::Widget<UiImage> AddTitleBar(Ui::Parent frame, Ref<DebugOverlay> overlay, bool isWindow) {
  const auto bar = Ui::Shape(frame, isWindow ? "DragBar" : "TitleBar", Palette::Navy, isWindow ? CornerRadius : 0);
  const auto row = Ui::Row(Ui::On(bar), {}, SmallGap, Insets::Symmetric(Ui::Gap, SmallGap));
  PlainLabel(row, "Title", "Debug window", Strong.In(Palette::White)).Grow();
  const auto mode = isWindow ? SmallButton(row, "ToFullScreen", "Full screen") : SmallButton(row, "ToWindow", "Window");
  // Each bar asks for the other mode: the window's passes false, the full screen's true.
  mode->onClick.Wire(overlay, &DebugOverlay::SetIsWindowed, !isWindow);
  SmallButton(row, "CloseDebugWindow", "Close")->onClick.Wire(overlay, &DebugOverlay::Hide);
  return bar.Dock(Anchor::Top, BarHeight);
}

// Gives the root for the open tab's view.
Ref<Node> AddTabArea(Ui::Parent frame, Ref<UiRect> tabRow, float bottomMargin) {
  const auto slot = Ui::Box(frame, "TabSlot").Dock(Anchor::Top, BarHeight);
  // Down by one bar, to sit below the title: with bars of 80 the tabs take 80 to 160, and the view
  // starts at 160.
  slot->SetAnchoredY(-BarHeight);
  slot.GetNode()->Add<TabRowSlot>()->tabRow = tabRow;
  return Ui::Box(frame, "View").Fill({SmallGap, bottomMargin, SmallGap, 2 * BarHeight}).GetNode();
}

void AddResizeHandle(Ref<UiRect> window, Ref<UiCanvas> canvas, CanvasResizer::Origin origin) {
  const bool isLeft = origin == CanvasResizer::Origin::BottomLeft;
  const auto handle = Ui::Shape(window, isLeft ? "ResizeLeft" : "ResizeRight", Palette::Navy, CornerRadius)
                          .Pin(isLeft ? Anchor::BottomLeft : Anchor::BottomRight, {}, Vec2(HandleSize));
  handle->catchesTouches = true;
  handle->touchMargin = SmallGap;
  const auto arrow = Ui::Icon(handle, "chevron_down", 0.6f * HandleSize);
  // Turned by 45 degrees, the chevron points out of the corner that the handle sits in.
  arrow.GetNode()->SetLocalEulerAngles({0, 0, isLeft ? -45 : 45});

  const auto resizer = handle.GetNode()->Add<CanvasResizer>();
  resizer->resizeTarget = window;
  resizer->canvasScaler = canvas;
  resizer->resizeOrigin = origin;
}

void AddFullScreen(Ref<DebugOverlay> overlay, Ref<UiRect> tabRow) {
  // Placed on the canvas and not in the safe area, so that the page colour reaches the screen's
  // edges while the frame inside stays within the safe bounds.
  const auto backdrop = Ui::Backdrop(overlay->rootCanvas, Ui::Colors::Page).Named("FullScreen").Hidden();
  const auto frame = AddSafeArea(backdrop);
  overlay->overlayRoot = backdrop.GetNode();
  AddTitleBar(frame, overlay, false);
  overlay->viewRoot = AddTabArea(frame, tabRow, SmallGap);
}

void AddWindow(Ui::Parent screen, Ref<DebugOverlay> overlay, Ref<UiRect> tabRow) {
  const auto window = Ui::Panel(screen, "Window", Ui::Colors::Page, CornerRadius).Hidden();
  window.Pin(Anchor::TopRight, Vec2(-Ui::Margin), WindowSize);
  overlay->compactOverlayRoot = window.GetNode();
  // 44 + 6 = 50 units are kept free at the bottom, so the view ends above the two resize handles.
  overlay->compactViewRoot = AddTabArea(window, tabRow, HandleSize + SmallGap / 2);

  const auto bar = AddTitleBar(window, overlay, true);
  bar->catchesTouches = true;
  const auto dragger = bar.GetNode()->Add<CanvasDragger>();
  dragger->dragTarget = window.GetRect();
  dragger->canvasScaler = overlay->rootCanvas;
  AddResizeHandle(window.GetRect(), overlay->rootCanvas, CanvasResizer::Origin::BottomLeft);
  AddResizeHandle(window.GetRect(), overlay->rootCanvas, CanvasResizer::Origin::BottomRight);
}

void BuildOverlay(Ref<Node> root) {
  const auto overlay = root->Add<DebugOverlay>();
  overlay->tabButtonTemplate = {"Tab", BuildTabButton};
  overlay->defaultCustomViewFactories = {MakeConsoleViewFactory()};
  overlay->defaultViewFactories = {MakeMemberViewFactory()};
  overlay->rootCanvas = AddRootCanvas(root);

  const auto screen = AddSafeArea(overlay->rootCanvas);
  AddOpenButton(screen, overlay);
  // The tab row needs a parent until the first slot takes it; a hidden one keeps it out of sight
  // meanwhile.
  const auto shelf = Ui::Box(screen, "UnusedTabSlot").Hidden();
  const auto tabRow = Ui::ScrollList(shelf, "Tabs", Ui::Scroll::Horizontal, SmallGap, Insets::All(SmallGap));
  overlay->tabContent = tabRow->content->GetNode();
  AddWindow(screen, overlay, tabRow.GetRect());
  AddFullScreen(overlay, tabRow.GetRect());
}

}  // namespace

Ui::Widget<UiText> PlainLabel(Ui::Parent parent, std::string name, Ui::Words words, Ui::TextStyle style) {
  const auto label = Ui::Label(parent, std::move(name), std::move(words), style);
  label->SetMarkup(false);
  return label;
}

Ui::Widget<UiButton> SmallButton(Ui::Parent parent, std::string name, Ui::Words words) {
  const auto face = Ui::Panel(parent, std::move(name), Ui::Colors::Paper, CornerRadius).MinHeight(LineHeight);
  face->shadow.offset = {0, -2};
  face->shadow.blur = 5;
  const auto row = Ui::Row(Ui::On(face), {}, 0, Insets::Symmetric(20, 4));
  PlainLabel(row, "Label", std::move(words), Strong.Centred().In(Palette::Navy)).Grow();
  return Ui::MakeButton(face);
}

void RegisterDebugWindow() {
  Assets::RegisterTemplate(DebugOverlay::TemplateAddress, {"DebugWindowView", BuildOverlay});
}

}  // namespace Content::DeveloperTools
