# Writes the manual page tarvik-rechner(1) as the program prints it from its declaration table
# (cmake -DPROGRAM=... -DOUTPUT=... -P handbuchseite.cmake). No tool of the build machine and
# none of its locales take part, so the page is the same German page wherever it is built.
execute_process(COMMAND ${PROGRAM} --handbuchseite OUTPUT_FILE ${OUTPUT}.neu RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT}.neu)
  message(FATAL_ERROR "tarvik-rechner --handbuchseite failed: ${status}")
endif()
file(RENAME ${OUTPUT}.neu ${OUTPUT})
