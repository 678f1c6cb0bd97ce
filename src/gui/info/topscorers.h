#pragma once

#include "core/info/scorers.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"

#include <vector>

class QLabel;
class QStandardItemModel;

namespace trophalia {

class ChoiceList;

// The top scorers screen (Form33): every player with a goal, most goals first, from the rosters
// file, with the photo of the leader or of the scorer clicked.
class TopScorersScreen : public ShapedWindow
{
    Q_OBJECT

public:
    // The shirt number attached to each entry of the ranking.
    static constexpr int ShirtNumberRole = Qt::UserRole + 1;

    explicit TopScorersScreen(ScreenContext &context, QWidget *parent = nullptr);

    // A click on the ranking's entry `row`.
    void chooseEntry(int row);

private:
    void buildControls();
    // Image1 shows the scorer's photo; false (and the photo unchanged) when it cannot be loaded.
    bool showPhoto(const RosterRecord &record);

    ScreenContext &context_;
    WindowShape shape_;
    std::vector<ScorerEntry> ranking_;

    ChoiceList *list_ = nullptr; // List1
    QStandardItemModel *model_ = nullptr;
    QLabel *photo_ = nullptr;    // Image1
};

} // namespace trophalia
