/*
 * Fills the credits tab with a family picture and, below it, a list of sections, each holding
 * categories of names. The page itself lays out only the picture and an empty column. The
 * CreditsPanel component is handed the data, a template for a section and the column as the
 * parent, and a section in turn carries the template for its categories.
 */
#include "content/shell/parents/Pages.h"
#include "content/shell/parents/Pictures.h"
#include "shell/parents/Credits.h"

namespace Content::Parents {
namespace {

using namespace KanvoVesko::UI;

// Keep this in step with scripts/packages.txt.
std::shared_ptr<CreditsData> Credits() {
  // Each section is a title term followed by its categories, and each category is a term followed
  // by one string of names, parted by line breaks. Neighbouring literals join into one string, so
  // a list split over two source lines needs its own \n or space at the split. The names are plain
  // text and not terms.
  return std::make_shared<CreditsData>(CreditsData{{
      {"Credits/sec_production", {{"Credits/cat_everything", "Wenmoor"}}},
      {"Credits/sec_libraries",
       {{"Credits/cat_pictures",
         "SDL and SDL_image (zlib)\nMesa (MIT)\nlibrsvg (LGPL 2.1)\nCairo (LGPL 2.1 or MPL 1.1)\nFFmpeg (GPL 2 or "
         "later)"},
        {"Credits/cat_text", "FreeType (FreeType Licence)\nHarfBuzz (MIT)\nGNU FriBidi (LGPL 2.1)"},
        {"Credits/cat_movement", "Bullet Physics (zlib)\nRecast and Detour (zlib)\nGLM (MIT)"},
        {"Credits/cat_audio", "OpenAL Soft (LGPL 2)\nlibsndfile (LGPL 2.1)\nFluidSynth (LGPL 2.1)\neSpeak NG (GPL 3)"},
        {"Credits/cat_data",
         "libcurl (curl licence)\nOpenSSL (Apache 2.0)\nJSON for Modern C++ (MIT)\npugixml (MIT)\nzlib (zlib)\n"
         "libzip (BSD 3-Clause)\nfmt (MIT)\nCLI11 (BSD 3-Clause)\nlibbacktrace (BSD 3-Clause)"}}},
      {"Credits/sec_fonts",
       {{"Credits/cat_text", "Quicksand (SIL Open Font License 1.1)\nNoto (SIL Open Font License 1.1)"},
        {"Credits/cat_sound_font", "FluidR3Mono GM (MIT)"}}},
      {"Credits/sec_tools",
       {{"Credits/cat_qa_release", "GoogleTest (BSD 3-Clause)\nGoogle Benchmark (Apache 2.0)\ncpp-httplib (MIT)"}}},
  }});
}

// The labels are made without text and handed to the component's fields, so a new label here also
// needs a field to be reached through.
void BuildCategory(Ref<Node> root) {
  const auto column = Ui::Column(Ui::On(root), {}, 4);
  const auto category = root->Add<CreditsCategory>();
  category->categoryField = Ui::Label(column, "Category", {}, Ui::Heading.Sized(32).Centred().In(Ui::Colors::SoftText));
  category->creditsField = Ui::Label(column, "Names", {}, Prose.Centred());
}

void BuildSection(Ref<Node> root) {
  const auto card = Ui::Card(Ui::On(root), {});
  const auto section = root->Add<CreditsSection>();
  section->titleField = Ui::Label(card, "Title", {}, Ui::Heading.Centred().In(TabColors::Credits));
  // The template pairs a node name with the function that builds the node, so no category exists
  // until the template is used.
  section->creditsCategoryTemplate = {"CreditsCategory", BuildCategory};
}

}  // namespace

void BuildCredits(Ref<Node> panel, const Surroundings& around) {
  const auto section = panel->Add<CreditsPanel>();
  section->titleField = around.title;
  section->creditsData = Credits();
  section->creditsSectionTemplate = {"CreditsSection", BuildSection};
  const auto page = AddPage(panel, "Page");
  Ui::Picture(page->content, "Family").Height(240)->sprite = Pictures::Family();
  // The column is added after the picture and so comes below it on the page.
  section->creditsParent = Ui::Column(page->content, "Sections").GetNode();
}

}  // namespace Content::Parents
