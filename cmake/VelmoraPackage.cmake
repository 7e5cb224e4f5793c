# The Debian package: `cpack -G DEB` in a build folder (scripts/package). It holds what
# `cmake --install` installs; its dependencies are found by dpkg-shlibdeps from the libraries the
# program links, so they follow whatever the build machine's Qt and Box2D are.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <developers@velmora.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${VELMORA_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "widgets of a window that fall, tumble and come to rest")
# The long description, after the summary line; dpkg wants it in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora is a desktop toy that turns the ordinary widgets of a window into
rigid bodies. At a click on its toolbar a check box, an edit box, sliders,
scroll bars, buttons and more fall under gravity, collide, tumble and come to
rest on the window's floor, and keep working while they lie turned.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
