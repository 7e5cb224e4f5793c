# SPDX-License-Identifier: MIT
# The Debian packages, made by scripts/package from this build folder: each one is a component of
# the install rules, installed with the prefix /usr (`cmake --install --component`), with what
# Debian wants beside it. This file lays out, in debian/ of the build folder, what they are made
# from:
#   packages     one line per package, "NAME COMPONENT", in the order scripts/package prints them:
#                  velmora          the program, its desktop files, manual page and README
#                  libvelmoraX.Y    the shared library, named after its soname
#                  libvelmora-dev   the headers, CMake package, pkg-config file and qmake module
#                  libvelmora-doc   the API documentation (HTML, Qt help) and the example, where
#                                   the documentation is built (VELMORA_BUILD_DOCS)
#   control      the source and binary stanzas (data/debian/control.in) that dpkg-gencontrol
#                turns into each package's control file; dpkg-shlibdeps fills ${shlibs:Depends}
#   changelog    the changelog (data/debian/changelog), installed gzipped in every package
#   copyright    the machine-readable copyright file, with the licence of LICENSE, in every one
# A new package (the API documentation, say) is a component of the install rules, a stanza in
# control.in and a line in VELMORA_DEBIAN_PACKAGES; tests/desktop/check_package.sh and
# apt_roundtrip.sh take the packages in that order. Files installed into a component (the
# program's translations, say) go into its package as they are; the program finds what it installs
# relative to itself (QCoreApplication::applicationDirPath()), never by a path compiled in, since
# one build serves /usr and any other prefix.
set(VELMORA_CONTACT "The Velmora developers <developers@velmora.org>")
set(VELMORA_RUNTIME_PACKAGE libvelmora${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
# As libvelmora/CMakeLists.txt asks of Qt.
set(VELMORA_QT_MINIMUM 6.4)
set(VELMORA_DEBIAN_PACKAGES
    "velmora program"
    "${VELMORA_RUNTIME_PACKAGE} runtime"
    "libvelmora-dev development")
if(TARGET velmora_api_docs)
    list(APPEND VELMORA_DEBIAN_PACKAGES "libvelmora-doc documentation")
endif()

set(debian_dir ${PROJECT_BINARY_DIR}/debian)
list(JOIN VELMORA_DEBIAN_PACKAGES "\n" packages)
file(WRITE ${debian_dir}/packages "${packages}\n")
configure_file(${PROJECT_SOURCE_DIR}/data/debian/control.in ${debian_dir}/control @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog ${debian_dir}/changelog COPYONLY)

# The licence's text after its title and copyright line, as a copyright file's License paragraph
# holds it: each line indented by one space, an empty line as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licence_lines)
set(VELMORA_LICENSE_TEXT "")
set(in_text FALSE)
foreach(line IN LISTS licence_lines)
    if(line MATCHES "^Permission is hereby granted")
        set(in_text TRUE)
    endif()
    if(NOT in_text)
        continue()
    endif()
    if(line STREQUAL "")
        string(APPEND VELMORA_LICENSE_TEXT " .\n")
    else()
        string(APPEND VELMORA_LICENSE_TEXT " ${line}\n")
    endif()
endforeach()
string(REGEX REPLACE "\n$" "" VELMORA_LICENSE_TEXT "${VELMORA_LICENSE_TEXT}")
# The template's first line, a comment, is not the format's.
file(READ ${PROJECT_SOURCE_DIR}/data/debian/copyright.in copyright)
string(REGEX REPLACE "^#[^\n]*\n" "" copyright "${copyright}")
file(CONFIGURE OUTPUT ${debian_dir}/copyright CONTENT "${copyright}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/data/debian/copyright.in)
