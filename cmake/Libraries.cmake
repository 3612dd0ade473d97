find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 SDL2_image freetype2 harfbuzz glesv2 openal vorbisfile libcurl)

# Only the platform layer's sources see these.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE
    PkgConfig::SYSTEM box2d::box2d date::date-tz spdlog::spdlog Threads::Threads)
