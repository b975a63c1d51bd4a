// The kinds of built-in functions, numbered as the compiler creates them.
#pragma once

enum FunctionKind {
#define VEK_FUNCTION(number, kind, result) kind = number,
#include "builtins/function_kinds.def"
#undef VEK_FUNCTION
};

constexpr int FUNCTION_KINDS = fDRAW_IMAGE_RECT + 1;

// The kinds are ordered by their number of arguments: each group marker below a kind adds one.
constexpr int argument_count(int kind) {
    return (kind > fEND_OF_NO_ARGUMENT) + (kind > fEND_OF_ONE_ARGUMENT) + (kind > fEND_OF_TWO_ARGUMENTS) +
           (kind > fEND_OF_THREE_ARGUMENTS) + (kind > fEND_OF_FOUR_ARGUMENTS) + (kind > fEND_OF_FIVE_ARGUMENTS);
}

// The kinds whose functions reach the application object (windows, controls, messages).
constexpr bool is_gui_kind(int kind) {
    switch (kind) {
        case fMESSAGE: case fWINDOW_COUNT: case fCLIPBOARD_PASTE: case fTRANSLATE: case fFILEPANEL_LOAD:
        case fFILEPANEL_SAVE: case fMOUSE_MESSAGE: case fISMOUSEIN: case fTEXTCONTROL_GET:
        case fKEYBOARD_MESSAGE: case fCOLUMNBOX_COUNT: case fCALENDAR_GET: case fLISTBOX_COUNT:
        case fTREEBOX_COUNT: case fSTACKVIEW_GET: case fSPINCONTROL_GET: case fDROPBOX_COUNT:
        case fSLIDER_GET: case fTEXTEDIT_GET_TEXT: case fDRAW_GET_TEXT: case fTABVIEW_GET:
        case fFILEPANEL_SAVE_NAMED: case fWINDOW_GET: case fLISTBOX_GET: case fTREEBOX_GET:
        case fSCROLLBAR_GET: case fSPLITVIEW_GET: case fDROPBOX_GET: case fCOLORCONTROL_GET:
        case fTEXTEDIT_GET: case fDRAW_GET: case fTEXTEDIT_GET_LINE: case fMESSAGE_SEND: case fTHREAD_REMOVE:
        case fTHREAD_GET: case fCOLUMNBOX_GET: case fDRAW_GET_FONT: case fTEXTEDIT_GET_NUMBERED:
        case fTEXTEDIT_GET_NAMED: case fPRINTER: case fDRAW_IMAGE_AT: case fPOPUPMENU: case fALERT: case fSVG:
        case fDRAW_IMAGE_RECT:
            return true;
        default:
            return false;
    }
}
