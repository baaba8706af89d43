#include "app_icon.h"

#include <QImage>
#include <QPixmap>

#include "icon_pixels.h"

QIcon VizoraIcon()
{
    // The PNGs of icons.qrc, decoded when the program was built: Qt would decode all seven at
    // every start (QIcon::addFile reads each file at once), and load every image-format plug-in
    // to ask which one reads PNG, before the window is shown. The 16 and 32 px ones are drawn
    // for their size; the X11 window hands every size to the window manager.
    QIcon icon;
    for (std::size_t i = 0; i < kIconPixelsCount; ++i) {
        const IconPixels& p = kIconPixels[i];
        const QImage image(reinterpret_cast<const uchar*>(p.pixels), p.size, p.size,
                           p.size * static_cast<qsizetype>(sizeof(std::uint32_t)),
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
