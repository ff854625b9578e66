# Gives NvxFOMUI::NvxFOMUI, the library, and NvxFOMUI::NvxHarness, with which a program starts the stand-in.
include(CMakeFindDependencyMacro)
find_dependency(Skia HINTS "${CMAKE_CURRENT_LIST_DIR}/../Skia")
find_dependency(ICU COMPONENTS uc)
include("${CMAKE_CURRENT_LIST_DIR}/NvxFOMUITargets.cmake")
