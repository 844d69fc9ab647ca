/*
 * Runs the cross-promotion feature end to end against a loopback HTTP server. A test publishes a
 * campaign and its icons, then launches a service or opens a screen, steps frames until the
 * answers are in, and looks at request lines, stored preferences, cached icon files and the
 * textures on show. The fixture owns the server and the host and text services handed to the
 * screens, so these live as long as the test. The first test, on the campaign text, and the last,
 * on a grid that widens its cells, do without the fixture and its server.
 */
#include "content/services/CrossPromoScreens.h"
#include "content/ui/UiKit.h"
#include "engine/assets/Assets.h"
#include "engine/core/Frame.h"
#include "engine/formats/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "services/crosspromo/ui/CrossPromoCTADisplay.h"
#include "services/crosspromo/ui/CrossPromoPanel.h"
#include "tests/support/Fingers.h"
#include "tests/support/LoopbackServer.h"

namespace Testing {
namespace {

using namespace CrossPromoUI;
using Fault = LoopbackServer::Fault;
namespace Screens = Content::CrossPromoScreens;

constexpr int DefaultCampaignId = 1;
constexpr const char* ShippedApp = "com.example.sample.farm";

// One icon stands for both the normal and the small picture, so a test serves a single file
// whichever of the two a screen asks for.
Json Listing(const std::string& name, const std::string& checksum, const std::string& bundleId = "com.example.other") {
  const Json icon = Json::Object({{"url", name + ".png"}, {"checksum", checksum}});
  return Json::Object({{"name", name}, {"playstore_bundle_id", bundleId}, {"icon", icon}, {"small_icon", icon}});
}

// Equal arguments give equal text, which lets tests compare the stored copy with a fresh call. The
// defaults make a campaign that is accepted; "2.0" or "x" as version makes one that is refused.
std::string CampaignText(int id, Json::List products = {}, const char* version = "1.0") {
  return Json::Object({{"campaign_id", id}, {"version", version}, {"products", Json::Array(products)}}).ToText();
}

Strings NamesOf(const CampaignPtr& campaign) {
  Strings names;
  for (const ProductPtr& product : campaign->Products) names.push_back(product->Name());
  return names;
}

TEST(CampaignFormat, FiltersAndOrdersAndLinks) {
  // Set before reading, because the store link expected for "b" starts with this address.
  Hosts::Configure(Hosts::AppStore, "https://example.com");
  // Listed as b, c, a, the products come out as a, b, c: "a" has no priority and goes before the
  // two with 5, which keep their listed order. The inactive one is dropped, and so is the one
  // whose bundle id is this app's own.
  const CampaignPtr campaign = CrosspromoService::TryRead(R"({"version": "1.7.3", "products": [
      {"name": "b", "priority": 5, "playstore_bundle_id": "b&c"}, {"name": "c", "priority": 5, "custom_url": "own"},
      {"name": "a"}, {"name": "off", "is_active": false}, {"name": "self", "playstore_bundle_id": "com.wenmoor.vesko"}]})",
                                                          *CrosspromoPlatform::Playstore());
  EXPECT_THAT(NamesOf(campaign), ElementsAre("a", "b", "c"));
  // The ampersand of the id "b&c" has to be escaped as %26, or the store would read the rest as a
  // second query parameter.
  EXPECT_EQ(campaign->Products.at(1)->Url(), "https://example.com/store/apps/details?id=b%26c");
  EXPECT_EQ(campaign->Products.at(2)->PromotionalUrl(), "own");
  // A text without a call-to-action campaign still yields an object, marked by the id -1, so it
  // can be read without a null check.
  EXPECT_EQ(campaign->CtaCampaign->Id, -1);
  // The file name is the SHA-256 of the app id in hex, and its folder is the first five digits of
  // the same hash: "abc" hashes to ba7816bf..., hence "ba781".
  EXPECT_EQ(
      CrosspromoPlatform::Amazonstore()->BuildCampaignUrl("root", "abc"),
      "root/media/campaigns/amazonstore/ba781/ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad.json");
}

// Answers the age gate inside the call itself, so a tap needs no further frames for the gate, and
// notes the clicks it is told about.
class Host : public SharedObject, public IHostAppServices {
 public:
  void ShowAgeGate(Callback<bool> callback) override { callback(passes); }
  void ProductClicked(const IProduct& product) override { clicked.push_back(product.Name()); }

  bool passes = true;
  // Kept in order and with repeats; tests compare the whole list.
  Strings clicked;
};

class CrossPromotion : public testing::Test {
 protected:
  void SetUp() override {
    Hosts::Configure(Hosts::CrossPromo, server.Url());
    // Launch loads the builder by its address, so the screens are registered before a test body
    // runs.
    Screens::Register();
  }

  // Publishing again replaces the earlier answer. A new body needs a new tag with it: a service
  // that finds its stored tag unchanged keeps its stored copy and does not fetch the body.
  void Publish(std::string body, std::string tag = "one", Fault fault = Fault::None) {
    server.Serve(path, {.body = body, .headers = {{"ETag", tag}}, .fault = fault});
  }
  // Its width tells it from the others.
  void PublishIcon(const std::string& name, int width) {
    server.Serve("/" + name + ".png", {.body = Bitmap(width, 4, Color::White).EncodePng()});
  }

  // The campaign service of a new run.
  static std::shared_ptr<ICrosspromoService> Launch() {
    // Saving before reloading carries the tag and campaign of the last run over, as a restart
    // would. Releasing the builder matters just as much: a builder that is still loaded hands out
    // the service it already has, and nothing would be asked again.
    Preferences::Save();
    Preferences::Reload();
    Assets::Release(Screens::BuilderAddress);
    const auto builder = Assets::Load<CrossPromoBuilder>(Screens::BuilderAddress);
    builder->Init();
    return builder->BuildCrossPromoService();
  }
  // Steps frames until MoveNext reports the request finished. A fetch that fails still ends with a
  // campaign, the default one with id 1, so the id can be read either way.
  static int FetchId(const std::shared_ptr<ICrosspromoService>& service) {
    const auto request = service->GetCampaign();
    EXPECT_TRUE(StepUntil([&] { return !request->MoveNext(); }));
    return request->GetCampaign()->Id;
  }

  // The screen is put together under a dormant stage and woken when it is complete, so its parts
  // do not start while references are still being set. SetActive comes last, which shows the
  // screen whatever state the add function left it in.
  Ref<Node> Build(const std::function<Ref<Node>(Content::Ui::Parent)>& add) {
    const Ref<Node> stage = Node::CreateDormant("Stage");
    const Ref<Node> added = add(Content::Ui::Canvas(stage, "Canvas"));
    stage->Wake();
    added->SetActive(true);
    return added;
  }
  Ref<Node> OpenPanel() {
    return Build([&](auto canvas) { return Screens::AddPanel(canvas, host, texts).root; });
  }
  std::vector<Ref<CrosspromoProductView>> ShowProducts() {
    const Ref<Node> panel = OpenPanel();
    // Twenty steps give the campaign and then its icons time to arrive; the views are collected
    // after that because they do not exist before the campaign does.
    Step(20);
    return panel->GetAllInChildren<CrosspromoProductView>();
  }
  Ref<CrossPromoCTADisplay> ShowStrip() {
    return Build([&](auto canvas) { return Screens::AddStrip(canvas, texts).GetNode(); })->Get<CrossPromoCTADisplay>();
  }
  // Shipped icons are named after the bundle id with underscores for dots: "farm" gives
  // com_example_sample_farm, the picture for ShippedApp.
  static TexturePtr Shipped(const std::string& app) {
    return Texture::Load("CrosspromoIcons/com_example_sample_" + app);
  }

  LoopbackServer server;
  // Made by the platform's own rule for this app's id, so the server holds the campaign just where
  // the service looks. The expected request lines are built from it too.
  const std::string path = CrosspromoPlatform::Playstore()->BuildCampaignUrl("", "com.wenmoor.vesko");
  std::shared_ptr<Host> host = std::make_shared<Host>();
  std::shared_ptr<NullLocalizationService> texts = std::make_shared<NullLocalizationService>();
};

TEST_F(CrossPromotion, FetchesOnceAndConfirmsOnceARun) {
  Publish(CampaignText(7));
  const auto service = Launch();
  EXPECT_EQ(FetchId(service), 7);
  // Read without a single step: the second request of a run is complete from the start, and the
  // request lines below show that it sent nothing.
  EXPECT_EQ(service->GetCampaign()->GetCampaign()->Id, 7);
  // HEAD fetches the tag alone. The body follows with GET because there is no stored copy yet to
  // match it.
  EXPECT_THAT(server.TakeRequestLines(), ElementsAre("HEAD " + path, "GET " + path));
  EXPECT_EQ(Preferences::GetString("PreferenceStoreETagStringCache_etag"), "one");
  EXPECT_EQ(Preferences::GetString("PreferenceStoreETagStringCache_content"), CampaignText(7));

  // The tag is still "one", so the new run is content with the HEAD and answers from its stored
  // text.
  EXPECT_EQ(FetchId(Launch()), 7);
  EXPECT_THAT(server.TakeRequestLines(), ElementsAre("HEAD " + path));
  Publish(CampaignText(8), "two");
  EXPECT_EQ(FetchId(Launch()), 8);
  // Without a network the default campaign is there at once, although a good copy of campaign 8 is
  // stored.
  Web::SetReachability(Reachability::None);
  EXPECT_EQ(Launch()->GetCampaign()->GetCampaign()->Id, DefaultCampaignId);
}

TEST_F(CrossPromotion, TheBuilderReusesAServiceUntilItsFactoryIsReplaced) {
  // Finished from the start and independent of the server, so the id 9 can come from nowhere but
  // this getter.
  struct Fixed : IStringGetter {
    RequestPtr<std::string> Get() override { return Completed<std::string>(CampaignText(9)); }
  };
  const auto service = Launch();
  const auto builder = Assets::Load<CrossPromoBuilder>(Screens::BuilderAddress);
  // An empty factory does not count as a replacement, and the service built before is kept. The
  // real factory below makes the next build create a new one.
  builder->SetStringGetterFactory({});
  EXPECT_EQ(builder->BuildCrossPromoService(), service);
  builder->SetStringGetterFactory([](const std::string&) { return std::make_shared<Fixed>(); });
  EXPECT_EQ(FetchId(builder->BuildCrossPromoService()), 9);

  const IconServicePtr icons = builder->BuildIconDownloadService();
  EXPECT_EQ(builder->BuildIconDownloadService(), icons);
  // A factory may return null, which means no cache: the icon is still downloaded and decoded, but
  // no file is left in the icon folder.
  builder->SetDownloadIconDataCacheFactory([] { return nullptr; });
  PublishIcon("app", 3);
  const auto product = std::make_shared<Product>(Product::Details{.icon = {"app.png", "sum"}});
  const TextureRequestPtr request = builder->BuildIconDownloadService()->GetIconTexture(product, false);
  ASSERT_TRUE(StepUntil([&] { return !request->MoveNext(); }));
  EXPECT_EQ(request->GetTexture()->Width(), 3);
  EXPECT_THAT(Files::List(DataFolder::Path() / "IconCacheRoot"), IsEmpty());
}

// A refused body must leave the stored tag as well as the stored text alone. Had one case stored
// its tag "two", the next would match it and answer 7 in place of the default.
TEST_F(CrossPromotion, ABadCampaignGivesTheDefaultAndLeavesTheGoodCopy) {
  Publish(CampaignText(7));
  FetchId(Launch());
  // The first four arrive whole and are refused for their content: no JSON, version 2.0, a version
  // that is no number, and 101 products. The last two fail in transfer, one cut off and one that
  // does not end.
  const std::pair<std::string, Fault> cases[]{{"{rubbish", Fault::None},
                                              {CampaignText(8, {}, "2.0"), Fault::None},
                                              {CampaignText(8, {}, "x"), Fault::None},
                                              {CampaignText(8, Json::List(101, Json::Object())), Fault::None},
                                              {CampaignText(8), Fault::CutOff},
                                              {std::string(4096, ' '), Fault::Endless}};
  for (const auto& [body, fault] : cases) {
    Publish(body, "two", fault);
    EXPECT_EQ(FetchId(Launch()), DefaultCampaignId);
    EXPECT_EQ(Preferences::GetString("PreferenceStoreETagStringCache_content"), CampaignText(7));
    // Transfer faults are logged as errors, refused content is not. Taking the errors also clears
    // them for the next case.
    EXPECT_EQ(TakeErrors().empty(), fault == Fault::None);
  }
}

// Our own apps, with nothing on offer or to come.
TEST_F(CrossPromotion, AsShippedThePanelShowsTheSamplesAndAsksNobody) {
  Hosts::Configure(Hosts::CrossPromo, "");
  const auto views = ShowProducts();
  // In display order, as view i is compared with icon i. The strip test below counts on the same
  // beginning.
  const Strings apps{"trains", "paints", "farm", "ocean", "drums", "rocket"};
  ASSERT_EQ(views.size(), apps.size());
  for (std::size_t i = 0; i < apps.size(); ++i) {
    EXPECT_EQ(views[i]->icon->sprite->texture, Shipped(apps[i]));
    EXPECT_FALSE(views[i]->saveTab->IsActive() || views[i]->preorderTab->IsActive());
    EXPECT_FALSE(views[i]->loadingIcon->IsActive());
  }
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  EXPECT_THAT(TakeJournal(Journal::Kind::Missing), IsEmpty());
}

TEST_F(CrossPromotion, ThePanelShowsAPublishedCampaignAndKeepsFiveIcons) {
  Json::List products;
  for (int i = 1; i <= 7; ++i) {
    products.push_back(Listing(fmt::format("app{}", i), fmt::format("sum{}", i)));
    // Product i gets an icon i pixels wide, and checksums differ so that they do not share a cache
    // file. View 0 must then show width 1 and view 6 width 7, which catches icons that land in the
    // wrong view.
    PublishIcon(fmt::format("app{}", i), i);
  }
  Publish(CampaignText(7, products));
  const auto views = ShowProducts();
  ASSERT_EQ(views.size(), products.size());
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(views[i - 1]->title->Text(), fmt::format("app{}", i));
    EXPECT_EQ(views[i - 1]->icon->sprite->texture->Width(), i);
  }
  // Seven icons were shown, but the folder keeps five of the files.
  EXPECT_EQ(CountOf(Files::List(DataFolder::Path() / "IconCacheRoot")), 5);
}

TEST_F(CrossPromotion, ABadIconFallsBackAndIsNotKept) {
  PublishIcon("escaping", 4);
  PublishIcon("huge", 2000);
  server.Serve("/rubbish.png", {.body = "no picture"});
  // The first three carry the id of a shipped app and so have a picture to fall back on. The last
  // has another id and no file on the server, which leaves it the general failure sprite.
  Publish(CampaignText(7, {Listing("escaping", "../escaped", ShippedApp), Listing("huge", "a", ShippedApp),
                           Listing("rubbish", "b", ShippedApp), Listing("absent", "c")}));
  const auto views = ShowProducts();
  for (int i : {0, 1, 2}) EXPECT_EQ(views.at(i)->icon->sprite->texture, Shipped("farm"));
  EXPECT_EQ(views.at(3)->icon->sprite, views.at(3)->failToLoadIcon);
  // The checksum becomes the file name in the cache, so "../escaped" would have landed one folder
  // up, next to IconCacheRoot.
  EXPECT_FALSE(Files::Exists(DataFolder::Path() / "escaped"));
  EXPECT_THAT(Files::List(DataFolder::Path() / "IconCacheRoot"), IsEmpty());
}

TEST_F(CrossPromotion, ALargeIconIsKeptAtASizeThatDecodesWithinAFrame) {
  PublishIcon("large", 1024);
  Publish(CampaignText(7, {Listing("large", "sum")}));
  const TexturePtr shown = ShowProducts().at(0)->icon->sprite->texture;
  EXPECT_EQ(shown->Width(), 512);
  // Column 511 is the last of the shrunken picture; a copy that stopped short would leave it
  // without the white of the original.
  EXPECT_EQ(shown->Pixels().At(511, 1), Pixel::From(Color::White));
  // The file itself holds the small version, under its checksum as name, so a later read has no
  // 1024 pixels to decode.
  EXPECT_EQ(Bitmap::Decode(Files::Read(DataFolder::Path() / "IconCacheRoot" / "sum").value())->width, 512);
}

TEST_F(CrossPromotion, AChecksumThatCannotNameAFileFallsBackAndSpoilsNoOther) {
  PublishIcon("app", 4);
  Json::List products;
  // In turn: the cache folder itself, a path with no file name at its end, a name longer than file
  // systems accept, and a zero byte inside. The last one needs its length of 3, since a plain C
  // string would end after the "a".
  for (const std::string& checksum : Strings{".", "folder/", std::string(5000, 'x'), {"a\0b", 3}})
    products.push_back(Listing("app", checksum, ShippedApp));
  Publish(CampaignText(7, products));
  const auto views = ShowProducts();
  ASSERT_EQ(views.size(), products.size());
  for (const auto& view : views) EXPECT_EQ(view->icon->sprite->texture, Shipped("farm"));

  const auto builder = Assets::Load<CrossPromoBuilder>(Screens::BuilderAddress);
  // An ordinary checksum asked for afterwards has to work, so the failures above must not have
  // left the cache unusable.
  const auto product = std::make_shared<Product>(Product::Details{.icon = {"app.png", "sum"}});
  const TextureRequestPtr request = builder->BuildIconDownloadService()->GetIconTexture(product, false);
  ASSERT_TRUE(StepUntil([&] { return !request->MoveNext(); }));
  ASSERT_TRUE(request->GetTexture());
}

TEST_F(CrossPromotion, StepsGoOnDuringAStallAndReopeningAsksAgain) {
  // The stalled answer is held back until Resume is called below.
  Publish(CampaignText(7, {Listing("app", "")}), "one", Fault::Stall);
  const Ref<Node> panel = OpenPanel();
  // The loop would hang here if a frame waited for the network. With no campaign yet, there are no
  // product views either.
  for (int i = 0; i < 100; ++i) Frame::Step();
  EXPECT_FALSE(panel->GetInChildren<CrosspromoProductView>());
  // The panel is closed before the server goes on, so its first request is abandoned. One view
  // after reopening shows that the old request did not add its product beside that of the new one.
  panel->SetActive(false);
  server.Resume();
  panel->SetActive(true);
  Step(10);
  EXPECT_EQ(CountOf(panel->GetAllInChildren<CrosspromoProductView>()), 1);
}

TEST_F(CrossPromotion, AnOfferShowsItsTabAndATapOpensOnlyAWebPagePastTheGate) {
  Json offer = Listing("offer", ""), mail = Listing("mail", ""), soon = Listing("soon", "");
  offer.Set("has_promotional_offer", true).Set("promotional_url", "https://example.com/offer");
  // With both flags set the preorder tab wins, and the sale tab stays hidden.
  soon.Set("has_promotional_offer", true).Set("in_preorder", true);
  Publish(CampaignText(7, {offer, mail.Set("custom_url", "mailto:a@example.com"), soon}));
  const auto views = ShowProducts();
  for (const auto& [view, sale, preorder] :
       {std::tuple(views.at(0), true, false), std::tuple(views.at(1), false, false),
        std::tuple(views.at(2), false, true)}) {
    EXPECT_EQ(view->saveTab->IsActive(), sale);
    EXPECT_EQ(view->preorderTab->IsActive(), preorder);
  }
  EXPECT_EQ(views.at(0)->saveTabText->Text(), "SALE!");
  Finger().Tap(views.at(0));
  Finger().Tap(views.at(1));
  host->passes = false;
  Finger().Tap(views.at(0));
  // The click is reported whether or not a page opens: "mail" counts although its mailto address
  // is not opened, and so does the last tap, which the gate turned down. The journal therefore
  // holds a single link for three taps.
  EXPECT_THAT(host->clicked, ElementsAre("offer", "mail", "offer"));
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), ElementsAre("open_link https://example.com/offer"));
}

TEST_F(CrossPromotion, TheStripShowsTheLogoAfterEveryThirdIcon) {
  // Offline, the strip lives on the shipped samples; the last check confirms that nothing was
  // requested.
  Web::SetReachability(Reachability::None);
  const auto strip = ShowStrip();
  const TexturePtr logo = strip->wenmoorLogo->texture;
  // Half a second in, slot A has come to rest. With 4 seconds to a picture, the looks fall at 0.5,
  // 4.5, 8.5 and so on up to 20.5 seconds, clear of the changes.
  StepSeconds(0.5f);
  for (const TexturePtr& expected :
       {logo, Shipped("trains"), Shipped("paints"), Shipped("farm"), logo, Shipped("ocean")}) {
    EXPECT_EQ(strip->slotA.image->sprite->texture, expected);
    // The caption belongs to the logo and is switched off while an app icon is shown.
    EXPECT_EQ(strip->slotA.moreFromText->IsEnabled(), expected == logo);
    EXPECT_EQ(strip->slotA.parent->AnchoredPosition(), Vec2());
    StepSeconds(4);
  }
  // Hiding and showing starts the round again with the logo, at once and without a step.
  strip->GetNode()->SetActive(false);
  strip->GetNode()->SetActive(true);
  EXPECT_EQ(strip->slotA.image->sprite->texture, logo);
  EXPECT_THAT(server.TakeRequestLines(), IsEmpty());
}

TEST_F(CrossPromotion, TheStripPrefersThePublishedCallToAction) {
  PublishIcon("main", 1);
  PublishIcon("call", 2);
  // The first product has no picture on the server, so the strip has to pass over it to reach
  // "call".
  const Json call = Json::Parse(CampaignText(3, {Listing("absent", "a"), Listing("call", "b")}));
  Publish(Json::Parse(CampaignText(7, {Listing("main", "c")})).Set("cta_campaign", call).ToText());
  const auto strip = ShowStrip();
  // Five seconds go past the logo to the first icon. Width 2 is "call"; width 1 would be the main
  // campaign's product.
  StepSeconds(5);
  EXPECT_EQ(strip->slotA.image->sprite->texture->Width(), 2);
}

TEST(GridResizing, GrowsCellsToFillTheRowUpToALimit) {
  const auto grid = Content::Ui::Grid(Node::Create("Stage"), "Grid", {100, 50}, 20).Pin(Anchor::Middle, {}, {500, 500});
  grid.GetNode()->Add<GridLayoutResizer>([&](GridLayoutResizer& resizer) { resizer.target = grid; });
  // The figures agree with a row that holds (500 + 20) / (100 + 20) = 4.33 cells. Shared by four,
  // that is 1.083 times 100, or 108.33. Up to three cells would grow further but stop at 120, and
  // the fifth starts a second row, which leaves the width as it was.
  for (const float width : {120.f, 120.f, 120.f, 108.33f, 108.33f}) {
    Content::Ui::Box(grid, "Cell");
    Step();
    EXPECT_NEAR(grid->CellSize().x, width, 0.01f);
  }
}

}  // namespace
}  // namespace Testing
