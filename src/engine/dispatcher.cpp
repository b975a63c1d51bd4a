// The dispatcher: walks the command list and calls the routine of each command's kind.
#include <cmath>
#include <cstdio>

#include "builtins/interrupts.h"
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/fuzz_limits.h"
#include "engine/fusion.h"
#include "engine/routines.h"
#include "engine/run_state.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "gui/gui_routines.h"
#include "io/streams.h"

namespace {

void report_not_implemented(const Command* cmd) {
    int next_kind = cmd->type + 1 < COMMAND_KINDS ? cmd->type + 1 : cLAST_COMMAND;
    error(ERROR, format("Command %s (%d, right before '%s') not implemented", explanation[cmd->type], cmd->type,
                        explanation[next_kind]));
}

void report_end() {
    program_state = STATE_FINISHED;
    if (errorlevel <= ERROR) error(ERROR, "Program stopped due to an error");
    else if (errorlevel == WARNING) error(WARNING, "Program ended with a warning");
    else if (errorlevel >= NOTE) error(NOTE, "Program ended normally.");
}

// Pages the documentation listing every 24 lines when asked to.
constexpr int DOCU_PAGE_LINES = 24;

void wait_for_return(const char* prompt) {
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    char answer[20];
    if (!std::fgets(answer, sizeof answer, stdin)) answer[0] = 0;
}

void list_documentation() {
    int printed = 0;
    for (Command* cmd = cmdroot; cmd != cmdhead; cmd = cmd->next) {
        if (cmd->type != cDOCU) {
            if (infolevel >= DEBUG) std_diag("skipping", cmd->type, cmd->name);
            continue;
        }
        std::printf("%s\n", cmd->text.c_str());
        ++printed;
        if (hold_docu && printed % DOCU_PAGE_LINES == 0) wait_for_return("---Press RETURN to continue ");
    }
    if (!printed) std::fputs("---No embbeded documentation\n", stdout);
    if (hold_docu) wait_for_return("---End of embbedded documentation, press RETURN ");
    std::fflush(stdout);
}

// A fuzzed run counts fused forms among its steps too, so that a loop of them ends.
inline bool may_run_fused(const Command* cmd) {
#ifdef VEK_FUZZ
    return cmd->fused && !fuzz_stops_at(cmd);
#else
    return cmd->fused;
#endif
}

}  // namespace

void run_it() {
    if (print_docu) {
        list_documentation();
        return;
    }
    current = cmdroot;
    while (current != cmdhead && endreason == END_RUNNING) {
        Command* cmd = current;
        bool tracing = infolevel >= DEBUG;
        if (!tracing) {
            // Fused forms run one after the other: none ends the program or changes the level of
            // tracing, and the end record is never one. Only a signal may end the run between them.
            bool stopped = false;
            while (!stopped && may_run_fused(cmd)) {
                Command* next = run_fused(cmd);
                if (!next) break;
                cmd = next;
                stopped = endreason != END_RUNNING;
            }
            current = cmd;
            if (cmd == cmdhead || stopped) break;
        }
        if (tracing) std_diag("executing", cmd->type, cmd->name);
#ifdef VEK_FUZZ
        if (fuzz_stops_at(cmd)) break;
#endif
        switch (cmd->type) {
            // Constants, variables and the stack.
            case cPUSHDBL: pushdbl(cmd); break;
            case cPUSHSTR: pushstr(cmd); break;
            case cPUSHDBLSYM: pushdblsym(cmd); break;
            case cPOPDBLSYM: popdblsym(cmd); break;
            case cPUSHSTRSYM: pushstrsym(cmd); break;
            case cPOPSTRSYM: popstrsym(cmd); break;
            case cPUSHSTRPTR: pushstrptr(cmd); break;
            case cPUSHFREE: push()->kind = stFREE; break;
            case cPOP: pop(stANY); break;
            case cSWAP: swap(); break;
            case cDUPLICATE: duplicate(); break;
            case cMAKELOCAL: makelocal(cmd); break;
            case cMAKESTATIC: makestatic(cmd); break;
            case cPUSHSYMLIST: pushsymlist(); break;
            case cPOPSYMLIST: popsymlist(); break;
            case cCLEARREFS: clearrefs(cmd); break;

            // Operators.
            case cDBLADD: case cDBLMIN: case cDBLMUL: case cDBLDIV: case cDBLPOW: dblbin(cmd); break;
            case cNEGATE: negate(); break;
            case cLT: case cGT: case cLE: case cGE: case cEQ: case cNE: dblrelop(cmd); break;
            case cSTREQ: case cSTRNE: case cSTRLT: case cSTRLE: case cSTRGT: case cSTRGE: strrelop(cmd); break;
            case cAND: case cOR: case cNOT: boole(cmd); break;
            case cANDSHORT: case cORSHORT: logical_shortcut(cmd); break;

            // Flow control.
            case cQGOTO:
                current = cmd->jump;
                if (!tracing) thread_jump(cmd);
                break;
            case cGOTO: case cGOSUB: case cQGOSUB: case cCALL: case cQCALL: jump(cmd); break;
            case cRETURN: case cRET_FROM_FUN: myreturn(cmd); break;
            case cDECIDE: decide(); break;
            case cSKIPPER: skipper(); continue;  // positions current on the selected jump itself
            case cFINDNOP: findnop(); break;
            case cSKIPONCE: skiponce(cmd); break;
            case cRESETSKIPONCE: resetskiponce(cmd); break;
            case cSTARTFOR: startfor(); break;
            case cFORINCREMENT: forincrement(); break;
            case cFORCHECK: forcheck(); break;
            case cPUSH_SWITCH_MARK: push_switch_mark(); break;
            case cSWITCH_COMPARE: switch_compare(); break;
            case cNEXT_CASE: next_case(); break;
            case cCLEAN_SWITCH_MARK: clean_switch_mark(cmd); break;
            case cBREAK: case cMINOR_BREAK: mybreak(cmd); break;
            case cCONTINUE: mycontinue(cmd); break;
            case cEND: endreason = END_PROGRAM; break;
            case cEXIT: {
                double code = pop(stNUMBER)->value;
                exitcode = static_cast<int>(std::trunc(code));
                endreason = END_EXIT;
                break;
            }

            // Subroutines.
            case cREQUIRE: require(cmd); break;
            case cNUMPARAM: numparam(cmd); break;
            case cRETVAL: retval(cmd); break;
            case cFUNCTION_OR_ARRAY: case cSTRINGFUNCTION_OR_ARRAY: function_or_array(cmd); continue;  // runs again in its new form
            case cEXECUTE: case cEXECUTE2: execute(cmd); break;
            case cCOMPILE: compile(); break;
            case cERROR: do_error(cmd); break;

            // Arrays and data.
            case cDIM: dim(cmd); break;
            case cDOARRAY: doarray(cmd); break;
            case cARRAYDIMENSION: case cARRAYSIZE: query_array(cmd); break;
            case cPUSHARRAYREF: pusharrayref(cmd); break;
            case cARRAYLINK: arraylink(cmd); break;
            case cREADDATA: readdata(cmd); break;
            case cRESTORE: case cQRESTORE: restore(cmd); break;

            // Built-in functions and strings.
            case cFUNCTION: function(cmd); break;
            case cCONCAT: concat(); break;
            case cCHANGESTRING: changestring(cmd); break;
            case cGLOB: glob(); break;
            case cTOKEN: case cTOKEN2: case cSPLIT: case cSPLIT2: token(cmd); break;
            case cTOKENALT: case cTOKENALT2: case cSPLITALT: case cSPLITALT2: tokenalt(cmd); break;

            // System.
            case cPOKE: poke(cmd); break;
            case cPOKEFILE: pokefile(cmd); break;
            case cWAIT: mywait(); break;
            case cBELL: mybell(); break;
            case cEXCEPTION: exception(cmd); break;
            case cBIND: mybind_command(cmd); break;

            // Streams, print and input, the terminal screen.
            case cPRINT: print(cmd); break;
            case cREAD: myread(cmd); break;
            case cONESTRING: onestring_command(cmd); break;
            case cPUSHSTREAM: push_switch(cmd); break;
            case cPOPSTREAM: pop_switch(); break;
            case cCHKPROMPT: chkprompt(); break;
            case cOPEN: myopen(cmd); break;
            case cCHECKOPEN: case cCHECKSEEK: checkopen(); break;
            case cCLOSE: myclose(); break;
            case cSEEK: case cSEEK2: myseek(cmd); break;
            case cTESTEOF: testeof(cmd); break;
            case cMOVE: mymove(); break;
            case cCLEARSCR: clearscreen(); break;
            case cCOLOUR: colour(cmd); break;
            case cPUTCHAR: putchars(); break;

            // GUI: windows, views and localisation.
            case cOPENWIN: openwin(cmd); break;
            case cCLOSEWIN: closewin(cmd); break;
            case cWINSET1: winset1(cmd); break;
            case cWINSET3: winset3(cmd); break;
            case cWINSET4: winset4(cmd); break;
            case cWINSHOW: winshow(cmd); break;
            case cWINHIDE: winhide(cmd); break;
            case cSETLAYOUT: setlayout(cmd); break;
            case cVIEW: view(cmd); break;
            case cWINCLEAR: winclear(cmd); break;
            case cDROPZONE: dropzone(cmd); break;
            case cLOCALIZE: localize(cmd); break;
            case cLOCALIZE2: localize2(cmd); break;

            // Marks and labels only move on.
            case cLABEL: case cSUBLINK: case cNOP: case cBREAK_HERE: case cCONTINUE_HERE: case cCONTINUE_CORRECTION:
            case cBREAK_MARK: case cUSER_FUNCTION: case cEND_FUNCTION: case cDOCU: case cDATA:
                break;

            default: report_not_implemented(cmd); break;
        }
        // At debug level every command is traced, labels and marks included.
        current = tracing ? current->next : current->run_next;
    }
    if (endreason == END_INTERRUPTED) report_interrupt();
    report_end();
}
