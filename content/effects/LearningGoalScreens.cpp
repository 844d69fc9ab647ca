/*
 * Builds the learning goal pop-ups and the goal icons in code and registers them as templates
 * under the asset paths that the activity code defines. Registering hands over a builder for each
 * path, and the nodes are made when a builder runs. Both pop-ups come from one function, with or
 * without a strip for goals, and the view component on the root receives the parts it works with.
 */
#include "content/effects/LearningGoalScreens.h"

#include "activity/ui/LearningGoals.h"
#include "content/ui/UiKit.h"
#include "engine/assets/Assets.h"

namespace Content {
namespace {

constexpr int SortOrder = 50;

// `picture` is a name under goals/ and `term` one under LearningLabels/. The row at index 12 thus
// shows goals/counting with the text of LearningLabels/iq_learn_counting. The index is cast to a
// LearningGoal, so a row that is added, removed or moved without the same change to the enum gives
// later goals the wrong icon.
struct GoalLook {
  const char* picture;
  const char* term;
};

// In the order of LearningGoal.
constexpr GoalLook Goals[] = {{"confidence", "eq_build_confidence"},
                              {"relations", "eq_build_relations"},
                              {"nature", "eq_care_nature"},
                              {"care", "eq_care_others"},
                              {"hand_eye", "iq_coordinate_hand_eye"},
                              {"idea", "iq_creative_solutions"},
                              {"initiative", "iq_develop_initiative"},
                              {"exploration", "learning_label_exploration"},
                              {"expressing", "learning_label_expressing_yourself"},
                              {"curiosity", "iq_foster_curiosity"},
                              {"independence", "learning_label_Independence"},
                              {"keep_trying", "eq_keep_trying"},
                              {"counting", "iq_learn_counting"},
                              {"patience", "learning_label_learn_patience"},
                              {"turns", "eq_learn_turns"},
                              {"compare", "iq_learn_compare"},
                              {"compromise", "eq_learn_compromise"},
                              {"focus", "eq_learn_to_focus"},
                              {"predict", "iq_learn_predict"},
                              {"recreate", "iq_learn_to_recreate"},
                              {"logic", "learning_label_logical_thinking"},
                              {"emotions", "eq_manage_emotions"},
                              {"sort", "iq_match_sort"},
                              {"imitate", "iq_observe_imitate"},
                              {"memories", "iq_play_out_memories"},
                              {"routines", "iq_play_out_routines"},
                              {"stories", "iq_play_out_stories"},
                              {"together", "learning_label_play_together"},
                              {"practice", "eq_practice"},
                              {"teamwork", "eq_practice_teamwork"},
                              {"problems", "iq_problem_solving"},
                              {"challenges", "learning_label_solve_challenges"},
                              {"space", "iq_spatial_awareness"},
                              {"movement", "iq_train_motor_skills"},
                              {"feelings", "eq_understand_feelings"}};

void BuildGoalIcon(Ref<Node> root, GoalLook goal) {
  const auto box = Ui::Box(Ui::On(root), "");
  // An infinite corner radius rounds the 190 by 190 square into a disc. The insets of 30 leave 130
  // by 130 for the picture.
  const auto disc = Ui::Shape(box, "Disc", Palette::White.WithAlpha(0.24f), Infinity).Pin(Anchor::Top, {}, {190, 190});
  Ui::Picture(disc, "Picture", std::string("goals/") + goal.picture).Fill(Insets::All(30));
  Ui::Label(box, "Name", Ui::Term(std::string("LearningLabels/") + goal.term),
            Ui::Heading.Centred().Sized(38).In(Palette::White))
      .Dock(Anchor::Bottom, 100);
}

// `View` has to be LearningGoalView or derive from it, since the close button calls that class's
// CloseDialog on it.
template <class View>
void BuildPopup(Ref<Node> root, bool showsGoals) {
  constexpr float StripHeight = 370, TextHeight = 280, Width = 1040;
  const auto view = root->Add<View>();
  const auto canvas = Ui::Canvas(Ui::On(root), "", SortOrder);
  Ui::Backdrop(canvas);
  // The card is 280 + 370 = 650 high with goals and 280 without. The idea takes the top 280 in
  // both cases.
  const auto card =
      Ui::Panel(canvas, "Card").Size(Width, TextHeight + (showsGoals ? StripHeight : 0)).At(Anchor::Middle);
  view->playIdeaText =
      Ui::Label(Ui::Box(card, "Idea").Dock(Anchor::Top, TextHeight), "PlayIdea", {}, Ui::Body.Centred().Sized(42))
          .Fill({90, Ui::Margin, 90, Ui::Margin});
  // Without goals, colorStrip and the two skill parents are left as the view made them. With
  // goals, the strip is split at half its width, so that each parent gets a side of its own.
  if (showsGoals) {
    const auto strip = Ui::Shape(Ui::Box(card, "Goals").Dock(Anchor::Bottom, StripHeight), "Strip", Palette::Blue, 32)
                           .Fill({Ui::Gap, Ui::Gap, Ui::Gap, 0});
    view->colorStrip = strip;
    view->leftSkillParent = Ui::Box(strip, "Left").Fill(Insets::All(Ui::Gap), {0, 0}, {0.5f, 1}).GetNode();
    view->rightSkillParent = Ui::Box(strip, "Right").Fill(Insets::All(Ui::Gap), {0.5f, 0}, {1, 1}).GetNode();
  }
  Ui::IconButton(card, "CloseLearningGoals", "close", Palette::Red, 130)
      .At(Anchor::TopRight, {-14, -14})
      ->onClick.Wire(view, &LearningGoalView::CloseDialog);
}

}  // namespace

void RegisterLearningGoalScreens() {
  Assets::RegisterTemplate(ActivityLearningGoalDisplay::UIPath,
                           {"LearningGoals", [](Ref<Node> root) { BuildPopup<LearningGoalView>(root, true); }});
  // Both pop-ups bear the same template name, so only the path and the view type tell them apart.
  Assets::RegisterTemplate(ActivityLearningGoalDisplay::UIPathSystem,
                           {"LearningGoals", [](Ref<Node> root) { BuildPopup<LearningGoalViewSystem>(root, false); }});
  for (int i = 0; i < CountOf(Goals); ++i) {
    // The builder can run after the loop has ended, so it captures `i` by value. Goals is a
    // constant at namespace scope and is still there by then.
    Assets::RegisterTemplate(LearningGoalView::MapPath(static_cast<LearningGoal>(i)),
                             {"LearningIcon", [i](Ref<Node> root) { BuildGoalIcon(root, Goals[i]); }});
  }
}

}  // namespace Content
