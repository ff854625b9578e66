include(CMakePackageConfigHelpers)

set_target_properties(NvxFOMUI NvxHost PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS NvxFOMUI NvxHost NvxHarness NvxFoundation EXPORT NvxFOMUITargets
  LIBRARY DESTINATION lib
  INCLUDES DESTINATION include)
install(DIRECTORY include/NvxFOMUI foundation/Nvx host/include/NvxHost host/harness/NvxHarness DESTINATION include)

# Debian has no Skia, so the one that the libraries were built with goes along, package and licence included.
cmake_path(SET skia_prefix NORMALIZE "${Skia_DIR}/../../../")
install(DIRECTORY "${skia_prefix}" DESTINATION .)

install(EXPORT NvxFOMUITargets NAMESPACE NvxFOMUI:: DESTINATION lib/cmake/NvxFOMUI)
write_basic_package_version_file(NvxFOMUIConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/NvxFOMUIConfig.cmake "${PROJECT_BINARY_DIR}/NvxFOMUIConfigVersion.cmake"
  DESTINATION lib/cmake/NvxFOMUI)
