#pragma once

#include "gui/shell/windowrequests.h"
#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"

#include <QString>

#include <optional>

class QLabel;

namespace trophalia {

class MoviePlayer;
struct ScreenContext;

// The stadium detail (Form9): one stadium's name, text, animation, matches, capacity and home
// team, from stadiums\<stadium>\. It is opened through openStadiumDetail, which closes an open
// detail first, so each detail shows the stadium of its request for its whole life. Closing it
// closes the stadium map too and shows the banner panel again.
class StadiumDetail : public ShapedWindow, public TakesRequest<StadiumDetailRequest>
{
    Q_OBJECT

public:
    explicit StadiumDetail(ScreenContext &context, QWidget *parent = nullptr);

    // Read when the window is first shown.
    void take(const StadiumDetailRequest &request) override { request_ = request; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load(const QString &stadiumCity);

    ScreenContext &context_;
    WindowShape shape_;
    std::optional<StadiumDetailRequest> request_;
    bool loaded_ = false;

    QLabel *nameLabel_ = nullptr;    // Label1
    QLabel *textLabel_ = nullptr;    // Label16
    MoviePlayer *movie_ = nullptr;   // flash1
    QLabel *matchLabels_[5] = {};    // Label4 to Label8
    QLabel *capacityLabel_ = nullptr; // Label11
    QLabel *teamLabel_ = nullptr;    // Label12
};

} // namespace trophalia
