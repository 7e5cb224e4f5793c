# SPDX-License-Identifier: MIT
# Makes the library's API documentation in the folder OUTPUT (run with cmake -P):
#   OUTPUT/html/         the pages, without a script; html/index.qhp is the Qt help project
#   OUTPUT/velmora.qch   the same pages as Qt help, for Qt Assistant and Qt Creator
# from the public headers HEADERS, copied to OUTPUT/include/velmora/ so that the pages show them
# as a user includes them wherever they were (version.h is made in the build folder), and the
# pages PAGES (the main page), copied to OUTPUT, with docs/api/Doxyfile as configured (DOXYFILE),
# whose paths are relative to OUTPUT.
#   DOXYGEN, QHELPGENERATOR   the programs
#   SOURCES       for each of HEADERS, the file to name in a warning (version.h.in for version.h)
#   HEADERS, SOURCES and PAGES are lists joined by "|"
#   STRICT        ON: any warning of doxygen's, a script left in a page or a link to no page of
#                 the Qt help file fails (the tests);
#                 otherwise they are shown, and the documentation made all the same
# The same sources give the same bytes, in any folder.
foreach(variable OUTPUT DOXYFILE DOXYGEN QHELPGENERATOR HEADERS SOURCES PAGES)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "VelmoraApiDocs.cmake: ${variable} is not given")
    endif()
endforeach()
string(REPLACE "|" ";" HEADERS "${HEADERS}")
string(REPLACE "|" ";" SOURCES "${SOURCES}")
string(REPLACE "|" ";" PAGES "${PAGES}")
if(STRICT)
    set(problem FATAL_ERROR)
else()
    set(problem WARNING)
endif()

function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${OUTPUT}" RESULT_VARIABLE status
        OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}: ${status}\n${out}")
    endif()
endfunction()

# A fresh copy of the headers and pages, and no page of an earlier run left over.
file(REMOVE_RECURSE "${OUTPUT}/include" "${OUTPUT}/html")
file(MAKE_DIRECTORY "${OUTPUT}/include/velmora")
file(COPY ${HEADERS} DESTINATION "${OUTPUT}/include/velmora")
file(COPY ${PAGES} DESTINATION "${OUTPUT}")

# Doxygen's own page header, without its jQuery and the script that folds sections: with
# dynamic menus and sections off the pages need neither.
file(MAKE_DIRECTORY "${OUTPUT}/template")
run("${DOXYGEN}" -w html template/header.html template/footer.html template/doxygen.css)
file(READ "${OUTPUT}/template/header.html" header)
string(REGEX REPLACE "<script type=\"text/javascript\" src=\"\\$relpath\\^(jquery|dynsections)\\.js\"></script>\n"
    "" header "${header}")
string(REGEX REPLACE "<!--BEGIN FULL_SIDEBAR-->[^!]*<script[^<]*</script>[^!]*<!--END FULL_SIDEBAR-->"
    "" header "${header}")
if(header MATCHES "<script")
    message(FATAL_ERROR "doxygen's page header has a script this file does not know:\n${header}")
endif()
file(WRITE "${OUTPUT}/header.html" "${header}")

if(STRICT)
    set(warn_as_error FAIL_ON_WARNINGS)
else()
    set(warn_as_error NO)
endif()
file(WRITE "${OUTPUT}/Doxyfile.run" "@INCLUDE = ${DOXYFILE}\nWARN_AS_ERROR = ${warn_as_error}\n")
file(REMOVE "${OUTPUT}/warnings.log")
execute_process(COMMAND "${DOXYGEN}" Doxyfile.run WORKING_DIRECTORY "${OUTPUT}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
# Warnings name the copies: name the files to edit instead.
set(warnings "")
if(EXISTS "${OUTPUT}/warnings.log")
    file(READ "${OUTPUT}/warnings.log" warnings)
endif()
foreach(header source IN ZIP_LISTS HEADERS SOURCES)
    get_filename_component(name "${header}" NAME)
    string(REPLACE "${OUTPUT}/include/velmora/${name}:" "${source}:" warnings "${warnings}")
endforeach()
foreach(page IN LISTS PAGES)
    get_filename_component(name "${page}" NAME)
    string(REPLACE "${OUTPUT}/${name}:" "${page}:" warnings "${warnings}")
endforeach()
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(${problem} "doxygen (${status}):\n${out}${warnings}")
endif()

# No script: doxygen writes its scripts whether pages use them or not.
file(GLOB scripts "${OUTPUT}/html/*.js")
file(REMOVE ${scripts})
file(GLOB pages "${OUTPUT}/html/*.html")
foreach(page IN LISTS pages)
    file(STRINGS "${page}" lines REGEX "<script")
    if(lines)
        message(${problem} "${page} holds a script:\n${lines}")
    endif()
endforeach()

# The Qt help project: without the scripts; and with the ids that Qt Creator's context help
# looks for, "Velmora::Gravity::start", where doxygen appends the anchor ("start_a3f...") or an
# underscore.
set(qhp "${OUTPUT}/html/index.qhp")
file(READ "${qhp}" project)
string(REGEX REPLACE "[ \t]*<file>[^<]*\\.js</file>\n" "" project "${project}")
string(REGEX REPLACE " id=\"([^\"]*)_(a[0-9a-f]+)?\"" " id=\"\\1\"" project "${project}")
# A macro's is its name, not "version.h::VELMORA_VERSION".
string(REGEX REPLACE " id=\"[A-Za-z0-9_]+\\.h::" " id=\"" project "${project}")
file(WRITE "${qhp}" "${project}")
# Strictly, every link of a page leads to a page of the Qt help file.
if(STRICT)
    set(check_links -c)
endif()
run("${QHELPGENERATOR}" -s ${check_links} html/index.qhp -o velmora.qch)
