/*
 * Turns dialog units into pixels: FromFont takes both bases from the font, then MapX, MapY and
 * MapDialogRect scale by a quarter and an eighth of them.
 */
#include "dialog_units.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

double DialogUnits::AverageLetterWidth(const QFont& font)
{
    static const QString kLetters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return QFontMetricsF(font).horizontalAdvance(kLetters) / 52.0;
}

int DialogUnits::LineHeight(const QFont& font)
{
    const int exact = static_cast<int>(std::ceil(QFontMetricsF(font).height()));
    // The larger of the whole-pixel height and the rounded-up exact height, so the result is never
    // below the exact height.
    return std::max(QFontMetrics(font).height(), exact);
}

DialogUnits DialogUnits::FromFont(const QFont& font)
{
    return DialogUnits{AverageLetterWidth(font), LineHeight(font)};
}

int DialogUnits::MapX(int dlu) const
{
    return static_cast<int>(std::lround(dlu * baseX / 4.0));
}

int DialogUnits::MapY(int dlu) const
{
    return static_cast<int>(std::lround(dlu * baseY / 8.0));
}

QRect DialogUnits::MapDialogRect(int x, int y, int cx, int cy) const
{
    const int left = MapX(x), top = MapY(y);
    // Width is right edge minus left: x 10, cx 10 at baseX 6 gives left 15, right 30, width 15.
    return QRect(left, top, MapX(x + cx) - left, MapY(y + cy) - top);
}
