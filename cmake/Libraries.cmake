# Everything comes from Debian; packages.txt lists it.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

# What any layer may use.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# What only the platform layer sees.
pkg_check_modules(system REQUIRED IMPORTED_TARGET
  sdl2 glesv2 bullet openal tinygltf stb freetype2 fontconfig pugixml openssl libcurl)
find_path(RECAST_INCLUDE_DIR DetourCrowd.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(platform_libraries INTERFACE PkgConfig::system Recast Detour DetourCrowd Threads::Threads)
