/*
 * Spells a five-letter word in toy bricks and animates how it comes together. AddWord and
 * AddLetter turn the patterns in Letters into nodes and, as they go, add tracks to the two clips
 * of one shared Show. AddMascot has to run after them, because it looks up a letter by name. The
 * finished clips then go into the graph of the animator that is returned.
 */
#include "content/shell/launch/BrickLogo.h"

#include "content/effects/Particles.h"
#include "content/shell/launch/Mascot.h"
#include "content/toybox/BrickKind.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"

namespace Content::Shell {
namespace {

constexpr int Rows = 5;

// Top row first. Each run of "#" is one brick.
struct Letter {
  Color color;
  std::array<std::string_view, Rows> rows;
};

constexpr std::array Letters{
    Letter{Palette::Red, {"##...##", "##...##", ".##.##.", ".##.##.", "..###.."}},
    Letter{Palette::Yellow, {"#####", "##...", "####.", "##...", "#####"}},
    Letter{Palette::Blue, {".#####", "##....", ".####.", "....##", "#####."}},
    Letter{Palette::Orange, {"##..##", "##.##.", "####..", "##.##.", "##..##"}},
    Letter{Palette::Violet, {".####.", "##..##", "##..##", "##..##", ".####."}},
};
// The letters' widths plus four gaps: 7 + 5 + 6 + 6 + 6 + 4 = 34. AddWord centres the word by this
// number, so it has to change along with the patterns.
constexpr int WordStuds = 34;  // with one between letters

constexpr float ShowSeconds = 4.5f;
// RowInterval equals DropSeconds, so a letter's next row sets off just as the one below it lands.
// The last brick starts at 0.01 + 4 * 0.035 + 4 * 0.2 = 0.95 and lands at 1.15, just ahead of the
// chord.
constexpr float RowInterval = 0.2f, LetterInterval = 0.035f, DropSeconds = 0.2f, DropHeight = 2.5f;
constexpr float ChordTime = 1.2f;  // of the sting
constexpr float LetterHeight = Rows * LayerHeight;

// What the nodes do before and after the trigger.
struct Show {
  Clip waiting{"Waiting", 1, Clip::Loop};
  Clip building{"Building", ShowSeconds, Clip::Hold};

  // Scale zero goes into both clips; without it in the waiting one, the node would show before the
  // trigger.
  void PopUp(const std::string& node, float time, float seconds, Ease ease) {
    waiting.Grow(node, Tracks::Still(0));
    building.Grow(node, {{0, 0}, {time, 0}, {time + seconds, 1, ease}});
  }
  void Drop(const std::string& node, float time) {
    const float landing = time + DropSeconds;
    // Full size is reached halfway through the fall, so a brick is whole when it lands.
    PopUp(node, time, DropSeconds / 2, Ease::OutQuad);
    building.Move(node, {{0, Up * DropHeight}, {time, Up * DropHeight}, {landing, Zero, Ease::InQuad}})
        .Squash(node, Tracks::Settle(-0.25f, 1.5f, landing, landing + 0.3f));
  }
  void Hop(const std::string& node, float time) {
    building.Move(node, {{time, Zero}, {time + 0.18f, Up * 0.55f, Ease::OutQuad}, {time + 0.36f, Zero, Ease::InQuad}})
        .Squash(node, Tracks::Settle(-0.1f, 1.5f, time + 0.36f, time + 0.8f));
  }
};

void AddBrick(Ref<Node> node, BrickSize size, Color color) {
  ShowModel(node, BrickKind{size}.WholeMesh())->SetColor(color);
}

void AddLetter(Ref<Node> node, const Letter& letter, float startTime, Show& show) {
  for (int layer = 0; layer < Rows; ++layer) {
    // Patterns are listed from the top but layers count from the ground, so layer 0 reads row 4.
    const std::string_view row = letter.rows[Rows - 1 - layer];
    for (auto from = row.find('#'); from != std::string_view::npos;) {
      // A run that touches the right edge has no dot after it; find then gives npos, which min
      // cuts down to the row's length.
      const auto to = std::min(row.find('.', from), row.size());
      const std::string name = fmt::format("{}Brick{}_{}", node->Name(), layer, from);
      // The run's middle, measured from the letter's middle: in "##...##" the second run goes from
      // 5 to 7, so x is (12 - 7) / 2 = 2.5 studs.
      const float x = (static_cast<float>(from + to) - static_cast<float>(row.size())) / 2 * StudPitch;
      AddBrick(node->AddChild(name, {x, layer * LayerHeight, 0}), {static_cast<int>(to - from), 2},
               Palette::Lighter(letter.color, layer % 2 ? 0.12f : 0));
      show.Drop(name, startTime + layer * RowInterval);
      from = row.find('#', to);
    }
  }
}

void AddWord(Ref<Node> logo, Show& show) {
  int left = 0;
  for (int i = 0; i < CountOf(Letters); ++i) {
    const int width = CountOf(Letters[i].rows[0]);
    const float x = (left + (width - WordStuds) / 2.f) * StudPitch;
    const Ref<Node> node = logo->AddChild(fmt::format("Letter{}", i), {x, 0, 0});
    // The extra 0.01 keeps the first brick's start key apart from its key at time 0.
    AddLetter(node, Letters[i], 0.01f + i * LetterInterval, show);
    show.Hop(node->Name(), ChordTime + 1.1f + i * 0.09f);
    left += width + 1;
  }
}

// On the last chord he pops up over the middle letter, among sparkles.
void AddMascot(Ref<Node> logo, Show& show) {
  // Being a child of the letter, he rides along on its hop.
  const Ref<Node> neck = logo->Find("Letter2")->AddChild("Mascot", {0.1f, LetterHeight, 0.2f});
  AddModel(neck, Mascot::Head(Mascot::Face::Laughing), {0, 1.15f, 0}, 0, 1.4f);
  AddModel(neck, Model("MascotPaws", [](MeshKit& kit) {
             kit.Ball({0.7f, 0.55f, 0.7f}).At(0.85f, 0, -0.9f).Paint(Palette::Honey).Gloss(0.5f).Mirror();
           }));
  show.PopUp("Mascot", ChordTime - 0.1f, 0.4f, Ease::OutBack);
  show.building.Turn("Mascot", Tracks::Wiggle({0, 0, 11}, 2.5f, ChordTime + 0.2f, ShowSeconds));

  for (float x : {-5.f, -2.5f, 2.5f, 5.f}) {
    const auto sparkles = Particles::AddSparkleBurst(logo, {x, LetterHeight + 0.9f, -0.6f});
    sparkles->GetNode()->SetLocalScale(One * 1.4f);
  }
  show.building.At(ChordTime + 0.1f, [](Ref<Node> node) {
    for (const auto& sparkles : node->GetAllInChildren<ParticleSystem>()) sparkles->Play();
  });
}

}  // namespace

Ref<Animator> AddBrickLogo(Ref<Node> parent) {
  AddBrick(parent->AddChild("Plate"), {WordStuds + 2, 4, PlateHeight}, Palette::Ivory);
  const Ref<Node> logo = parent->AddChild("Logo", Up * PlateHeight);
  Show show;
  AddWord(logo, show);
  AddMascot(logo, show);

  AnimationGraph graph;
  // The target is found by the clip's name, and a fade of 0 cuts to it without blending.
  graph.Layer().Play(show.waiting).To("Building", {.when = {When::Triggered("Play")}, .fade = 0});
  graph.Layer().Play(show.building);
  const auto animator = logo->Add<Animator>();
  animator->SetGraph(graph);
  return animator;
}

}  // namespace Content::Shell
