# g++ 12 destroys a lambda's captures twice when the lambda stands in a co_await expression.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Vesko needs clang 19 or later. Run ./play or ./check, or use: cmake --preset default")
endif()

set(VESKO_SANITIZERS "" CACHE STRING "Passed to -fsanitize=")
option(VESKO_FUZZ "Build the libFuzzer targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# Thin archives: a layer is relinked without copying its objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# The standard library's own stable_sort calls something that it has deprecated.
add_compile_options(-Wno-deprecated-declarations)
# Line tables are enough for logged stack traces. No fused multiply-add: one seed gives one run on every processor.
add_compile_options(-gline-tables-only -gdwarf-4 -ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_FORCE_EXPLICIT_CTOR)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(VESKO_SANITIZERS)
  add_compile_options(-O1 -fsanitize=${VESKO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VESKO_SANITIZERS})
else()
  add_compile_options(-O2)
endif()
