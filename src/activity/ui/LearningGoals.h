#pragma once

#include "engine/ui/Ui.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {

enum class LearningGoal {
  BuildConfidence,
  BuildRelations,
  CareForNature,
  CareForOthers,
  CoordinateHandEye,
  CreativeSolutions,
  DevelopInitiative,
  Exploration,
  ExpressingYourself,
  FosterCuriosity,
  Independence,
  KeepTrying,
  LearnCounting,
  LearnPatience,
  LearnTakingTurns,
  LearnToCompare,
  LearnToCompromise,
  LearnToFocus,
  LearnToPredict,
  LearnToRecreate,
  LogicalThinking,
  ManageEmotions,
  MatchAndSort,
  ObserveAndImitate,
  PlayOutMemories,
  PlayOutRoutines,
  PlayOutStories,
  PlayTogether,
  Practice,
  PracticeTeamwork,
  ProblemSolving,
  SolveChallenges,
  SpatialAwareness,
  TrainGrossMotorSkills,
  UnderstandFeelings
};

// The pop-up that gives an activity's play idea and two learning goals. The game stands still while it is open.
class LearningGoalView : public Component {
 public:
  static constexpr const char* GoalsPath = "UI/Dialogs/LearningGoals/";

  Ref<Node> leftSkillParent, rightSkillParent;
  Ref<UiImage> colorStrip;
  Ref<UiText> playIdeaText;

  // The address of a goal's icon; empty for an unknown goal.
  static std::string MapPath(LearningGoal goal);
  virtual void SetData(const std::string& playIdeaKey, LearningGoal learningGoalLeft, LearningGoal learningGoalRight,
                       Color color);
  virtual void CloseDialog();

 protected:
  void OnStart() override;
  void OnDestroy() override { Resume(); }
  void ShowPlayIdea(const std::string& playIdeaKey);

 private:
  void Resume();

  std::optional<float> pausedTimeScale;
};

// The same with the text alone.
class LearningGoalViewSystem : public LearningGoalView {
 public:
  void SetData(const std::string& playIdeaKey, LearningGoal, LearningGoal, Color) override {
    ShowPlayIdea(playIdeaKey);
  }
};

// Shows the pop-up on the first visit of an activity, two seconds after it starts. It does not ask whether its scene is
// on show: in a carousel, activate it from the transition in.
class ActivityLearningGoalDisplay : public Component {
 public:
  enum class LearningGoalColor { Blue, Green, Orange, Purple };

  static constexpr const char* UIPath = "UI/Dialogs/LearningGoalsDialogView";
  static constexpr const char* UIPathSystem = "UI/Dialogs/LearningGoalsDialogViewSystem";

  Ref<Node> parentTransform;  // none: this node
  std::string activityId;
  std::string playIdeaId;  // a term
  LearningGoal learningLabelLeft{}, learningLabelRight{};
  LearningGoalColor backgroundColor = LearningGoalColor::Blue;
  bool isSystem = false;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  std::string ViewedKey() const { return "wenmoor.activity.viewed." + activityId; }
  Color StripColor() const;
  void ShowPopup();

  bool hasViewedPopup = false;
};

}  // namespace KanvoVesko::Effects
