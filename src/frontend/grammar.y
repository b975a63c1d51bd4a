%{
// The statement and expression grammar. Every action appends commands at once, in program order;
// no syntax tree is built.
#include "frontend/grammar_actions.h"

// The parser's stacks start with room for 200 entries and double up to 10000.
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000
#define YY_(message) parser_message(message)
#define YYFPRINTF parser_trace

// After a separator: stop at the first one that follows a reported error; count its lines, or at
// the end of a library switch back to the file that imported it.
#define AFTER_SEPARATOR(value)                  \
    do {                                        \
        if (errorlevel <= ERROR) YYABORT;       \
        if ((value) >= 0) yylineno += (value);  \
        else switchlib();                       \
    } while (0)

// The missing-end report of a construct that the text ends inside.
#define MISSING_END(count, line, what)                                                        \
    do {                                                                                      \
        if (count) {                                                                          \
            error(ERROR, format("%d " what "(s) are missing (last at line %d)", count, line));   \
            hint_block_left_open();                                                           \
        }                                                                                     \
        YYABORT;                                                                              \
    } while (0)
%}

%define parse.error custom
%define parse.trace
%union {
    int sep;        // line ends consumed by a separator, -1 at the end of a library
    double fnum;
    char* text;     // names, digits, string literals and docu lines (owned by the scanner's pool)
}

%token <sep> tSEP
%token <fnum> tFNUM
%token <text> tDIGITS tSYMBOL tSTRSYM tSTRING tDOCU
%token tEOPROG tLABEL tIMPORT tENDIF tENDSUB tSEND tWEND tFILL tNEW
%token tEXECUTE tEXECUTE2 tCOMPILE tRUNTIME_CREATED_SUB tEXPORT tERROR tFOR tBREAK tSWITCH tCASE
%token tDEFAULT tLOOP tDO tTO tAS tREADING tWRITING tSTEP tNEXT tWHILE tREPEAT tUNTIL tGOTO
%token tGOSUB tSUB tLOCAL tSTATIC tON tINTERRUPT tCONTINUE tIF tTHEN tELSE tELSIF tOPEN
%token tCLOSE tSEEK tTELL tPRINT tUSING tREVERSE tCOLOUR tINPUT tRETURN tDIM tEND tEXIT tREAD
%token tDATA tRESTORE tAND tOR tNOT tEOR tWINDOW tPRINTER tSETUP tWAIT tBELL tLET tBIND tSET
%token tLOCALIZE tBUTTON tALERT tMENU tCHECKBOX tRADIOBUTTON tTEXTCONTROL tLISTBOX tDROPBOX tADD
%token tREMOVE tTEXT tRECT tDRAW tFLUSH tFILEPANEL tLAYOUT tTEXTEDIT tSHOW tHIDE tCOUNT tVIEW
%token tBOXVIEW tTABVIEW tELLIPSE tDOT tLINE tCURVE tCIRCLE tCLEAR tSLIDER tHASHMARKS tOPTION
%token tDROPZONE tCOLORCONTROL tTREEBOX tSORT tTOOLTIP tCOLUMNBOX tCOLUMN tCLIPBOARD tCOPY
%token tSUBMENU tKEYBOARD tSELECT tCALENDAR tSCROLLBAR tCOLLAPSE tEXPAND tSOUNDPLAY tSPLITVIEW
%token tSTACKVIEW tTEXTURL tSPINCONTROL tPOPUPMENU tTHREAD tPASTE tIMAGE tSVG tMESSAGE
%token tTRANSLATE tGET tLOAD tSAVE tMOUSE tISMOUSEIN tSIN tASIN tCOS tACOS tTAN tATAN tEXP tLOG
%token tSQRT tSQR tINT tFRAC tABS tSIG tMOD tRAN tMIN tMAX tLEFT tRIGHT tMID tLOWER tUPPER
%token tLTRIM tRTRIM tTRIM tINSTR tRINSTR tLEN tVAL tSTR tINKEY tCHR tASC tHEX tBIN tDEC tAT
%token tSCREEN tSYSTEM tSYSTEM2 tDATE tTIME tPEEK tPEEK2 tPOKE tTOKEN tTOKENALT tSPLIT tSPLITALT
%token tGLOB tPUTCHAR tGETCHAR tARDIM tARSIZE tMSEND tNUMMESSAGE tMYEOF tPOW tEQU tNEQ tLEQ
%token tGEQ tLTN tGTN tGETNUM

%type <text> symbol_or_lineno function_or_array stringfunction_or_array function_name
%type <fnum> number const

// GUI functions without parentheses end with an argument expression; giving them the lowest
// precedence lets that argument run on as far as it can (thread remove "teamid", pid + 1), and a
// comma after it continues a longer form of the function (textedit get$ id$, line) rather than
// the list around it.
%precedence GUI_LAST_ARGUMENT
%precedence ','
%left tOR
%left tAND
%precedence tNOT
%left tNEQ
%left tGEQ
%left tLEQ
%left tLTN
%left tGTN
%left tEQU
%left '-' '+'
%left '*' '/'
%left tPOW
%precedence UMINUS

%%
program: statement_list tEOPROG { YYACCEPT; }
    ;

statement_list: statement
    | statement_list tSEP { AFTER_SEPARATOR($2); } statement
    ;

statement: %empty
    | assignment
    | tLET assignment
    | string_assignment
    | tLET string_assignment
    | tIMPORT { report_missing(ERROR, "do not import a library in a loop or an if-statement"); switchlib(); }
    | function_or_array { create_call($1); add_command(cPOP); }
    | stringfunction_or_array { create_call($1); add_command(cPOP); }
    | function_definition
    | if_clause
    | short_if
    | for_loop
    | while_loop
    | repeat_loop
    | do_loop
    | switch_number_or_string
    | tBREAK { if (!in_loop) error(ERROR, "break outside loop"); add_command(cBREAK); }
    | tCONTINUE { if (!in_loop) error(ERROR, "continue outside loop"); add_command(cCONTINUE); }
    | tGOTO symbol_or_lineno { create_goto(label_name($2)); }
    | tGOSUB symbol_or_lineno { create_gosub(label_name($2)); }
    | tLABEL symbol_or_lineno { create_label(label_name($2), cLABEL); }
    | tON expression tGOTO { add_command(cSKIPPER); } goto_list { add_command(cNOP); }
    | tON expression tGOSUB { add_command(cSKIPPER); } gosub_list { add_command(cNOP); }
    | tON tINTERRUPT tBREAK { with_args(add_command(cEXCEPTION), 1); }
    | tON tINTERRUPT tCONTINUE { with_args(add_command(cEXCEPTION), 0); }
    | tRESTORE { add_command(cRESTORE); }
    | tRESTORE symbol_or_lineno { add_command(cRESTORE)->text = label_name($2); }
    | tREAD readlist
    | tDATA datalist
    | tDIM dimlist
    | tERROR string_expression { add_command(cERROR); }
    | tCOMPILE string_expression { add_command(cCOMPILE); }
    | tEXECUTE '(' call_list ')' {
          add_command(cEXECUTE)->text = dotify("", false);
          add_command(cPOP);
          add_command(cPOP);
      }
    | tEXECUTE2 '(' call_list ')' {
          add_command(cEXECUTE2)->text = dotify("", false);
          add_command(cPOP);
          add_command(cPOP);
      }
    | tCLEAR tSCREEN { add_command(cCLEARSCR); }
    | tWAIT expression { add_command(cWAIT); }
    | tBELL { add_command(cBELL); }
    | tINKEY { create_pushdbl(-1); create_function(fINKEY); add_command(cPOP); }
    | tINKEY '(' ')' { create_pushdbl(-1); create_function(fINKEY); add_command(cPOP); }
    | tINKEY '(' expression ')' { create_function(fINKEY); add_command(cPOP); }
    | tSYSTEM2 '(' string_expression ')' { create_function(fSYSTEM_STATUS); add_command(cPOP); }
    | tPOKE string_expression ',' string_expression { with_tag(add_command(cPOKE), 's'); }
    | tPOKE string_expression ',' expression { with_tag(add_command(cPOKE), 'd'); }
    | tPOKE hashed_number ',' string_expression { with_tag(add_command(cPOKEFILE), 'S'); }
    | tPOKE hashed_number ',' expression { with_tag(add_command(cPOKEFILE), 'D'); }
    | tPUTCHAR string_expression to expression ',' expression { add_command(cPUTCHAR); }
    | tEND { add_command(cEND); }
    | tEXIT { create_pushdbl(0); add_command(cEXIT); }
    | tEXIT expression { add_command(cEXIT); }
    | tDOCU { create_docu($1); }
    | tBIND string_expression { add_command(cBIND); }
    | tLOCAL { if (!function_type) error(ERROR, "no use for 'local' outside functions"); } local_list
    | tSTATIC { if (!function_type) error(ERROR, "no use for 'static' outside functions"); } static_list
    | tRETURN {
          if (get_switch_id()) with_tag(with_args(add_command(cCLEAN_SWITCH_MARK), 0), 1);
          if (!function_type) {
              add_command(cRETURN);
          } else {
              add_command(cCLEARREFS)->jump = firstref;
              add_command(cPOPSYMLIST);
              with_tag(with_args(add_command(cRETVAL), 0), function_type);
              add_command(cRET_FROM_FUN);
          }
      }
    | tRETURN expression {
          if (!function_type) {
              error(ERROR, "can not return value");
              YYABORT;
          }
          if (get_switch_id()) with_tag(with_args(add_command(cCLEAN_SWITCH_MARK), 1), 1);
          add_command(cCLEARREFS)->jump = firstref;
          add_command(cPOPSYMLIST);
          with_tag(with_args(add_command(cRETVAL), 1), function_type);
          add_command(cRET_FROM_FUN);
      }
    | tRETURN string_expression {
          if (!function_type) {
              error(ERROR, "can not return value");
              YYABORT;
          }
          if (get_switch_id()) with_tag(with_args(add_command(cCLEAN_SWITCH_MARK), 1), 1);
          add_command(cCLEARREFS)->jump = firstref;
          add_command(cPOPSYMLIST);
          with_tag(with_args(add_command(cRETVAL), 2), function_type);
          add_command(cRET_FROM_FUN);
      }
    | open_clause { add_command(cCHECKOPEN); }
    | tCLOSE hashed_number { add_command(cCLOSE); }
    | seek_clause { add_command(cCHECKSEEK); }
    | tPRINT printintro printlist print_end
    | tINPUT { tileol = 0; } inputbody
    | tLINE tINPUT { tileol = 1; } inputbody
    | gui_statement
    ;

assignment: tSYMBOL tEQU expression { named(cPOPDBLSYM, qualified($1)); }
    | function_or_array tEQU expression { with_tag(with_args(named(cDOARRAY, $1), -1), 1); }
    ;

string_assignment: tSTRSYM tEQU string_expression { named(cPOPSTRSYM, qualified($1)); }
    | stringfunction_or_array tEQU string_expression { with_tag(with_args(named(cDOARRAY, $1), -1), 3); }
    | tMID '(' string_scalar_or_array ',' expression ',' expression ')' tEQU string_expression {
          with_args(add_command(cCHANGESTRING), fMID);
      }
    | tMID '(' string_scalar_or_array ',' expression ')' tEQU string_expression { with_args(add_command(cCHANGESTRING), fMID_REST); }
    | tLEFT '(' string_scalar_or_array ',' expression ')' tEQU string_expression { with_args(add_command(cCHANGESTRING), fLEFT); }
    | tRIGHT '(' string_scalar_or_array ',' expression ')' tEQU string_expression { with_args(add_command(cCHANGESTRING), fRIGHT); }
    ;

string_scalar_or_array: tSTRSYM { named(cPUSHSTRPTR, qualified($1)); }
    | tSTRSYM '(' call_list ')' { with_tag(with_args(named(cDOARRAY, qualified($1)), -1), 4); }
    ;

symbol_or_lineno: tDIGITS { $$ = $1; }
    | tSYMBOL { $$ = $1; }
    ;

goto_list: symbol_or_lineno { create_goto(label_name($1)); add_command(cFINDNOP); }
    | goto_list ',' symbol_or_lineno { create_goto(label_name($3)); add_command(cFINDNOP); }
    ;

gosub_list: symbol_or_lineno { create_gosub(label_name($1)); add_command(cFINDNOP); }
    | gosub_list ',' symbol_or_lineno { create_gosub(label_name($3)); add_command(cFINDNOP); }
    ;

readlist: readitem
    | readlist ',' readitem
    ;

readitem: tSYMBOL { with_tag(add_command(cREADDATA), 'd'); named(cPOPDBLSYM, qualified($1)); }
    | tSTRSYM { with_tag(add_command(cREADDATA), 's'); named(cPOPSTRSYM, qualified($1)); }
    | tSYMBOL '(' call_list ')' {
          with_tag(add_command(cREADDATA), 'd');
          with_tag(with_args(named(cDOARRAY, qualified($1)), -1), 1);
      }
    | tSTRSYM '(' call_list ')' {
          with_tag(add_command(cREADDATA), 's');
          with_tag(with_args(named(cDOARRAY, qualified($1)), -1), 3);
      }
    ;

datalist: tSTRING { create_strdata($1 ? $1 : ""); }
    | const { create_dbldata($1); }
    | datalist ',' tSTRING { create_strdata($3 ? $3 : ""); }
    | datalist ',' const { create_dbldata($3); }
    ;

const: number { $$ = $1; }
    | '+' number { $$ = $2; }
    | '-' number { $$ = -$2; }
    ;

number: tFNUM { $$ = $1; }
    | tDIGITS { $$ = strtod($1, nullptr); }
    ;

dimlist: tSYMBOL '(' call_list ')' { with_tag(with_args(named(cDIM, qualified($1)), -1), 'D'); }
    | dimlist ',' tSYMBOL '(' call_list ')' { with_tag(with_args(named(cDIM, qualified($3)), -1), 'D'); }
    | tSTRSYM '(' call_list ')' { with_tag(with_args(named(cDIM, qualified($1)), -1), 'S'); }
    | dimlist ',' tSTRSYM '(' call_list ')' { with_tag(with_args(named(cDIM, qualified($3)), -1), 'S'); }
    ;

local_list: local_item
    | local_list ',' local_item
    ;

local_item: tSYMBOL { with_args(named(cMAKELOCAL, qualified($1)), SYM_NUMBER); }
    | tSTRSYM { with_args(named(cMAKELOCAL, qualified($1)), SYM_STRING); }
    | tSYMBOL '(' call_list ')' {
          with_args(named(cMAKELOCAL, qualified($1)), SYM_ARRAY);
          with_tag(with_args(named(cDIM, qualified($1)), -1), 'd');
      }
    | tSTRSYM '(' call_list ')' {
          with_args(named(cMAKELOCAL, qualified($1)), SYM_ARRAY);
          with_tag(with_args(named(cDIM, qualified($1)), -1), 's');
      }
    ;

static_list: static_item
    | static_list ',' static_item
    ;

static_item: tSYMBOL { with_args(named(cMAKESTATIC, private_name($1)), SYM_NUMBER); }
    | tSTRSYM { with_args(named(cMAKESTATIC, private_name($1)), SYM_STRING); }
    | tSYMBOL '(' call_list ')' {
          with_args(named(cMAKESTATIC, private_name($1)), SYM_ARRAY);
          with_tag(with_args(named(cDIM, private_name($1)), -1), 'D');
      }
    | tSTRSYM '(' call_list ')' {
          with_args(named(cMAKESTATIC, private_name($1)), SYM_ARRAY);
          with_tag(with_args(named(cDIM, private_name($1)), -1), 'S');
      }
    ;

open_clause: tOPEN hashed_number ',' string_expression ',' string_expression { with_args(add_command(cOPEN), 3); }
    | tOPEN hashed_number ',' string_expression { with_args(add_command(cOPEN), 1); }
    | tOPEN string_expression tFOR tREADING tAS hashed_number {
          add_command(cSWAP);
          create_pushstr("r");
          with_args(add_command(cOPEN), 3);
      }
    | tOPEN string_expression tFOR tWRITING tAS hashed_number {
          add_command(cSWAP);
          create_pushstr("w");
          with_args(add_command(cOPEN), 3);
      }
    ;

seek_clause: tSEEK hashed_number ',' expression { add_command(cSEEK); }
    | tSEEK hashed_number ',' expression ',' string_expression { add_command(cSEEK2); }
    ;

printintro: %empty { standard_stream(0); }
    | '#' tSYMBOL { named(cPUSHDBLSYM, qualified($2)); create_pps(cPUSHSTREAM, 0); }
    | '#' tDIGITS { create_pushdbl(strtod($2, nullptr)); create_pps(cPUSHSTREAM, 0); }
    | '#' '(' expression ')' { create_pps(cPUSHSTREAM, 0); }
    | tREVERSE { with_args(add_command(cCOLOUR), 1); standard_stream(0); }
    | tCOLOUR '(' string_expression ')' { with_args(add_command(cCOLOUR), 2); standard_stream(0); }
    | tCOLOUR '(' string_expression ',' string_expression ')' { with_args(add_command(cCOLOUR), 3); standard_stream(0); }
    | tAT '(' expression ',' expression ')' { add_command(cMOVE); standard_stream(0); }
    | tREVERSE tAT '(' expression ',' expression ')' {
          add_command(cMOVE);
          with_args(add_command(cCOLOUR), 1);
          standard_stream(0);
      }
    | tCOLOUR '(' string_expression ')' tAT '(' expression ',' expression ')' {
          add_command(cMOVE);
          with_args(add_command(cCOLOUR), 2);
          standard_stream(0);
      }
    | tCOLOUR '(' string_expression ',' string_expression ')' tAT '(' expression ',' expression ')' {
          add_command(cMOVE);
          with_args(add_command(cCOLOUR), 3);
          standard_stream(0);
      }
    /* The position is taken before the stream switch: moving after it would read the saved stream
       number as a coordinate. */
    | tAT '(' expression ',' expression ')' tREVERSE {
          with_args(add_command(cCOLOUR), 1);
          add_command(cMOVE);
          standard_stream(0);
      }
    | tAT '(' expression ',' expression ')' tCOLOUR '(' string_expression ')' {
          with_args(add_command(cCOLOUR), 2);
          add_command(cMOVE);
          standard_stream(0);
      }
    | tAT '(' expression ',' expression ')' tCOLOUR '(' string_expression ',' string_expression ')' {
          with_args(add_command(cCOLOUR), 3);
          add_command(cMOVE);
          standard_stream(0);
      }
    ;

printlist: %empty
    | printitem
    | printlist ',' printitem
    ;

printitem: expression using
    | string_expression { create_print('s'); }
    ;

using: %empty { create_print('d'); }
    | tUSING string_expression { create_print('u'); }
    | tUSING '(' string_expression ',' string_expression ')' { create_print('U'); }
    ;

print_end: %empty { with_args(add_command(cCOLOUR), 0); create_print('n'); create_pps(cPOPSTREAM, 0); }
    | ';' { with_args(add_command(cCOLOUR), 0); create_pps(cPOPSTREAM, 0); }
    | ',' { with_args(add_command(cCOLOUR), 0); create_print('t'); create_pps(cPOPSTREAM, 0); }
    ;

inputbody: '#' tSYMBOL { named(cPUSHDBLSYM, qualified($2)); create_pps(cPUSHSTREAM, 1); } inputlist { create_pps(cPOPSTREAM, 0); }
    | '#' tDIGITS { create_pushdbl(strtod($2, nullptr)); create_pps(cPUSHSTREAM, 1); } inputlist { create_pps(cPOPSTREAM, 0); }
    | '#' '(' expression ')' { create_pps(cPUSHSTREAM, 1); } inputlist { create_pps(cPOPSTREAM, 0); }
    | tAT '(' expression ',' expression ')' { add_command(cMOVE); standard_stream(1); } prompt inputlist { create_pps(cPOPSTREAM, 0); }
    | { standard_stream(1); } prompt inputlist { create_pps(cPOPSTREAM, 0); }
    ;

prompt: %empty { create_pushstr("?"); create_print('s'); }
    | tSTRING { create_pushstr($1 ? $1 : ""); create_print('s'); }
    ;

inputlist: input
    | input ',' { add_command(cCHKPROMPT); } inputlist
    ;

input: tSYMBOL { with_args(with_tag(add_command(cREAD), 'd'), tileol); named(cPOPDBLSYM, qualified($1)); }
    | tSTRSYM { with_args(with_tag(add_command(cREAD), 's'), tileol); named(cPOPSTRSYM, qualified($1)); }
    | tSYMBOL '(' call_list ')' {
          with_args(with_tag(add_command(cREAD), 'd'), tileol);
          with_tag(with_args(named(cDOARRAY, qualified($1)), -1), 1);
      }
    | tSTRSYM '(' call_list ')' {
          with_args(with_tag(add_command(cREAD), 's'), tileol);
          with_tag(with_args(named(cDOARRAY, qualified($1)), -1), 3);
      }
    ;

function_definition: export tSUB {
          open_block(BlockKind::Sub);
          pushlabel();
          report_missing(WARNING, "do not define a function in a loop or an if-statement");
          if (function_type) {
              error(ERROR, "nested functions not allowed");
              YYABORT;
          }
      }
      function_name {
          if (exported) create_sublink(current_function);
          exported = false;
          create_label(current_function, cUSER_FUNCTION);
          add_command(cPUSHSYMLIST);
          lastref = nullptr;
          firstref = add_command(cCLEARREFS, "");
          named(cNUMPARAM, qualified("numparams"));
      }
      '(' paramlist ')' { with_args(add_command(cREQUIRE), stFREE); add_command(cPOP); }
      statement_list endsub {
          add_command(cCLEARREFS)->jump = firstref;
          add_command(cPOPSYMLIST);
          with_tag(with_args(add_command(cRETVAL), 0), function_type);
          function_type = 0;
          add_command(cRET_FROM_FUN);
          lastref = nullptr;
          Command* end = add_command(cEND_FUNCTION);
          end->text = current_function;
          link_label(end);
          poplabel();
      }
    ;

endsub: tENDSUB { close_block(BlockKind::Sub); }
    | tEOPROG { MISSING_END(missing_endsub, missing_endsub_line, "end-sub"); }
    ;

export: %empty
    | tEXPORT { exported = true; }
    | tRUNTIME_CREATED_SUB
    | tRUNTIME_CREATED_SUB tEXPORT { exported = true; }
    ;

function_name: tSYMBOL { function_type = 1; current_function = qualified($1); $$ = $1; }
    | tSTRSYM { function_type = 2; current_function = qualified($1); $$ = $1; }
    ;

paramlist: %empty
    | paramitem
    | paramlist ',' paramitem
    ;

paramitem: tSYMBOL {
          with_args(add_command(cREQUIRE), stNUMBER);
          with_args(named(cMAKELOCAL, qualified($1)), SYM_NUMBER);
          named(cPOPDBLSYM, qualified($1));
      }
    | tSTRSYM {
          with_args(add_command(cREQUIRE), stSTRING);
          with_args(named(cMAKELOCAL, qualified($1)), SYM_STRING);
          named(cPOPSTRSYM, qualified($1));
      }
    | tSYMBOL '(' ')' {
          with_args(add_command(cREQUIRE), stNUMARRAYREF);
          Command* link = with_args(named(cARRAYLINK, qualified($1)), stNUMARRAYREF);
          link->text = current_function;
      }
    | tSTRSYM '(' ')' {
          with_args(add_command(cREQUIRE), stSTRINGARRAYREF);
          Command* link = with_args(named(cARRAYLINK, qualified($1)), stSTRINGARRAYREF);
          link->text = current_function;
      }
    ;

if_clause: tIF expression { add_command(cDECIDE); storelabel(); pushlabel(); }
      tTHEN { open_block(BlockKind::If); }
      statement_list { compile_swap(); matchgoto(); compile_swap(); poplabel(); }
      elsif_part else_part { poplabel(); } endif
    ;

short_if: tIF expression { fi_pending++; add_command(cDECIDE); pushlabel(); } statement_list tENDIF { poplabel(); }
    ;

endif: tENDIF { close_block(BlockKind::If); }
    | tEOPROG { MISSING_END(missing_endif, missing_endif_line, "endif"); }
    ;

elsif_part: %empty
    | tELSIF expression { add_command(cDECIDE); pushlabel(); } maybe_then
      statement_list { compile_swap(); matchgoto(); compile_swap(); poplabel(); } elsif_part
    ;

maybe_then: %empty
    | tTHEN
    ;

else_part: %empty
    | tELSE statement_list
    ;

for_loop: tFOR { open_block(BlockKind::For); } tSYMBOL tEQU {
          pushname(qualified($3));
          add_command(cRESETSKIPONCE);
          pushgoto();
          add_command(cCONTINUE_HERE);
          create_break_mark(0, 1);
      }
      expression tTO expression step_part {
          const char* v = qualified($3);
          add_command(cSKIPONCE);
          pushlabel();
          add_command(cSTARTFOR);
          named(cPOPDBLSYM, v);
          // The first pass goes past the increment: (start - step) + step is not always start.
          pushlabel();
          compile_swap();
          poplabel();
          named(cPUSHDBLSYM, v);
          add_command(cFORINCREMENT);
          named(cPOPDBLSYM, v);
          poplabel();
          named(cPUSHDBLSYM, v);
          add_command(cFORCHECK);
          add_command(cDECIDE);
          pushlabel();
      }
      statement_list { compile_swap(); popgoto(); poplabel(); }
      next next_symbol { create_break_mark(0, -1); add_command(cBREAK_HERE); }
    ;

step_part: %empty { create_pushdbl(1); }
    | tSTEP expression
    ;

next: tNEXT { close_block(BlockKind::For); }
    | tEOPROG { MISSING_END(missing_next, missing_next_line, "next"); }
    ;

next_symbol: %empty { popname(); }
    | tSYMBOL {
          if (popname() != qualified($1)) {
              error(ERROR, "'for' and 'next' do not match");
              YYABORT;
          }
      }
    ;

while_loop: tWHILE {
          add_command(cCONTINUE_HERE);
          create_break_mark(0, 1);
          open_block(BlockKind::While);
          pushgoto();
      }
      '(' expression ')' { add_command(cDECIDE); pushlabel(); } statement_list wend
    ;

wend: tWEND {
          close_block(BlockKind::While);
          compile_swap();
          popgoto();
          poplabel();
          create_break_mark(0, -1);
          add_command(cBREAK_HERE);
      }
    | tEOPROG { MISSING_END(missing_wend, missing_wend_line, "wend"); }
    ;

repeat_loop: tREPEAT {
          add_command(cCONTINUE_HERE);
          create_break_mark(0, 1);
          open_block(BlockKind::Repeat);
          pushgoto();
      }
      statement_list until
    ;

until: tUNTIL '(' expression ')' {
          close_block(BlockKind::Repeat);
          add_command(cDECIDE);
          popgoto();
          create_break_mark(0, -1);
          add_command(cBREAK_HERE);
      }
    | tEOPROG { MISSING_END(missing_until, missing_until_line, "until"); }
    ;

do_loop: tDO {
          add_command(cCONTINUE_HERE);
          create_break_mark(0, 1);
          open_block(BlockKind::Do);
          pushgoto();
      }
      statement_list loop
    ;

loop: tLOOP {
          close_block(BlockKind::Do);
          popgoto();
          create_break_mark(0, -1);
          add_command(cBREAK_HERE);
      }
    | tEOPROG { MISSING_END(missing_loop, missing_loop_line, "loop"); }
    ;

switch_number_or_string: tSWITCH {
          open_block(BlockKind::Switch);
          push_switch_id();
          add_command(cPUSH_SWITCH_MARK);
          create_break_mark(0, 1);
          add_command(cCONTINUE_CORRECTION);
      }
      number_or_string sep_list case_list default tSEND {
          close_block(BlockKind::Switch);
          create_break_mark(-1, 0);
          add_command(cBREAK_HERE);
          create_break_mark(0, -1);
          add_command(cBREAK_HERE);
          with_tag(with_args(add_command(cCLEAN_SWITCH_MARK), 0), 0);
          pop_switch_id();
      }
    ;

number_or_string: expression
    | string_expression
    ;

sep_list: tSEP { AFTER_SEPARATOR($1); }
    | sep_list tSEP { AFTER_SEPARATOR($2); }
    ;

case_list: %empty
    | case_list tCASE { create_break_mark(-1, 0); add_command(cBREAK_HERE); } number_or_string {
          add_command(cSWITCH_COMPARE);
          add_command(cDECIDE);
          add_command(cMINOR_BREAK);
          create_break_mark(1, 0);
      }
      statement_list { add_command(cNEXT_CASE); }
    ;

default: %empty
    | tDEFAULT tSEP { AFTER_SEPARATOR($2); create_break_mark(-1, 0); add_command(cBREAK_HERE); } statement_list
    ;

call_list: { add_command(cPUSHFREE); } calls
    ;

calls: %empty
    | call_item
    | calls ',' call_item
    ;

call_item: string_expression
    | expression
    ;

function_or_array: tSYMBOL '(' call_list ')' { $$ = qualified($1); }
    ;

stringfunction_or_array: tSTRSYM '(' call_list ')' { $$ = qualified($1); }
    ;

hashed_number: '#' expression
    | expression
    ;

to: ','
    | tTO
    ;

arrayref: tSYMBOL '(' ')' { with_args(named(cPUSHARRAYREF, qualified($1)), stNUMARRAYREF); }
    ;

string_arrayref: tSTRSYM '(' ')' { with_args(named(cPUSHARRAYREF, qualified($1)), stSTRINGARRAYREF); }
    ;

expression: number { create_pushdbl($1); }
    | tSYMBOL { named(cPUSHDBLSYM, qualified($1)); }
    | function_or_array { named(cFUNCTION_OR_ARRAY, $1); }
    | function
    | '(' expression ')'
    | '-' expression %prec UMINUS { add_command(cNEGATE); }
    | expression '+' expression { add_command(cDBLADD); }
    | expression '-' expression { add_command(cDBLMIN); }
    | expression '*' expression { add_command(cDBLMUL); }
    | expression '/' expression { add_command(cDBLDIV); }
    | expression tPOW expression { add_command(cDBLPOW); }
    | expression tEQU expression { add_command(cEQ); }
    | expression tNEQ expression { add_command(cNE); }
    | expression tLTN expression { add_command(cLT); }
    | expression tLEQ expression { add_command(cLE); }
    | expression tGTN expression { add_command(cGT); }
    | expression tGEQ expression { add_command(cGE); }
    | string_expression tEQU string_expression { add_command(cSTREQ); }
    | string_expression tNEQ string_expression { add_command(cSTRNE); }
    | string_expression tLTN string_expression { add_command(cSTRLT); }
    | string_expression tLEQ string_expression { add_command(cSTRLE); }
    | string_expression tGTN string_expression { add_command(cSTRGT); }
    | string_expression tGEQ string_expression { add_command(cSTRGE); }
    | tNOT expression { add_command(cNOT); }
    | expression tAND { add_command(cANDSHORT); pushlabel(); } expression { poplabel(); add_command(cAND); }
    | expression tOR { add_command(cORSHORT); pushlabel(); } expression { poplabel(); add_command(cOR); }
    | tMYEOF '(' hashed_number ')' { add_command(cTESTEOF); }
    | tGLOB '(' string_expression ',' string_expression ')' { add_command(cGLOB); }
    | tARDIM '(' arrayref ')' { add_command(cARRAYDIMENSION); }
    | tARDIM '(' string_arrayref ')' { add_command(cARRAYDIMENSION); }
    | tARSIZE '(' arrayref ',' expression ')' { add_command(cARRAYSIZE); }
    | tARSIZE '(' string_arrayref ',' expression ')' { add_command(cARRAYSIZE); }
    ;

function: tRAN '(' ')' { create_function(fRAN); }
    | tRAN '(' expression ')' { create_function(fRAN_SCALED); }
    | tSIN '(' expression ')' { create_function(fSIN); }
    | tASIN '(' expression ')' { create_function(fASIN); }
    | tCOS '(' expression ')' { create_function(fCOS); }
    | tACOS '(' expression ')' { create_function(fACOS); }
    | tTAN '(' expression ')' { create_function(fTAN); }
    | tATAN '(' expression ')' { create_function(fATAN); }
    | tATAN '(' expression ',' expression ')' { create_function(fATAN2); }
    | tEXP '(' expression ')' { create_function(fEXP); }
    | tLOG '(' expression ')' { create_function(fLOG); }
    | tLOG '(' expression ',' expression ')' { create_function(fLOG_BASE); }
    | tSQRT '(' expression ')' { create_function(fSQRT); }
    | tSQR '(' expression ')' { create_function(fSQR); }
    | tINT '(' expression ')' { create_function(fINT); }
    | tFRAC '(' expression ')' { create_function(fFRAC); }
    | tABS '(' expression ')' { create_function(fABS); }
    | tSIG '(' expression ')' { create_function(fSIG); }
    | tMOD '(' expression ',' expression ')' { create_function(fMOD); }
    | tMIN '(' expression ',' expression ')' { create_function(fMIN); }
    | tMAX '(' expression ',' expression ')' { create_function(fMAX); }
    | tAND '(' expression ',' expression ')' { create_function(fAND); }
    | tOR '(' expression ',' expression ')' { create_function(fOR); }
    | tEOR '(' expression ',' expression ')' { create_function(fEOR); }
    | tLEN '(' string_expression ')' { create_function(fLEN); }
    | tVAL '(' string_expression ')' { create_function(fVAL); }
    | tASC '(' string_expression ')' { create_function(fASC); }
    | tDEC '(' string_expression ')' { create_function(fDEC); }
    | tDEC '(' string_expression ',' expression ')' { create_function(fDEC_BASE); }
    | tINSTR '(' string_expression ',' string_expression ')' {
          if (check_compat) error(WARNING, "instr() has changed in version 2.712");
          create_function(fINSTR);
      }
    | tINSTR '(' string_expression ',' string_expression ',' expression ')' { create_function(fINSTR_FROM); }
    | tRINSTR '(' string_expression ',' string_expression ')' { create_function(fRINSTR); }
    | tRINSTR '(' string_expression ',' string_expression ',' expression ')' { create_function(fRINSTR_FROM); }
    | tSYSTEM2 '(' string_expression ')' { create_function(fSYSTEM_STATUS); }
    | tPEEK '(' string_expression ')' { create_function(fPEEK); }
    | tPEEK '(' hashed_number ')' { create_function(fPEEK_STREAM); }
    | tTELL '(' hashed_number ')' { create_function(fTELL); }
    | tEXECUTE '(' call_list ')' { add_command(cEXECUTE)->text = dotify("", false); add_command(cSWAP); add_command(cPOP); }
    | tOPEN '(' string_expression ')' { with_args(add_command(cOPEN), 0); }
    | tOPEN '(' string_expression ',' string_expression ')' { with_args(add_command(cOPEN), 2); }
    | tOPEN '(' hashed_number ',' string_expression ')' { with_args(add_command(cOPEN), 1); }
    | tOPEN '(' hashed_number ',' string_expression ',' string_expression ')' { with_args(add_command(cOPEN), 3); }
    | tTOKEN '(' string_expression ',' string_arrayref ')' { add_command(cTOKEN); }
    | tTOKEN '(' string_expression ',' string_arrayref ',' string_expression ')' { add_command(cTOKEN2); }
    | tSPLIT '(' string_expression ',' string_arrayref ')' { add_command(cSPLIT); }
    | tSPLIT '(' string_expression ',' string_arrayref ',' string_expression ')' { add_command(cSPLIT2); }
    | gui_function
    ;

string_expression: tSTRSYM { named(cPUSHSTRSYM, qualified($1)); }
    | tSTRING {
          if (!$1) {
              error(ERROR, "String not terminated");
              create_pushstr("");
          } else {
              create_pushstr($1);
          }
      }
    | stringfunction_or_array { named(cSTRINGFUNCTION_OR_ARRAY, $1); }
    | string_function
    | string_expression '+' string_expression { add_command(cCONCAT); }
    | '(' string_expression ')'
    ;

string_function: tLEFT '(' string_expression ',' expression ')' { create_function(fLEFT); }
    | tRIGHT '(' string_expression ',' expression ')' { create_function(fRIGHT); }
    | tMID '(' string_expression ',' expression ')' { create_function(fMID_REST); }
    | tMID '(' string_expression ',' expression ',' expression ')' { create_function(fMID); }
    | tSTR '(' expression ')' { create_function(fSTR); }
    | tSTR '(' expression ',' string_expression ')' { create_function(fSTR_FORMAT); }
    | tSTR '(' expression ',' string_expression ',' string_expression ')' { create_function(fSTR_FORMAT_SEPARATORS); }
    | tINKEY { create_pushdbl(-1); create_function(fINKEY); }
    | tINKEY '(' ')' { create_pushdbl(-1); create_function(fINKEY); }
    | tINKEY '(' expression ')' { create_function(fINKEY); }
    | tCHR '(' expression ')' { create_function(fCHR); }
    | tHEX '(' expression ')' { create_function(fHEX); }
    | tBIN '(' expression ')' { create_function(fBIN); }
    | tUPPER '(' string_expression ')' { create_function(fUPPER); }
    | tLOWER '(' string_expression ')' { create_function(fLOWER); }
    | tLTRIM '(' string_expression ')' { create_function(fLTRIM); }
    | tRTRIM '(' string_expression ')' { create_function(fRTRIM); }
    | tTRIM '(' string_expression ')' { create_function(fTRIM); }
    | tSYSTEM '(' string_expression ')' { create_function(fSYSTEM_OUTPUT); }
    | tDATE { create_function(fDATE); }
    | tDATE '(' ')' { create_function(fDATE); }
    | tTIME { create_function(fTIME); }
    | tTIME '(' ')' { create_function(fTIME); }
    | tPEEK2 '(' string_expression ')' { create_function(fPEEK_TEXT); }
    | tPEEK2 '(' string_expression ',' string_expression ')' { create_function(fPEEK_NAMED); }
    | tGETCHAR '(' expression ',' expression to expression ',' expression ')' { create_function(fGETSCREEN); }
    | tTOKENALT '(' string_scalar_or_array ')' { add_command(cTOKENALT); }
    | tTOKENALT '(' string_scalar_or_array ',' string_expression ')' { add_command(cTOKENALT2); }
    | tSPLITALT '(' string_scalar_or_array ')' { add_command(cSPLITALT); }
    | tSPLITALT '(' string_scalar_or_array ',' string_expression ')' { add_command(cSPLITALT2); }
    | tEXECUTE2 '(' call_list ')' { add_command(cEXECUTE2)->text = dotify("", false); add_command(cSWAP); add_command(cPOP); }
    | gui_string_function
    ;

/* ---- GUI statements and functions ----
   Each statement compiles to its arguments, in the order written, and one command of its own
   kind; each function to its arguments and a cFUNCTION command with its function kind. A
   function without parentheses ends with its last argument, which runs on as far as it can
   (GUI_LAST_ARGUMENT). */

corners: expression ',' expression to expression ',' expression
    ;

// The corners of draw image, whose other form has a string where the third corner number stands:
// spelled out, the comma needs no decision before the text after it shows which form it is.
image_corners: expression ',' expression ',' expression ',' expression
    | expression ',' expression tTO expression ',' expression
    ;

gui_statement: window_statement
    | drawing_statement
    | control_statement
    | menu_statement
    | list_statement
    | column_and_text_statement
    | container_statement
    | value_control_statement
    | service_statement
    ;

window_statement: tWINDOW tOPEN corners ',' string_expression ',' string_expression { add_command(cOPENWIN); }
    | tWINDOW tCLOSE string_expression { add_command(cCLOSEWIN); }
    | tWINDOW tSET string_expression ',' string_expression { add_command(cWINSET4); }
    | tWINDOW tSET string_expression ',' string_expression ',' string_expression { add_command(cWINSET1); }
    | tWINDOW tSET string_expression ',' string_expression ',' expression ',' expression { add_command(cWINSET3); }
    | tWINDOW tSHOW string_expression { add_command(cWINSHOW); }
    | tWINDOW tHIDE string_expression { add_command(cWINHIDE); }
    | tLAYOUT string_expression ',' string_expression { add_command(cSETLAYOUT); }
    | tVIEW corners ',' string_expression ',' string_expression { add_command(cVIEW); }
    | tVIEW tREMOVE string_expression { add_command(cWINCLEAR); }
    | tVIEW tDROPZONE string_expression { add_command(cDROPZONE); }
    ;

drawing_statement: tDRAW tTEXT expression ',' expression ',' string_expression ',' string_expression { add_command(cDRAWTEXT); }
    | tDRAW tRECT corners ',' string_expression { add_command(cDRAWRECT); }
    | tDRAW tDOT expression ',' expression ',' string_expression { add_command(cDOT); }
    | tDRAW tLINE corners ',' string_expression { add_command(cLINE); }
    | tDRAW tCIRCLE expression ',' expression ',' expression ',' string_expression { add_command(cCIRCLE); }
    | tDRAW tELLIPSE expression ',' expression ',' expression ',' expression ',' string_expression {
          add_command(cDRAWELLIPSE);
      }
    | tDRAW tCURVE expression ',' expression ',' expression ',' expression ',' expression ',' expression ','
      expression ',' expression ',' string_expression { add_command(cDRAWCURVE); }
    | tDRAW tSET string_expression ',' string_expression { add_command(cDRAWSET1); }
    | tDRAW tSET expression ',' string_expression { add_command(cDRAWSET2); }
    | tDRAW tSET string_expression ',' expression ',' expression ',' expression ',' string_expression {
          add_command(cWINSET2);
      }
    | tDRAW tSET string_expression ',' expression { add_command(cDRAWSET3); }
    | tDRAW tFLUSH string_expression { add_command(cDRAWCLEAR); }
    | tTEXT expression ',' expression ',' string_expression ',' string_expression ',' string_expression { add_command(cTEXT); }
    ;

control_statement: tBUTTON corners ',' string_expression ',' string_expression ',' string_expression {
          add_command(cCREATEBUTTON);
      }
    | tBUTTON tIMAGE expression ',' expression ',' string_expression ',' string_expression ',' string_expression ','
      string_expression ',' string_expression { add_command(cBUTTONIMAGE); }
    | tCHECKBOX expression ',' expression ',' string_expression ',' string_expression ',' expression ','
      string_expression { add_command(cCREATECHECKBOX); }
    | tCHECKBOX tIMAGE expression ',' expression ',' string_expression ',' string_expression ',' string_expression ','
      string_expression ',' string_expression ',' expression ',' string_expression { add_command(cCHECKBOXIMAGE); }
    | tCHECKBOX tSET string_expression ',' expression { add_command(cCHECKBOXSET); }
    | tRADIOBUTTON expression ',' expression ',' string_expression ',' string_expression ',' expression ','
      string_expression { add_command(cCREATERADIOBUTTON); }
    | tRADIOBUTTON tSET string_expression ',' expression { add_command(cRADIOSET); }
    | tTEXTCONTROL corners ',' string_expression ',' string_expression ',' string_expression ',' string_expression {
          add_command(cCREATETEXTCONTROL);
      }
    | tTEXTCONTROL tSET string_expression ',' string_expression { add_command(cTEXTCONTROL2); }
    | tTEXTCONTROL tSET string_expression ',' expression { add_command(cTEXTCONTROL3); }
    | tTEXTCONTROL tCLEAR string_expression { add_command(cTEXTCONTROL4); }
    | tTOOLTIP string_expression ',' string_expression { add_command(cTOOLTIP); }
    | tTOOLTIP tCOLOUR string_expression ',' expression ',' expression ',' expression { add_command(cTOOLTIPCOLOR); }
    | tOPTION tSET string_expression ',' string_expression ',' string_expression { add_command(cOPTION1); }
    | tOPTION tCOLOUR string_expression ',' string_expression ',' expression ',' expression ',' expression {
          add_command(cOPTION2);
      }
    | tOPTION tSET string_expression ',' string_expression { add_command(cOPTION4); }
    | tOPTION tSET string_expression ',' string_expression ',' expression { add_command(cOPTION5); }
    ;

menu_statement: tMENU string_expression ',' string_expression ',' string_expression ',' string_expression {
          add_command(cCREATEMENU);
      }
    | tMENU tSET string_expression ',' expression ',' string_expression { add_command(cMENU2); }
    | tMENU tSET string_expression ',' string_expression ',' string_expression ',' string_expression { add_command(cMENU3); }
    | tSUBMENU string_expression ',' string_expression ',' string_expression ',' string_expression ',' string_expression {
          add_command(cSUBMENU1);
      }
    | tSUBMENU tSET string_expression ',' string_expression ',' expression ',' string_expression { add_command(cSUBMENU2); }
    | tSUBMENU tSET string_expression ',' string_expression ',' string_expression ',' string_expression ','
      string_expression { add_command(cSUBMENU3); }
    ;

list_statement: tLISTBOX corners ',' string_expression ',' expression ',' string_expression { add_command(cCREATELISTBOX); }
    | tLISTBOX tADD string_expression ',' string_expression { add_command(cLISTBOXADD1); }
    | tLISTBOX tADD string_expression ',' expression ',' string_expression { add_command(cLISTBOXADD2); }
    | tLISTBOX tREMOVE string_expression ',' string_expression { add_command(cREMOVEITEM); }
    | tLISTBOX tREMOVE string_expression ',' expression { add_command(cLISTBOXREMOVE); }
    | tLISTBOX tSELECT string_expression ',' expression { add_command(cLISTBOXSELECT); }
    | tLISTBOX tCLEAR string_expression { add_command(cCLEARITEMS); }
    | tLISTBOX tSORT string_expression { add_command(cLISTSORT); }
    | tDROPBOX corners ',' string_expression ',' string_expression ',' string_expression { add_command(cCREATEDROPBOX); }
    | tDROPBOX tADD string_expression ',' string_expression { add_command(cCREATEITEM); }
    | tDROPBOX tREMOVE string_expression ',' expression { add_command(cDROPBOXREMOVE); }
    | tDROPBOX tSELECT string_expression ',' expression { add_command(cDROPBOXSELECT); }
    | tDROPBOX tCLEAR string_expression { add_command(cDROPBOXCLEAR); }
    | tTREEBOX corners ',' string_expression ',' expression ',' string_expression { add_command(cTREEBOX1); }
    | tTREEBOX tADD string_expression ',' string_expression { add_command(cTREEBOX2); }
    | tTREEBOX tADD string_expression ',' string_expression ',' string_expression ',' expression { add_command(cTREEBOX3); }
    | tTREEBOX tADD string_expression ',' string_expression ',' expression { add_command(cTREEBOX12); }
    | tTREEBOX tREMOVE string_expression ',' string_expression { add_command(cTREEBOX5); }
    | tTREEBOX tREMOVE string_expression ',' expression { add_command(cTREEBOX8); }
    | tTREEBOX tREMOVE string_expression ',' string_expression ',' string_expression { add_command(cTREEBOX9); }
    | tTREEBOX tSELECT string_expression ',' expression { add_command(cTREEBOX7); }
    | tTREEBOX tEXPAND string_expression ',' string_expression { add_command(cTREEBOX10); }
    | tTREEBOX tCOLLAPSE string_expression ',' string_expression { add_command(cTREEBOX11); }
    | tTREEBOX tCLEAR string_expression { add_command(cTREEBOX4); }
    | tTREEBOX tSORT string_expression { add_command(cTREESORT); }
    ;

column_and_text_statement: tCOLUMNBOX corners ',' string_expression ',' expression ',' string_expression ','
      string_expression { add_command(cFILEBOX); }
    | tCOLUMNBOX tCOLUMN string_expression ',' string_expression ',' expression ',' expression ',' expression ','
      expression ',' string_expression { add_command(cFILEBOXADD2); }
    | tCOLUMNBOX tADD string_expression ',' expression ',' expression ',' expression ',' string_expression {
          add_command(cCOLUMNBOXADD);
      }
    | tCOLUMNBOX tREMOVE string_expression ',' expression { add_command(cCOLUMNBOXREMOVE); }
    | tCOLUMNBOX tSELECT string_expression ',' expression { add_command(cCOLUMNBOXSELECT); }
    | tCOLUMNBOX tCOLOUR string_expression ',' string_expression ',' expression ',' expression ',' expression {
          add_command(cCOLUMNBOXCOLOR);
      }
    | tCOLUMNBOX tCLEAR string_expression { add_command(cFILEBOXCLEAR); }
    | tTEXTEDIT corners ',' string_expression ',' expression ',' string_expression { add_command(cTEXTEDIT); }
    | tTEXTEDIT tADD string_expression ',' string_expression { add_command(cTEXTADD); }
    | tTEXTEDIT tSET string_expression ',' string_expression { add_command(cTEXTSET); }
    | tTEXTEDIT tSET string_expression ',' string_expression ',' expression { add_command(cTEXTSET2); }
    | tTEXTEDIT tSET string_expression ',' string_expression ',' string_expression { add_command(cTEXTSET3); }
    | tTEXTEDIT tCOLOUR string_expression ',' string_expression ',' string_expression { add_command(cTEXTCOLOR1); }
    | tTEXTEDIT tCOLOUR string_expression ',' string_expression ',' expression ',' expression ',' expression {
          add_command(cTEXTCOLOR2);
      }
    | tTEXTEDIT tCLEAR string_expression { add_command(cTEXTCLEAR); }
    ;

container_statement: tBOXVIEW corners ',' string_expression ',' string_expression ',' expression ',' string_expression {
          add_command(cBOXVIEW);
      }
    | tTABVIEW corners ',' string_expression ',' string_expression ',' string_expression { add_command(cTAB); }
    | tTABVIEW tSET string_expression ',' expression { add_command(cTABSET); }
    | tTABVIEW tADD string_expression ',' string_expression { add_command(cTABADD); }
    | tTABVIEW tREMOVE string_expression ',' expression { add_command(cTABDEL); }
    | tSPLITVIEW corners ',' string_expression ',' expression ',' expression ',' string_expression {
          add_command(cSPLITVIEW1);
      }
    | tSPLITVIEW tSET string_expression ',' string_expression ',' expression { add_command(cSPLITVIEW2); }
    | tSPLITVIEW tSET string_expression ',' string_expression ',' expression ',' expression { add_command(cSPLITVIEW3); }
    | tSTACKVIEW corners ',' string_expression ',' expression ',' string_expression { add_command(cSTACKVIEW1); }
    | tSTACKVIEW tSET string_expression ',' expression { add_command(cSTACKVIEW2); }
    | tSCROLLBAR string_expression ',' expression ',' string_expression { add_command(cSCROLLBAR); }
    | tSCROLLBAR tSET string_expression ',' string_expression ',' expression { add_command(cSCROLLBARSET1); }
    | tSCROLLBAR tSET string_expression ',' string_expression ',' expression ',' expression { add_command(cSCROLLBARSET2); }
    ;

value_control_statement: tSLIDER corners ',' string_expression ',' string_expression ',' expression ',' expression ','
      string_expression { add_command(cSLIDER1); }
    | tSLIDER corners ',' string_expression ',' string_expression ',' expression ',' expression ',' string_expression ','
      string_expression { add_command(cSLIDER2); }
    | tSLIDER tLABEL string_expression ',' string_expression ',' string_expression { add_command(cSLIDER3); }
    | tSLIDER tHASHMARKS string_expression ',' string_expression ',' expression { add_command(cSLIDER4); }
    | tSLIDER tCOLOUR string_expression ',' string_expression ',' expression ',' expression ',' expression {
          add_command(cSLIDER5);
      }
    | tSLIDER tSET string_expression ',' expression { add_command(cSLIDER6); }
    | tCOLORCONTROL expression ',' expression ',' string_expression ',' string_expression { add_command(cCOLORCONTROL1); }
    | tCOLORCONTROL tSET string_expression ',' expression ',' expression ',' expression { add_command(cCOLORCONTROL2); }
    | tSPINCONTROL expression ',' expression ',' string_expression ',' string_expression ',' expression ',' expression ','
      expression ',' string_expression { add_command(cSPINCONTROL1); }
    | tSPINCONTROL tSET string_expression ',' expression { add_command(cSPINCONTROL2); }
    | tCALENDAR expression ',' expression ',' string_expression ',' string_expression ',' string_expression ','
      string_expression { add_command(cCALENDAR1); }
    | tCALENDAR tSET string_expression ',' string_expression { add_command(cCALENDAR3); }
    | tTEXTURL expression ',' expression ',' string_expression ',' string_expression ',' string_expression ','
      string_expression { add_command(cTEXTURL1); }
    | tTEXTURL tCOLOUR string_expression ',' string_expression ',' expression ',' expression ',' expression {
          add_command(cTEXTURL2);
      }
    ;

service_statement: tALERT string_expression ',' string_expression ',' string_expression { add_command(cCREATEALERT); }
    | tCLIPBOARD tCOPY string_expression { add_command(cCLIPBOARDCOPY); }
    | tPRINTER tSETUP string_expression { add_command(cPRINTERCONFIG); }
    | tSOUNDPLAY string_expression ',' expression { add_command(cSOUNDPLAY); }
    | tLOCALIZE { add_command(cLOCALIZE); }
    | tLOCALIZE string_expression { add_command(cLOCALIZE2); }
    ;

gui_function: tWINDOW tCOUNT { create_function(fWINDOW_COUNT); }
    | tWINDOW tGETNUM string_expression ',' string_expression %prec GUI_LAST_ARGUMENT { create_function(fWINDOW_GET); }
    | tNUMMESSAGE tMSEND string_expression ',' string_expression %prec GUI_LAST_ARGUMENT { create_function(fMESSAGE_SEND); }
    | tTHREAD tREMOVE string_expression ',' expression %prec GUI_LAST_ARGUMENT { create_function(fTHREAD_REMOVE); }
    | tTHREAD tGETNUM string_expression ',' string_expression %prec GUI_LAST_ARGUMENT { create_function(fTHREAD_GET); }
    | tISMOUSEIN string_expression %prec GUI_LAST_ARGUMENT { create_function(fISMOUSEIN); }
    | tTEXTEDIT tGETNUM string_expression ',' string_expression %prec GUI_LAST_ARGUMENT { create_function(fTEXTEDIT_GET); }
    | tTEXTEDIT tGETNUM string_expression ',' string_expression ',' expression %prec GUI_LAST_ARGUMENT {
          create_function(fTEXTEDIT_GET_NUMBERED);
      }
    | tTEXTEDIT tGETNUM string_expression ',' string_expression ',' string_expression %prec GUI_LAST_ARGUMENT {
          create_function(fTEXTEDIT_GET_NAMED);
      }
    | tCOLUMNBOX tCOUNT string_expression %prec GUI_LAST_ARGUMENT { create_function(fCOLUMNBOX_COUNT); }
    | tLISTBOX tCOUNT string_expression %prec GUI_LAST_ARGUMENT { create_function(fLISTBOX_COUNT); }
    | tTREEBOX tCOUNT string_expression %prec GUI_LAST_ARGUMENT { create_function(fTREEBOX_COUNT); }
    | tDROPBOX tCOUNT string_expression %prec GUI_LAST_ARGUMENT { create_function(fDROPBOX_COUNT); }
    | tDRAW tGETNUM string_expression ',' string_expression ',' string_expression %prec GUI_LAST_ARGUMENT {
          create_function(fDRAW_GET_FONT);
      }
    | tDRAW tGETNUM string_expression ',' string_expression %prec GUI_LAST_ARGUMENT { create_function(fDRAW_GET); }
    | tDRAW tIMAGE expression ',' expression ',' string_expression ',' string_expression %prec GUI_LAST_ARGUMENT {
          create_function(fDRAW_IMAGE_AT);
      }
    | tDRAW tIMAGE image_corners ',' string_expression ',' string_expression %prec GUI_LAST_ARGUMENT {
          create_function(fDRAW_IMAGE_RECT);
      }
    | tSVG corners ',' string_expression ',' string_expression %prec GUI_LAST_ARGUMENT { create_function(fSVG); }
    | tSCROLLBAR tGETNUM string_expression ',' string_expression %prec GUI_LAST_ARGUMENT { create_function(fSCROLLBAR_GET); }
    | tSPLITVIEW tGETNUM string_expression ',' string_expression %prec GUI_LAST_ARGUMENT { create_function(fSPLITVIEW_GET); }
    | tSTACKVIEW tGETNUM string_expression %prec GUI_LAST_ARGUMENT { create_function(fSTACKVIEW_GET); }
    | tTABVIEW tGETNUM string_expression %prec GUI_LAST_ARGUMENT { create_function(fTABVIEW_GET); }
    | tSPINCONTROL tGETNUM string_expression %prec GUI_LAST_ARGUMENT { create_function(fSPINCONTROL_GET); }
    | tSLIDER tGETNUM string_expression %prec GUI_LAST_ARGUMENT { create_function(fSLIDER_GET); }
    | tCOLORCONTROL tGETNUM string_expression ',' string_expression %prec GUI_LAST_ARGUMENT {
          create_function(fCOLORCONTROL_GET);
      }
    | tPRINTER string_expression ',' string_expression ',' string_expression %prec GUI_LAST_ARGUMENT {
          create_function(fPRINTER);
      }
    | tALERT string_expression ',' string_expression ',' string_expression ',' string_expression ',' string_expression
      %prec GUI_LAST_ARGUMENT { create_function(fALERT); }
    ;

gui_string_function: tMESSAGE { create_function(fMESSAGE); }
    | tMESSAGE '(' ')' { create_function(fMESSAGE); }
    | tTRANSLATE '(' string_expression ')' { create_function(fTRANSLATE); }
    | tCLIPBOARD tPASTE { create_function(fCLIPBOARD_PASTE); }
    | tFILEPANEL tLOAD string_expression %prec GUI_LAST_ARGUMENT { create_function(fFILEPANEL_LOAD); }
    | tFILEPANEL tSAVE string_expression %prec GUI_LAST_ARGUMENT { create_function(fFILEPANEL_SAVE); }
    | tFILEPANEL tSAVE string_expression ',' string_expression %prec GUI_LAST_ARGUMENT {
          create_function(fFILEPANEL_SAVE_NAMED);
      }
    | tMOUSE tMESSAGE string_expression %prec GUI_LAST_ARGUMENT { create_function(fMOUSE_MESSAGE); }
    | tKEYBOARD tMESSAGE string_expression %prec GUI_LAST_ARGUMENT { create_function(fKEYBOARD_MESSAGE); }
    | tTEXTEDIT tGET string_expression %prec GUI_LAST_ARGUMENT { create_function(fTEXTEDIT_GET_TEXT); }
    | tTEXTEDIT tGET string_expression ',' expression %prec GUI_LAST_ARGUMENT { create_function(fTEXTEDIT_GET_LINE); }
    | tTEXTCONTROL tGET string_expression %prec GUI_LAST_ARGUMENT { create_function(fTEXTCONTROL_GET); }
    | tCOLUMNBOX tGET string_expression ',' expression ',' expression %prec GUI_LAST_ARGUMENT {
          create_function(fCOLUMNBOX_GET);
      }
    | tCALENDAR tGET string_expression %prec GUI_LAST_ARGUMENT { create_function(fCALENDAR_GET); }
    | tLISTBOX tGET string_expression ',' expression %prec GUI_LAST_ARGUMENT { create_function(fLISTBOX_GET); }
    | tTREEBOX tGET string_expression ',' expression %prec GUI_LAST_ARGUMENT { create_function(fTREEBOX_GET); }
    | tDROPBOX tGET string_expression ',' expression %prec GUI_LAST_ARGUMENT { create_function(fDROPBOX_GET); }
    | tPOPUPMENU expression ',' expression ',' string_expression ',' string_expression %prec GUI_LAST_ARGUMENT {
          create_function(fPOPUPMENU);
      }
    | tDRAW tGET string_expression %prec GUI_LAST_ARGUMENT { create_function(fDRAW_GET_TEXT); }
    ;

%%

// A syntax error: its report, then what most likely went wrong, told from the tokens the parser
// could have taken there.
int yyreport_syntax_error(const yypcontext_t* context) {
    yyerror(YY_("syntax error"));
    yysymbol_kind_t expected[YYNTOKENS];
    int count = yypcontext_expected_tokens(context, expected, YYNTOKENS);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.emplace_back(yysymbol_name(expected[i]));
    hint_after_parse_error(names);
    return 0;
}

