#pragma once

// The sound groups of the drive.
namespace KanvoVesko::GoForADrive::GoForADrive_AudioID {

namespace SFX {
inline constexpr char gfd_ambience_car_exterior_loop[] = "sfx_gfd_ambience_car_exterior_loop";
inline constexpr char gfd_ambience_car_interior_loop[] = "sfx_gfd_ambience_car_interior_loop";
inline constexpr char gfd_ambience_outside_loop[] = "sfx_gfd_ambience_outside_loop";
inline constexpr char gfd_car_horn[] = "sfx_gfd_car_horn";
inline constexpr char gfd_common_flower_spin_incidental[] = "sfx_gfd_common_flower_spin_incidental";
inline constexpr char windowgames_arm_drop_down[] = "sfx_windowgames_arm_drop_down";
inline constexpr char windowgames_arm_drop_down_stop[] = "sfx_windowgames_arm_drop_down_stop";
inline constexpr char windowgames_bricks[] = "sfx_windowgames_bricks";
inline constexpr char windowgames_double_jump[] = "sfx_windowgames_double_jump";
inline constexpr char windowgames_intro_camera_zoom[] = "sfx_windowgames_intro_camera_zoom";
inline constexpr char windowgames_jump[] = "sfx_windowgames_jump";
inline constexpr char windowgames_one_chicken[] = "sfx_windowgames_one_chicken";
inline constexpr char windowgames_one_cow[] = "sfx_windowgames_one_cow";
inline constexpr char windowgames_one_horse[] = "sfx_windowgames_one_horse";
inline constexpr char windowgames_star_collect[] = "sfx_windowgames_star_collect";
inline constexpr char windowgames_star_disappear[] = "sfx_windowgames_star_disappear";
inline constexpr char windowgames_star_pickup[] = "sfx_windowgames_star_pickup";
inline constexpr char windowgames_three_chickens[] = "sfx_windowgames_three_chickens";
inline constexpr char windowgames_three_sheep[] = "sfx_windowgames_three_sheep";
inline constexpr char windowgames_tractor[] = "sfx_windowgames_tractor";
inline constexpr char windowgames_two_chickens[] = "sfx_windowgames_two_chickens";
inline constexpr char windowgames_two_cows[] = "sfx_windowgames_two_cows";
inline constexpr char windowgames_two_sheep[] = "sfx_windowgames_two_sheep";
inline constexpr char windowgames_win_confetti[] = "sfx_windowgames_win_confetti";
inline constexpr char windowgames_car_exterior_ambience_loop[] = "sfx_windowgames_car_exterior_ambience_loop";
inline constexpr char windowgames_car_interior_ambience_loop[] = "sfx_windowgames_car_interior_ambience_loop";
inline constexpr char windowgames_two_horses[] = "sfx_windowgames_two_horses";
inline constexpr char emb_brick_window_close[] = "sfx_emb_brick_window_close";
inline constexpr char emb_brick_window_open[] = "sfx_emb_brick_window_open";
inline constexpr char emb_door_close[] = "sfx_emb_door_close";
inline constexpr char emb_door_open[] = "sfx_emb_door_open";
inline constexpr char gfd_imperfectpacking_car_driving_off[] = "sfx_gfd_imperfectpacking_car_driving_off";
inline constexpr char gfd_imperfectpacking_car_driving_on[] = "sfx_gfd_imperfectpacking_car_driving_on";
inline constexpr char gfd_imperfectpacking_car_leaning_slightly[] = "sfx_gfd_imperfectpacking_car_leaning_slightly";
inline constexpr char gfd_imperfectpacking_car_leaning_moderately[] = "sfx_gfd_imperfectpacking_car_leaning_moderately";
inline constexpr char gfd_imperfectpacking_confetti[] = "sfx_gfd_imperfectpacking_confetti";
inline constexpr char gfd_imperfectpacking_car_leaning_precariously[] =
    "sfx_gfd_imperfectpacking_car_leaning_precariously";
inline constexpr char gfd_imperfectpacking_bricks_fly_off[] = "sfx_gfd_imperfectpacking_bricks_fly_off";
inline constexpr char emb_brick_click_01[] = "sfx_emb_brick_click_01";
inline constexpr char emb_brick_un_click[] = "sfx_emb_brick_un_click";
inline constexpr char emb_drop_character_01[] = "sfx_emb_drop_character_01";
inline constexpr char emb_footsteps[] = "sfx_emb_footsteps";
inline constexpr char emb_jump[] = "sfx_emb_jump";
inline constexpr char emb_hoover_oneshot[] = "sfx_emb_hoover_oneshot";
inline constexpr char emb_item_connect[] = "sfx_emb_item_connect";
inline constexpr char emb_item_spawn[] = "sfx_emb_item_spawn";
inline constexpr char emb_prompt_01[] = "sfx_emb_prompt_01";
inline constexpr char emb_clickselect[] = "sfx_emb_clickselect";
inline constexpr char emb_brick_dispenser_open[] = "sfx_emb_brick_dispenser_open";
inline constexpr char emb_item_transition[] = "sfx_emb_item_transition";
inline constexpr char gfd_buildbigthing_car_reversing[] = "sfx_gfd_buildbigthing_car_reversing";
inline constexpr char gfd_buildbigthing_car_crashing_peanut[] = "sfx_gfd_buildbigthing_car_crashing_peanut";
inline constexpr char gfd_buildbigthing_peanut_smashed[] = "sfx_gfd_buildbigthing_peanut_smashed";
inline constexpr char gfd_drivetime_fennick_car_engine_loop[] = "sfx_gfd_drivetime_fennick_car_engine_loop";
inline constexpr char gfd_drivetime_background_ambience_loop[] = "sfx_gfd_drivetime_background_ambience_loop";
inline constexpr char gfd_drivetime_collectable_appear[] = "sfx_gfd_drivetime_collectable_appear";
inline constexpr char gfd_drivetime_collectable_collected[] = "sfx_gfd_drivetime_collectable_collected";
inline constexpr char gfd_drivetime_greynomad_horn[] = "sfx_gfd_drivetime_greynomad_horn";
inline constexpr char gfd_drivetime_fennick_car_engine_stop[] = "sfx_gfd_drivetime_fennick_car_engine_stop";
inline constexpr char gfd_drivetime_fennick_car_prompt_movement[] = "sfx_gfd_drivetime_fennick_car_prompt_movement";
inline constexpr char gfd_drivetime_layby_ambience_loop[] = "sfx_gfd_drivetime_layby_ambience_loop";
inline constexpr char gfd_drivetime_petrol_filling_start[] = "sfx_gfd_drivetime_petrol_filling_start";
inline constexpr char gfd_drivetime_petrol_gauge_appears[] = "sfx_gfd_drivetime_petrol_gauge_appears";
inline constexpr char gfd_drivetime_petrol_gauge_disappears[] = "sfx_gfd_drivetime_petrol_gauge_disappears";
inline constexpr char gfd_drivetime_petrol_gauge_filling_up[] = "sfx_gfd_drivetime_petrol_gauge_filling_up";
inline constexpr char gfd_drivetime_petrol_gauge_light_flash_off[] = "sfx_gfd_drivetime_petrol_gauge_light_flash_off";
inline constexpr char gfd_drivetime_petrol_gauge_light_flash_on[] = "sfx_gfd_drivetime_petrol_gauge_light_flash_on";
inline constexpr char gfd_drivetime_petrol_nozzle_detach[] = "sfx_gfd_drivetime_petrol_nozzle_detach";
inline constexpr char gfd_drivetime_petrol_nozzle_attach[] = "sfx_gfd_drivetime_petrol_nozzle_attach";
inline constexpr char gfd_drivetime_car_shakes[] = "sfx_gfd_drivetime_car_shakes";
inline constexpr char gfd_drivetime_zorbin_urinating[] = "sfx_gfd_drivetime_zorbin_urinating";
inline constexpr char gfd_drivetime_NPC_car_driving_01[] = "sfx_gfd_drivetime_NPC_car_driving_01";
inline constexpr char gfd_drivetime_NPC_car_driving_02[] = "sfx_gfd_drivetime_NPC_car_driving_02";
inline constexpr char gfd_drivetime_NPC_car_driving_03[] = "sfx_gfd_drivetime_NPC_car_driving_03";
inline constexpr char gfd_drivetime_NPC_car_driving_04[] = "sfx_gfd_drivetime_NPC_car_driving_04";
inline constexpr char gfd_drivetime_NPC_car_driving_05[] = "sfx_gfd_drivetime_NPC_car_driving_05";
inline constexpr char gfd_drivetime_NPC_lorry_driving_01[] = "sfx_gfd_drivetime_NPC_lorry_driving_01";
inline constexpr char gfd_drivetime_NPC_lorry_driving_02[] = "sfx_gfd_drivetime_NPC_lorry_driving_02";
inline constexpr char gfd_drivetime_NPC_tractor_driving_01[] = "sfx_gfd_drivetime_NPC_tractor_driving_01";
inline constexpr char gfd_drivetime_NPC_tractor_driving_02[] = "sfx_gfd_drivetime_NPC_tractor_driving_02";
inline constexpr char gfd_drivetime_cow_moo[] = "sfx_gfd_drivetime_cow_moo";
inline constexpr char emb_sign_post_wobble[] = "sfx_emb_sign_post_wobble";
}  // namespace SFX

namespace VO {
inline constexpr char windowgames_zorbin_arm_tap_reaction[] = "vo_windowgames_zorbin_arm_tap_reaction";
inline constexpr char windowgames_zorbin_disappointed[] = "vo_windowgames_zorbin_disappointed";
inline constexpr char emb_zorbin_hey[] = "vo_emb_zorbin_hey";
inline constexpr char windowgames_zorbin_laugh[] = "vo_windowgames_zorbin_laugh";
inline constexpr char windowgames_zorbin_surprised_shock[] = "vo_windowgames_zorbin_surprised_shock";
inline constexpr char windowgames_zorbin_small_celebration[] = "vo_windowgames_zorbin_small_celebration";
inline constexpr char windowgames_koshel_large_celebration[] = "vo_windowgames_koshel_large_celebration";
inline constexpr char emb_koshel_large_celebration[] = "vo_emb_koshel_large_celebration";
inline constexpr char emb_zorbin_disappointed[] = "vo_emb_zorbin_disappointed";
inline constexpr char emb_zorbin_surprised_shock[] = "vo_emb_zorbin_surprised_shock";
inline constexpr char emb_zorbin_small_celebration[] = "vo_emb_zorbin_small_celebration";
inline constexpr char emb_zorbin_laugh[] = "vo_emb_zorbin_laugh";
inline constexpr char emb_koshel_triumph[] = "vo_emb_koshel_triumph";
inline constexpr char emb_koshel_ah_biscuits[] = "vo_emb_koshel_ah_biscuits";
inline constexpr char emb_tuvva_yeah[] = "vo_emb_tuvva_yeah";
inline constexpr char emb_ramsa_wheeee[] = "vo_emb_ramsa_wheeee";
inline constexpr char emb_ramsa_yehhh[] = "vo_emb_ramsa_yehhh";
inline constexpr char emb_ramsa_yoo_whoo[] = "vo_emb_ramsa_yoo_whoo";
inline constexpr char emb_koshel_hello[] = "vo_emb_koshel_hello";
inline constexpr char emb_koshel_huh[] = "vo_emb_koshel_huh";
inline constexpr char emb_koshel_effort[] = "vo_emb_koshel_effort";
inline constexpr char emb_zorbin_hi[] = "vo_emb_zorbin_hi";
inline constexpr char emb_zorbin_giggle[] = "vo_emb_zorbin_giggle";
inline constexpr char emb_zorbin_panic[] = "vo_emb_zorbin_panic";
inline constexpr char emb_zorbin_big_peanut[] = "vo_emb_zorbin_big_peanut";
inline constexpr char emb_zorbin_attract_attention[] = "vo_emb_zorbin_attract_attention";
inline constexpr char emb_koshel_attract_attention[] = "vo_emb_koshel_attract_attention";
inline constexpr char emb_koshel_laugh[] = "vo_emb_koshel_laugh";
inline constexpr char emb_koshel_panic[] = "vo_emb_koshel_panic";
inline constexpr char emb_koshel_driving[] = "vo_emb_koshel_driving";
inline constexpr char emb_zorbin_humming[] = "vo_emb_zorbin_humming";
inline constexpr char emb_koshel_annoyed[] = "vo_emb_koshel_annoyed";
inline constexpr char emb_zorbin_effort[] = "vo_emb_zorbin_effort";
inline constexpr char emb_koshel_jump[] = "vo_emb_koshel_jump";
}  // namespace VO

namespace Music {
inline constexpr char gfd_cargame_loop[] = "mus_gfd_cargame_loop";
inline constexpr char gfd_greynomads_loop[] = "mus_gfd_greynomads_loop";
inline constexpr char gfd_carpacking_loop[] = "mus_gfd_carpacking_loop";
inline constexpr char gfd_giantpeanut_loop[] = "mus_gfd_giantpeanut_loop";
}  // namespace Music

}  // namespace KanvoVesko::GoForADrive::GoForADrive_AudioID
