#pragma once

#include <QFont>
#include <QRect>

// Dialog units to pixels. Horizontally a unit is a quarter of the horizontal base, which is the
// average width of the 52 letters a-z A-Z in the dialog font (widened by the builder where a
// template text needs it); vertically an eighth of the font's height in whole pixels, rounded up:
// each line of a multi-line edit advances by the exact height, and where the font's own whole-pixel
// height is rounded down (7.5 pt DejaVu Sans: 11 pixels against 11.64) a box four lines high
// would cut off its fourth line.
struct DialogUnits {
    double baseX = 0;  // pixels per four horizontal units
    int baseY = 0;     // pixels per eight vertical units

    static DialogUnits FromFont(const QFont& font);
    static double AverageLetterWidth(const QFont& font);
    static int LineHeight(const QFont& font);

    int MapX(int dlu) const;
    int MapY(int dlu) const;
    // Maps the edges, so that neighbouring rectangles stay neighbours.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;
};
