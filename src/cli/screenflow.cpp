#include "cli/screenflow.h"

namespace trophalia::cli {

using namespace Qt::StringLiterals;

QString ofValues(qint64 count, qint64 values)
{
    return QString::number(count) + u" of "_s + QString::number(values) + u" values"_s;
}

SemifinalView openSemifinals(Tournament &tournament, QStringList &failures)
{
    failures << tournament.openGroupStage().evaluation.failures;
    failures << tournament.openFinalStage().failures;
    SemifinalView view = tournament.openSemifinals();
    failures << view.failures;
    return view;
}

QuarterfinalView openQuarterfinals(Tournament &tournament, QStringList &failures)
{
    failures << tournament.openGroupStage().evaluation.failures;
    QuarterfinalView view = tournament.openQuarterfinals();
    failures << view.failures;
    failures << tournament.openSemifinals().failures;
    return view;
}

QString quarterfinalsClosed(qint64 cuenta)
{
    return u"the quarter-finals are closed: the three groups are not complete ("_s
        + ofValues(cuenta, QuarterfinalStage::kThreeGroupValues) + u")"_s;
}

} // namespace trophalia::cli
