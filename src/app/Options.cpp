/*
 * Turns the command line into Options for either the game or the driver. The shared options are
 * registered first, because the game then rewords one of them, and parsing fills the Options
 * through references and callbacks. Bad input ends in a LaunchError that says what was expected,
 * while a request for help prints it and returns nothing.
 */
#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "engine/formats/Texts.h"
#include "engine/formats/TimeTexts.h"
#include "engine/platform/Files.h"

namespace App {
namespace {

using namespace Engine;

constexpr int SmallestSide = 64, LargestSide = 8192;

Vec2i ParseSize(const std::string& text) {
  const auto sides = Texts::Split(text, 'x');
  // Whatever cannot be read becomes 0 and fails the range check below, so one message covers every
  // mistake. "1280" has one part and gives 0 by 0; "100x50" fails because 50 is under 64.
  const auto side = [&](int i) { return sides.size() == 2 ? Texts::ParseInt(sides[i]).value_or(0) : 0; };
  const Vec2i size{side(0), side(1)};
  if (std::min(size.x, size.y) < SmallestSide || std::max(size.x, size.y) > LargestSide) {
    throw LaunchError(
        fmt::format("--size takes WIDTHxHEIGHT, each {} to {}, not \"{}\"", SmallestSide, LargestSide, text));
  }
  return size;
}

Clock::LocalTime ParseTime(const std::string& text) {
  // Seconds may be left out.
  for (const char* pattern : {"yyyy-MM-ddTHH:mm", "yyyy-MM-ddTHH:mm:ss"}) {
    if (const auto time = TimeTexts::ParseDate(text, pattern)) return *time;
  }
  throw LaunchError(fmt::format("--time takes a time like 2026-06-01T10:00, not \"{}\"", text));
}

// No folder means a fresh temporary one, deleted at the end: a name left empty by mistake would keep nothing.
std::filesystem::path ParseFolder(const std::string& text) {
  if (text.empty()) throw LaunchError("--data takes a folder, not \"\"");
  return text;
}

void AddSharedOptions(CLI::App& parser, Options& options) {
  // Options are bound by reference here and in the callbacks, so the object must stay in place
  // until parsing is over.
  parser.add_option("--scene", options.scene, "Open this scene at once, such as SCN_TeaParty")->type_name("ADDRESS");
  parser
      .add_option_function<std::string>(
          "--size", [&](const auto& text) { options.size = ParseSize(text); }, "The size in pixels")
      ->type_name("1280x720");
  parser
      .add_option_function<std::string>(
          "--data", [&](const auto& text) { options.data = ParseFolder(text); },
          "Keep settings and logs in this folder")
      ->type_name("DIR");
  // An option that fills a list would otherwise go on taking the words after it, and swallow a
  // link that follows.
  parser.add_option("--set", options.overrides, "Override a configuration key, such as Hosts.Support; may be repeated")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  // Without dashes the name is positional, so any stray word lands here; ParseOptions checks it
  // afterwards.
  parser.add_option("link", options.link, "Open this vesko:// link once started")->type_name("URL");
}

// ./play prints a copy of this help without building anything, so it says the same wherever it runs.
void AddGameOptions(CLI::App& parser, Options& options) {
  // Set before parsing, so that a given --data replaces it.
  options.data = DataFolder::UserDefault();
  // Needs --data to be registered already, as get_option throws for an unknown name.
  parser.get_option("--data")->description(
      "Keep settings and logs in this folder, not in $XDG_DATA_HOME/vesko (~/.local/share/vesko)");
  // A fresh seed for each run; only the driver offers --seed, for runs that can be repeated.
  options.seed = std::random_device()();
  parser.name("./play");
  parser.description("Vesko: bricks and bears for small hands. Escape goes back; F11 fills the screen.");
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
}

void AddDriverOptions(CLI::App& parser, Options& options) {
  parser.description("Plays Vesko without a window, from the script on standard input. See docs/drive.md.");
  parser.add_option("--seed", options.seed, "Seeds the game and the monkey")->type_name("N");
  parser
      .add_option_function<std::string>(
          "--time", [&](const auto& text) { options.time = ParseTime(text); }, "The local time at the start")
      ->type_name("2026-06-01T10:00");
}

}  // namespace

std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv) {
  Options options;
  CLI::App parser;
  AddSharedOptions(parser, options);
  program == Program::Game ? AddGameOptions(parser, options) : AddDriverOptions(parser, options);
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // The help request is itself a kind of ParseError, so its handler has to stand before the
    // general one.
    fmt::print("{}", parser.help());
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw LaunchError(fmt::format("{} (--help lists the options)", error.what()));
  }
  // Catches an option typed without its dashes: "fullscreen" has no colon and is refused. The
  // scheme itself is not checked here.
  if (!options.link.empty() && !Texts::Contains(options.link, ":")) {
    throw LaunchError(fmt::format("\"{}\" is neither an option nor a link (--help lists the options)", options.link));
  }
  return options;
}

}  // namespace App
