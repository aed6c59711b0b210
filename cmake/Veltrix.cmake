# The handful of functions that every target of the project is made with.

# Built assets; programs find them at bin/../share/veltrix.
set(VELTRIX_SHARE_DIR ${PROJECT_BINARY_DIR}/share/veltrix)

# Only system headers are precompiled, so editing the project never invalidates them.
set(common_headers <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <tuple> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)
foreach(variant plain optimized tests)
    add_library(pch_${variant} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_precompile_headers(pch_${variant} PRIVATE ${common_headers})
    target_link_libraries(pch_${variant} PRIVATE fmt::fmt)
endforeach()
target_precompile_headers(pch_tests PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(pch_tests PRIVATE GTest::gmock)
target_compile_options(pch_optimized PRIVATE -O2)

add_library(sanitizer_options OBJECT ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)

function(veltrix_glob out)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    list(FILTER files EXCLUDE REGEX "/Main\\.cpp$")
    set(${out} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp ${files} PARENT_SCOPE)
endfunction()

function(veltrix_use_pch target variant)
    target_precompile_headers(${target} REUSE_FROM pch_${variant})
    if(variant STREQUAL "optimized")
        target_compile_options(${target} PRIVATE -O2)
    endif()
endfunction()

# veltrix_library(name [DIR dir] [OPTIMIZED] [OBJECT] [DEPENDS libs...] [SYSTEM libs...])
# A static library of every source under the folder but Main.cpp. OPTIMIZED holds in the Check build too.
function(veltrix_library name)
    cmake_parse_arguments(arg "OPTIMIZED;OBJECT" "DIR;PCH" "DEPENDS;SYSTEM" ${ARGN})
    if(NOT arg_DIR)
        set(arg_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    if(arg_OPTIMIZED)
        set(arg_PCH optimized)
    elseif(NOT arg_PCH)
        set(arg_PCH plain)
    endif()
    veltrix_glob(sources ${arg_DIR})
    if(arg_OBJECT)
        add_library(${name} OBJECT ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS} fmt::fmt PRIVATE ${arg_SYSTEM})
    veltrix_use_pch(${name} ${arg_PCH})
endfunction()

# veltrix_executable(name [PCH variant] SOURCES files... DEPENDS libs...)
function(veltrix_executable name)
    cmake_parse_arguments(arg "" "PCH" "SOURCES;DEPENDS" ${ARGN})
    if(NOT arg_PCH)
        set(arg_PCH plain)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_DEPENDS} sanitizer_options fmt::fmt)
    veltrix_use_pch(${name} ${arg_PCH})
endfunction()

# veltrix_tool(name [OPTIMIZED] DEPENDS libs...)
# The folder's Main.cpp as a program, over a library <name>_lib of its other sources, which tests/tools can link.
function(veltrix_tool name)
    veltrix_library(${name}_lib ${ARGN})
    target_include_directories(${name}_lib PUBLIC ${PROJECT_SOURCE_DIR}/tools)
    veltrix_executable(${name} SOURCES Main.cpp DEPENDS ${name}_lib)
endfunction()

# veltrix_generate(name TOOL tool USED_BY layer OUTPUTS files... INPUTS files... ARGS args...)
# Runs a tool to make assets. It runs again when its own sources or INPUTS change, not whenever it is relinked.
# The game, and the tests of USED_BY and of every layer over it, wait for the outputs.
function(veltrix_generate name)
    cmake_parse_arguments(arg "" "TOOL;USED_BY" "OUTPUTS;INPUTS;ARGS" ${ARGN})
    get_target_property(tool_dir ${arg_TOOL} SOURCE_DIR)
    file(GLOB_RECURSE tool_sources CONFIGURE_DEPENDS ${tool_dir}/*.cpp ${tool_dir}/*.h)
    foreach(output ${arg_OUTPUTS})
        get_filename_component(folder ${output} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
    endforeach()
    add_custom_command(OUTPUT ${arg_OUTPUTS} COMMAND ${arg_TOOL} ${arg_ARGS}
                       DEPENDS ${arg_INPUTS} ${tool_sources} COMMENT "Making ${name}" VERBATIM)
    add_custom_target(${name} DEPENDS ${arg_OUTPUTS})
    add_dependencies(${arg_USED_BY}_assets ${name})
endfunction()

# veltrix_copy_assets(folder USED_BY layer): ships assets/<folder> as it is, in share/veltrix/<folder>.
function(veltrix_copy_assets folder)
    cmake_parse_arguments(arg "" "USED_BY" "" ${ARGN})
    set(source ${PROJECT_SOURCE_DIR}/assets/${folder})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
    foreach(file ${files})
        set(output ${VELTRIX_SHARE_DIR}/${folder}/${file})
        add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${source}/${file} ${output}
                           DEPENDS ${source}/${file} COMMENT "Copying ${folder}/${file}" VERBATIM)
        list(APPEND outputs ${output})
    endforeach()
    string(MAKE_C_IDENTIFIER copy_${folder} name)
    add_custom_target(${name} DEPENDS ${outputs})
    add_dependencies(${arg_USED_BY}_assets ${name})
endfunction()

# The layers whose headers a source file includes, for single-file programs.
function(veltrix_included_layers out file)
    file(STRINGS ${file} lines REGEX "^#include \"[a-z_]+/")
    list(TRANSFORM lines REPLACE "^#include \"support/liveops/([a-z_]+)/.*" "liveops_\\1_support")
    list(TRANSFORM lines REPLACE "^#include \"support/([a-z_]+)/.*" "\\1_support")
    list(TRANSFORM lines REPLACE "^#include \"liveops/([a-z_]+)/.*" "liveops_\\1")
    list(TRANSFORM lines REPLACE "^#include \"driver/.*" "driver")
    list(TRANSFORM lines REPLACE "^#include \"([a-z_]+)/.*" "\\1")
    list(REMOVE_DUPLICATES lines)
    set(${out} ${lines} PARENT_SCOPE)
endfunction()
