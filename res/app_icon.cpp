#include "app_icon.h"

#include <QString>

#include "app_identity.h"

QIcon VizoraIcon()
{
    // Registers icons.qrc; from a static library the linker would otherwise leave it out.
    Q_INIT_RESOURCE(icons);
    // PNGs rather than the SVG: they need no image plug-in at run time, and the 16 and 32 px
    // ones are drawn for their size.
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(kAppId)).arg(size),
                     QSize(size, size));
    return icon;
}
