#pragma once

#include "core/tournament/quarterfinalstage.h"
#include "gui/results/knockoutscreen.h"

namespace trophalia {

struct ScreenContext;

// The quarter-finals screen (Form3) of a tournament of three groups: A2 v B2, A1 v M23, C1 v M13
// and B1 v C2, with flags, local kick-offs, stadiums and eight score boxes. The boxes open only
// when the three groups are complete (every other count wipes and closes them) and lock when all
// eight scores are in; the winners become the semifinalists (StageKeys::Semifinalists). It keeps
// the semifinals (Form4) and the final (Form6) open beside it and reopens them after every change.
// This tournament plays two groups, and no screen of it opens this one.
class QuarterFinalsScreen : public KnockoutScreen
{
    Q_OBJECT

public:
    explicit QuarterFinalsScreen(ScreenContext &context, QWidget *parent = nullptr);

protected:
    KnockoutKeystroke typeScore(std::size_t box, const ScoreText &typed, std::span<const ScoreText> shown) override;
    StageResult unlockStage() override;
    void reload() override;
    StageResult changeShootOut(int m, const ShootOut &shootOut) override;

private:
    void load();
    void offerLaunches();
};

} // namespace trophalia
