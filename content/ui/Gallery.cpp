/*
 * Lays out a showcase screen: a row of three scrolling panels, with a scrolling bar of icons
 * docked below them. BuildGallery makes the canvas and the safe area first, then hands the page
 * row to the panel builders and the safe area itself to the toolbar. The builders keep no state of
 * their own.
 */
#include "content/ui/Gallery.h"

#include "content/kit/MeshKit.h"
#include "content/ui/UiKit.h"

namespace Content::Ui {
namespace {

constexpr float ShelfWidth = 270, ToolbarHeight = 200;

MeshPtr SampleBlock(Color color, int length) {
  // The key holds both inputs that the builder reads, so blocks that differ get different keys.
  // The studs are centred: with length 3 they stand at x -0.4, 0 and 0.4, in rows at z -0.2 and
  // 0.2.
  return Model(Key("GalleryBlock", color, length), [&](MeshKit& kit) {
    constexpr float Pitch = 0.4f;
    kit.Box({Pitch * length, 0.48f, 2 * Pitch}).Paint(color);
    kit.Cylinder(0.12f, 0.1f, 0.02f)
        .At(-Pitch * (length - 1) / 2, 0.23f, -Pitch / 2)
        .Repeat(length, Right * Pitch)
        .Repeat(2, Forward * Pitch)
        .Paint(color);
  });
}

void AddShelf(Parent page) {
  constexpr int Count = 9;
  const auto shelf = ScrollList(Panel(page, "ShelfPanel").Width(ShelfWidth), "Shelf");
  for (int i = 0; i < Count; ++i) {
    const Color color = Palette::Toys[i % Palette::Toys.size()];
    const auto item = Shape(shelf->content, fmt::format("Block{}", i), Palette::Lighter(color, 0.85f), 32).Height(190);
    MakeButton(item);
    const auto model = AddModel(item.GetNode(), SampleBlock(color, 2 + i % 2), Backward * 150, 0, 110);
    model->SetLocalRotation(Euler(-25, 0, 0) * Euler(0, 30, 0));
  }
}

void AddControls(Parent page) {
  // Starts at width 0 and grows, as the texts panel does, so the two share what the shelf leaves:
  // on a canvas 1440 wide without notches, 1440 - 80 - 270 - 80 = 1010, or 505 each.
  const auto panel = Panel(page, "ControlsPanel").Width(0).Grow();
  const auto list = ScrollList(panel, "Controls", Scroll::Vertical, 12)->content;
  Label(list, "Title", "Controls", Heading);
  Switch(SettingRow(list, "MusicRow", "Music"), "Music")->SetOn(true);
  Divider(list);
  Switch(SettingRow(list, "BedtimeRow", "Bedtime"), "Bedtime");
  Divider(list);
  Slider(SettingRow(list, "VolumeRow", "Volume"), "Volume").Width(250)->SetValue(0.6f);
  TextInput(list, "Name", "Type a name");

  const auto group = list->GetNode()->Add<UiToggleGroup>();
  for (const char* name : {"Day", "Night"}) Choice(list, name, name)->SetGroup(group);
  // Found by the name that Choice gave its row, once both rows have joined the group.
  list->GetNode()->Find("Day")->Get<UiToggle>()->SetOn(true);

  const auto buttons = Row(list, "Buttons");
  TextButton(buttons, "Cancel", "No", Emphasis::Quiet).Grow();
  TextButton(buttons, "Save", "Yes").Grow();
}

void AddTexts(Parent page) {
  const auto list = ScrollList(Panel(page, "TextsPanel").Width(0).Grow(), "Texts")->content;
  Label(list, "Title", "Texts", Heading);
  Label(list, "Latin",
        "Big bricks snap together <b>stud by stud</b>. Build a <color=#f0483e>red</color> tower, knock it down, and "
        "start all over again.");
  Divider(list);
  Label(list, "Arabic",
        "مرحباً بكم في Vesko! ابنوا برجاً من 12 مكعباً، ثم ادعوا <b>الدببة</b> إلى حفلة الشاي (في الحديقة).");
  Divider(list);
  Label(list, "Small", "Größe, déjà vu, señor, Привет, γειά ★ and one that no font has: \U0010fffd", Caption);
}

void AddToolbar(Parent screen) {
  // The 17 buttons need 17 * 150 + 16 * 24 + 80 = 3014 units, more than the widest canvas has, so
  // the bar scrolls on every screen.
  const auto bar = ScrollList(screen, "Toolbar", Scroll::Horizontal, Gap, {Margin, Gap, Margin, 0});
  bar.Dock(Anchor::Bottom, ToolbarHeight);
  std::size_t index = 0;
  for (const char* icon : {"home", "play", "arrow_left", "arrow_right", "back", "star", "heart", "tick", "close",
                           "gear", "bin", "rotate", "rotate_left", "plus", "minus", "arrow_up", "arrow_down"}) {
    IconButton(bar->content, icon, icon, Palette::Toys[index++ % Palette::Toys.size()], 150);
  }
}

}  // namespace

void BuildGallery(Ref<Node> stage) {
  const auto canvas = CameraCanvas(stage, "Gallery");
  Backdrop(canvas, Colors::Page)->bottomTint = Color::Hex(0xdcecff);
  const auto screen = SafeArea(canvas);
  // The bottom padding of 212 clears the toolbar's 200, which lies beside this row in the safe
  // area, not inside it.
  const auto page = Row(screen, "Page", Margin, {Margin, ToolbarHeight + Gap / 2, Margin, Margin});
  page->SetStretch(true);
  AddShelf(page);
  AddControls(page);
  AddTexts(page);
  AddToolbar(screen);
}

}  // namespace Content::Ui
