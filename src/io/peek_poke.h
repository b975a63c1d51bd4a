// The I/O values that peek and poke read and set.
#pragma once
#include "engine/run_state.h"

// poke "read_controls": when off (the default), input drops control characters other than tab
// and line feed; peek("read_controls") reads it.
extern bool read_controls;

// peek("error") and peek$("error") read errorcode and errorstring (engine/run_state.h), which
// open and seek set: 0 after a successful open, else one of these codes with its text.
enum StreamErrorCode {
    STREAM_IN_USE = 2,
    INVALID_FILE_MODE = 3,
    OPEN_FAILED = 4,
    TOO_MANY_OPEN_FILES = 5,
    INVALID_STREAM_NUMBER = 9,
    POSITIONING_FAILED = 10,
    STREAM_NOT_OPEN = 11,
    INVALID_SEEK_MODE = 12,
};
