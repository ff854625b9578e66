# scripts/setup installs Skia here, so that every checkout shares one build of it.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(cache "$ENV{XDG_CACHE_HOME}")
else()
  set(cache "$ENV{HOME}/.cache")
endif()
find_package(Skia REQUIRED HINTS "${cache}/nvxfomui/skia-m139")

find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(libzip REQUIRED IMPORTED_TARGET libzip)
find_library(SIMPLEINI_LIBRARY simpleini REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc)
