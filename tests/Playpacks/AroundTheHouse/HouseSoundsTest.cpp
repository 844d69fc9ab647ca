/*
 * Holds the sound names used for this playpack against the baked catalogue, so that a missing or
 * wrongly set up entry fails a test. Both tests load the catalogue through BakedSoundCatalogue()
 * and share only the name constants. The first looks at the groups: each listed name must exist,
 * and a chosen few must have the right loop flag. The second looks at the events: each one in its
 * table must hold a single action of the expected kind on the expected sound. The lists are kept
 * by hand, so a new name is covered only once it is added here.
 */
#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"

#include "tests/support/BakedSounds.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse::AroundTheHouse_AudioID;

// What the playpack's code plays by name.
constexpr const char* Ids[] = {
    SFX::ath_ambience_outside_loop,
    SFX::ath_magic_xylophone_ambience_loop,
    SFX::ath_magic_xylophone_ontap,
    SFX::emb_muddypuddle_splash,
    SFX::emb_muddypuddle_splash_small,
    SFX::ath_magicxylophone_bucket_ontap,
    SFX::ath_magicxylophone_car_cleaning_scrubbing_loop,
    SFX::ath_magicxylophone_car_cleaning_scrubbing_loop_end,
    SFX::ath_magicxylophone_squirting_water_hose_loop,
    SFX::ath_magicxylophone_water_hose_placement,
    SFX::ath_magicxylophone_squirting_water_hose_loop_end,
    SFX::ath_magicxylophone_bucket_bubbles_loop,
    SFX::ath_magicxylophone_watering_can_loop,
    SFX::ath_magicxylophone_watering_can_loop_end,
    SFX::ath_dizzywindows_correct_reveal,
    SFX::ath_dizzywindows_search_icon,
    SFX::ath_dizzywindows_spinner_medium,
    SFX::ath_dizzywindows_spinner_short,
    SFX::ath_dizzywindows_incorrect_window,
    SFX::rem_slide_down,
    SFX::ath_common_small_confetti,
    SFX::ath_common_large_confetti,
    SFX::emb_brick_click_01,
    SFX::emb_brick_drop_01,
    SFX::emb_brick_movement_01,
    SFX::emb_brick_un_click,
    SFX::emb_brick_window_close,
    SFX::emb_brick_window_open,
    SFX::emb_door_close,
    SFX::emb_door_open,
    SFX::emb_hoover_oneshot,
    SFX::emb_item_connect,
    SFX::emb_item_spawn,
    SFX::emb_clickselect,
    SFX::emb_prompt,
    SFX::emb_brick_dispenser_open,
    SFX::emb_item_transition,
    SFX::ath_common_flower_spin_incidental,
    SFX::emb_footsteps,
    SFX::ath_floorislava_drawers_incidental,
    SFX::ath_floorislava_new_furniture,
    SFX::ath_floorislava_picture_frame_incidental,
    SFX::ath_floorislava_red_circle,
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
    VO::emb_ramsa_celebration,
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
    VO::emb_tuvva_jump,
    VO::emb_koshel_jump,
    VO::emb_zorbin_scream,
    VO::emb_tuvva_scream,
    VO::emb_koshel_huh,
    VO::emb_koshel_panic,
    VO::emb_tuvva_floor_is_lava,
    Music::ath_bedroom_loop,
    Music::ath_dizzywindows_loop,
    Music::ath_floorislava_loop,
    Music::ath_magicxylophone_loop,
    Music::ath_dizzywindows_win_stinger,
};

// A name that the baked sounds lack plays nothing at all, so each must be there.
TEST(HouseSounds, EveryIdIsBaked) {
  const Json catalogue = BakedSoundCatalogue();
  // EXPECT, not ASSERT, so one run reports every missing name, each printed beside its failure.
  for (const char* id : Ids) EXPECT_TRUE(catalogue["groups"].Has(id)) << id;
  // The chores start and stop these on their tools, and the bucket fizzes all through the backyard.
  for (const char* loop : {SFX::ath_magicxylophone_watering_can_loop, SFX::ath_magicxylophone_squirting_water_hose_loop,
                           SFX::ath_magicxylophone_car_cleaning_scrubbing_loop,
                           SFX::ath_magicxylophone_bucket_bubbles_loop, Music::ath_magicxylophone_loop}) {
    // These names are in Ids too, so one that is absent has already been reported above, apart
    // from a wrong loop flag.
    EXPECT_TRUE(catalogue["groups"][loop]["loop"].AsBool()) << loop;
  }
  // The win plays once, and the stop event cuts it short.
  EXPECT_FALSE(catalogue["groups"][Music::ath_dizzywindows_win_stinger]["loop"].AsBool());
}

// Each event the scenes fire must reach the sound it names, or a loop plays on after it should have stopped.
TEST(HouseSounds, EventsActOnTheirSounds) {
  const Json catalogue = BakedSoundCatalogue();
  // One row per event, filled in field order. The row for stopRedCircleSFX, for instance, passes
  // only if that event has exactly one action, with "stop" under "do" and the red circle sound
  // under "target".
  const struct {
    // The key under "events" in the catalogue, spelled out here because it has no constant among
    // the sound names.
    const char* event;
    const char* action;
    // A group name, from the same constants that the first test looks up.
    const char* target;
  } cases[] = {
      {"stopDizzyWindowsWinMusic", "stop", Music::ath_dizzywindows_win_stinger},
      {"stopRedCircleSFX", "stop", SFX::ath_floorislava_red_circle},
      {"startMagicXylophoneMusicLoop", "play", Music::ath_magicxylophone_loop},
      {"stopMagicXylophoneMusicLoop", "stop", Music::ath_magicxylophone_loop},
  };
  for (const auto& [event, action, target] : cases) {
    // The checks below read into this entry, so a missing event ends the test here; the rows after
    // it then go unchecked.
    ASSERT_TRUE(catalogue["events"].Has(event)) << event;
    const auto actions = catalogue["events"][event].Items();
    // Exactly one: an empty list would leave actions[0] out of range, and a second action would do
    // something that the row does not mention.
    ASSERT_EQ(actions.size(), 1u) << event;
    EXPECT_EQ(actions[0]["do"].AsString(), action) << event;
    EXPECT_EQ(actions[0]["target"].AsString(), target) << event;
  }
}

}  // namespace
}  // namespace Testing
