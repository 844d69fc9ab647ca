/*
 * Holds the names by which this playpack asks for its sounds, as compile-time strings in three
 * groups: effects, voices and music. Code that uses the constants has its spelling checked by the
 * compiler, whereas a mistyped literal would only show up at run time. There is no logic or state
 * here, so the one thing to keep right is that each string matches the name of its sound group
 * exactly.
 */
#pragma once

// The sound groups of the around-the-house playpack.
namespace KanvoVesko::AroundTheHouse::AroundTheHouse_AudioID {

namespace SFX {
// In this namespace each string is the constant's own name with sfx_ in front; the voices use vo_
// and the music mus_ in the same way. Keep to this when adding one, so that a name found in a log
// or a sound bank leads straight to its constant. Being inline, the constants can be included in
// many source files and still have one definition.
inline constexpr char ath_ambience_outside_loop[] = "sfx_ath_ambience_outside_loop";
// This name and the next spell magic_xylophone with an underscore, while the later ones have
// magicxylophone. The strings differ likewise, so a text search for one spelling misses the other,
// and evening them out here alone would change the names being asked for.
inline constexpr char ath_magic_xylophone_ambience_loop[] = "sfx_ath_magic_xylophone_ambience_loop";
inline constexpr char ath_magic_xylophone_ontap[] = "sfx_ath_magic_xylophone_ontap";
inline constexpr char emb_muddypuddle_splash[] = "sfx_emb_muddypuddle_splash";
inline constexpr char emb_muddypuddle_splash_small[] = "sfx_emb_muddypuddle_splash_small";
inline constexpr char ath_magicxylophone_bucket_ontap[] = "sfx_ath_magicxylophone_bucket_ontap";
// Three loops have a partner whose name adds _end: this one, the water hose and the watering can.
// The other loops in this group have none, so code cannot form an end name from just any loop.
inline constexpr char ath_magicxylophone_car_cleaning_scrubbing_loop[] =
    "sfx_ath_magicxylophone_car_cleaning_scrubbing_loop";
inline constexpr char ath_magicxylophone_car_cleaning_scrubbing_loop_end[] =
    "sfx_ath_magicxylophone_car_cleaning_scrubbing_loop_end";
inline constexpr char ath_magicxylophone_squirting_water_hose_loop[] =
    "sfx_ath_magicxylophone_squirting_water_hose_loop";
inline constexpr char ath_magicxylophone_water_hose_placement[] = "sfx_ath_magicxylophone_water_hose_placement";
inline constexpr char ath_magicxylophone_squirting_water_hose_loop_end[] =
    "sfx_ath_magicxylophone_squirting_water_hose_loop_end";
inline constexpr char ath_magicxylophone_bucket_bubbles_loop[] = "sfx_ath_magicxylophone_bucket_bubbles_loop";
inline constexpr char ath_magicxylophone_watering_can_loop[] = "sfx_ath_magicxylophone_watering_can_loop";
inline constexpr char ath_magicxylophone_watering_can_loop_end[] = "sfx_ath_magicxylophone_watering_can_loop_end";
inline constexpr char ath_dizzywindows_correct_reveal[] = "sfx_ath_dizzywindows_correct_reveal";
inline constexpr char ath_dizzywindows_search_icon[] = "sfx_ath_dizzywindows_search_icon";
inline constexpr char ath_dizzywindows_spinner_medium[] = "sfx_ath_dizzywindows_spinner_medium";
inline constexpr char ath_dizzywindows_spinner_short[] = "sfx_ath_dizzywindows_spinner_short";
inline constexpr char ath_dizzywindows_incorrect_window[] = "sfx_ath_dizzywindows_incorrect_window";
// The part after sfx_ is not the same throughout: ath_, emb_ and rem_ all occur, and it belongs to
// the name.
inline constexpr char rem_slide_down[] = "sfx_rem_slide_down";
inline constexpr char ath_common_small_confetti[] = "sfx_ath_common_small_confetti";
inline constexpr char ath_common_large_confetti[] = "sfx_ath_common_large_confetti";
// The 01 is part of the name and not a counter to step through, as no 02 is defined here. The
// un_click, window and door names have no number at all.
inline constexpr char emb_brick_click_01[] = "sfx_emb_brick_click_01";
inline constexpr char emb_brick_drop_01[] = "sfx_emb_brick_drop_01";
inline constexpr char emb_brick_movement_01[] = "sfx_emb_brick_movement_01";
inline constexpr char emb_brick_un_click[] = "sfx_emb_brick_un_click";
inline constexpr char emb_brick_window_close[] = "sfx_emb_brick_window_close";
inline constexpr char emb_brick_window_open[] = "sfx_emb_brick_window_open";
inline constexpr char emb_door_close[] = "sfx_emb_door_close";
inline constexpr char emb_door_open[] = "sfx_emb_door_open";
inline constexpr char emb_hoover_oneshot[] = "sfx_emb_hoover_oneshot";
inline constexpr char emb_item_connect[] = "sfx_emb_item_connect";
inline constexpr char emb_item_spawn[] = "sfx_emb_item_spawn";
inline constexpr char emb_clickselect[] = "sfx_emb_clickselect";
inline constexpr char emb_prompt[] = "sfx_emb_prompt";
inline constexpr char emb_brick_dispenser_open[] = "sfx_emb_brick_dispenser_open";
inline constexpr char emb_item_transition[] = "sfx_emb_item_transition";
inline constexpr char ath_common_flower_spin_incidental[] = "sfx_ath_common_flower_spin_incidental";
inline constexpr char emb_footsteps[] = "sfx_emb_footsteps";
inline constexpr char ath_floorislava_drawers_incidental[] = "sfx_ath_floorislava_drawers_incidental";
inline constexpr char ath_floorislava_new_furniture[] = "sfx_ath_floorislava_new_furniture";
inline constexpr char ath_floorislava_picture_frame_incidental[] = "sfx_ath_floorislava_picture_frame_incidental";
inline constexpr char ath_floorislava_red_circle[] = "sfx_ath_floorislava_red_circle";
}  // namespace SFX

namespace VO {
// The figures do not share one set of voices. All four have a jump, but only Zorbin and Tuvva have
// a scream, only Ramsa has amazed and annoyed, and Koshel has no laugh. Code that picks a line by
// figure and mood therefore needs an answer for the missing pairs.
inline constexpr char emb_zorbin_celebration[] = "vo_emb_zorbin_celebration";
inline constexpr char emb_zorbin_effort[] = "vo_emb_zorbin_effort";
inline constexpr char emb_zorbin_frustrated_disappointed[] = "vo_emb_zorbin_frustrated_disappointed";
inline constexpr char emb_zorbin_jump[] = "vo_emb_zorbin_jump";
inline constexpr char emb_zorbin_land[] = "vo_emb_zorbin_land";
inline constexpr char emb_zorbin_laugh[] = "vo_emb_zorbin_laugh";
inline constexpr char emb_zorbin_shock_surprise[] = "vo_emb_zorbin_shock_surprise";
inline constexpr char emb_zorbin_panting[] = "vo_emb_zorbin_panting";
inline constexpr char emb_zorbin_humming[] = "vo_emb_zorbin_humming";
inline constexpr char emb_ramsa_humming[] = "vo_emb_ramsa_humming";
inline constexpr char emb_ramsa_jump[] = "vo_emb_ramsa_jump";
inline constexpr char emb_ramsa_celebration[] = "vo_emb_ramsa_celebration";
inline constexpr char emb_ramsa_panting[] = "vo_emb_ramsa_panting";
inline constexpr char emb_ramsa_frustrated_disappointed[] = "vo_emb_ramsa_frustrated_disappointed";
inline constexpr char emb_ramsa_amazed[] = "vo_emb_ramsa_amazed";
inline constexpr char emb_ramsa_annoyed[] = "vo_emb_ramsa_annoyed";
inline constexpr char emb_ramsa_shock_surprise[] = "vo_emb_ramsa_shock_surprise";
inline constexpr char emb_ramsa_effort[] = "vo_emb_ramsa_effort";
inline constexpr char emb_ramsa_land[] = "vo_emb_ramsa_land";
inline constexpr char emb_ramsa_laugh[] = "vo_emb_ramsa_laugh";
inline constexpr char emb_zorbin_hey[] = "vo_emb_zorbin_hey";
// Koshel's celebration is named large_celebration, unlike the plain celebration of Zorbin and
// Ramsa, so the names cannot be built by swapping the figure.
inline constexpr char emb_koshel_hello[] = "vo_emb_koshel_hello";
inline constexpr char emb_koshel_large_celebration[] = "vo_emb_koshel_large_celebration";
inline constexpr char emb_tuvva_laugh[] = "vo_emb_tuvva_laugh";
inline constexpr char emb_tuvva_yeah[] = "vo_emb_tuvva_yeah";
inline constexpr char emb_ramsa_hey[] = "vo_emb_ramsa_hey";
inline constexpr char emb_tuvva_jump[] = "vo_emb_tuvva_jump";
inline constexpr char emb_koshel_jump[] = "vo_emb_koshel_jump";
inline constexpr char emb_zorbin_scream[] = "vo_emb_zorbin_scream";
inline constexpr char emb_tuvva_scream[] = "vo_emb_tuvva_scream";
inline constexpr char emb_koshel_huh[] = "vo_emb_koshel_huh";
inline constexpr char emb_koshel_panic[] = "vo_emb_koshel_panic";
inline constexpr char emb_tuvva_floor_is_lava[] = "vo_emb_tuvva_floor_is_lava";
}  // namespace VO

namespace Music {
// Four places have a loop, and only dizzywindows has a win stinger besides.
inline constexpr char ath_bedroom_loop[] = "mus_ath_bedroom_loop";
inline constexpr char ath_dizzywindows_loop[] = "mus_ath_dizzywindows_loop";
inline constexpr char ath_floorislava_loop[] = "mus_ath_floorislava_loop";
inline constexpr char ath_magicxylophone_loop[] = "mus_ath_magicxylophone_loop";
inline constexpr char ath_dizzywindows_win_stinger[] = "mus_ath_dizzywindows_win_stinger";
}  // namespace Music

}  // namespace KanvoVesko::AroundTheHouse::AroundTheHouse_AudioID
