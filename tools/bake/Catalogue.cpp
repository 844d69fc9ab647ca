/*
 * Checks that the names and options of a parsed recipe book resolve, and writes the book out as
 * the JSON catalogue. WriteCatalogue repeats none of the checks in CheckDeclarations, so it
 * expects a book that has passed them. ClipFile gives both the file names in the catalogue and the
 * keys under which the lengths are looked up, so the caller's map must be filled with the same
 * names.
 */
#include "tools/bake/Catalogue.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "tools/bake/Render.h"

namespace Bake {
namespace {

using Json = nlohmann::json;

const std::set<std::string> SoundFlags = {"loop", "stereo", "flat"};
const std::set<std::string> GroupActions = {"play", "stop", "pause", "resume", "mute", "unmute"};
const std::map<std::string, std::string> BusByPrefix = {{"mus_", "music"}, {"vo_", "voice"}, {"amb_", "ambience"}};

// An explicit "bus=" wins over the prefix: "vo_intro" goes to voice, "vo_intro bus=music" to
// music, and an id without a known prefix to effects.
std::string BusOf(const Block& sound) {
  for (const auto& [prefix, bus] : BusByPrefix) {
    if (sound.Name().starts_with(prefix)) return sound.head.Text("bus", bus);
  }
  return sound.head.Text("bus", "effects");
}

void Require(const RecipeBook::Blocks& blocks, const std::string& name, const Line& asker) {
  if (!blocks.contains(name)) throw RecipeError(asker, name + " is not declared");
}

// The sound whose clips a group plays: itself, unless it says "same=".
const Block& ClipOwner(const RecipeBook& book, const Block& sound) {
  return sound.head.Has("same") ? book.Sound(sound.head.Text("same"), sound.head) : sound;
}

void CheckSound(const RecipeBook& book, const Block& sound) {
  const Line& head = sound.head;
  head.Allow("variations vary db room loop tempo beats bars swing bus volume limit same english");
  // ClipFile puts a dot before the variation number, so a sound called "step.2" would claim the
  // file of the second variation of "step".
  if (sound.Name().starts_with('/') || sound.Name().find('.') != std::string::npos) {
    throw RecipeError(head, "an id has no dot and does not begin with a slash");
  }
  // Word 0 is the id, so the flags begin at 1. Allow looks at options only, and bare words need
  // this check of their own.
  for (size_t i = 1; i < head.words.size(); ++i) {
    if (!SoundFlags.contains(head.words[i])) throw RecipeError(head, "expected loop, stereo or flat: " + head.words[i]);
  }
  // A bus that is only implied by a prefix, or by the default, must be declared as well.
  Require(book.buses, BusOf(sound), head);
  if (head.Has("english")) Require(book.sounds, head.Text("english"), head);
  // Sharing goes one step deep, which is why ClipOwner needs no loop. A sound that names itself is
  // refused too, since its owner then has "same=".
  if (head.Has("same") && (!sound.body.empty() || ClipOwner(book, sound).head.Has("same"))) {
    throw RecipeError(head, "same= names a sound with layers, and takes the place of this one's own");
  }
}

void CheckAction(const RecipeBook& book, const Line& action) {
  action.Allow("fade delay");
  if (action.keyword == "mix") return Require(book.mixes, action.Word(0), action);
  if (!GroupActions.contains(action.keyword)) throw RecipeError(action, "an event cannot " + action.keyword);
  // Only a sound can be played, while the other actions take a bus or a sound: with a bus called
  // music, "stop music" passes, but "play music" needs a sound of that name.
  if (action.keyword == "play" || !book.buses.contains(action.Word(0))) Require(book.sounds, action.Word(0), action);
}

// Bus, volume, limit and english are the sound's own, while looping and clips come from the owner.
// A stereo owner makes the group flat even if the sound does not say so.
Json DescribeGroup(const RecipeBook& book, const Block& sound, const std::map<std::string, float>& clipSeconds) {
  const Block& owner = ClipOwner(book, sound);
  Json group = {{"bus", BusOf(sound)},
                {"volume", sound.head.Number("volume", 1)},
                {"limit", int(sound.head.Number("limit", 4))},
                {"loop", IsLoop(owner)},
                {"flat", sound.head.HasWord("flat") || owner.head.HasWord("stereo")},
                {"english", sound.head.Text("english")}};
  for (int variation = 0; variation < VariationCount(owner); ++variation) {
    const std::string file = ClipFile(owner, variation);
    // A clip without an entry in clipSeconds makes at() throw.
    group["clips"].push_back({{"file", file}, {"seconds", clipSeconds.at(file)}});
  }
  return group;
}

Json DescribeEvent(const Block& event) {
  // Made an array at once, so that an event without actions is written as [] and not as null.
  Json actions = Json::array();
  for (const Line& action : event.body) {
    actions.push_back({{"do", action.keyword},
                       {"target", action.Word(0)},
                       {"fade", action.Number("fade", 0)},
                       {"delay", action.Number("delay", 0)}});
  }
  return actions;
}

}  // namespace

// Variations count from 0 but files from 1: three variations of "step" are step.1.ogg to
// step.3.ogg, and a single one is step.ogg.
std::string ClipFile(const Block& sound, int variation) {
  return VariationCount(sound) == 1 ? sound.Name() + ".ogg" : fmt::format("{}.{}.ogg", sound.Name(), variation + 1);
}

void CheckDeclarations(const RecipeBook& book) {
  for (const auto& [name, bus] : book.buses) bus.head.Allow("volume");
  for (const auto& [name, sound] : book.sounds) CheckSound(book, sound);
  for (const auto& [name, mix] : book.mixes) {
    // The options of a mix are bus names, so there is no fixed list for Allow, and each key is
    // looked up instead.
    for (const auto& [bus, volume] : mix.head.options) Require(book.buses, bus, mix.head);
  }
  for (const auto& [name, event] : book.events) {
    for (const Line& action : event.body) CheckAction(book, action);
  }
}

std::string WriteCatalogue(const RecipeBook& book, const std::map<std::string, float>& clipSeconds) {
  Json catalogue;
  for (const char* section : {"buses", "mixes", "groups", "events"}) catalogue[section] = Json::object();
  for (const auto& [name, bus] : book.buses) catalogue["buses"][name] = bus.head.Number("volume", 1);
  for (const auto& [name, mix] : book.mixes) {
    // Each mix lists every declared bus, with 1 for those it leaves out.
    for (const auto& [bus, declaration] : book.buses) catalogue["mixes"][name][bus] = mix.head.Number(bus, 1);
  }
  for (const auto& [name, sound] : book.sounds) catalogue["groups"][name] = DescribeGroup(book, sound, clipSeconds);
  for (const auto& [name, event] : book.events) catalogue["events"][name] = DescribeEvent(event);
  return catalogue.dump();
}

}  // namespace Bake
