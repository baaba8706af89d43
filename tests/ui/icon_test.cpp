// The window icon, made of the pixels that the build decoded, against the PNGs themselves as
// QIcon::addFile makes an icon of them: the same sizes and, at every size, the same pixels.
#include <QIcon>
#include <QPixmap>
#include <QTest>

#include "app_icon.h"
#include "app_identity.h"

class IconTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsThePngs();
};

void IconTest::sameAsThePngs()
{
    const QIcon icon = VizoraIcon();
    QIcon fromFiles;
    const QList<int> sizes(std::begin(kIconSizes), std::end(kIconSizes));
    for (int size : sizes)
        fromFiles.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(kAppId)).arg(size),
                          QSize(size, size));
    QCOMPARE(icon.availableSizes(), fromFiles.availableSizes());
    QCOMPARE(icon.availableSizes().size(), sizes.size());
    // The X11 window hands each size to the window manager in this format.
    for (const QSize& size : fromFiles.availableSizes()) {
        const QImage want = fromFiles.pixmap(size).toImage();
        const QImage got = icon.pixmap(size).toImage();
        QCOMPARE(got.size(), size);
        QCOMPARE(got.format(), want.format());
        QCOMPARE(got.convertToFormat(QImage::Format_ARGB32),
                 want.convertToFormat(QImage::Format_ARGB32));
    }
    // Between the sizes, Qt scales the nearest larger one, the same for both.
    QCOMPARE(icon.pixmap(QSize(24, 24)).toImage(), fromFiles.pixmap(QSize(24, 24)).toImage());
}

QTEST_MAIN(IconTest)
#include "icon_test.moc"
