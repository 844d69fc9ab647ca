#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class UiButton;
class UiRect;
class UiText;
}  // namespace Engine

namespace KanvoVesko::UI {

enum class Platform { None, iOS, GooglePlay, Amazon, Samsung, Huawei, All };

// A question and its answer, as terms.
struct FAQItem {
  std::string ID;  // for analytics
  std::vector<Platform> Platforms;
  std::string Link;  // opened by a tap on the answer
  std::string AndroidQuestion, IOSQuestion, AndroidAnswer, IOSAnswer;

  bool HasLink() const { return !Link.empty(); }
};

struct FAQListData {
  std::vector<FAQItem> FAQs;

  void EachItem(const std::function<void(const FAQItem&)>& action) const { std::ranges::for_each(FAQs, action); }
};

// A row of the help section, which unfolds at a tap on its question or its arrow. Each of those has a button.
class FAQ : public Component {
 public:
  Ref<UiText> questionText, answerText;
  Ref<UiButton> answerButton;
  Ref<UiRect> arrow;

  void SetID(std::string value) { id = std::move(value); }
  void SetQuestion(const std::string& question);
  void SetAnswer(const std::string& answer);
  Ref<UiButton> AnswerButton() const { return answerButton; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void HandleToggle();

  std::vector<Ref<UiButton>> toggleButtons;
  std::string id;
};

}  // namespace KanvoVesko::UI
