// Lays SVG files out on one picture, drawn by the game's own rasteriser, so that art can be judged by looking.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int sheetWidth = 1600;
constexpr int largestCell = 400;
constexpr int margin = 8;

/// Draws the file as large as fits, in the middle of the cell.
bool drawInCell(const char* file, SDL_Surface* sheet, SDL_Rect cell) {
    SDL_FillRect(sheet, &cell, SDL_MapRGB(sheet->format, 122, 152, 168));
    SDL_RWops* source = SDL_RWFromFile(file, "rb");
    if (!source) return false;
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(source, cell.w - 2 * margin, cell.h - 2 * margin);
    SDL_RWclose(source);
    if (!picture) return false;
    // The picture keeps its proportions, so it can be smaller than the room it was offered in one
    // direction.
    SDL_Rect place{cell.x + (cell.w - picture->w) / 2, cell.y + (cell.h - picture->h) / 2, picture->w, picture->h};
    SDL_BlitSurface(picture, nullptr, sheet, &place);
    SDL_FreeSurface(picture);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: contact-sheet OUT.png FILE.svg...\n", stderr);
        return 2;
    }
    // With five files the root of 7.5 rounds up to 3 columns, which gives (5 + 3 - 1) / 3 = 2 rows
    // and cells of 400 pixels. The cap at count matters for a single file, where the root alone
    // would ask for 2 columns.
    const int count = argc - 2;
    const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.5))));
    const int rows = (count + columns - 1) / columns;
    const int cell = std::min(sheetWidth / columns, count <= 2 ? 2 * largestCell : largestCell);

    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * cell, rows * cell, 24, SDL_PIXELFORMAT_RGB24);
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        // The cell is one pixel smaller than its place in the grid, so a thin line of bare sheet
        // parts neighbours. A file that fails leaves a plain coloured cell and does not stop the
        // others.
        if (drawInCell(argv[i + 2], sheet, {i % columns * cell, i / columns * cell, cell - 1, cell - 1})) continue;
        std::fprintf(stderr, "%s: %s\n", argv[i + 2], SDL_GetError());
        ++failures;
    }
    if (IMG_SavePNG(sheet, argv[1]) != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[1], SDL_GetError());
        ++failures;
    }
    SDL_FreeSurface(sheet);
    return failures == 0 ? 0 : 1;
}
