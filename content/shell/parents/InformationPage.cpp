/*
 * Fills the information tab with three pages on one panel: a first page with a welcome card, the
 * playpacks and the policy links, and two hidden ones, the app overview and the legal notice. The
 * InfoSection component is made first, because buttons on these pages are wired to its methods. It
 * is then given the nodes of the pages, and of the first page's two parts, through its fields.
 */
#include "content/shell/Catalogue.h"
#include "content/shell/parents/Pages.h"
#include "content/shell/parents/Pictures.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "services/config/ConfigurationService.h"
#include "shell/dialogs/DialogService.h"
#include "shell/parents/ItemInfoScreen.h"
#include "shell/parents/PageParts.h"
#include "shell/parents/ParentCenter.h"
#include "shell/parents/Sections.h"
#include "shell/ui/UiUtilities.h"

namespace Content::Parents {
namespace {

using namespace KanvoVesko::UI;
using Ui::Emphasis;

// The overview's terms are numbered from 1 to this count, so raising it calls for a heading and a
// body term for each new number.
constexpr int OverviewSections = 7;

void AddWelcome(Ui::Parent parent, Ref<InfoSection> section) {
  const auto card = Ui::Row(Ui::On(Ui::Panel(parent, "Welcome")), {}, Ui::Margin, Insets::Symmetric(Ui::Margin, 26));
  Ui::Picture(card, "Family").Size(470, 188)->sprite = Pictures::Family();
  const auto words = Ui::Column(card, "Words", 16).Grow();
  Ui::Label(words, "Text", Ui::Term("ParentCenter/welcome_text"), Prose.Sized(34));
  Ui::TextButton(Ui::Row(words, "More"), "OverviewButton", Ui::Term("App_Overview_2024/app_overview_title"))
      ->onClick.Wire(section, &InfoSection::ShowAppOverview);
}

// Makes one card that is a button as a whole. The ActivityInfoButton on it holds the product, the
// page to open and the main screen that page replaces. The catalogue must have an entry for the
// id, since it is used without a check.
void AddPlaypackButton(Ui::Parent row, IAPProductID id, const Surroundings& around) {
  constexpr float PictureHeight = 290, TitleHeight = 84;
  const ProductPtr entry = Catalogue::Entry(id);
  // A width of 0 that may grow gives the cards equal shares of the row, however long their titles
  // are.
  const auto card = Ui::Card(row, NameOf(id) + "Button", 0, {12, 4, 12, 12}).Width(0).Grow();
  card.GetNode()->Get<UiImage>()->cornerRadius = 38;
  // The cover's width of 0 makes its height 0 as well, so the height is set afterwards. The width
  // is left to the card's layout.
  const auto picture = AddCoverPicture(card, Assets::Load<Sprite>(entry->ImagePath()), 0).Height(PictureHeight);
  // This is asked once, while the page is built. A playpack's scene has to be registered before
  // then, or its card keeps the chip.
  if (!Scenes::IsRegistered(entry->sceneName)) {
    AddChip(picture, "UI/ui_coming_soon", Ui::Colors::Text, Palette::White).Pin(Anchor::Bottom, {0, 12}).Fit(true);
  }
  const auto opener = card.GetNode()->Add<ActivityInfoButton>();
  opener->productData = entry;
  opener->text = Ui::Label(card, "Title", {}, Ui::Heading.Sized(30).Centred()).Height(TitleHeight);
  opener->button = Ui::MakeButton(card);
  opener->infoScreen = around.playpackPage;
  opener->parentCenterScreen = around.mainScreen;
}

Ref<Node> AddFirstPage(Ui::Parent parent, Ref<InfoSection> section, const Surroundings& around) {
  const auto page = Ui::Column(parent, "InfoButtons", 20);
  AddWelcome(page, section);
  Ui::Label(page, "Heading", Ui::Term("ParentCenter/_playsets_header"), Ui::Heading);
  const auto row = Ui::Row(page, "Playpacks");
  for (const IAPProductID id : Catalogue::Playpacks) AddPlaypackButton(row, id, around);
  return page.GetNode();
}

Ui::Widget<UiButton> AddLinkButton(Ui::Parent row, std::string name, const std::string& term) {
  const auto button = Ui::TextButton(row, std::move(name), Ui::Term(term), Emphasis::Quiet).Grow();
  // Ui::TextButton makes the image and the text inside the button, so their look is changed there
  // after the fact.
  button->GetInChildren<UiImage>()->color = Ui::Colors::Paper;
  button->GetInChildren<UiText>()->SetFontSize(32);
  return button;
}

// A policy that has no address in the configuration has no button either.
void AddPolicyButton(Ui::Parent row, std::string name, const std::string& term, std::string_view addressKey) {
  // A missing key and an empty value are treated alike: both end as an empty string, and the
  // function returns before anything is added to the row.
  const std::string url = ConfigurationService::Instance()->TryGetValue(addressKey).value_or("");
  if (url.empty()) return;
  const auto button = AddLinkButton(row, std::move(name), term);
  // The opener sits on the button's own node, so the address and the button it serves go together.
  const auto opener = button.GetNode()->Add<URLOpenener>();
  opener->url = url;
  button->onClick.Wire(opener, &URLOpenener::OpenURL);
}

Ref<Node> AddPolicyLinks(Ui::Parent parent, Ref<InfoSection> section) {
  const auto row = Ui::Row(parent, "PolicyLinks");
  AddPolicyButton(row, "PrivacyButton", "UI/privacy-policy_link", "App.PrivacyPolicyUrl");
  AddPolicyButton(row, "TermsButton", "UI/terms-of-use_link", "App.TermsAndConditionsUrl");
  // This link needs no address from the configuration, so the row has at least this one button.
  AddLinkButton(row, "LegalButton", "ParentCenter/legal_button")
      ->onClick.Wire(section, &InfoSection::ShowGermanLegalPolicy);
  return row.GetNode();
}

Ref<Node> AddOverview(Ui::Parent parent) {
  const auto page = AddPage(parent, "Overview").Hidden();
  page.GetNode()->Add<AppOverviewPage>();
  Ui::Picture(page->content, "Family").Height(280)->sprite = Pictures::Family();
  for (int n = 1; n <= OverviewSections; ++n) {
    // For n = 3 the term ends in ao_section3, and the card uses it with _h1 for the heading and
    // _body_1 for the text.
    const std::string term = fmt::format("App_Overview_2024/ao_section{}", n);
    AddTextCard(page->content, term + "_h1", term + "_body_1");
  }
  return page.GetNode();
}

Ref<Node> AddLegalNotice(Ui::Parent parent, Ref<InfoSection> section) {
  const auto page = AddPage(parent, "LegalNotice").Hidden();
  page.GetNode()->Add<ImpressumPage>();
  AddTextCard(page->content, "ParentCenter/legal_publisher", "ParentCenter/legal_publisher_text");
  const auto contact = AddTextCard(page->content, "ParentCenter/legal_contact", "ParentCenter/legal_contact_text");
  // The button's caption is the mail address itself and not a term, so it reads the same in each
  // language.
  Ui::TextButton(Ui::Row(contact, "Mail", 0, {.top = 12}), "LegalMailButton", SupportMail::Address())
      ->onClick.Wire(section, &InfoSection::SendEmailReGermanPolicy, SupportMail::Address());
  return page.GetNode();
}

}  // namespace

void BuildInformation(Ref<Node> panel, const Surroundings& around) {
  const auto section = panel->Add<InfoSection>();
  section->titleField = around.title;
  section->menuPanel = around.tabBar;
  const auto first = AddPage(panel, "FirstPage");
  section->infoButtonPanel = AddFirstPage(first->content, section, around);
  // The links are a separate node from the buttons above, with a field of their own, so the
  // section can reach either part by itself.
  section->policyLinks = AddPolicyLinks(first->content, section);
  // This page and the legal notice hang on the panel beside the first page, not inside it, so
  // hiding the first page does not hide them.
  section->appOverviewPanel = AddOverview(panel);
  section->germanLegalese = AddLegalNotice(panel, section);
}

}  // namespace Content::Parents
