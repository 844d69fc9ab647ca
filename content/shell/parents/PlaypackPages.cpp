/*
 * Builds the parent centre's page about a playpack, in two halves that meet in an ItemInfoScreen.
 * AddPlaypackPage lays out the hidden frame once, with header, summary and an empty container, and
 * hands the screen references to the parts left blank. RegisterDescriptionPanels registers a
 * template for each playpack, whose builder fills a root with that playpack's activities from the
 * table in ActivitiesOf. Whether the playpack's scene is registered decides between illustrated
 * cards with a play tip and plain lines under a coming-soon text.
 */
#include "content/shell/Catalogue.h"
#include "content/shell/parents/Pages.h"
#include "content/shell/parents/Pictures.h"
#include "engine/assets/Assets.h"
#include "shell/parents/ItemInfoScreen.h"

namespace Content::Parents {
namespace {

using namespace KanvoVesko::UI;
using enum LearningGoalColor;

struct Skill {
  const char* term;  // in LearningLabels
  LearningGoalColor color;
};

// A term and its colour are paired once here, so a skill looks the same under every activity that
// names it.
constexpr Skill Stories{"iq_play_out_stories", Purple}, Caring{"eq_care_others", Orange};
constexpr Skill HandAndEye{"iq_coordinate_hand_eye", Blue}, Trying{"eq_keep_trying", Orange};
constexpr Skill Matching{"iq_match_sort", Green}, Shapes{"iq_spatial_awareness", Blue};
constexpr Skill Ideas{"iq_creative_solutions", Green}, Noticing{"iq_observe_imitate", Purple};
constexpr Skill Copying{"iq_learn_to_recreate", Green}, Focusing{"eq_learn_to_focus", Orange};
constexpr Skill Solving{"iq_problem_solving", Blue}, Routines{"iq_play_out_routines", Purple};

// Its name is the term "<playpack>/<code>_header". One that has a picture also has a "<code>_text".
struct Activity {
  // Serves both as the node's name and inside the translation terms: "MCTP" under a playpack named
  // N gives "N/MCTP_header" and "N/MCTP_text".
  std::string code;
  std::vector<Skill> skills;
  // A function rather than a sprite, so that building the table renders nothing; the picture is
  // made when AddIllustratedActivity calls it. Null selects the plain line instead.
  SpritePtr (*picture)() = nullptr;
};

std::vector<Activity> ActivitiesOf(IAPProductID id) {
  switch (id) {
    case IAPProductID::TeaParty:
      return {{"MCTP", {Stories, Caring}, Pictures::TeaTime},
              {"OC", {HandAndEye, Trying}, Pictures::ObstacleCourse},
              {"OU", {Matching, Caring}, Pictures::Restaurant},
              {"MP", {Shapes, Ideas}, Pictures::BigTree}};
    case IAPProductID::GoForADrive:
      return {{"IP", {Shapes, Trying}, Pictures::Packing},
              {"DT", {Stories, Noticing}, Pictures::OnTheRoad},
              {"WG", {HandAndEye, Trying}, Pictures::WindowGame},
              {"BBT", {Matching, Shapes}, Pictures::GiantStatue}};
    case IAPProductID::AroundTheHouse:
      return {{"BAB", {Copying, Shapes}, Pictures::BedroomBuilders},
              {"DW", {Noticing, Focusing}, Pictures::SpinAndFind},
              {"FIL", {Solving, Trying}, Pictures::FloorIsLava},
              {"MX", {Routines, Caring}, Pictures::MagicXylophone}};
    case IAPProductID::BeachDay:
      return {{"the_beach", {Stories, Caring}, Pictures::OnTheSand},
              {"sandcastle", {Ideas, Shapes}, Pictures::Sandcastle},
              {"surfs_up", {HandAndEye, Focusing}, Pictures::RidingTheWaves},
              {"treasure_hunt", {Noticing, Solving}, Pictures::TreasureHunt}};
    // A product without activities gets an empty list, so BuildDescription still makes its text
    // card but no activity entries.
    default: return {};
  }
}

void AddSkills(Ui::Parent line, const Activity& activity) {
  for (const Skill& skill : activity.skills) {
    const auto chip = AddChip(line, std::string("LearningLabels/") + skill.term,
                              ItemInfoLearningGoalDisplay::GetColor(skill.color), Palette::Ink);
    const auto display = chip.GetNode()->Add<ItemInfoLearningGoalDisplay>();
    display->backgroundImage = chip;
    display->backgroundColor = skill.color;
  }
}

// Needs an activity whose picture is set, as it calls the pointer unchecked; BuildDescription
// makes that choice.
void AddIllustratedActivity(Ui::Parent panel, const std::string& term, const Activity& activity) {
  const auto card = Ui::Row(Ui::On(Ui::Panel(panel, activity.code)), {}, Ui::Margin, Insets::All(28));
  AddCoverPicture(card, activity.picture(), 220);
  const auto words = Ui::Column(card, "Words", 14).Grow();
  Ui::Label(words, "Heading", Ui::Term(term + "_header"), Ui::Heading.In(TabColors::Information));
  Ui::Label(words, "Text", Ui::Term(term + "_text"), Prose);
  AddSkills(Ui::Row(words, "Skills", 14), activity);
}

void AddListedActivity(Ui::Parent card, const std::string& term, const Activity& activity) {
  // The divider comes before the line, so the first activity is also parted from whatever stands
  // above it in the card.
  Ui::Divider(card);
  const auto line = Ui::Row(card, activity.code).MinHeight(62);
  Ui::Label(line, "Heading", Ui::Term(term + "_header"), Prose).Grow();
  AddSkills(line, activity);
}

void BuildDescription(Ref<Node> root, IAPProductID id) {
  const auto panel = Ui::Column(Ui::On(root), {});
  const auto termOf = [id](const std::string& name) { return NameOf(id) + "/" + name; };
  // Checked when the builder runs, not when the template is registered, so scenes may be
  // registered after RegisterDescriptionPanels. The entry is used unchecked: a playpack needs one
  // in the Catalogue.
  if (!Scenes::IsRegistered(Catalogue::Entry(id)->sceneName)) {
    const auto card = AddTextCard(panel, "UI/ui_coming_soon", "ParentCenter/not_playable_yet");
    // The lines go inside the text card itself, and the pictures in the table are left unrendered.
    for (const Activity& activity : ActivitiesOf(id)) AddListedActivity(card, termOf(activity.code), activity);
    return;
  }
  // Both functions take the same parameters, which lets the picture alone choose between them.
  for (const Activity& activity : ActivitiesOf(id)) {
    (activity.picture ? AddIllustratedActivity : AddListedActivity)(panel, termOf(activity.code), activity);
  }
  AddTextCard(panel, "ParentCenter/play_tip", termOf("activity_playtip"), TabColors::Help);
}

// Lays out the picture, description and number blank and stores them in the screen, so one summary
// can serve whichever playpack is shown.
void AddSummary(Ui::Parent parent, Ref<ItemInfoScreen> screen) {
  const auto card = Ui::Row(Ui::On(Ui::Panel(parent, "Summary")), {}, Ui::Margin, Insets::All(28));
  screen->activityIconImage = AddCoverPicture(card, nullptr, 260);
  const auto words = Ui::Column(card, "Words").Grow();
  screen->activityDescriptionText = Ui::Label(words, "Description", {}, Ui::Body.Sized(44));
  const auto count = Ui::Row(words, "Count", 16);
  const auto disc = Ui::Shape(count, "Disc", Palette::Yellow, Infinity).Size(72, 72);
  screen->sceneText = Ui::Label(disc, "Number", {}, Ui::Heading.Centred());
  Ui::Label(count, "Label", Ui::Term("ParentCenter/activities_label"), Prose.In(Ui::Colors::SoftText));
}

}  // namespace

Ref<ItemInfoScreen> AddPlaypackPage(Ui::Parent parent) {
  const auto root = Ui::Box(parent, "PlaypackPage").Hidden();
  const auto screen = root.GetNode()->Add<ItemInfoScreen>();
  // Starts below the header, which would otherwise cover the top of the content.
  const auto page = AddPage(root, "Page").Fill({.top = HeaderHeight});
  AddSummary(page->content, screen);
  // Stays empty here. It is added between the summary and the end box, so what is put in it
  // appears in that place on the page.
  screen->loadedContentContainer = Ui::Column(page->content, "DescriptionContainer").GetNode();
  screen->emptyContainer = Ui::Box(page->content, "End").Height(8).GetNode();
  const Header header = AddHeader(root, "BackButton", "arrow_left");
  screen->titleText = header.title;
  screen->backButton = header.button;
  return screen;
}

void RegisterDescriptionPanels() {
  for (const IAPProductID id : Catalogue::Playpacks) {
    // The key comes from IAPProductData, so it has to be asked for by the same call. The builder
    // captures id by value because it outlives this loop.
    Assets::RegisterTemplate(IAPProductData{id}.DescriptionTemplate(),
                             {NameOf(id) + "Description", [id](Ref<Node> root) { BuildDescription(root, id); }});
  }
}

}  // namespace Content::Parents
