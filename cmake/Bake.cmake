# vesko-bake turns content/sounds, content/pictures and content/data into the assets folder beside the programs.
vesko_libraries(bake-libraries fluidsynth espeak-ng sndfile librsvg-2.0)
find_package(Threads REQUIRED)

file(GLOB bake_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*.cpp)
add_executable(vesko-bake ${bake_sources})
target_include_directories(vesko-bake PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(vesko-bake PRIVATE bake-libraries fmt::fmt Threads::Threads)
target_compile_options(vesko-bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(vesko-bake PRIVATE -fno-sanitize=all)

file(GLOB_RECURSE bake_inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/*.sound
     ${PROJECT_SOURCE_DIR}/content/pictures/*.svg ${PROJECT_SOURCE_DIR}/content/data/*)
# The list is an input too, so that removing a file removes what was baked from it.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/bake-inputs.txt CONTENT "${bake_inputs}")

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/assets/baked
  COMMAND vesko-bake ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets/baked
  DEPENDS vesko-bake ${bake_inputs} ${CMAKE_BINARY_DIR}/bake-inputs.txt
  COMMENT "Baking sounds and pictures")
add_custom_target(assets ALL DEPENDS ${CMAKE_BINARY_DIR}/assets/baked)

function(vesko_depend_on_assets)
  foreach(program vesko vesko-drive vesko-tests vesko-bench)
    if(TARGET ${program})
      add_dependencies(${program} assets)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL vesko_depend_on_assets)
