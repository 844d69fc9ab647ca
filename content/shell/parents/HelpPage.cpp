/*
 * Fills the help tab with a contact card and, under a heading, a column for the questions. The
 * questions are data: HelpSection gets the list, a template that builds one row and the column as
 * the parent. The contact card is wired straight to the same section, which therefore has to be on
 * the panel before the card is made.
 */
#include "content/shell/parents/Pages.h"
#include "foundation/support/SupportIdentifier.h"
#include "shell/dialogs/DialogService.h"
#include "shell/parents/HelpSection.h"

namespace Content::Parents {
namespace {

using namespace KanvoVesko::UI;

// The terms are in PC_Help_Section.
FAQItem Question(std::string id, const std::string& question, const std::string& answer, std::string link = {}) {
  // Puts the group's prefix before both terms, so "faq_01_q" becomes "PC_Help_Section/faq_01_q".
  // Without a link argument the item's link is an empty string.
  return {.ID = std::move(id),
          .Platforms = {Platform::All},
          .Link = std::move(link),
          .AndroidQuestion = "PC_Help_Section/" + question,
          .AndroidAnswer = "PC_Help_Section/" + answer};
}

// Some terms end in _android and some do not. Question() adds nothing but the prefix, so the
// ending must be written out here exactly as the term has it.
std::shared_ptr<FAQListData> Questions() {
  return std::make_shared<FAQListData>(FAQListData{{
      Question("age", "faq_01_q", "faq_01_a"),
      Question("playpacks", "faq_02_q", "faq_02_a"),
      Question("building", "faq_03_q", "faq_03_a"),
      Question("going back", "faq_04_q", "faq_04_a"),
      Question("internet", "faq_05_q", "faq_05_a"),
      Question("purchases", "faq_06_q_android", "faq_06_a_android"),
      Question("no sound", "faq_07_q", "faq_07_a"),
      Question("night", "faq_07a_q", "faq_07a_a"),
      Question("language", "faq_08_q", "faq_08_a"),
      Question("data", "faq_09_q", "faq_09_a_android"),
      Question("mouse", "faq_10_q", "faq_10_a_android"),
      Question("problem", "faq_11_q", "faq_11_a_android", "mailto:" + SupportMail::Address()),
  }});
}

void BuildRow(Ref<Node> root) {
  constexpr float LineHeight = 64, ArrowSize = 64, Padding = 22;
  const auto card = Ui::Card(Ui::On(root), {}, 8, Insets::Symmetric(Ui::Margin, Padding));
  // The card is built on the root itself, so the image to be rounded is found there, and only once
  // the card has been made.
  root->Get<UiImage>()->cornerRadius = 32;
  const auto row = root->Add<FAQ>();
  const auto line = Ui::Row(card, "Line");
  row->questionText = Ui::Label(line, "Question", {}, Ui::Heading.Sized(36)).Grow().MinHeight(LineHeight);
  // The margin equals the card's vertical padding, so a touch on the padding beside the line still
  // reaches the question. The arrow gets the same.
  row->questionText->touchMargin = Padding;
  Ui::MakeButton(row->questionText);
  const auto arrow = AddBadge(line, "chevron_down", TabColors::Help, ArrowSize).Named("Arrow");
  arrow->touchMargin = Padding;
  Ui::MakeButton(arrow);
  row->arrow = arrow.GetRect();

  // The answer starts hidden, and its button starts locked. The white locked tint keeps the text
  // from being dimmed while the button cannot be pressed.
  row->answerText = Ui::Label(card, "Answer", {}, Prose).Hidden();
  row->answerButton = Ui::MakeButton(row->answerText);
  row->answerButton->lockedTint = Color::White;
  row->answerButton->SetInteractable(false);
}

// There is none when the device's shared file could not be read, or when the scene was opened directly.
void AddSupportId(Ui::Parent card) {
  // Leaving before the row is made keeps an empty line, or a label with no value, off the card.
  if (!SupportIdentifierController::HasUUID()) return;
  const auto line = Ui::Row(card, "SupportId", 12);
  Ui::Label(line, "Label", Ui::Term("PC_Help_Section/contact-us_3"), Ui::Caption);
  Ui::Label(line, "Value", {}, Ui::Caption).GetNode()->Add<SupportIdentifierController>();
}

void AddContact(Ui::Parent parent, Ref<HelpSection> section) {
  const auto card =
      AddTextCard(parent, "PC_Help_Section/contact-us_1", "PC_Help_Section/contact-us_2", TabColors::Help);
  const auto buttons = Ui::Row(card, "Buttons", Ui::Gap, {.top = 12});
  // The address is fetched while the page is built and kept with the wiring as the argument for
  // SendEmail.
  Ui::TextButton(buttons, "SupportMailButton", Ui::Term("UI/ui_write_to_us"), Ui::Emphasis::Strong, TabColors::Help)
      ->onClick.Wire(section, &HelpSection::SendEmail, SupportMail::Address());
  // This button gets no action here. The section receives it through its field instead.
  section->sendBugReportButton =
      Ui::TextButton(buttons, "BugReportButton", Ui::Term("UI/bug_report_send"), Ui::Emphasis::Quiet, TabColors::Help);
  AddSupportId(card);
}

}  // namespace

void BuildHelp(Ref<Node> panel, const Surroundings& around) {
  const auto section = panel->Add<HelpSection>();
  section->titleField = around.title;
  section->FAQData = Questions();
  section->FAQTemplate = {"QuestionRow", BuildRow};
  const auto page = AddPage(panel, "Page");
  AddContact(page->content, section);
  Ui::Label(page->content, "Heading", Ui::Term("PC_Help_Section/faq_title"), Ui::Heading);
  section->FAQParent = Ui::Column(page->content, "Questions", 16).GetNode();
}

}  // namespace Content::Parents
