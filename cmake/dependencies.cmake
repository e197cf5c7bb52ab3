find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Protobuf REQUIRED)
find_package(ZLIB REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
# Sprites are SVG files, so the program takes the image library's SVG reader from its archive, and loads none of the
# libraries that its other formats need.
find_library(SDL_IMAGE_ARCHIVE libSDL2_image.a REQUIRED)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)

find_file(BRACKLE_FONT_FILE Quicksand-Bold.ttf PATH_SUFFIXES share/fonts/truetype/quicksand REQUIRED
  DOC "The typeface of all text")
