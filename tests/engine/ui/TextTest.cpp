/*
 * Checks how a text element breaks into lines, measures markup, places carets in right-to-left
 * script, stands in for characters that no font has, draws its letters and follows the language.
 * Most tests go through two helpers that set the text of one shared item and read back its width
 * or its lines. Limits are built from measured widths of other words, so the expectations do not
 * depend on a font's exact metrics.
 */
#include "engine/assets/Translations.h"
#include "engine/render/Graphics.h"
#include "tests/engine/ui/UiFixture.h"

namespace Testing {
namespace {

class UiTexts : public UiFixture {
 protected:
  float WidthOf(std::string words) {
    text->SetText(std::move(words));
    return text->PreferredWidth();
  }

  // The text's length is appended as a last start, so that each pair of neighbouring starts bounds
  // one line. Offsets count bytes, not letters. Empty text must give no starts at all: a lone 0
  // would yield one empty line.
  Strings Lines(const std::string& words, float width) {
    text->SetText(words);
    text->GetRect()->SetWidth(width);
    auto starts = text->LineStarts();
    starts.push_back(CountOf(words));
    Strings lines;
    for (int i = 1; i < CountOf(starts); ++i) lines.push_back(words.substr(starts[i - 1], starts[i] - starts[i - 1]));
    return lines;
  }

  Ref<UiText> text = Put<UiText>(root, {0, 0, 400, 400});
};

TEST_F(UiTexts, LinesBreakAtBlanksAndInsideWordsOnlyWhenTheyMust) {
  EXPECT_THAT(Lines("one two three\n\nfour", WidthOf("one two")), ElementsAre("one two ", "three\n", "\n", "four"));
  EXPECT_THAT(Lines("ooooooo", WidthOf("ooo") + 1), ElementsAre("ooo", "ooo", "o"));
  EXPECT_THAT(Lines("ab", 0), ElementsAre("a", "b"));
  EXPECT_THAT(Lines("", 100), IsEmpty());

  // With a minimum size set, seven letters stay on one line in the room of five instead of
  // breaking. WidthOf also sets the text, but as an argument it runs before Lines sets its own.
  text->SetMinFontSize(10);
  EXPECT_THAT(Lines("ooooooo", WidthOf("ooooo")), ElementsAre("ooooooo"));
}

TEST_F(UiTexts, MarkupTakesNoRoomAndAnythingElseIsShown) {
  const float plain = WidthOf("word");
  EXPECT_EQ(WidthOf("<color=#FBB>wo</color><color=#00000000>rd</color>"), plain);
  EXPECT_GT(WidthOf("<b>word</b>"), plain);
  // Bold stays below 1.2 times the plain width, so the same bound tells below that a broken tag or
  // a stray byte is shown rather than swallowed.
  EXPECT_LT(WidthOf("<b>word</b>"), 1.2f * plain);
  for (const char* odd :
       {"<i>word", "word</b>", "<color=#12>word", "<color=#xyz>word", "word<color=#", "word\xff\xc3"}) {
    EXPECT_GT(WidthOf(odd), 1.2f * plain) << odd;
  }
}

TEST_F(UiTexts, ArabicJoinsRunsFromTheRightAndWrapsInReadingOrder) {
  EXPECT_LT(WidthOf("ببببب"), 0.7f * 5 * WidthOf("ب"));
  EXPECT_THAT(Lines("واحد اثنان ثلاثة", WidthOf("واحد اثنان") + 1), ElementsAre("واحد اثنان ", "ثلاثة"));

  const std::string before = "عدد ";
  Lines(before + "123", 400);
  // Three letters of two bytes each and a blank make this 7. The digits run left to right inside
  // the right-to-left line, so the caret at 8 lies left of the one at 9, and the caret at 7 lies
  // right of both.
  const int digits = CountOf(before);
  EXPECT_NEAR(text->CaretAt(0).x, 400, 0.01f);
  EXPECT_LT(text->CaretAt(digits + 2).x, text->CaretAt(digits).x);
  EXPECT_LT(text->CaretAt(digits + 1).x, text->CaretAt(digits + 2).x);
  EXPECT_EQ(text->OffsetAt(text->CaretAt(2).Center()), 2);
}

TEST_F(UiTexts, WhatNoFontHasIsAWhiteSquare) {
  for (char32_t known : {U'a', U'Я', U'ب', U'□', U'\n'}) EXPECT_TRUE(Fonts::HasCharacter(Typeface::Bold, known));
  EXPECT_FALSE(Fonts::HasCharacter(Typeface::Regular, U'\U0010fffd'));
  EXPECT_EQ(WidthOf("\U0010fffd"), WidthOf("□"));
}

// Letters go onto a page of glyphs as they are first drawn, after the page is already on the device.
TEST_F(UiTexts, ALetterFirstDrawnAfterOthersShows) {
  // Counts the pixels that differ from the first one, which is taken as background.
  const auto ink = [] {
    const Bitmap picture = Graphics::Capture().value();
    return std::ranges::count_if(picture.pixels, [&](Pixel pixel) { return pixel != picture.pixels.front(); });
  };
  text->SetFontSize(80);
  text->SetText("o");
  Step();
  const auto one = ink();
  ASSERT_GT(one, 500);
  text->SetText("oo");
  Step();
  EXPECT_NEAR(ink(), 2 * one, one / 10);
  text->SetText("ooWW");
  Step();
  EXPECT_GT(ink(), 4 * one);
}

TEST_F(UiTexts, ALabelFollowsTheLanguageEvenWhileHidden) {
  Translations::Add("English", "en", {{"Test/yes", "Yes"}});
  Translations::Add("Danish", "da", {{"Test/yes", "Ja"}});
  Translations::SetLanguage("English");
  text->GetNode()->Add<UiTranslation>()->SetTerm("Test/yes");
  EXPECT_EQ(text->Text(), "Yes");
  text->GetNode()->SetActive(false);
  Translations::SetLanguage("Danish");
  EXPECT_EQ(text->Text(), "Ja");
}

}  // namespace
}  // namespace Testing
