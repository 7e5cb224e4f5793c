# SPDX-License-Identifier: MIT
# How every build compiles and links, Debian's way, so that the binaries the tests run are the
# ones the packages ship (scripts/package packs a tested build folder):
# - reproducible: no folder of the machine in a binary. -ffile-prefix-map writes the source
#   folder as "." and the build folder as "./build" in debug information and __FILE__ (and so in
#   the build id, which hashes them), and the run paths of the build tree are relative to the
#   binary ($ORIGIN), padded by CMake to the length of the installed one.
# - hardened: the flags of Debian's dpkg-buildflags with hardening=+all (stack protector, fortify,
#   format checks, relro and bind-now; PIE is the compiler's default), less the optimisation and
#   debug flags, which are the build type's. Not where dpkg-buildflags is missing, nor under the
#   sanitizers (CMAKE_CXX_FLAGS with -fsanitize), whose run time and fortify's checked functions
#   get in each other's way.
option(VELMORA_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)

add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=./build)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

find_program(VELMORA_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(VELMORA_DPKG_BUILDFLAGS)
if(NOT VELMORA_HARDENING OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    return()
endif()
if(NOT VELMORA_DPKG_BUILDFLAGS)
    message(STATUS "dpkg-buildflags not found: built without Debian's hardening flags")
    return()
endif()

# dpkg-buildflags --get NAME, as a list, without what the build type or the lines above decide.
function(velmora_dpkg_buildflags name out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${VELMORA_DPKG_BUILDFLAGS} --get ${name}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-g|^-O|^-ffile-prefix-map=|^-fdebug-prefix-map=")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

velmora_dpkg_buildflags(CPPFLAGS cppflags)
velmora_dpkg_buildflags(CXXFLAGS cxxflags)
velmora_dpkg_buildflags(LDFLAGS ldflags)
# _FORTIFY_SOURCE needs the optimiser: not in a Debug build, where it only warns.
list(TRANSFORM cppflags REPLACE "^(-D_FORTIFY_SOURCE=.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
message(STATUS "Debian's hardening flags: ${cppflags} ${cxxflags} ${ldflags}")
