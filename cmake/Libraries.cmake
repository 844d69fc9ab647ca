# Every library comes from the system; scripts/packages.txt names the packages.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

# An interface target for some pkg-config modules. Their compiler flags are left out, so that every target can share
# the precompiled header.
function(vesko_libraries name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

vesko_libraries(engine-libraries
  sdl2 SDL2_image glesv2
  freetype2 harfbuzz fribidi
  bullet
  openal sndfile
  libavformat libavcodec libswscale libswresample libavutil
  libcurl pugixml zlib libzip libcrypto)
target_link_libraries(engine-libraries INTERFACE Recast Detour DetourTileCache DetourCrowd)

# libbacktrace comes with the compiler's support library.
file(GLOB support_headers /usr/lib/gcc/*/*/include/backtrace.h)
list(GET support_headers -1 backtrace_header)
configure_file(${backtrace_header} ${CMAKE_BINARY_DIR}/include/backtrace.h COPYONLY)
target_include_directories(engine-libraries SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/include)
target_link_libraries(engine-libraries INTERFACE backtrace)
