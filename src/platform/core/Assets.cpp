/*
 * Finds the folder of shipped files once, at the first call of assetPath, and joins relative paths
 * to it.
 */
#include "platform/core/Assets.h"

#include <filesystem>

#include <SDL.h>

namespace oakhallow {
namespace {

std::filesystem::path findAssetFolder() {
    char* basePath = SDL_GetBasePath();
    const std::filesystem::path programFolder = basePath ? basePath : ".";
    SDL_free(basePath);
    // Given an error code, is_directory answers false instead of throwing when the folder cannot
    // be examined.
    std::error_code ignored;
    if (std::filesystem::is_directory(programFolder / "assets", ignored)) return programFolder / "assets";
    return (programFolder / "../share/oakhallow").lexically_normal();
}

}  // namespace

std::string assetPath(const std::string& relativePath) {
    static const std::filesystem::path folder = findAssetFolder();
    return (folder / relativePath).string();
}

}  // namespace oakhallow
