/*
 * Checks the baked sound catalogue against the names and events that the beach day relies on. The
 * catalogue has two parts: "groups", keyed by sound name with a loop flag and a bus, and "events",
 * keyed by event name with an ordered list of actions. The first test looks up names and loop
 * flags; the second turns each event's actions into pairs and compares them with a table. No sound
 * is played, so both tests depend on the catalogue's data alone.
 */
#include "Playpacks/BeachDay/BeachDay_AudioID.h"

#include <string>
#include <utility>
#include <vector>

#include "tests/support/BakedSounds.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay::BeachDay_AudioID;

// What the beach day's code plays by name.
constexpr const char* Ids[] = {
    SFX::bd_common_ambience_loop,
    SFX::bd_sand_footsteps,
    SFX::bd_common_confetti_celebration,
    SFX::bd_common_small_confetti,
    SFX::bd_common_tree_tap,
    SFX::emb_global_ui_button_press,
    SFX::emb_global_ui_button_release,
    SFX::bd_common_pippie_spurt,
    SFX::bd_thebeach_boombox_ontouch_music,
    SFX::emb_camera_click,
    SFX::bd_thebeach_suncream_squirt,
    SFX::bd_thebeach_parasol_wind_gust,
    SFX::bd_thebeach_character_drinking,
    SFX::bd_thebeach_character_eating_banana,
    SFX::bd_thebeach_ice_lolly_lick,
    SFX::bd_thebeach_car_ontouch_horn_lights_flash,
    SFX::bd_thebeach_car_ontouch_shake,
    SFX::bd_thebeach_car_roof_close,
    SFX::bd_thebeach_car_roof_open,
    SFX::bd_thebeach_car_prompt_movement,
    SFX::bd_thebeach_coolbox_open,
    SFX::bd_thebeach_coolbox_close,
    SFX::bd_treasurehunt_digging,
    SFX::bd_treasurehunt_map_close,
    SFX::bd_treasurehunt_map_open,
    SFX::bd_treasurehunt_final_item,
    SFX::bd_treasurehunt_incorrect_item,
    SFX::bd_treasurehunt_map_roll_out,
    SFX::bd_treasurehunt_search_item,
    SFX::emb_kanvo_piece_connect,
    SFX::emb_kanvo_piece_disconnect,
    SFX::emb_flag_on_tap,
    SFX::emb_prompt_01,
    SFX::emb_hoover_oneshot,
    SFX::bd_sandcastle_bucket_ontap,
    SFX::bd_sandcastle_activity_start,
    SFX::bd_surfsup_gold_shell_pickup,
    SFX::bd_surfsup_jump,
    SFX::bd_surfsup_land,
    SFX::bd_surfsup_shell_pickup,
    SFX::bd_surfsup_wave_ambience_loop,
    SFX::bd_surfsup_water_movements,
    SFX::bd_surfsup_shell_countup,
    SFX::bd_surfsup_fish_splash_jump,
    SFX::bd_surfsup_fish_splash_land,
    SFX::bd_surfsup_seaweed_impact,
    VO::emb_zorbin_celebration,
    VO::emb_zorbin_effort,
    VO::emb_zorbin_frustrated_disappointed,
    VO::emb_zorbin_jump,
    VO::emb_zorbin_land,
    VO::emb_zorbin_laugh,
    VO::emb_zorbin_shock_surprise,
    VO::emb_zorbin_panting,
    VO::emb_zorbin_humming,
    VO::emb_ramsa_humming,
    VO::emb_ramsa_jump,
    VO::emb_ramsa_panting,
    VO::emb_ramsa_frustrated_disappointed,
    VO::emb_ramsa_amazed,
    VO::emb_ramsa_annoyed,
    VO::emb_ramsa_shock_surprise,
    VO::emb_ramsa_effort,
    VO::emb_ramsa_land,
    VO::emb_ramsa_laugh,
    VO::emb_zorbin_hey,
    VO::emb_koshel_hello,
    VO::emb_koshel_large_celebration,
    VO::emb_tuvva_laugh,
    VO::emb_tuvva_yeah,
    VO::emb_ramsa_hey,
    VO::emb_ramsa_floating,
    VO::emb_tuvva_jump,
    VO::emb_koshel_jump,
    VO::emb_zorbin_scream,
    VO::emb_tuvva_scream,
    VO::emb_koshel_huh,
    VO::emb_koshel_panic,
    VO::emb_koshel_floating,
    VO::emb_koshel_laugh,
    VO::emb_koshel_shock_surprise,
    VO::emb_zorbin_panic,
    VO::emb_tuvva_shock_surprise,
    VO::emb_ramsa_celebration_2D,
    Music::bd_surfing_activity_complete,
    Music::bd_treasurehunt_activity_complete,
};

// A name that the baked sounds lack plays nothing at all, so each must be there.
TEST(BeachSounds, EveryIdIsBaked) {
  const Json catalogue = BakedSoundCatalogue();
  // The list above is kept by hand, so an id that is not entered there is not looked up here. A
  // missing name is reported and the loop goes on, so one run shows all the gaps.
  for (const char* id : Ids) EXPECT_TRUE(catalogue["groups"].Has(id)) << id;
  // The shore is heard for as long as the beach is open, and the big wave for the whole ride.
  for (const char* loop : {SFX::bd_common_ambience_loop, SFX::bd_surfsup_wave_ambience_loop}) {
    EXPECT_TRUE(catalogue["groups"][loop]["loop"].AsBool()) << loop;
    // Sounds on one bus are controlled together, so the shore and the wave have to share it.
    EXPECT_EQ(catalogue["groups"][loop]["bus"].AsString(), "ambience") << loop;
  }
  // The wins and the boom box's tune play once.
  for (const char* once : {Music::bd_surfing_activity_complete, Music::bd_treasurehunt_activity_complete,
                           SFX::bd_thebeach_boombox_ontouch_music}) {
    // These three names are in the list above as well, so a missing group has already been
    // reported by the first check; this one concerns the loop flag.
    EXPECT_FALSE(catalogue["groups"][once]["loop"].AsBool()) << once;
  }
}

// Each event the scene fires must reach the sound it names: a loop left playing runs under the next activity's music,
// and a win that does not stop the activity's loop plays on top of it.
TEST(BeachSounds, EventsActOnTheirSounds) {
  const Json catalogue = BakedSoundCatalogue();
  using Actions = std::vector<std::pair<std::string, std::string>>;
  // Each row holds an event and the exact actions expected from it, in order. The two "Complete"
  // play events have two actions: playSurfsUpCompleteMusic stops "mus_bd_surfsup_loop" and then
  // plays the win. The music loops are written as plain strings and have no entry in the list
  // above, so the checks below are what prove that they are there.
  const std::pair<const char*, Actions> cases[] = {
      {"playBeachAmbienceLoop", {{"play", SFX::bd_common_ambience_loop}}},
      {"playTheBeachMusicLoop", {{"play", "mus_bd_thebeach_loop"}}},
      {"stopTheBeachMusicLoop", {{"stop", "mus_bd_thebeach_loop"}}},
      {"playSurfsUpMusicLoop", {{"play", "mus_bd_surfsup_loop"}}},
      {"stopSurfsUpMusicLoop", {{"stop", "mus_bd_surfsup_loop"}}},
      {"playSurfsUpAmbience", {{"play", SFX::bd_surfsup_wave_ambience_loop}}},
      {"stopSurfsUpAmbience", {{"stop", SFX::bd_surfsup_wave_ambience_loop}}},
      {"playSurfsUpCompleteMusic", {{"stop", "mus_bd_surfsup_loop"}, {"play", Music::bd_surfing_activity_complete}}},
      {"stopSurfsUpCompleteMusic", {{"stop", Music::bd_surfing_activity_complete}}},
      {"playSandCastleMusicLoop", {{"play", "mus_bd_sandcastle_loop"}}},
      {"stopSandCastleMusicLoop", {{"stop", "mus_bd_sandcastle_loop"}}},
      {"playTreasureHuntMusicLoop", {{"play", "mus_bd_treasurehunt_loop"}}},
      {"stopTreasureHuntMusicLoop", {{"stop", "mus_bd_treasurehunt_loop"}}},
      {"playTreasureHuntCompleteMusic",
       {{"stop", "mus_bd_treasurehunt_loop"}, {"play", Music::bd_treasurehunt_activity_complete}}},
      {"stopTreasureHuntCompleteMusic", {{"stop", Music::bd_treasurehunt_activity_complete}}},
  };
  for (const auto& [event, expected] : cases) {
    // A missing event ends the whole test, so the rows after it are not checked in that run. The
    // other checks in this loop only report and carry on.
    ASSERT_TRUE(catalogue["events"].Has(event)) << event;
    // Made anew for each event, so actions from one row cannot leak into the next.
    Actions actions;
    for (const Json& action : catalogue["events"][event].Items()) {
      // Each action becomes a pair of what is done and to which sound, such as "stop" and
      // "mus_bd_sandcastle_loop", in the form the table uses.
      actions.emplace_back(action["do"].AsString(), action["target"].AsString());
      // An event may name the expected sound and still be silent if that sound has no group. Only
      // "play" is checked, but each sound that a row stops is also played by another row, so its
      // group is looked up there.
      if (action["do"].AsString() == "play") EXPECT_TRUE(catalogue["groups"].Has(actions.back().second)) << event;
    }
    // Compares the whole list, so an extra action, a lacking one or a changed order fails. For a
    // win, the stop has to come before the play.
    EXPECT_EQ(actions, expected) << event;
  }
  // The four activities' music goes round for as long as each is played.
  for (const char* loop :
       {"mus_bd_thebeach_loop", "mus_bd_surfsup_loop", "mus_bd_sandcastle_loop", "mus_bd_treasurehunt_loop"}) {
    // The plays and stops above would match even if a tune ended after one round, so the loop flag
    // needs its own check.
    EXPECT_TRUE(catalogue["groups"][loop]["loop"].AsBool()) << loop;
  }
}

}  // namespace
}  // namespace Testing
