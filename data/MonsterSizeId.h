#pragma once

#include <cstdint>

// Which monster sheet holds a monster's pictures, and so how large it is drawn.
struct MonsterSizeId {
    enum ID : int32_t {
        ZERO = 0,
        SIZE_16 = 1,
        SIZE_20 = 2,
        SIZE_32 = 3,
        SIZE_40 = 4,
        NUM = 5,
    };

    // Edge of the monster's square picture in pixels; 0 for anything that is not a size.
    static int32_t GetImageSize(int32_t id)
    {
        switch (id) {
        case SIZE_16: return 16;
        case SIZE_20: return 20;
        case SIZE_32: return 32;
        case SIZE_40: return 40;
        default: return 0;
        }
    }
};
