// SPDX-License-Identifier: MIT
#pragma once

/// \file
/// What every header of the library includes: the version macros (version.h) and the export
/// macro.

#include <velmora/version.h>

#include <QtCore/qglobal.h>

/// \def VELMORA_EXPORT
/// Marks what the Velmora library exports; everything else in it is hidden.
#if defined(VELMORA_BUILD_LIBRARY)
#define VELMORA_EXPORT Q_DECL_EXPORT
#else
#define VELMORA_EXPORT Q_DECL_IMPORT
#endif
