// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>

/// Base of a row in a TEST_P table: the row's Name, which gtest prints for the parameter and
/// which, through CaseName, ends the test's name (and so ctest's). Derive as
/// `struct TRowCase : TNamedCase<TRowCase> { ... };` and write rows as `TRowCase{"Name", ...}`.
template <typename TCase> struct TNamedCase {
    const char* Name; // letters, digits and underscores only: gtest builds test names from it

    /// Prints the row as its name. An exact match for the row type, so gtest prefers it to its
    /// own byte dump.
    friend void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }
};

/// Names each instantiated test after its row: the last argument of INSTANTIATE_TEST_SUITE_P.
inline constexpr auto CaseName = [](const auto& info) { return std::string(info.param.Name); };
