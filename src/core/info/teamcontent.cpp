#include "core/info/teamcontent.h"

#include "core/info/rosterfile.h"
#include "core/info/textfilelines.h"

namespace trophalia {

using namespace Qt::StringLiterals;

QString teamText(const AppFolder &folder, QStringView teamName)
{
    return joinedTextFile(folder, u"teams\\"_s + teamName.toString() + u"\\texto.txt"_s);
}

QString coachText(const AppFolder &folder, QStringView teamName)
{
    return textFileAfterBreaks(folder, u"teams\\"_s + teamName.toString() + u"\\coach.txt"_s);
}

QString teamAnimationName(QStringView teamName)
{
    return u"teams\\"_s + teamName.toString() + u".swf"_s;
}

QString anthemName(QStringView teamName)
{
    return u"teams\\"_s + teamName.toString() + u"-him.mus"_s;
}

QString coachPhotoName(QStringView teamCaption)
{
    // The coach photo is keyed by team code, so "Germany" and "GERMANY" both give coaches\GER.jpg.
    return u"coaches\\"_s + teamCodeOf(teamCaption) + u".jpg"_s;
}

QString flagName(QStringView teamName)
{
    return u"banderas\\"_s + teamName.toString() + u".gif"_s;
}

} // namespace trophalia
