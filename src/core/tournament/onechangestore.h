#pragma once

#include "core/tournament/tournamentoverlay.h"

#include <QStringList>

#include <memory>

namespace trophalia {

// A store that passes everything through to the one below it, except while a change is being
// gathered: then what the tournament's steps write is kept in memory, where the following steps
// read it, and it reaches the store below only at the end, as one change: each results file
// written once, whole, from its old bytes straight to its new ones, and every key in one save. So
// the steps of one key press (the box emptied, then its character) never leave their middle on
// disk, and a kill at any moment finds the files before or after the whole key press.
//
// While gathering, the store below is read once for each file and the stage keys once in all
// (TournamentStore::holdReads).
class OneChangeStore : public TournamentStore
{
public:
    explicit OneChangeStore(std::shared_ptr<TournamentStore> below);

    // Starts gathering; a change begun inside another belongs to the outer one.
    void begin();
    // Ends the change begun last; the outermost one writes what was gathered. The steps that could
    // not be written, as TournamentStore names them.
    QStringList end();

    const AppFolder &folder() const override { return below_->folder(); }
    std::optional<QByteArray> readFile(const QString &fileName) const override;
    bool writeFile(const QString &fileName, const QByteArray &bytes) override;
    std::optional<QString> value(const StageKey &key) const override;
    bool setValue(const StageKey &key, const std::optional<QString> &value) override;
    bool setValues(const std::vector<KeyChange> &changes) override;
    void holdReads(bool hold) override;

private:
    TournamentStore &current() { return overlay_ ? *overlay_ : *below_; }
    const TournamentStore &current() const { return overlay_ ? *overlay_ : *below_; }

    std::shared_ptr<TournamentStore> below_;
    std::unique_ptr<TournamentOverlay> overlay_;
    int depth_ = 0;
};

} // namespace trophalia
