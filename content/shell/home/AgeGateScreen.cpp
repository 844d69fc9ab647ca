/*
 * Builds the age gate: words, a picture and a well for the typed year on the left, a number pad on
 * the right. BuildAgeGate adds the AgeGate component first, then passes it to AddWords and
 * AddNumberPad, which store their texts in its fields and wire their keys to its methods. The
 * component does the checking; this code supplies the layout.
 */
#include "content/figures/Bear.h"
#include "content/shell/ShellContent.h"
#include "content/shell/home/Home.h"
#include "content/ui/UiKit.h"
#include "engine/assets/Assets.h"
#include "engine/render/Portrait.h"
#include "shell/agegate/AgeGate.h"
#include "shell/agegate/AgeGateHandler.h"

namespace Content::Home {
namespace {

// The service paints the texts and the pad turquoise, so what lies behind them is dark.
constexpr Color Night = Color::Hex(0x22305f), Well = Color::Hex(0x141c3e);
// The words, 650 wide, and the pad, 580, leave 70 of the panel's 1300 between them.
constexpr Vec2 PanelSize{1300, 800}, PadSize{580, 760};
// Three columns of keys span 2 * 176 + 150 = 502 of the pad's 580, and four rows span 678 of its
// 760.
constexpr float KeySize = 150, KeyPitch = 176, WordsWidth = 650;

// Gives an offset from the pad's middle, with y upwards: column 1 is the centre one and row 0 the
// top one, so column 0, row 0 lies at (-176, 264).
Vec2 KeyPlace(int column, int row) { return Vec2(column - 1, 1.5f - row) * KeyPitch; }

void AddNumberPad(Ui::Parent panel, Ref<AgeGate> gate) {
  const auto pad = Ui::Panel(panel, "NumberPad", Palette::White, 72).Pin(Anchor::MiddleRight, {}, PadSize);
  pad->bottomTint = Color::Hex(0xc4d4ec);
  gate->numberPanelBG = pad;
  // The digits keep their order, as on any pad; the delete key goes to the side that one reads from.
  const auto digits = Ui::Box(pad, "Digits").Direction(UiDirection::LeftToRight);
  for (int digit = 0; digit <= 9; ++digit) {
    // 7 goes to column 0, row 2, at (-176, -88); 0 would break the formula and gets the middle of
    // the last row.
    const Vec2 place = digit == 0 ? KeyPlace(1, 3) : KeyPlace((digit - 1) % 3, (digit - 1) / 3);
    const auto key = Ui::IconButton(digits, fmt::format("Key{}", digit), "", Night, KeySize).At(Anchor::Middle, place);
    // On the key's face, so that the digit moves with it when pressed.
    Ui::Label(key.GetNode()->Find("Face"), "Digit", std::to_string(digit),
              Ui::Title.Sized(76).In(Palette::White).Centred());
    key->onClick.Wire(gate, &AgeGate::AddNumber, digit);
  }
  Ui::IconButton(pad, "KeyDelete", "arrow_left", Palette::Orange, KeySize)
      .At(Anchor::Middle, KeyPlace(2, 3))
      ->onClick.Wire(gate, &AgeGate::DeleteNumber);
}

SpritePtr GrownUps() {
  // 512 by 384 has the same 4:3 shape as the 360 by 270 picture it fills in AddWords.
  Portrait picture{.width = 512, .height = 384, .angles = {6, 0}, .zoom = 0.98f};
  AddToPortrait(picture, Bear::Koshel, BearPoses::Standing, Left * 0.75f, 170);
  AddToPortrait(picture, Bear::Ramsa, BearPoses::Waving, Right * 0.8f, 190);
  return picture.ToSprite();
}

void AddWords(Ui::Parent panel, Ref<AgeGate> gate) {
  const auto words = Ui::Box(panel, "Words").Dock(Anchor::MiddleLeft, WordsWidth);
  // Takes the distance down from the top as a positive number. The lowest line, at 675 and 100
  // high, ends at 775 of the panel's 800.
  const auto line = [&](const char* name, const char* term, Ui::TextStyle style, float top, float height) {
    return Ui::Label(words, name, Ui::Term(term), style.Centred()).Pin(Anchor::Top, {0, -top}, {WordsWidth, height});
  };
  Ui::Picture(words, "GrownUps").Pin(Anchor::Top, {0, 20}, {360, 270})->sprite = GrownUps();
  gate->titleText = line("Title", "ParentGate/pg_title", Ui::Title, 255, 100);
  gate->instructionText = line("Instruction", "ParentGate/pg_description", Ui::Heading.Sized(40), 350, 120);
  const auto well = Ui::Shape(words, "YearWell", Well, 44).Pin(Anchor::Top, {0, -490}, {520, 160});
  gate->yearInputText = Ui::Label(well, "Year", {}, Ui::Title.Sized(112).Centred());
  gate->yearInputText->SetWrap(false);
  gate->finePrintText = line("FinePrint", "ParentGate/pg_safe_information", Ui::Body.Sized(32), 675, 100);
}

void BuildAgeGate(Ref<Node> root) {
  const Ref<AgeGate> gate = root->Add<AgeGate>();
  // The canvas is hidden and not the root, so the node that carries the gate stays active and can
  // show it.
  const auto canvas =
      Ui::Canvas(root, "AgeGateUI", Shell::SortOrders::AgeGate).Direction(UiDirection::Reading).Hidden();
  gate->ageGateUI = canvas.GetNode();
  Ui::Backdrop(canvas, Color::Hex(0x2a3c78))->bottomTint = Color::Hex(0x9898b0);

  const auto screen = Ui::SafeArea(canvas);
  const auto panel = Ui::Box(screen, "GatePanel").Pin(Anchor::Middle, {0, -40}, PanelSize);
  gate->ageGatePanel = panel.GetNode();
  AddWords(panel, gate);
  AddNumberPad(panel, gate);
  Ui::IconButton(screen, "CloseAgeGate", "close", Palette::Red, 136)
      .Pin(Anchor::TopRight, Vec2(-Ui::Margin))
      ->onClick.Wire(gate, &AgeGate::CloseAgeGateWithError, std::string(AgeGateResults::Close));
}

}  // namespace

void RegisterAgeGate() {
  Assets::RegisterTemplate(AgeGateHandler::TemplateAddress, {AgeGateHandler::TemplateAddress, BuildAgeGate});
}

}  // namespace Content::Home
