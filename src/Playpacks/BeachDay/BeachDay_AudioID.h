/*
 * Names the beach's sounds as string constants, in one namespace each for effects, voices and
 * music. Each string is its identifier with the namespace's prefix in front: sfx_ in SFX, vo_ in
 * VO and mus_ in Music, so SFX::bd_surfsup_jump holds sfx_bd_surfsup_jump. The compiler checks the
 * identifier where it is used but not the text, so a misspelt string still builds. As inline
 * variables, the constants are one object each across all the source files that include them.
 */
#pragma once

// The sound groups of the beach day.
namespace KanvoVesko::BeachDay::BeachDay_AudioID {

namespace SFX {
// The entrance controller starts its ambience with the custom event playBeachAmbienceLoop, not
// with this name, so a change here leaves that call as it is. Like the others this is a char
// array: == between two of them compares addresses, and the text needs strcmp or std::string_view.
inline constexpr char bd_common_ambience_loop[] = "sfx_bd_common_ambience_loop";
inline constexpr char bd_sand_footsteps[] = "sfx_bd_sand_footsteps";
inline constexpr char bd_common_confetti_celebration[] = "sfx_bd_common_confetti_celebration";
inline constexpr char bd_common_small_confetti[] = "sfx_bd_common_small_confetti";
inline constexpr char bd_common_tree_tap[] = "sfx_bd_common_tree_tap";
// BeachDayAudioTriggerButton takes this for the pointer going down and the next one for the click,
// so a new string here changes the sound name of every button of that class.
inline constexpr char emb_global_ui_button_press[] = "sfx_emb_global_ui_button_press";
inline constexpr char emb_global_ui_button_release[] = "sfx_emb_global_ui_button_release";
inline constexpr char bd_common_pippie_spurt[] = "sfx_bd_common_pippie_spurt";
// BeachDayBoomBox::Play passes the same text as a literal instead of this constant. Change both
// together, or the two will name different sounds.
inline constexpr char bd_thebeach_boombox_ontouch_music[] = "sfx_bd_thebeach_boombox_ontouch_music";
// SFX mixes bd_ and emb_ names. The prefix belongs to the identifier and to the string, so it
// can't be dropped or swapped in one of them alone.
inline constexpr char emb_camera_click[] = "sfx_emb_camera_click";
inline constexpr char bd_thebeach_suncream_squirt[] = "sfx_bd_thebeach_suncream_squirt";
inline constexpr char bd_thebeach_parasol_wind_gust[] = "sfx_bd_thebeach_parasol_wind_gust";
inline constexpr char bd_thebeach_character_drinking[] = "sfx_bd_thebeach_character_drinking";
inline constexpr char bd_thebeach_character_eating_banana[] = "sfx_bd_thebeach_character_eating_banana";
inline constexpr char bd_thebeach_ice_lolly_lick[] = "sfx_bd_thebeach_ice_lolly_lick";
inline constexpr char bd_thebeach_car_ontouch_horn_lights_flash[] = "sfx_bd_thebeach_car_ontouch_horn_lights_flash";
inline constexpr char bd_thebeach_car_ontouch_shake[] = "sfx_bd_thebeach_car_ontouch_shake";
// The roof has a name for each direction, as the coolbox and the map have below, so code that
// reverses the movement must pick the other name.
inline constexpr char bd_thebeach_car_roof_close[] = "sfx_bd_thebeach_car_roof_close";
inline constexpr char bd_thebeach_car_roof_open[] = "sfx_bd_thebeach_car_roof_open";
inline constexpr char bd_thebeach_car_prompt_movement[] = "sfx_bd_thebeach_car_prompt_movement";
inline constexpr char bd_thebeach_coolbox_open[] = "sfx_bd_thebeach_coolbox_open";
inline constexpr char bd_thebeach_coolbox_close[] = "sfx_bd_thebeach_coolbox_close";
inline constexpr char bd_treasurehunt_digging[] = "sfx_bd_treasurehunt_digging";
inline constexpr char bd_treasurehunt_map_close[] = "sfx_bd_treasurehunt_map_close";
inline constexpr char bd_treasurehunt_map_open[] = "sfx_bd_treasurehunt_map_open";
inline constexpr char bd_treasurehunt_final_item[] = "sfx_bd_treasurehunt_final_item";
inline constexpr char bd_treasurehunt_incorrect_item[] = "sfx_bd_treasurehunt_incorrect_item";
inline constexpr char bd_treasurehunt_map_roll_out[] = "sfx_bd_treasurehunt_map_roll_out";
inline constexpr char bd_treasurehunt_search_item[] = "sfx_bd_treasurehunt_search_item";
inline constexpr char emb_kanvo_piece_connect[] = "sfx_emb_kanvo_piece_connect";
inline constexpr char emb_kanvo_piece_disconnect[] = "sfx_emb_kanvo_piece_disconnect";
inline constexpr char emb_flag_on_tap[] = "sfx_emb_flag_on_tap";
inline constexpr char emb_prompt_01[] = "sfx_emb_prompt_01";
inline constexpr char emb_hoover_oneshot[] = "sfx_emb_hoover_oneshot";
inline constexpr char bd_sandcastle_bucket_ontap[] = "sfx_bd_sandcastle_bucket_ontap";
inline constexpr char bd_sandcastle_activity_start[] = "sfx_bd_sandcastle_activity_start";
// The gold shell has a name apart from bd_surfsup_shell_pickup, so the caller has to tell the two
// kinds of shell apart before it chooses.
inline constexpr char bd_surfsup_gold_shell_pickup[] = "sfx_bd_surfsup_gold_shell_pickup";
inline constexpr char bd_surfsup_jump[] = "sfx_bd_surfsup_jump";
inline constexpr char bd_surfsup_land[] = "sfx_bd_surfsup_land";
inline constexpr char bd_surfsup_shell_pickup[] = "sfx_bd_surfsup_shell_pickup";
inline constexpr char bd_surfsup_wave_ambience_loop[] = "sfx_bd_surfsup_wave_ambience_loop";
inline constexpr char bd_surfsup_water_movements[] = "sfx_bd_surfsup_water_movements";
inline constexpr char bd_surfsup_shell_countup[] = "sfx_bd_surfsup_shell_countup";
inline constexpr char bd_surfsup_fish_splash_jump[] = "sfx_bd_surfsup_fish_splash_jump";
inline constexpr char bd_surfsup_fish_splash_land[] = "sfx_bd_surfsup_fish_splash_land";
inline constexpr char bd_surfsup_seaweed_impact[] = "sfx_bd_surfsup_seaweed_impact";
}  // namespace SFX

namespace VO {
// Voice names give the figure first and then the mood, and the figures don't share one set. All
// four have jump, laugh and shock_surprise, but only Zorbin and Tuvva have scream, and only Zorbin
// and Ramsa have land. A name pieced together at run time can therefore miss: vo_emb_tuvva_land,
// for one, is not listed.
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
inline constexpr char emb_ramsa_panting[] = "vo_emb_ramsa_panting";
inline constexpr char emb_ramsa_frustrated_disappointed[] = "vo_emb_ramsa_frustrated_disappointed";
inline constexpr char emb_ramsa_amazed[] = "vo_emb_ramsa_amazed";
inline constexpr char emb_ramsa_annoyed[] = "vo_emb_ramsa_annoyed";
inline constexpr char emb_ramsa_shock_surprise[] = "vo_emb_ramsa_shock_surprise";
inline constexpr char emb_ramsa_effort[] = "vo_emb_ramsa_effort";
inline constexpr char emb_ramsa_land[] = "vo_emb_ramsa_land";
inline constexpr char emb_ramsa_laugh[] = "vo_emb_ramsa_laugh";
inline constexpr char emb_zorbin_hey[] = "vo_emb_zorbin_hey";
inline constexpr char emb_koshel_hello[] = "vo_emb_koshel_hello";
// Celebration is spelt differently from figure to figure: plain for Zorbin, large_celebration
// here, celebration_2D for Ramsa, and no such name for Tuvva.
inline constexpr char emb_koshel_large_celebration[] = "vo_emb_koshel_large_celebration";
inline constexpr char emb_tuvva_laugh[] = "vo_emb_tuvva_laugh";
inline constexpr char emb_tuvva_yeah[] = "vo_emb_tuvva_yeah";
inline constexpr char emb_ramsa_hey[] = "vo_emb_ramsa_hey";
inline constexpr char emb_ramsa_floating[] = "vo_emb_ramsa_floating";
inline constexpr char emb_tuvva_jump[] = "vo_emb_tuvva_jump";
inline constexpr char emb_koshel_jump[] = "vo_emb_koshel_jump";
inline constexpr char emb_zorbin_scream[] = "vo_emb_zorbin_scream";
inline constexpr char emb_tuvva_scream[] = "vo_emb_tuvva_scream";
inline constexpr char emb_koshel_huh[] = "vo_emb_koshel_huh";
inline constexpr char emb_koshel_panic[] = "vo_emb_koshel_panic";
inline constexpr char emb_koshel_floating[] = "vo_emb_koshel_floating";
inline constexpr char emb_koshel_laugh[] = "vo_emb_koshel_laugh";
inline constexpr char emb_koshel_shock_surprise[] = "vo_emb_koshel_shock_surprise";
inline constexpr char emb_zorbin_panic[] = "vo_emb_zorbin_panic";
inline constexpr char emb_tuvva_shock_surprise[] = "vo_emb_tuvva_shock_surprise";
// The capital D is in both the identifier and the string, the only capital in either. Lowering the
// case of a name before comparing it would break the match for this one.
inline constexpr char emb_ramsa_celebration_2D[] = "vo_emb_ramsa_celebration_2D";
}  // namespace VO

namespace Music {
// Spelt surfing here but surfsup in SFX, so a search for one doesn't find the other.
inline constexpr char bd_surfing_activity_complete[] = "mus_bd_surfing_activity_complete";
inline constexpr char bd_treasurehunt_activity_complete[] = "mus_bd_treasurehunt_activity_complete";
}  // namespace Music

}  // namespace KanvoVesko::BeachDay::BeachDay_AudioID
