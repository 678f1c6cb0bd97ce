#pragma once

#include "core/info/rostersnapshot.h"
#include "gui/shell/screencontext.h"

#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace trophalia {

class ChoiceList;
class PhotoFade;
class PlayerListModel;

// The player database (Form23): every player of the rosters file in one list, filtered by team or
// searched by name at every keystroke, and the chosen player's record with photo, flag and
// tournament statistics. It opens on a player drawn at random and stays above the other windows.
// The list is a model over the roster, so a search over tens of thousands of players stays instant.
class PlayerDatabaseScreen : public QWidget
{
    Q_OBJECT

public:
    // A whole number drawn uniformly from 0 to n - 1.
    using Draw = std::function<int(int n)>;

    explicit PlayerDatabaseScreen(ScreenContext &context, QWidget *parent = nullptr);
    PlayerDatabaseScreen(ScreenContext &context, Draw draw, QWidget *parent = nullptr);

    void filterByTeam(const QString &filterText); // Combo1
    void search(const QString &text);             // Text1, at every keystroke
    void choosePlayer(const QString &playerName);  // List1

    PhotoFade &photoFade() const { return *fade_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void showPlayer(const RosterRecord &record);

    ScreenContext &context_;
    Draw draw_;
    RosterSnapshot snapshot_;

    QComboBox *teamFilter_ = nullptr; // Combo1
    ChoiceList *list_ = nullptr;      // List1
    PlayerListModel *model_ = nullptr;
    QLineEdit *searchBox_ = nullptr;  // Text1
    QLabel *flag_ = nullptr;          // Image1
    PhotoFade *fade_ = nullptr;       // Picture1, Picture2, Timer1
};

} // namespace trophalia
