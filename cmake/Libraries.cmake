# The Debian packages behind these are listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLiteCpp REQUIRED)
# Beast and Asio, header-only: the backend's HTTP front.
find_package(Boost 1.74 REQUIRED)
find_library(TINYGLTF tinygltf REQUIRED)

pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt)
# Beside these, the base uses date and nlohmann_json, header-only.
pkg_check_modules(Base REQUIRED IMPORTED_TARGET libcrypto spdlog)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_mixer SDL2_image glesv2 bullet-float64 freetype2 harfbuzz fribidi pugixml libcurl)

add_library(base_libraries INTERFACE)
target_link_libraries(base_libraries INTERFACE PkgConfig::Base Threads::Threads)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::Engine ${TINYGLTF} Threads::Threads)

add_library(server_libraries INTERFACE)
target_link_libraries(server_libraries INTERFACE Boost::headers SQLiteCpp Threads::Threads)
