# Writes an editor's syntax file (or the workbench's word library) from its template with the reserved words of vek's scanner:
#   cmake -DSCANNER=scanner.l -DTEMPLATE=FILE.in -DOUTPUT=FILE -P reserved_words.cmake
# or checks that a page lists them all, in backquotes between "<!-- reserved words -->" and
# "<!-- end of reserved words -->":
#   cmake -DSCANNER=scanner.l -DPAGE=language.md -P reserved_words.cmake
# A reserved word is a rule of the scanner whose pattern is a word, quoted ("print", "left$") or
# bare (import); the words whose action makes a number (pi, true) are the constants. The rules for
# comments (rem) and docu lines are the templates' own.
file(READ ${SCANNER} scanner)
# The rules stand between the two lines that hold only "%%".
string(FIND "${scanner}" "\n%%\n" rules_start)
string(FIND "${scanner}" "\n%%\n" rules_end REVERSE)
if(rules_start EQUAL -1 OR rules_start EQUAL rules_end)
    message(FATAL_ERROR "${SCANNER}: no rules section between two %% lines")
endif()
math(EXPR rules_length "${rules_end} - ${rules_start}")
string(SUBSTRING "${scanner}" ${rules_start} ${rules_length} rules)

set(keywords)
set(constants)
string(REGEX MATCHALL "\n\"[a-z][a-z0-9_]*\\$?\"[ \t]+({ yylval\\.fnum)?" quoted "${rules}")
foreach(rule IN LISTS quoted)
    string(REGEX REPLACE "^\n\"([^\"]*)\".*" "\\1" word "${rule}")
    if(rule MATCHES "yylval")
        list(APPEND constants ${word})
    else()
        list(APPEND keywords ${word})
    endif()
endforeach()
string(REGEX MATCHALL "\n[a-z]+[ \t]+[A-Za-z]" bare "${rules}")
foreach(rule IN LISTS bare)
    string(REGEX MATCH "[a-z]+" word "${rule}")
    list(APPEND keywords ${word})
endforeach()
list(REMOVE_DUPLICATES keywords)
list(SORT keywords)
list(SORT constants)
list(LENGTH keywords keyword_count)
if(keyword_count LESS 100 OR NOT constants)
    message(FATAL_ERROR "${SCANNER}: found only ${keyword_count} reserved words and constants '${constants}'")
endif()

if(DEFINED PAGE)
    file(READ ${PAGE} page)
    string(REGEX MATCH "<!-- reserved words -->(.*)<!-- end of reserved words -->" listing "${page}")
    string(REGEX MATCHALL "`[^`]+`" listed "${CMAKE_MATCH_1}")
    string(REPLACE "`" "" listed "${listed}")
    set(reserved ${keywords} ${constants})
    set(missing ${reserved})
    list(REMOVE_ITEM missing ${listed})
    set(extra ${listed})
    list(REMOVE_ITEM extra ${reserved})
    if(missing OR extra)
        message(FATAL_ERROR "${PAGE}: the reserved words differ from the scanner's: missing '${missing}', "
                            "not reserved '${extra}'")
    endif()
    return()
endif()

# WORDS as lines of at most eight, each line PREFIX, the words joined by SEPARATOR, and SUFFIX.
function(word_lines result words prefix separator suffix)
    set(lines "")
    set(line "")
    set(count 0)
    foreach(word IN LISTS words)
        if(count EQUAL 8)
            string(APPEND lines "${prefix}${line}${suffix}\n")
            set(line "")
            set(count 0)
        endif()
        if(count GREATER 0)
            string(APPEND line "${separator}")
        endif()
        string(APPEND line "${word}")
        math(EXPR count "${count} + 1")
    endforeach()
    string(APPEND lines "${prefix}${line}${suffix}")
    set(${result} "${lines}" PARENT_SCOPE)
endfunction()

# Vim: one "syntax keyword" line per eight words.
word_lines(VEK_KEYWORDS_VIM "${keywords}" "syntax keyword vekKeyword " " " "")
word_lines(VEK_CONSTANTS_VIM "${constants}" "syntax keyword vekConstant " " " "")
# Emacs: quoted strings inside a list.
word_lines(VEK_KEYWORDS_EMACS "${keywords}" "    \"" "\" \"" "\"")
word_lines(VEK_CONSTANTS_EMACS "${constants}" "    \"" "\" \"" "\"")
# vek itself (the workbench): DATA lines of quoted words.
word_lines(VEK_KEYWORDS_DATA "${keywords}" "data \"" "\", \"" "\"")
word_lines(VEK_CONSTANTS_DATA "${constants}" "data \"" "\", \"" "\"")
# TextMate: one alternation inside a JSON string, where a regular expression's \$ is written \\$.
string(REPLACE "$" "\\\\$" json_words "${keywords}")
list(JOIN json_words "|" VEK_KEYWORDS_REGEX)
list(JOIN constants "|" VEK_CONSTANTS_REGEX)

configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
if(OUTPUT MATCHES "\\.json$")
    file(READ ${OUTPUT} json)
    string(JSON ignored ERROR_VARIABLE json_error GET "${json}" scopeName)
    if(json_error)
        message(FATAL_ERROR "${OUTPUT} is not valid JSON: ${json_error}")
    endif()
endif()
