# Prints the regular expression of one indentation rule of a VS Code language configuration:
#   cmake -DFILE=language-configuration.json -DRULE=increaseIndentPattern -P json_rule.cmake
file(READ ${FILE} json)
string(JSON pattern GET "${json}" indentationRules ${RULE})
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${pattern}")
