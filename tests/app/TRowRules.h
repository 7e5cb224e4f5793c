// SPDX-License-Identifier: MIT
#pragma once

// The rows a reset ("Ripristina") deals the widgets into, checked against their rules.

#include "TProxyControl.h"
#include "uFormFmxPhysics.h"

#include <QTest>

#include <algorithm>

using Velmora::TProxyControl;

// The physics widgets in the order a reset dealt them: rows top to bottom, each left to right.
inline std::vector<const TControl*> DealtOrder(const TFormFmxPhysics& form) {
    const std::vector<TControl*> controls = ControlsOf(form);
    std::vector<const TControl*> dealt(controls.begin(), controls.end());
    std::sort(dealt.begin(), dealt.end(), [](const TControl* a, const TControl* b) {
        return std::make_pair(a->GetPositionY(), a->GetPositionX()) <
               std::make_pair(b->GetPositionY(), b->GetPositionX());
    });
    return dealt;
}

inline QString NameOf(const TControl& c) {
    return static_cast<const TProxyControl&>(c).Proxy().objectName();
}

// Checks a deal against the row rules, in single precision as the rows are laid out: the first
// widget at (10, 50); every next one either 10 px right of the one before, in the same row, or,
// only where it would pass `limit` there, at x = 10 in a new row whose top is the previous row's
// top + the tallest height of that row, the new row's first widget counted + 10. All upright,
// none past `limit`.
inline void VerifyRows(const std::vector<const TControl*>& dealt, float limit) {
    const TControl* first = dealt.front();
    QCOMPARE(first->GetPositionX(), 10.0f);
    QCOMPARE(first->GetPositionY(), 50.0f);
    float rowTop = 50.0f;
    float tallest = first->GetHeight();
    for (std::size_t i = 1; i < dealt.size(); ++i) {
        const TControl& previous = *dealt[i - 1];
        const TControl& c = *dealt[i];
        const float nextX = previous.GetPositionX() + previous.GetWidth() + 10.0f;
        tallest = std::max(tallest, c.GetHeight());
        if (c.GetPositionY() == rowTop) {
            QVERIFY2(c.GetPositionX() == nextX, qPrintable(NameOf(c) + " not next in its row"));
        } else {
            QVERIFY2(nextX + c.GetWidth() > limit, qPrintable(NameOf(c) + " fitted its row"));
            QCOMPARE(c.GetPositionX(), 10.0f);
            QCOMPARE(c.GetPositionY(), rowTop + tallest + 10.0f);
            rowTop = c.GetPositionY();
            tallest = c.GetHeight();
        }
    }
    for (const TControl* c : dealt) {
        QVERIFY2(c->GetPositionX() + c->GetWidth() <= limit, qPrintable(NameOf(*c)));
        QCOMPARE(c->GetRotationAngle(), 0.0f);
    }
}
