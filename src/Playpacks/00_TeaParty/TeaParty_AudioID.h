/*
 * Holds the string ids by which sounds, voice lines and music are asked for. Each value is its
 * namespace's prefix, sfx_, vo_ or mus_, followed by the constant's own name: tp_chest_open in SFX
 * gives "sfx_tp_chest_open". A misspelt constant fails to compile, while a misspelt string does
 * not. As inline constexpr arrays they can be included in many places and still share one
 * definition, and they turn into std::string where a function such as PlayVO takes one.
 */
#pragma once

// The sound groups of the tea party.
namespace KanvoVesko::TeaParty::TeaParty_AudioID {

namespace SFX {
// These are arrays of char, so == between two of them compares addresses and not text. Turn one
// side into a std::string first.
inline constexpr char tp_zorbin_footsteps[] = "sfx_tp_zorbin_footsteps";
inline constexpr char tp_zorbin_burp[] = "sfx_tp_zorbin_burp";
inline constexpr char tp_zorbin_eating_cupcake[] = "sfx_tp_zorbin_eating_cupcake";
inline constexpr char tp_zorbin_sipping_water[] = "sfx_tp_zorbin_sipping_water";
// Zorbin and Ramsa have separate ids for the same deed, so code that serves both has to pick by
// figure. The sets differ: there is a burp for Zorbin and none here for Ramsa.
inline constexpr char tp_ramsa_footsteps[] = "sfx_tp_ramsa_footsteps";
inline constexpr char tp_ramsa_eating_cupcake[] = "sfx_tp_ramsa_eating_cupcake";
inline constexpr char tp_ramsa_sipping_water[] = "sfx_tp_ramsa_sipping_water";
inline constexpr char tp_obstacle_course_activity_start[] = "sfx_tp_obstacle_course_activity_start";
inline constexpr char tp_obstacle_course_broom_jump_collision[] = "sfx_tp_obstacle_course_broom_jump_collision";
inline constexpr char tp_obstacle_course_cardboardbox[] = "sfx_tp_obstacle_course_cardboardbox";
inline constexpr char tp_obstacle_course_check_point_clear[] = "sfx_tp_obstacle_course_check_point_clear";
inline constexpr char tp_obstacle_course_yoga_ball_bounce[] = "sfx_tp_obstacle_course_yoga_ball_bounce";
inline constexpr char tp_order_up_activity_start[] = "sfx_tp_order_up_activity_start";
inline constexpr char tp_order_up_flowers_pop[] = "sfx_tp_order_up_flowers_pop";
inline constexpr char tp_order_up_mud_pie_making[] = "sfx_tp_order_up_mud_pie_making";
inline constexpr char tp_order_up_star_reward[] = "sfx_tp_order_up_star_reward";
inline constexpr char tp_order_up_water_bottle_fill[] = "sfx_tp_order_up_water_bottle_fill";
inline constexpr char tp_order_up_gnome_burp[] = "sfx_tp_order_up_gnome_burp";
inline constexpr char tp_order_up_gnome_munching_flowers[] = "sfx_tp_order_up_gnome_munching_flowers";
inline constexpr char tp_order_up_gnome_munching_mudpie[] = "sfx_tp_order_up_gnome_munching_mudpie";
inline constexpr char tp_order_up_gnome_refreshing_ahhh[] = "sfx_tp_order_up_gnome_refreshing_ahhh";
inline constexpr char tp_order_up_gnome_sipping_water[] = "sfx_tp_order_up_gnome_sipping_water";
inline constexpr char tp_order_up_item_jump[] = "sfx_tp_order_up_item_jump";
inline constexpr char tp_tree_build_activity_start[] = "sfx_tp_tree_build_activity_start";
// Played on the brick's own node when it connects, as the next one is when it disconnects. The
// handlers keep only the pointer, which stays valid because these arrays live as long as the
// program.
inline constexpr char tp_tree_build_kanvo_piece_connect[] = "sfx_tp_tree_build_kanvo_piece_connect";
inline constexpr char tp_tree_build_kanvo_piece_disconnect[] = "sfx_tp_tree_build_kanvo_piece_disconnect";
inline constexpr char tp_tree_build_lantern_ontouch[] = "sfx_tp_tree_build_lantern_ontouch";
// StartDanceCelebration plays this without a node, unlike the two brick sounds above.
inline constexpr char tp_common_confetti_celebration[] = "sfx_tp_common_confetti_celebration";
inline constexpr char tp_common_ui_button_press[] = "sfx_tp_common_ui_button_press";
inline constexpr char tp_common_ui_button_release[] = "sfx_tp_common_ui_button_release";
inline constexpr char tp_common_ambience_loop[] = "sfx_tp_common_ambience_loop";
inline constexpr char tp_common_water_tap_incidental[] = "sfx_tp_common_water_tap_incidental";
// The one id in this group that goes on with emb_ and not tp_, so a search for sfx_tp_ misses it.
inline constexpr char emb_common_kanvo_prompt[] = "sfx_emb_common_kanvo_prompt";
// A loop and its end are two separate ids, here and for the tea pot below, so a renamed loop needs
// both changed.
inline constexpr char tp_watering_loop[] = "sfx_tp_watering_loop";
inline constexpr char tp_watering_loop_end[] = "sfx_tp_watering_loop_end";
inline constexpr char tp_tea_pot_pour_loop[] = "sfx_tp_tea_pot_pour_loop";
inline constexpr char tp_tea_pot_pour_loop_end[] = "sfx_tp_tea_pot_pour_loop_end";
inline constexpr char tp_chest_close[] = "sfx_tp_chest_close";
inline constexpr char tp_chest_open[] = "sfx_tp_chest_open";
inline constexpr char tp_gabbletron_chest_rattle[] = "sfx_tp_gabbletron_chest_rattle";
}  // namespace SFX

namespace VO {
// A TeaPartyVOPlayer is not tied to these constants: it plays whatever its own string fields hold,
// so an id changed here has to be changed there too where it is used.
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
inline constexpr char tp_gabbletron_medium_utterance[] = "vo_tp_gabbletron_medium_utterance";
inline constexpr char tp_gabbletron_short_utterance[] = "vo_tp_gabbletron_short_utterance";
inline constexpr char emb_zorbin_refreshing_ahh[] = "vo_emb_zorbin_refreshing_ahh";
inline constexpr char emb_ramsa_refreshing_ahh[] = "vo_emb_ramsa_refreshing_ahh";
inline constexpr char emb_ramsa_yummy_mmm[] = "vo_emb_ramsa_yummy_mmm";
}  // namespace VO

namespace Music {
// StartDanceCelebration takes its music id as a parameter, so its caller picks the piece and the
// dance itself names none of these.
inline constexpr char tp_order_up_activity_complete[] = "mus_tp_order_up_activity_complete";
inline constexpr char tp_obstacle_course_activity_complete[] = "mus_tp_obstacle_course_activity_complete";
// Only the end of this loop has an id here, unlike the watering and pouring loops, which have
// both.
inline constexpr char tp_gabbletron_loop_end[] = "mus_tp_gabbletron_loop_end";
}  // namespace Music

}  // namespace KanvoVesko::TeaParty::TeaParty_AudioID
