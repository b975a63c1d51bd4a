/*
 * Answers GUI function calls by popping the arguments from the interpreter's stack, passing them
 * to a bridge function and pushing one result. Two kinds need no bridge call: the window count
 * comes from a variable, and a translated text goes back as it came. The last argument lies on top
 * of the stack, so arguments are popped in reverse.
 */
#include "gui/gui_functions.h"

#include "builtins/function_kinds.h"
#include "builtins/integers.h"
#include "engine/command.h"
#include "engine/stack.h"
#include "gui/bridge/arguments.h"
#include "gui/bridge/bridge.h"

bool gui_function(Command* cmd) {
    switch (cmd->args) {
        case fMESSAGE: {
            at_command(cmd);
            push_string(vi_CheckMessages());
            return true;
        }
        case fWINDOW_COUNT: push_number(winopened); return true;
        case fTRANSLATE: {
            // Programs are not translated: the text stands for itself, whatever its length.
            std::string text = pop_text();
            push_string(text);
            return true;
        }
        case fWINDOW_GET: {
            std::string option = pop_text();
            std::string window = pop_text();
            int value = 0;
            // Both arguments are already off the stack here, so a failed window check still leaves
            // it balanced and the function gives 0.
            if (window_check()) {
                at_command(cmd);
                value = vi_WindowGet(window, option);
            }
            push_number(value);
            return true;
        }
        case fMESSAGE_SEND: {
            std::string text = pop_text();
            // The signature was pushed before the text, so it comes off second, though the bridge
            // takes it first.
            std::string signature = pop_text();
            at_command(cmd);
            push_number(vi_MessageSend(signature, text));
            return true;
        }
        case fTHREAD_REMOVE: {
            int id = to_int32(pop_value());
            std::string option = pop_text();
            at_command(cmd);
            push_number(vi_ThreadKill(option, id));
            return true;
        }
        case fTHREAD_GET: {
            std::string name = pop_text();
            std::string option = pop_text();
            at_command(cmd);
            push_number(vi_ThreadGet(option, name));
            return true;
        }
        // Nothing has been popped at this point, so the caller can still try the command
        // elsewhere.
        default: return false;
    }
}
