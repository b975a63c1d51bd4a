/* The boundary between the interpreter and its GUI library, libvekgui, which the interpreter loads
   with dlopen at the first GUI operation. The two sides are built against different C++ runtimes
   (the interpreter links its own statically), so only plain C data crosses here: no C++ object,
   allocation or exception. Texts are handed over as a pointer and a length and stay the sender's:
   arguments are valid during the call, results until the library's next call of the same kind.
   Nothing here may depend on Qt. */
#ifndef VEKGUI_H
#define VEKGUI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* What a value holds. */
enum VekGuiTag {
    VEKGUI_NONE = 0,   /* no value: the result of an operation that returns nothing */
    VEKGUI_NUMBER,     /* a double */
    VEKGUI_INTEGER,    /* a number truncated to a signed 32-bit integer */
    VEKGUI_BOOL,       /* an integer that is 0 or 1 */
    VEKGUI_TEXT,       /* bytes, not necessarily valid UTF-8 */
    VEKGUI_RECT,       /* four floats: left, top, right and bottom edge, both edges included */
    VEKGUI_POINT,      /* two floats: x and y */
};

typedef struct VekGuiText {
    const char* bytes;
    size_t length;
} VekGuiText;

typedef struct VekGuiValue {
    int32_t tag; /* a VekGuiTag */
    union {
        double number;
        int32_t integer;
        float box[4];
        VekGuiText text;
    } as;
} VekGuiValue;

/* The tables an operation is found in: the kind is a command kind, a function kind or a query. */
enum VekGuiTable {
    VEKGUI_STATEMENT = 0,
    VEKGUI_FUNCTION = 1,
    VEKGUI_QUERY = 2,
};

/* What the interpreter tells the library when the application starts. */
typedef struct VekGuiStart {
    const char* program_name; /* the executable's name, for the platform */
    /* Called on the GUI thread once the event loop runs. */
    void (*ready)(void* context);
    void* ready_context;
    /* Called on the GUI thread when the GUI can not start or can not go on (no such platform, the
       display went away): ends the program with that text and does not return. */
    void (*failed)(const char* text);
    /* Where the sound module is; null when it is beside the library, as installed. */
    const char* sound_module;
} VekGuiStart;

typedef struct VekGuiLibrary {
    /* Runs the application on the calling thread, the process's main thread, until `quit`.
       Returns null after a normal end, else why the application could not start or ended. */
    const char* (*run)(const VekGuiStart* start);
    /* Runs the operation of (table, kind) on the GUI thread with the arguments in the operation's
       order, and waits until it is done. Returns null with the operation's result in result, or
       the text of the GUI error that stopped it. */
    const char* (*call)(int32_t table, int32_t kind, const VekGuiValue* arguments, int32_t count,
                        VekGuiValue* result);
    /* Takes every text queued for `message$` since the last call, with the texts addressed to the
       application itself (those other programs sent) in their place; callable from any thread. */
    VekGuiText (*collect_messages)(VekGuiText application_texts);
    /* Closes every window and ends the event loop; callable from any thread. */
    void (*quit)(void);
} VekGuiLibrary;

/* The files of the library and of its sound module, installed side by side. */
#define VEKGUI_LIBRARY_FILE "libvekgui.so"
#define VEKGUI_SOUND_MODULE_FILE "libvekgui_sound.so"

/* The one symbol the interpreter looks up in the library. */
#define VEKGUI_LIBRARY_SYMBOL "vekgui_library"
typedef const VekGuiLibrary* (*VekGuiLibraryEntry)(void);

#ifdef __cplusplus
}
#endif

#endif
