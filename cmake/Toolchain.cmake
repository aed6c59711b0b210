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
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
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
add_link_options(-fuse-ld=mold -Wl,--thread-count=2 -Wl,--as-needed -pthread)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
