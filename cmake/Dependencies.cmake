# Every dependency is a Debian package; scripts/packages.txt names them.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(graphics REQUIRED IMPORTED_TARGET sdl2 glesv2 egl)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fontconfig)
pkg_check_modules(fribidi REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET zlib libzip)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(openssl REQUIRED IMPORTED_TARGET libssl libcrypto)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)

# The game's own programs, those with VELTRIX_STATIC_SYSTEM set, link these from Debian's archives. Before main the
# dynamic loader maps every shared library, and each symbol that a later one needs (the GL driver's, opened for the
# window, among them) is looked for in every library loaded before it: each library delays the first frame. Tests
# and tools link the shared ones. Debian ships no archive of harfbuzz, libzip, OpenAL, fmt or cpp-httplib: the game
# opens those when it first needs them.
# veltrix_system_library(name SHARED target ARCHIVES names... [WITH libs...]): the target system_<name>.
function(veltrix_system_library name)
    cmake_parse_arguments(arg "" "SHARED" "ARCHIVES;WITH" ${ARGN})
    set(c_library_parts m ${CMAKE_DL_LIBS})
    set(static "$<BOOL:$<TARGET_PROPERTY:VELTRIX_STATIC_SYSTEM>>")
    add_library(system_${name} INTERFACE)
    target_link_libraries(system_${name} INTERFACE "$<$<NOT:${static}>:${arg_SHARED}>")
    foreach(archive ${arg_ARCHIVES})
        find_library(${archive}_archive NAMES lib${archive}.a REQUIRED)
        target_link_libraries(system_${name} INTERFACE "$<${static}:${${archive}_archive}>")
        set_property(GLOBAL APPEND PROPERTY VELTRIX_STATIC_SYSTEM_FILES ${${archive}_archive})
    endforeach()
    foreach(library ${arg_WITH})
        target_link_libraries(system_${name} INTERFACE "$<${static}:${library}>")
        # The shared libraries that the archives need are linked into the game too, and the licences page lists
        # them; the C library's parts are on it already.
        if(NOT TARGET ${library} AND NOT library IN_LIST c_library_parts)
            find_library(${library}_with NAMES ${library} REQUIRED)
            set_property(GLOBAL APPEND PROPERTY VELTRIX_STATIC_SYSTEM_FILES ${${library}_with})
        endif()
    endforeach()
    target_include_directories(system_${name} SYSTEM INTERFACE
                               "$<TARGET_PROPERTY:${arg_SHARED},INTERFACE_INCLUDE_DIRECTORIES>")
    target_compile_options(system_${name} INTERFACE "$<TARGET_PROPERTY:${arg_SHARED},INTERFACE_COMPILE_OPTIONS>")
endfunction()

veltrix_system_library(icu SHARED PkgConfig::icu ARCHIVES icui18n icuuc icudata WITH ${CMAKE_DL_LIBS})
veltrix_system_library(fribidi SHARED PkgConfig::fribidi ARCHIVES fribidi)
veltrix_system_library(sqlite SHARED PkgConfig::sqlite ARCHIVES sqlite3 WITH m ${CMAKE_DL_LIBS})
veltrix_system_library(zlib SHARED PkgConfig::zlib ARCHIVES z)
veltrix_system_library(crypto SHARED PkgConfig::crypto ARCHIVES crypto WITH ${CMAKE_DL_LIBS})
# SDL2_image and the decoders it is built with; only zstd and xz stay shared, which the window's own libraries load
# anyway.
veltrix_system_library(image SHARED PkgConfig::image ARCHIVES SDL2_image tiff webp jpeg Lerc jbig deflate png16 z
                       WITH PkgConfig::sdl zstd lzma m)
