# The Debian packages: `cpack -G DEB` in a build folder configured for the prefix /usr
# (scripts/package). Split as Debian splits a library and its users:
#   velmora            the program, its desktop entry, icon and metadata       (component program)
#   libvelmora0.2      the shared library, named after its soname              (component runtime)
#   libvelmora-dev     the headers and the CMake package                       (component development)
# Their dependencies on Qt and Box2D are found by dpkg-shlibdeps from the libraries linked, so
# they follow whatever the build machine's are; the packages' own on each other are exact.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <developers@velmora.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${VELMORA_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's own library is not on the system while it is packed: dpkg-shlibdeps finds it in
# the build folder and leaves it to the exact dependency below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/libvelmora)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program runtime development)

set(velmora_runtime_package libvelmora${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(velmora_exact "(= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME velmora)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "${velmora_runtime_package} ${velmora_exact}")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
    "widgets of a window that fall, tumble and come to rest
Velmora is a desktop toy that turns the ordinary widgets of a window into
rigid bodies. At a click on its toolbar a check box, an edit box, sliders,
scroll bars, buttons and more fall under gravity, collide, tumble and come to
rest on the window's floor, keep working while they lie turned, and fly back
to their places at the next click.")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${velmora_runtime_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# A shlibs file, so that programs built against the library depend on this package, and the
# ldconfig trigger.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "makes the widgets of any Qt Widgets window fall, and puts them back
Velmora turns the child widgets of any Qt Widgets container into rigid bodies
(Box2D) that fall, collide and come to rest inside it, still usable while
they lie turned; the user may pick one up and throw it, or shake the window.
Put back flies every widget home into its layout, exactly as it was.
This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libvelmora-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "${velmora_runtime_package} ${velmora_exact}, qt6-base-dev (>= 6.4), libbox2d-dev")
# The headers and the CMake files hold no binary: nothing for dpkg-shlibdeps to find.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SHLIBDEPS OFF)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "makes the widgets of any Qt Widgets window fall - development files
Velmora turns the child widgets of any Qt Widgets container into rigid bodies
(Box2D) that fall, collide and come to rest inside it, and puts them back.
This package holds the headers and the CMake package:
find_package(Velmora 0.2) gives the target Velmora::Velmora.")
include(CPack)
