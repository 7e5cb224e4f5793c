# SPDX-License-Identifier: MIT
# Run by `cmake --install` (see cmake/VelmoraDevelopmentFiles.cmake): writes velmora.pc and
# qt_lib_velmora.pri for the prefix being installed into. Into /usr, the system's own prefix and
# the Debian packages', they name it as it is; into any other, they find it from where they lie
# (${pcfiledir}, $$PWD), so that the installed tree can move.
# Takes: TEMPLATES (folder of the .in files), LIBDIR, INCLUDEDIR and MKSPECSDIR (each relative to
# the prefix, or absolute), PROJECT_VERSION, VELMORA_HOMEPAGE, VELMORA_QT_MINIMUM.
set(prefix "${CMAKE_INSTALL_PREFIX}")
foreach(dir LIBDIR INCLUDEDIR MKSPECSDIR)
    if(IS_ABSOLUTE "${${dir}}")
        set(full_${dir} "${${dir}}")
    else()
        set(full_${dir} "${prefix}/${${dir}}")
    endif()
endforeach()
set(pc_dir "${full_LIBDIR}/pkgconfig")
set(pri_dir "${full_MKSPECSDIR}/modules")

# Whether `dir` lies under the prefix: it moves with it.
function(under_prefix dir out)
    string(FIND "${dir}/" "${prefix}/" at)
    if(at EQUAL 0 AND NOT prefix STREQUAL "/usr" AND NOT prefix STREQUAL "/")
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# How a file in `from` names the folder `to`: as it is, or from `here`, the file's own folder.
function(path_from from here to out)
    under_prefix("${to}" relocatable)
    if(NOT relocatable)
        set(${out} "${to}" PARENT_SCOPE)
        return()
    endif()
    file(RELATIVE_PATH relative "${from}" "${to}")
    string(REGEX REPLACE "/$" "" relative "${relative}")
    if(relative STREQUAL "")
        set(${out} "${here}" PARENT_SCOPE)
    else()
        set(${out} "${here}/${relative}" PARENT_SCOPE)
    endif()
endfunction()

path_from("${pc_dir}" "\${pcfiledir}" "${prefix}" PC_PREFIX)
foreach(dir LIBDIR INCLUDEDIR)
    file(RELATIVE_PATH relative "${prefix}" "${full_${dir}}")
    under_prefix("${full_${dir}}" relocatable)
    if(relocatable OR (prefix STREQUAL "/usr" AND NOT relative MATCHES "^[.][.]"))
        set(PC_${dir} "\${prefix}/${relative}")
    else()
        set(PC_${dir} "${full_${dir}}")
    endif()
endforeach()
path_from("${pri_dir}" "$$PWD" "${full_LIBDIR}" PRI_LIBDIR)
path_from("${pri_dir}" "$$PWD" "${full_INCLUDEDIR}" PRI_INCLUDEDIR)
foreach(dir PRI_LIBDIR PRI_INCLUDEDIR)
    if(${dir} MATCHES "^[$][$]PWD")
        set(${dir} "$$clean_path(${${dir}})")
    endif()
endforeach()

foreach(file "${pc_dir}/velmora.pc" "${pri_dir}/qt_lib_velmora.pri")
    get_filename_component(name "${file}" NAME)
    message(STATUS "Installing: $ENV{DESTDIR}${file}")
    configure_file("${TEMPLATES}/${name}.in" "$ENV{DESTDIR}${file}" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "$ENV{DESTDIR}${file}")
endforeach()
