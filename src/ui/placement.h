#pragma once
// Where a control goes in its parent's client area, as the windows of this program give it: left
// edge, top edge, width and height. (A Windows RECT holds right and bottom edges instead; the two
// are never mixed.)

struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
