find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
# The encoder half of libvorbis (shipped in libvorbis-dev): the data generator and the sound tests
# write Ogg files with it; the game itself only decodes.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc)
# FreeType draws the window text of the engine (and the generator's bitmap fonts); fontconfig finds
# the system's sans font for it.
find_package(Freetype REQUIRED)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# The demo data generator draws its pictures with cairo's anti-aliased paths and gradients.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
find_package(Threads REQUIRED)

find_path(CSV_INCLUDE_DIR csv.h REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)
add_library(kh_libcsv INTERFACE)
target_include_directories(kh_libcsv INTERFACE ${CSV_INCLUDE_DIR})
target_link_libraries(kh_libcsv INTERFACE ${CSV_LIBRARY})

if(KH_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(KH_BENCH)
  find_package(benchmark QUIET)
endif()
