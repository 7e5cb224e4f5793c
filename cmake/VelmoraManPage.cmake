# SPDX-License-Identifier: MIT
# Makes the manual page velmora(1) from its template, run at build time:
#   cmake -DTEMPLATE=velmora.1.in -DREADME=README.md -DCHANGELOG=changelog -DOUTPUT=velmora.1
#         [-DGZIP_OUTPUT=velmora.1.gz]
#         -DPROJECT_VERSION=X.Y.Z -DVELMORA_HOMEPAGE=URL -P VelmoraManPage.cmake
# The template's @VELMORA_FORM_LIMITS@ becomes the README's section "Qt Designer forms: what is
# accepted" (its paragraphs, and its table as a list) in troff, so that a form's limits are written
# in one place; @VELMORA_RELEASE_DATE@ becomes the date of the changelog's newest entry, so that
# the page is the same whenever it is built.
cmake_minimum_required(VERSION 3.25)

set(section_title "## Qt Designer forms: what is accepted")

# Markdown's inline marks as troff: **bold** and `code` in bold (code never hyphenated),
# [text](link) as its text; a sentence a line, as troff wants.
function(inline_troff text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "\\*\\*([^*]+)\\*\\*" "\\\\fB\\1\\\\fR" text "${text}")
    string(REGEX REPLACE "`([^`]+)`" "\\\\fB\\\\%\\1\\\\fR" text "${text}")
    string(REGEX REPLACE "\\[([^]]+)\\]\\([^)]+\\)" "\\1" text "${text}")
    string(REGEX REPLACE "  +" " " text "${text}")
    string(STRIP "${text}" text)
    string(REGEX REPLACE "([.]) ([A-Z])" "\\1\n\\2" text "${text}")
    # A line starting with a dot or a quote would be read as a request.
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(STRINGS "${README}" lines ENCODING UTF-8)
set(in_section FALSE)
set(found FALSE)
set(troff "")
set(paragraph "")
foreach(line IN LISTS lines)
    if(line STREQUAL section_title)
        set(in_section TRUE)
        set(found TRUE)
        continue()
    endif()
    if(NOT in_section)
        continue()
    endif()
    if(line MATCHES "^#")
        break()
    endif()
    if(line MATCHES "^\\|")
        # A row of the table: limit | value | why. The header and the rule under it are the
        # template's.
        if(line MATCHES "^\\|[- |]+\\|$" OR line MATCHES "^\\| *limit *\\|")
            continue()
        endif()
        string(REGEX MATCH "^\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|$" row "${line}")
        if(NOT row)
            message(FATAL_ERROR "${README}: a row of the forms' table is not 'limit | value | why': ${line}")
        endif()
        inline_troff("${CMAKE_MATCH_1}" limit)
        inline_troff("${CMAKE_MATCH_2}" value)
        inline_troff("${CMAKE_MATCH_3}" why)
        string(APPEND troff ".TP\n.B ${limit}\n${value}\n")
        if(NOT why STREQUAL "")
            string(APPEND troff ".br\n${why}\n")
        endif()
    elseif(line STREQUAL "")
        if(NOT paragraph STREQUAL "")
            inline_troff("${paragraph}" text)
            string(APPEND troff ".PP\n${text}\n")
            set(paragraph "")
        endif()
    else()
        string(APPEND paragraph " ${line}")
    endif()
endforeach()
if(NOT paragraph STREQUAL "")
    inline_troff("${paragraph}" text)
    string(APPEND troff ".PP\n${text}\n")
endif()
if(NOT found)
    message(FATAL_ERROR "${README}: no section '${section_title}' for the manual page")
endif()
string(REGEX REPLACE "\n$" "" VELMORA_FORM_LIMITS "${troff}")

# The changelog's newest entry: " -- NAME <MAIL>  Tue, 15 Dec 2026 12:00:00 +0000".
file(STRINGS "${CHANGELOG}" trailers REGEX "^ -- " LIMIT_COUNT 1)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT trailers MATCHES ",  *([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${CHANGELOG}: no date in the newest entry's trailer")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month "${month}")
string(REGEX REPLACE "^([0-9])$" "0\\1" day "${day}")
set(VELMORA_RELEASE_DATE "${year}-${month}-${day}")

configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)

# Installed as Debian installs manual pages: gzip -9n, without the name or time of the file, so
# that the same page gives the same bytes.
if(DEFINED GZIP_OUTPUT)
    execute_process(COMMAND gzip -9nc INPUT_FILE "${OUTPUT}" OUTPUT_FILE "${GZIP_OUTPUT}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip ${OUTPUT}: ${status}")
    endif()
endif()
