#include "app_icon.h"

#include <QString>

QIcon VizoraIcon()
{
    // Registers icons.qrc; from a static library the linker would otherwise leave it out.
    Q_INIT_RESOURCE(icons);
    // PNGs rather than the SVG: they need no image plug-in at run time, and the 16 and 32 px
    // ones are drawn for their size.
    static constexpr int kSizes[] = {16, 32, 48, 64, 96, 128, 256};
    QIcon icon;
    for (int size : kSizes)
        icon.addFile(QStringLiteral(":/icons/be.vizora.Vizora-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}
