# Build types: Release (the game), Check (sanitizers, quick to compile), Fuzz (Check plus coverage feedback).
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Release, Check or Fuzz" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# Thin archives: relinking after one edit copies no objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

set(sanitizers "-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer")
# A function or object a section each, so that the linker can drop what nothing calls and lay out the code that
# runs at start together.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_CHECK "-gline-tables-only ${sanitizers} -D_GLIBCXX_ASSERTIONS -Werror")
set(CMAKE_CXX_FLAGS_FUZZ "-O1 -gline-tables-only ${sanitizers} -fsanitize=fuzzer-no-link")
# Unoptimised sanitised binaries are large, and there are many of them: a fixed load address drops the
# relocation table and compressed line tables shrink the rest, about a third off each.
set(CMAKE_EXE_LINKER_FLAGS_CHECK "-no-pie -Wl,--compress-debug-sections=zlib")
set(CMAKE_EXE_LINKER_FLAGS_FUZZ "-no-pie -Wl,--compress-debug-sections=zlib")

# With this standard library, clang calls every std::stable_sort deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -pthread -ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT)
# --as-needed: a shared library that nothing calls is not loaded at start.
# The release programs drop the code that nothing calls and fold identical functions whose address nobody takes.
# Where lld is installed, they also lay out first the functions that run from launch to the first level, in the order
# of scripts/code-order.txt (scripts/order-code writes it): the kernel maps the 64 KB around each page of code that
# runs, so start-up code strewn over the program made most of its code resident. A function that the list does not
# name, or no longer exists, only keeps the linker's own place. The other builds link with mold, which is quicker and
# takes no order.
find_program(VELTRIX_LLD ld.lld-19)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND VELTRIX_LLD)
    set(VELTRIX_CODE_ORDER ${PROJECT_SOURCE_DIR}/scripts/code-order.txt)
    add_link_options(--ld-path=${VELTRIX_LLD} -Wl,--threads=2 -Wl,--as-needed -pthread
                     -Wl,--symbol-ordering-file=${VELTRIX_CODE_ORDER} -Wl,--no-warn-symbol-ordering)
else()
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        message(STATUS "No ld.lld-19 (Debian's lld-19): the release programs keep the linker's own code order")
    endif()
    add_link_options(-fuse-ld=mold -Wl,--thread-count=2 -Wl,--as-needed -pthread)
endif()
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Wl,--gc-sections -Wl,--icf=safe")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
