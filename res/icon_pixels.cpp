// A build tool: decodes the window icon's PNGs once, when the program is built, into a C++
// source of premultiplied pixels (icon_pixels.h), so that no start of the program decodes them.
//
//   icon_pixels OUT.cpp PNG...     each PNG square, given smallest first
//
// Decoded by Qt's own PNG reader and premultiplied by Qt's own conversion: the pixels are those
// that QIcon::addFile would have made of the same files.
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels OUT.cpp PNG...\n");
        return 2;
    }
    QString out = QStringLiteral(
        "// Written by icon_pixels from the window icon's PNGs; not to be edited.\n"
        "#include \"icon_pixels.h\"\n\nnamespace {\n");
    QString table;
    for (int i = 2; i < argc; ++i) {
        QImageReader reader(QString::fromLocal8Bit(argv[i]), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "icon_pixels: %s: %s\n", argv[i],
                         image.isNull() ? qPrintable(reader.errorString()) : "not square");
            return 1;
        }
        const int size = image.width();
        out += QStringLiteral("\nconst std::uint32_t kPixels%1[] = {").arg(size);
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x)
                out += ((x % 8) ? QStringLiteral(" ") : QStringLiteral("\n    ")) +
                       QStringLiteral("0x%1,").arg(row[x], 8, 16, QLatin1Char('0'));
        }
        out += QStringLiteral("\n};\n");
        table += QStringLiteral("    {%1, kPixels%1},\n").arg(size);
    }
    out += QStringLiteral("\n}  // namespace\n\nconst IconPixels kIconPixels[] = {\n") + table +
           QStringLiteral("};\nconst std::size_t kIconPixelsCount = %1;\n").arg(argc - 2);
    FILE* f = std::fopen(argv[1], "w");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    const QByteArray bytes = out.toUtf8();
    const bool written = std::fwrite(bytes.constData(), 1, bytes.size(), f) == size_t(bytes.size());
    if (std::fclose(f) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
