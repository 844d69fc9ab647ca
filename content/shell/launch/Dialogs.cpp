/*
 * Registers a template for each of the dialog service's paths, with a function that builds that
 * dialog under a given root. Most builders follow one path: AddCard makes the canvas, card and
 * entrance, a view component goes on the root, and the buttons are wired to that view's methods.
 * The card is a column, so the order in which its parts are added is their order on screen. The
 * view is what the service's side works with, so its fields have to point at the widgets made
 * here.
 */
#include "content/shell/ShellContent.h"
#include "content/shell/launch/Launch.h"
#include "content/shell/launch/Mascot.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "shell/dialogs/DialogService.h"
#include "shell/dialogs/DialogViews.h"
#include "shell/loading/LoadingVisuals.h"

namespace Content::Shell {
namespace {

using namespace KanvoVesko::UI;
using Mascot::Face;
using Ui::Emphasis;

constexpr float CardWidth = 1000, HeadSize = 270;
constexpr Vec2 ButtonSize{400, 112};
// With buttons 400 wide, the left one spans -415 to -15 and the right one 15 to 415, which leaves
// a gap of 30 and stays within the card's width.
constexpr Vec2 LeftPlace{-215, 0}, RightPlace{215, 0};
constexpr Ui::TextStyle MessageStyle = Ui::Body.Sized(44).Centred();

// Every dialog is mirrored in a language that reads from the right.
Ui::Widget<UiCanvas> AddDialogCanvas(Ref<Node> root) {
  return Ui::Canvas(Ui::On(root), {}, SortOrders::Dialogs).Direction(UiDirection::Reading);
}

void AddEntrance(Ref<Node> root) {
  AnimationGraph graph;
  // The tracks find their nodes by name, so "Card" and "Mascot" have to stay the names that
  // AddCard gives. The clip holds its last frame, which leaves the backdrop at the dim colour's
  // own alpha and the card at full size.
  graph.Layer().Play(Clip("Enter", 0.7f, Clip::Hold)
                         .Fade("Backdrop", {{0, 0}, {0.15f, Ui::Colors::Dim.a}})
                         .Grow("Card", {{0, 0.85f}, {0.22f, 1, Ease::OutBack}})
                         .Turn("Mascot", Tracks::Settle({0, 0, 12}, 1.5f, 0.05f, 0.7f)));
  root->Add<Animator>()->SetGraph(graph);
  root->Add<AudioSource>([](AudioSource& source) {
    source.clip = {"sfx_pop"};
    source.playOnEnable = true;
  });
}

// Dims the screen and pops up a card, over the top of which Zorbin looks.
Ui::Widget<UiColumn> AddCard(Ref<Node> root, Face face) {
  const auto canvas = AddDialogCanvas(root);
  Ui::Backdrop(canvas);
  // Width is fixed and height is left at 0 for Fit to work out from the contents. The card sits 60
  // below the middle to make up for the head that sticks out above it.
  const auto card = Ui::Card(canvas, "Card", 36, {70, 56, 70, 140}).Pin(Anchor::Middle, {0, -60}, {CardWidth, 0}).Fit();
  // Floating keeps the head out of the column, so it takes no room from the message. Its middle is
  // 20 above the card's top edge, so of its 270 it shows 155 above the edge and 115 below.
  Ui::Picture(card, "Mascot").Float().Size(HeadSize, HeadSize).At(Anchor::Top, {0, 20})->sprite = Mascot::Picture(face);
  AddEntrance(root);
  return card;
}

// Puts the view on the root and its message label in the card. The label starts empty, and the
// view reaches it through textComponent. Call this before adding buttons, or the message ends up
// below them.
template <class View>
Ref<View> AddView(Ref<Node> root, Ui::Parent card) {
  const auto view = root->Add<View>();
  view->textComponent = Ui::Label(card, "Message", {}, MessageStyle);
  return view;
}

// Placed by hand, since the view swaps and centres them.
Ui::Widget<UiRect> AddButtonBar(Ui::Parent card) { return Ui::Box(card, "Buttons").Height(ButtonSize.y + 16); }

Ui::Widget<UiButton> AddButton(Ui::Parent bar, std::string name, Ui::Words words, Vec2 place = {},
                               Emphasis emphasis = Emphasis::Strong) {
  return Ui::TextButton(bar, std::move(name), std::move(words), emphasis).Pin(Anchor::Middle, place, ButtonSize);
}

// Takes the abstract view, so it serves any dialog whose view inherits CloseDialog. The cross
// floats in the corner and leaves the column's layout alone.
void AddCloseCross(Ui::Parent card, Ref<AbstractDialogView> view) {
  const auto cross = Ui::IconButton(card, "CloseButton", "close", Palette::Coral, 116).Float();
  cross.At(Anchor::TopRight, {-24, -24})->onClick.Wire(view, &AbstractDialogView::CloseDialog);
}

void AddOkButton(Ui::Parent card, Ref<AbstractDialogView> view) {
  AddButton(AddButtonBar(card), "OkButton", Ui::Term("UI/ui_ok"))->onClick.Wire(view, &AbstractDialogView::CloseDialog);
}

// Both labels start empty, and the view is given the two nodes so that it can work on them later.
// Whoever renames or reparents the buttons has to keep these two fields in step.
void AddAnswerButtons(Ui::Parent card, Ref<UserDialogView> view) {
  const auto bar = AddButtonBar(card);
  const auto positive = AddButton(bar, "PositiveButton", {}, LeftPlace);
  const auto negative = AddButton(bar, "NegativeButton", {}, RightPlace, Emphasis::Quiet);
  positive->onClick.Wire(view, &UserDialogView::PositiveButtonPressed);
  negative->onClick.Wire(view, &UserDialogView::NegativeButtonPressed);
  view->positiveButton = positive.GetNode();
  view->negativeButton = negative.GetNode();
}

void BuildUserDialog(Ref<Node> root) {
  const auto card = AddCard(root, Face::Wondering);
  // AddView runs first, as an argument, so the message is in the column before the button bar.
  AddAnswerButtons(card, AddView<UserDialogView>(root, card));
}

void BuildSuccessDialog(Ref<Node> root) {
  constexpr float BadgeSize = 110;
  const auto card = AddCard(root, Face::Laughing);
  const auto line = Ui::Row(card, "Thanks");
  line->SetAlignment(Anchor::Middle);
  Ui::Icon(Ui::Shape(line, "Badge", Palette::Green, Infinity).Size(BadgeSize, BadgeSize), "tick", BadgeSize * 0.6f);
  Ui::Label(line, "Title", Ui::Term("UI/ui_thank_you"), Ui::Title);
  // The fixed title stands in for a message, so the view is added directly and its textComponent
  // is not set here.
  AddAnswerButtons(card, root->Add<UserDialogView>());
}

void BuildInfoDialog(Ref<Node> root) {
  const auto card = AddCard(root, Face::Smiling);
  AddOkButton(card, AddView<DialogView>(root, card));
}

void BuildErrorDialog(Ref<Node> root) {
  const auto card = AddCard(root, Face::Sorry);
  const auto view = AddView<ErrorDialogView>(root, card);
  AddOkButton(card, view);
  // Floats at the card's bottom edge, so the code adds nothing to the card's height.
  view->errorCodeComponent =
      Ui::Label(card, "ErrorCode", {}, Ui::Caption.Sized(26).Centred()).Float().Dock(Anchor::Bottom, 56);
}

void BuildLinkDialog(Ref<Node> root) {
  const auto card = AddCard(root, Face::Smiling);
  const auto view = AddView<LinkTextDialogView>(root, card);
  AddButton(AddButtonBar(card), "LinkButton", Ui::Term("UI/ui_continue"))
      ->onClick.Wire(view, &LinkTextDialogView::ClickHandler);
  AddCloseCross(card, view);
}

void BuildBugReportDialog(Ref<Node> root) {
  const auto card = AddCard(root, Face::Sorry);
  const auto view = AddView<BugReportDialogView>(root, card);
  const auto bar = AddButtonBar(card);
  // A lambda is used since SendEmail needs an argument; the address is asked for at the press, not
  // while the dialog is built.
  AddButton(bar, "MailButton", Ui::Term("UI/ui_write_to_us"), LeftPlace, Emphasis::Quiet)->onClick.Wire(view, [view] {
    view->SendEmail(SupportMail::Address());
  });
  AddButton(bar, "SubmitButton", Ui::Term("UI/bug_report_send_now"), RightPlace)
      ->onClick.Wire(view, &BugReportDialogView::SubmitReport);
  AddCloseCross(card, view);
}

// A row of dots in the toys' colours, which pulse one after another.
void AddBusyDots(Ui::Parent card) {
  constexpr float DotSize = 44;
  const auto row = Ui::Row(card, "Dots");
  row->SetAlignment(Anchor::Middle);
  const auto pulse = row.GetNode()->Add<KiwiRugLoadingAnimation>();
  for (Color color : Palette::Toys)
    pulse->seeds.push_back(Ui::Shape(row, "Dot", color, Infinity).Size(DotSize, DotSize));
}

// There is no button here, so nothing on the card lets the user dismiss it.
void BuildLoadingDialog(Ref<Node> root) {
  const auto card = AddCard(root, Face::Smiling);
  AddView<LoadingDialogView>(root, card);
  AddBusyDots(card);
}

// Has no card, picture or sound, just a hit area on the dialogs' own layer to catch touches.
void BuildEmptyBlocker(Ref<Node> root) {
  Ui::HitArea(AddDialogCanvas(root), "Blocker");
  root->Add<EmptyBlockerView>();
}

// Says that what comes next is not meant for the child.
void BuildAdvertisementOverlay(Ref<Node> root) {
  const auto card = AddCard(root, Face::Winking);
  Ui::Label(card, "Title", Ui::Term("UI/ui_for_grown_ups"), Ui::Title.Centred());
  AddBusyDots(card);
  root->Add<AdvertisementOverlayView>();
}

// The template is named after the last part of its path: "A/B/Info" gives "Info". With no slash,
// rfind returns npos, and adding 1 wraps it to 0, so the whole path is the name. The builder is
// handed over here, not called.
void RegisterDialog(std::string_view path, void (*build)(Ref<Node>)) {
  Assets::RegisterTemplate(std::string(path), {std::string(path.substr(path.rfind('/') + 1)), build});
}

}  // namespace

void RegisterDialogs() {
  RegisterDialog(DialogService::UserDialogViewPath, BuildUserDialog);
  RegisterDialog(DialogService::SuccessDialogView, BuildSuccessDialog);
  RegisterDialog(DialogService::InfoDialogViewPath, BuildInfoDialog);
  RegisterDialog(DialogService::ErrorDialogViewPath, BuildErrorDialog);
  RegisterDialog(DialogService::LoadingDialogViewPath, BuildLoadingDialog);
  RegisterDialog(DialogService::BlockingOverlayPath, BuildEmptyBlocker);
  RegisterDialog(DialogService::AdvertisementOverlayPath, BuildAdvertisementOverlay);
  RegisterDialog(DialogService::BugReportView, BuildBugReportDialog);
  RegisterDialog(DialogService::LinkedTextDialogViewPath, BuildLinkDialog);
}

}  // namespace Content::Shell
