#include "core/info/ballpage.h"

#include "core/info/textfilelines.h"

namespace trophalia {

using namespace Qt::StringLiterals;

QString BallSubject::movieName() const
{
    return u"stuff\\"_s + stem.toString() + u".swf"_s;
}

QString BallSubject::text(const AppFolder &folder) const
{
    return joinedTextFile(folder, u"stuff\\"_s + stem.toString() + u".txt"_s);
}

const std::array<BallSubject, 2> &ballSubjects()
{
    static const std::array<BallSubject, 2> subjects = {{
        {u"Official Match Ball", u"roteiro"},
        {u"Trophalia", u"kinas"},
    }};
    return subjects;
}

} // namespace trophalia
