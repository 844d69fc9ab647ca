/*
 * Shows a pop-up with a play idea and two learning goals once per activity, and freezes the game
 * behind it. The display reads a stored flag on creation, waits after its start, then writes the
 * flag, builds the view and hands it its data. The view stops time in its own start and pushes a
 * navigation command whose callback restores time and destroys the node. The saved time scale
 * doubles as the mark that the view is still open.
 */
#include "activity/ui/LearningGoals.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Translations.h"
#include "engine/platform/Preferences.h"
#include "foundation/app/QualityControl.h"
#include "foundation/contracts/INavigationService.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {
namespace {

// In the order of LearningGoal.
constexpr std::array IconNames{"LearningIcon - Build Confidence",
                               "LearningIcon - Build Relations",
                               "LearningIcon - Care For Nature",
                               "LearningIcon - Care For Others",
                               "LearningIcon - Coordinate Hand Eye",
                               "LearningIcon - Creative Solutions",
                               "LearningIcon - Develop Initiative",
                               "LearningIcon - Exploration",
                               "LearningIcon - Expressing Yourself",
                               "LearningIcon - Foster Curioisity",
                               "LearningIcon - Independence",
                               "LearningIcon - Keep Trying",
                               "LearningIcon - Learn Counting",
                               "LearningIcon - Learn Patience",
                               "LearningIcon - Learn Taking Turns",
                               "LearningIcon - Learn To Compare",
                               "LearningIcon - Learn To Compromise",
                               "LearningIcon - Learn To Focus",
                               "LearningIcon - Learn To Predict",
                               "LearningIcon - Learn To Recreate",
                               "LearningIcon - Logical Thinking",
                               "LearningIcon - Manage Emotions",
                               "LearningIcon - Match And Sort",
                               "LearningIcon - Observe And Imitate",
                               "LearningIcon - Play Out Memories",
                               "LearningIcon - Play Out Routines",
                               "LearningIcon - Play Out Stories",
                               "LearningIcon - Play Together",
                               "LearningIcon - Practice",
                               "LearningIcon - Practice Teamwork",
                               "LearningIcon - Problem Solving",
                               "LearningIcon - Solve Challenges",
                               "LearningIcon - Spatial Awareness",
                               "LearningIcon - Train Gross Motor Skills",
                               "LearningIcon - Understand Feelings"};

constexpr float PopupDelay = 2;

}  // namespace

// The enum value doubles as an index: CareForNature is 2 and gives GoalsPath followed by
// "LearningIcon - Care For Nature". A negative value turns into a huge index in the cast, so one
// bound check covers both ends.
std::string LearningGoalView::MapPath(LearningGoal goal) {
  const auto index = static_cast<std::size_t>(goal);
  return index < IconNames.size() ? std::string(GoalsPath) + IconNames[index] : "";
}

// Each call adds two more icons under the parents, so a view takes its data once.
void LearningGoalView::SetData(const std::string& playIdeaKey, LearningGoal learningGoalLeft,
                               LearningGoal learningGoalRight, Color color) {
  Assets::LoadTemplate(MapPath(learningGoalLeft)).Instantiate(leftSkillParent);
  Assets::LoadTemplate(MapPath(learningGoalRight)).Instantiate(rightSkillParent);
  colorStrip->color = color;
  ShowPlayIdea(playIdeaKey);
}

void LearningGoalView::ShowPlayIdea(const std::string& playIdeaKey) {
  playIdeaText->SetText(Translations::Get(playIdeaKey));
}

void LearningGoalView::OnStart() {
  // Read before the scale becomes 0, so that a game running at 0.5 goes back to 0.5 and not to 1.
  pausedTimeScale = Time::Scale();
  Time::SetScale(0);
  ServiceContainer::GetService<INavigationService>()->Push<DialogNavigationCommand>(
      {this, [this] { Resume(), Destroy(GetNode()); }});
}

// A second finger on the button must not pop the way out of the playpack too.
void LearningGoalView::CloseDialog() {
  // Tests whether a scale is held, not its value: a stored 0 still counts as open.
  if (pausedTimeScale) ServiceContainer::GetService<INavigationService>()->PopNavigationCommand();
}

void LearningGoalView::Resume() {
  // Taking the value out empties it, so the second call, from OnDestroy after the callback, leaves
  // the time scale alone.
  if (const auto scale = std::exchange(pausedTimeScale, {})) Time::SetScale(*scale);
}

// Any stored value but 1 counts as not viewed.
void ActivityLearningGoalDisplay::OnCreate() { hasViewedPopup = Preferences::GetInt(ViewedKey()) == 1; }

void ActivityLearningGoalDisplay::OnStart() {
  if (!hasViewedPopup) StartRoutine(Utils::DoAfter(PopupDelay, {this, &ActivityLearningGoalDisplay::ShowPopup}));
}

Color ActivityLearningGoalDisplay::StripColor() const {
  constexpr std::array Colors{"19B8D3", "A2BF1A", "EE7601", "C7B0D5"};
  const auto index = static_cast<std::size_t>(backgroundColor);
  // Orange is index 2 and gives "EE7601"; a value outside the four colours gives white.
  return index < Colors.size() ? Utils::ColorFromHex(Colors[index]) : Color::White;
}

void ActivityLearningGoalDisplay::ShowPopup() {
  // Returns before the flag is written, so the pop-up is still due on a later visit at a higher
  // quality.
  if (QualityControl::QualityLevel() == QualityLevels::Low) return;
  Preferences::SetInt(ViewedKey(), 1);
  Assets::LoadTemplate<LearningGoalView>(isSystem ? UIPathSystem : UIPath)
      .Instantiate(parentTransform ? parentTransform : GetNode())
      ->SetData(playIdeaId, learningLabelLeft, learningLabelRight, StripColor());
}

}  // namespace KanvoVesko::Effects
