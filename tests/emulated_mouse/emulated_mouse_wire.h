/* What the emulated HID driver and the device program say to each other over their pipe. Plain C:
 * the driver (a .sys built with -nostdlib) and the device program (C++) both include it.
 *
 * The driver is the client. Each request and each reply is a 6-byte header and as many report
 * bytes as the header says; multi-byte fields are little-endian. One request is answered before
 * the next is sent on the same connection; the driver keeps one connection for feature transfers
 * and one for input reads, because an input read waits until the mouse has something to say. */
#ifndef EMULATED_MOUSE_WIRE_H
#define EMULATED_MOUSE_WIRE_H

/* \\.\pipe\velmora-emulated-mouse, as the driver names it in the object namespace. */
#define EMULATED_MOUSE_PIPE_NT L"\\??\\pipe\\velmora-emulated-mouse"
#define EMULATED_MOUSE_PIPE_WIN32 L"\\\\.\\pipe\\velmora-emulated-mouse"

#define EMULATED_MOUSE_HEADER_BYTES 6
/* The longest report either way (a 65-byte feature report, with room to spare). */
#define EMULATED_MOUSE_MAX_REPORT 256

/* Header: byte 0 the op; byte 1 the status (replies; 0 in requests); bytes 2-3 the product id of
 * the device asking (requests; 0 in replies), which says whether the cable or the receiver answers;
 * bytes 4-5 the length of the report bytes that follow. */
enum emulated_mouse_op {
    EMULATED_MOUSE_SET_FEATURE = 1, /* the report as the class driver hands it down; reply: no bytes */
    EMULATED_MOUSE_GET_FEATURE = 2, /* the request (id and command); reply: the whole answer */
    EMULATED_MOUSE_READ_INPUT = 3,  /* no bytes; reply: one input report when the mouse sends one */
};

enum emulated_mouse_status {
    EMULATED_MOUSE_DONE = 0,
    EMULATED_MOUSE_REFUSED = 1, /* the device did not take the transfer */
    EMULATED_MOUSE_GONE = 2,    /* the device is unplugged */
};

#endif
