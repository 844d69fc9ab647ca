/*
 * Exercises the readers and writers for JSON, XML, gzip, zip, encryption, text and dates, mostly
 * by writing something and reading it back. Each format is also given damaged, oversized or
 * ambiguous input, which has to be refused. Refusal takes two forms: the Try and Parse calls for
 * JSON, numbers, dates and spans return an empty result, while XML, archives and Crypto throw
 * FormatError. The zip tests work on real files below TempFolder.
 */
#include "engine/formats/Archives.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Json.h"
#include "engine/formats/Texts.h"
#include "engine/formats/TimeTexts.h"
#include "engine/formats/Xml.h"
#include "engine/platform/Files.h"
#include "tests/support/SampleFiles.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

// Joins count + 1 empty strings with the text as separator, so the text appears count times: three
// empty strings give two copies.
std::string Repeated(std::string_view text, int count) { return Texts::Join(Strings(count + 1), text); }

TEST(Json, ReadsTolerantlyAndWritesInOrder) {
  // The key z comes twice and the later value, 7, wins. 1e300 fits neither an int nor a float, so
  // both reads give their fallback, and a missing key can be indexed further without failing.
  const Json json = Json::Parse(R"({"z": 1, "list": [true, null, 2.5, "é\n", {"a": []}], "big": 1e300, "z": 7})");
  EXPECT_EQ(json["z"].AsInt(), 7);
  EXPECT_EQ(json["list"].Items().at(2).AsFloat(), 2.5f);
  EXPECT_EQ(json["big"].AsInt(-1), -1);
  EXPECT_EQ(json["big"].AsFloat(-1), -1);
  EXPECT_EQ(json["none"]["deeper"].AsString("fallback"), "fallback");
  EXPECT_EQ(Json::Parse(json.ToText(2)), json);
  EXPECT_EQ(Json::Object({{"z", 0.1f}, {"a", Json::Array({1, "x"})}}).Set("b", false).ToText(),
            R"({"z":0.1,"a":[1,"x"],"b":false})");
}

TEST(Json, RefusesMalformedDeepAndHugeInput) {
  // The last text is MaxBytes letters plus two quotes, so it is over the limit by two bytes. 1e999
  // is too large even for a double, unlike the 1e300 accepted above.
  for (const std::string& text :
       Strings{"", "{", "[1,]", "1 2", "\"\xff\"", "1e999", Repeated("[", 65) + Repeated("]", 65),
               '"' + std::string(Json::MaxBytes, 'a') + '"'}) {
    EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
  }
}

TEST(Xml, WhatIsWrittenReadsBack) {
  XmlWriter writer;
  writer.Begin("Items");
  writer.Begin("Meta");
  // The line break must be written as a character reference, because an XML parser turns a bare
  // one inside an attribute into a space.
  writer.Attribute("Key", "a<\"&\n");
  writer.End();
  writer.Begin("Name");
  writer.WriteText(" x < y ");
  writer.End();
  writer.End();
  EXPECT_THAT(writer.ToText(), HasSubstr("<Items>\n  <Meta "));

  XmlReader reader(writer.ToText());
  reader.Enter("Items");
  EXPECT_TRUE(reader.AtEmptyElement());
  EXPECT_EQ(reader.Attribute("Key"), "a<\"&\n");
  EXPECT_FALSE(reader.Attribute("Value"));
  reader.Skip();
  // A failed Enter or Leave must not move the reader: Name can still be entered after this, and
  // its text can still be read after the Leave below throws.
  EXPECT_THROW(reader.Enter("Other"), FormatError);
  reader.Enter("Name");
  EXPECT_THROW(reader.Leave(), FormatError);
  EXPECT_EQ(reader.ReadText(), " x < y ");
  reader.Leave();
  reader.Leave();
  EXPECT_TRUE(reader.IsFinished());
}

TEST(Xml, SeeksSkipsAndExpandsNoEntity) {
  XmlReader reader(R"(<!DOCTYPE a [<!ENTITY e SYSTEM "file:///etc/passwd">]>
                      <a><b><b/><c/></b><d><c>1<!-- no --><![CDATA[<]]>&e;</c></d></a>)");
  // Seek stops at the outer b, and Skip passes it with everything inside, including its c. The
  // next Seek therefore goes down into d for the other c.
  ASSERT_TRUE(reader.Seek("b"));
  reader.Skip();
  ASSERT_TRUE(reader.Seek("c"));
  reader.Enter();
  // Text on both sides of a comment and inside CDATA comes back as one string, and the declared
  // entity stays as the characters &e; with no file opened.
  EXPECT_EQ(reader.ReadText(), "1<&e;");
  EXPECT_FALSE(reader.Seek("c"));

  // The constructor itself throws, so it has to check the document to its end. The last text is
  // nested 100,000 deep and must be refused without exhausting the stack.
  for (const std::string& text : Strings{"", "rubbish", "<a>", "<a></b>", "<a/><a/>", "<a/>tail",
                                         Repeated("<a>", 100'000) + Repeated("</a>", 100'000)}) {
    EXPECT_THROW(XmlReader{text}, FormatError) << text.substr(0, 20);
  }
}

TEST(Gzip, RoundTripsAndRefusesDamageAndBombs) {
  const std::string text = Repeated("a line of the log\n", 20'000), stream = Gzip::Compress(text);
  EXPECT_TRUE(stream.starts_with("\x1f\x8b"));
  EXPECT_EQ(Gzip::Decompress(stream), text);
  EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");
  EXPECT_THROW(Gzip::Decompress(stream.substr(0, stream.size() - 1)), FormatError);
  // The text is 20,000 lines of 18 bytes, 360,000 in all, far over the limit of 1000 given here.
  EXPECT_THROW(Gzip::Decompress(stream, 1000), FormatError);
}

TEST(Zip, AFolderComesBackWhole) {
  const fs::path source = TempFolder() / "source", archive = TempFolder() / "a.zip", copy = TempFolder() / "copy";
  fs::create_directories(source / "empty");
  Zip::CompressFolder(source / "empty", archive);
  Zip::Extract(archive, copy);
  ASSERT_TRUE(Files::Write(source / "deep/b.txt", "bee"));
  // Writes over the archive of the empty folder and extracts into a folder that already exists, so
  // both must be allowed.
  Zip::CompressFolder(source, archive);
  Zip::Extract(archive, copy);
  EXPECT_EQ(Files::Read(copy / "deep/b.txt"), "bee");
  EXPECT_TRUE(fs::is_directory(copy / "empty"));
}

TEST(Zip, AnUnsafeArchiveWritesNothing) {
  const fs::path archive = TempFolder() / "a.zip", folder = TempFolder() / "out", outside = TempFolder() / "evil";
  fs::create_directories(folder);
  fs::create_directory_symlink(TempFolder(), folder / "link");
  // A harmless entry goes first in each archive. If Extract wrote entries while still checking
  // later ones, that file would be left in the folder.
  const auto with = [](std::string name, std::string bytes = "x") { return ZipOf({{"+first", "1"}, {name, bytes}}); };
  // The names climb out by "..", by a full path or through the link. The big entry makes 101 bytes
  // with the first one, over the limit of 100. Swapping "sound" for "wrong" keeps the length, so
  // only the checksum can tell.
  for (const std::string& bytes :
       {with("../evil"), with("a/../../evil"), with(outside), with("link/evil"), with("big", std::string(100, 'x')),
        Texts::Replace(with("b", "sound"), "sound", "wrong"), std::string("not a zip")}) {
    ASSERT_TRUE(Files::Write(archive, bytes));
    EXPECT_THROW(Zip::Extract(archive, folder, {.bytes = 100}), FormatError);
    EXPECT_THAT(Files::List(folder), IsEmpty());
    EXPECT_FALSE(fs::exists(outside));
  }
}

TEST(Crypto, MatchesPublishedVectors) {
  EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Crypto::ToBase64(Crypto::DeriveKey("password", "salt", 2, 20)), "6mjZIitar1wESghofa2O7LcvxMm=");
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(Crypto::ToBase64(bytes), text);
    EXPECT_EQ(Crypto::FromBase64(text), bytes);
  }
  // In turn: padding left out, too much padding, a character after the padding, and one outside
  // the alphabet.
  for (const char* text : {"Zg", "Z===", "Zg=a", "Zm9*"}) EXPECT_THROW(Crypto::FromBase64(text), FormatError) << text;
  EXPECT_THAT(Crypto::NewUuid(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Crypto, AesPadsAndRefusesWhatDoesNotFit) {
  const std::string key(32, 'k'), iv(16, 'v'), cipher = Crypto::Encrypt("sixteen letters!", key, iv);
  // The text fills exactly one block of 16 bytes, and padding then adds a whole block, so the
  // reader can always tell padding from text.
  EXPECT_EQ(cipher.size(), 32);
  EXPECT_EQ(Crypto::Decrypt(cipher, key, iv), "sixteen letters!");
  EXPECT_THROW(Crypto::Decrypt(cipher, std::string(32, 'x'), iv), FormatError);
  EXPECT_THROW(Crypto::Decrypt(cipher.substr(1), key, iv), FormatError);
  EXPECT_THROW(Crypto::Decrypt(cipher, key, "short"), FormatError);
}

TEST(Texts, HandleAnyScriptAndStrictNumbers) {
  EXPECT_EQ(Texts::ToLower("ÄÖ ДА Σ"), "äö да σ");
  // Counts characters, not bytes. The stray byte counts as one and becomes U+FFFD, so three
  // characters end after the euro sign.
  EXPECT_EQ(Texts::FirstCharacters("é\xff€x", 3), "é\ufffd€");
  EXPECT_EQ(Texts::FromCharacters(Texts::ToCharacters("a\U0001f43b\xc0\x80")), "a\U0001f43b\ufffd\ufffd");
  for (const char* broken : {"\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"})  // a surrogate, too large, cut off
    EXPECT_EQ(Texts::ToCharacters(broken), std::u32string(std::strlen(broken), 0xfffd));
  EXPECT_THAT(Texts::Split(",a,", ','), ElementsAre("", "a", ""));
  EXPECT_THAT(Texts::Words(" a \tb"), ElementsAre("a", "b"));
  EXPECT_EQ(Texts::ParseInt(" +42 "), 42);
  EXPECT_EQ(Texts::ParseFloat("-1.5e2"), -150);
  EXPECT_EQ(Texts::ParseBool(" FALSE"), false);
  // 2147483648 is one more than the largest int, and it is refused, not wrapped or clamped.
  for (const char* text : {"", "1.5", "+-1", "2147483648", "0x10"}) EXPECT_FALSE(Texts::ParseInt(text)) << text;
  for (const char* text : {"1,5", "5.1.0", "nan", "inf", "1e99"}) EXPECT_FALSE(Texts::ParseFloat(text)) << text;
}

TEST(TimeTexts, DatesAndSpansGoBothWays) {
  constexpr const char* Pattern = "HH:mm;yy:MM:dd";
  const Clock::LocalTime evening = local_days(2024y / 2 / 29) + 19h + 5min;
  EXPECT_EQ(TimeTexts::FormatDate(evening, "yyyy/MM/dd hh:mm:ss tt"), "2024/02/29 07:05:00 PM");
  EXPECT_EQ(TimeTexts::ParseDate("19:05;24:02:29", Pattern), evening);
  // In turn: 2023 had no 29 February, the hour stops at 23, the separator must match, HH wants two
  // digits, and a sign is no digit.
  for (const char* text : {"19:05;23:02:29", "24:05;24:02:29", "19:05 24:02:29", "9:05;24:02:29", "-1:05;24:02:29"}) {
    EXPECT_FALSE(TimeTexts::ParseDate(text, Pattern)) << text;
  }
  for (const auto& [text, span] :
       std::map<std::string, milliseconds>{{"19:30:00", 19h + 30min}, {"-2.01:00:03.250", -(49h + 3250ms)}}) {
    EXPECT_EQ(TimeTexts::FormatSpan(span), text);
    EXPECT_EQ(TimeTexts::ParseSpan(text), span);
  }
  // Two parts are hours and minutes, but a number alone is days, so "2" is 48 hours.
  EXPECT_EQ(TimeTexts::ParseSpan("7:30"), 7h + 30min);
  EXPECT_EQ(TimeTexts::ParseSpan("2"), 48h);
  // Hours stop at 23 once written with colons, and a day count followed by a dot needs a time
  // after it, so "1.5" fails.
  for (const char* text : {"", "soon", "24:00:00", "1:60", "1:2:3:4", "1.5"})
    EXPECT_FALSE(TimeTexts::ParseSpan(text)) << text;
}

}  // namespace
}  // namespace Testing
