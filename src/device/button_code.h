#pragma once
// The mouse numbers its buttons in its own order: buttons 1 and 2 swap places on the wire.

// The mouse's number of button `key` (0..6); -1 for a key outside 0..6.
int ButtonCode(int key);
