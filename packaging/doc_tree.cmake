# Makes the installed documentation tree: the pages and pictures of docs/ at its top (docs/README.md
# is its index), the examples in examples/ below it, and the manual page's source beside the pages
# that link to it. A page's links that lead out of docs/ into examples/ are rewritten to where the
# examples are in the tree; any other link out of docs/ stops the build, since it would lead
# nowhere once installed.
#   cmake -DSOURCE=<checkout> -DOUTPUT=<tree> -P doc_tree.cmake
cmake_minimum_required(VERSION 3.22)

set(docs ${SOURCE}/docs)
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
file(COPY ${SOURCE}/examples DESTINATION ${OUTPUT})
file(COPY ${docs}/ DESTINATION ${OUTPUT} FILES_MATCHING PATTERN "*.png" PATTERN "vek.1")

file(GLOB_RECURSE pages RELATIVE ${docs} ${docs}/*.md)
foreach(page IN LISTS pages)
  file(READ ${docs}/${page} text)
  get_filename_component(page_dir ${docs}/${page} DIRECTORY)
  get_filename_component(installed_dir ${OUTPUT}/${page} DIRECTORY)
  # Inline links and pictures: ](target) or ](target#anchor); web links are left alone. The "]("
  # is marked first, as a list of texts with unmatched brackets does not split into its items.
  string(REPLACE "](" "@LINK@" text "${text}")
  string(REGEX MATCHALL "@LINK@[^)#:]+[)#]" links "${text}")
  list(REMOVE_DUPLICATES links)
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^@LINK@([^)#]+)[)#]$" "\\1" target "${link}")
    get_filename_component(resolved ${page_dir}/${target} ABSOLUTE)
    string(FIND "${resolved}/" "${docs}/" inside_docs)
    if(inside_docs EQUAL 0)
      continue()
    endif()
    string(FIND "${resolved}" "${SOURCE}/examples/" in_examples)
    if(NOT in_examples EQUAL 0)
      message(FATAL_ERROR "docs/${page}: the link to ${target} leads out of the documentation")
    endif()
    string(REPLACE "${SOURCE}/" "" below_source "${resolved}")
    file(RELATIVE_PATH from_installed ${installed_dir} ${OUTPUT}/${below_source})
    string(REGEX REPLACE "^(@LINK@)[^)#]+([)#])$" "\\1${from_installed}\\2" rewritten "${link}")
    string(REPLACE "${link}" "${rewritten}" text "${text}")
  endforeach()
  string(REPLACE "@LINK@" "](" text "${text}")
  file(WRITE ${OUTPUT}/${page} "${text}")
endforeach()
