#pragma once

#include "gui/widgets/clstransform.h"
#include "gui/widgets/shapedwindow.h"

#include <QString>

class QLabel;

namespace trophalia {

class MoviePlayer;
struct ScreenContext;

// The stadium detail (Form9): one stadium's name, text, animation, matches, capacity and home
// team, from stadiums\<stadium>\. It is opened through OpenStadiumDetail, which closes an open
// detail first, so each detail shows one stadium for its whole life. Closing it closes the
// stadium map too and shows the banner panel again.
class StadiumDetail : public ShapedWindow
{
    Q_OBJECT
    // The StadiumCity to show, set before the window is shown.
    Q_PROPERTY(QString stadium MEMBER stadium_)

public:
    explicit StadiumDetail(ScreenContext &context, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load();

    ScreenContext &context_;
    clsTransForm shape_;
    QString stadium_;
    bool loaded_ = false;

    QLabel *nameLabel_ = nullptr;    // Label1
    QLabel *textLabel_ = nullptr;    // Label16
    MoviePlayer *movie_ = nullptr;   // flash1
    QLabel *matchLabels_[5] = {};    // Label4 to Label8
    QLabel *capacityLabel_ = nullptr; // Label11
    QLabel *teamLabel_ = nullptr;    // Label12
};

} // namespace trophalia
