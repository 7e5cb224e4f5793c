# SPDX-License-Identifier: MIT
# The library for those who build without CMake, in the development component: a pkg-config file
# (`pkg-config --cflags --libs velmora`) and a qmake module in Qt's own mkspecs folder
# (`QT += velmora`). Both are written when installed, for the prefix installed into (see
# cmake/VelmoraInstallDevelopmentFiles.cmake).
# Qt's mkspecs folder, relative to Qt's prefix (lib/<arch>/qt6/mkspecs on Debian): the same
# folder under the prefix installed into, where qmake looks when that prefix is Qt's own.
set(velmora_mkspecs_dir ${QT6_INSTALL_MKSPECS})
if(NOT velmora_mkspecs_dir)
    set(velmora_mkspecs_dir ${CMAKE_INSTALL_LIBDIR}/qt6/mkspecs)
endif()
install(CODE "
    set(TEMPLATES \"${PROJECT_SOURCE_DIR}/cmake\")
    set(LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
    set(INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
    set(MKSPECSDIR \"${velmora_mkspecs_dir}\")
    set(PROJECT_VERSION \"${PROJECT_VERSION}\")
    set(VELMORA_HOMEPAGE \"${VELMORA_HOMEPAGE}\")
    set(VELMORA_QT_MINIMUM \"${VELMORA_QT_MINIMUM}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/VelmoraInstallDevelopmentFiles.cmake\")
    " COMPONENT development)
