# Compiler settings, and the three things that keep builds short: ccache, mold and a precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")

add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
# GCC 12 raises the first three falsely inside the standard library. The others object to what we do on purpose: leaving
# fields out of designated initialisers, and copying small vectors in loops.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow)
add_compile_options(-Wno-missing-field-initializers -Wno-range-loop-construct)
add_compile_definitions(FMT_SHARED GLM_FORCE_CTOR_INIT)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

set(TEMBAROL_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric> <optional>
    <set> <span> <string> <typeindex> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${TEMBAROL_PRECOMPILED})
add_library(precompiled_tests OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled_tests PRIVATE ${TEMBAROL_PRECOMPILED} <gtest/gtest.h> <gmock/gmock.h>)
