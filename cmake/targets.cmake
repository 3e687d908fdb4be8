# Each folder describes itself with one of these. Sources are found by looking, so a new file needs no entry.
#
#   USES      our own targets that the folder may include
#   PACKAGES  pkg-config names of third-party libraries; they stay private to the folder

function(tembarol_add_subdirectories folder)
    file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH child)
        add_subdirectory(${child})
    endforeach()
endfunction()

function(_tembarol_link target)
    cmake_parse_arguments(ARG "" "" "USES;PACKAGES" ${ARGN})
    target_link_libraries(${target} PUBLIC ${ARG_USES})
    if(ARG_PACKAGES)
        # Own compile flags rule out the shared precompiled header.
        pkg_check_modules(${target}_packages REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARG_PACKAGES})
        target_link_libraries(${target} PRIVATE PkgConfig::${target}_packages)
    else()
        get_target_property(is_test ${target} TEMBAROL_TEST)
        if(is_test)
            target_precompile_headers(${target} REUSE_FROM precompiled_tests)
        else()
            target_precompile_headers(${target} REUSE_FROM precompiled)
        endif()
    endif()
endfunction()

# The .cpp files under `folder`, without any main.cpp and without subfolders that are targets of their own.
function(_tembarol_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB nested ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH child)
        file(GLOB_RECURSE theirs ${child}/*.cpp)
        list(REMOVE_ITEM sources ${theirs} "")
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tembarol_library(name [USES ...] [PACKAGES ...]): the current folder as a static library.
function(tembarol_library name)
    _tembarol_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${name} STATIC ${sources})
    _tembarol_link(${name} ${ARGN})
    tembarol_add_subdirectories(${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# tembarol_game_family(name USES ...): a library for each game folder here, and `name` for all of them together.
# A game may use the family's common/ folder and what the family uses, but no other game.
function(tembarol_game_family name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    add_library(${name} INTERFACE)
    file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
    foreach(folder IN LISTS folders)
        _tembarol_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        if(sources)
            add_library(${name}_${folder} STATIC ${sources})
            _tembarol_link(${name}_${folder} USES ${ARG_USES})
            if(NOT folder STREQUAL common)
                target_link_libraries(${name}_${folder} PUBLIC $<TARGET_NAME_IF_EXISTS:${name}_common>)
            endif()
            target_link_libraries(${name} INTERFACE ${name}_${folder})
        endif()
    endforeach()
endfunction()

# tembarol_program(name [USES ...] [PACKAGES ...]): the current folder's main.cpp as build/<name>.
function(tembarol_program name)
    add_executable(${name} main.cpp)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    _tembarol_link(${name} ${ARGN})
endfunction()

# tembarol_tests(name [USES ...] [PACKAGES ...]): the current folder's tests as build/bin/<name>; nothing while it has none.
function(tembarol_tests name)
    _tembarol_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES TEMBAROL_TEST ON RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    _tembarol_link(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE gmock gtest_main gtest)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
