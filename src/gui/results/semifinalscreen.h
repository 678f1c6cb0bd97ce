#pragma once

#include "core/tournament/semifinalstage.h"
#include "gui/results/knockoutscreen.h"
#include "gui/widgets/twips.h"

namespace trophalia {

struct ScreenContext;

// The semifinals screen (Form4): the group A winner against the group B runner-up and the group A
// runner-up against the group B winner, with flags, local kick-offs, stadiums and four score
// boxes. The boxes take scores only once the group stage is complete and lock when all four are
// in. It keeps the final screen (Form6) open below itself and reopens it after every change, so
// the final always shows the finalists and results as they now stand.
class SemifinalScreen : public KnockoutScreen
{
    Q_OBJECT

public:
    // It opens this far below the group stage screen's top, as the screens were designed.
    static constexpr int kBelowGroupStage = twipsToPixels(950);

    explicit SemifinalScreen(ScreenContext &context, QWidget *parent = nullptr);

protected:
    KnockoutKeystroke typeScore(std::size_t box, const ScoreText &typed, std::span<const ScoreText> shown) override;
    StageResult unlockStage() override;
    void reload() override;
    StageResult changeShootOut(int m, const ShootOut &shootOut) override;
    std::optional<QString> unlockQuestion() const override;

private:
    void load();
    void offerLaunches();
};

} // namespace trophalia
