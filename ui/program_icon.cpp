/*
 * Returns the first of two Qt resource paths that exists as an icon, SVG before PNG, else a null
 * icon.
 */
#include "program_icon.h"

#include <QFile>

QIcon LoadProgramIcon()
{
    static const char* const kCandidates[] = {":/icons/vizora.svg", ":/icons/vizora.png"};
    for (const char* path : kCandidates)
        if (QFile::exists(QString::fromLatin1(path))) return QIcon(QString::fromLatin1(path));
    return QIcon();
}
