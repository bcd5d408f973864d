# Joins the page's modules (web/tarvik/*.js) into the one module the site loads (tarvik.js): one
# request instead of one per module on the first visit, where each costs a connection's turn.
# The modules share no top-level name, so their imports and export words are dropped and the
# texts put one after the other, start.js last (it runs the page; the others only declare).
# cmake -DQUELLE=<web/tarvik> -DZIEL=<site/tarvik.js> -P einmodul.cmake
file(GLOB module LIST_DIRECTORIES false "${QUELLE}/*.js")
list(SORT module)
list(REMOVE_ITEM module "${QUELLE}/start.js")
list(APPEND module "${QUELLE}/start.js")
set(text "")
foreach(datei IN LISTS module)
  file(READ "${datei}" teil)
  string(REGEX REPLACE "(^|\n)import {[^}]*} from '\\./[a-z]+\\.js';\n" "\\1" teil "${teil}")
  string(REGEX REPLACE "(^|\n)export " "\\1" teil "${teil}")
  string(REGEX MATCH "(^|\n)(import|export)[ {]" rest "${teil}")
  if(rest)
    message(FATAL_ERROR "${datei}: an import or export of another form than one line 'import { ... } from './name.js';'")
  endif()
  string(APPEND text "${teil}\n")
endforeach()
file(WRITE "${ZIEL}" "${text}")
