/*
 * Builds the stadium detail window and fills it from StadiumPage once, the first time it is shown
 * after a request was taken. load writes the five match lines, the team, the capacity, the text
 * and the fitted upper-case title, and loads the stadium's movie only when the page was found. On
 * closing, the decision to close the map and bring back the banner waits for the event loop, so a
 * detail replaced by another one leaves both alone.
 */
#include "gui/info/stadiumdetail.h"

#include "core/info/stadiumpage.h"
#include "gui/info/browserkit.h"
#include "gui/player/movieplayer.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace trophalia {

using namespace Qt::StringLiterals;

StadiumDetail::StadiumDetail(ScreenContext &context, QWidget *parent) : ShapedWindow(parent), context_(context)
{
    setObjectName(Windows::StadiumDetail.toString());
    dressShapedWindow(this, shape_, context_, menuBackground(context_), MainMenu::builtInPicture(), u"FormShapefr.shp");
    setStyleSheet(shapedWindowStyle());
    centreOnScreen(this);

    nameLabel_ = styled(caption(this, u"Label1", u"Estadios"_s, QRect(22, 16, 296, 40), Qt::AlignLeft | Qt::AlignVCenter),
                        "title");

    // The stadium text, top left; a long text scrolls instead of running off the window.
    textLabel_ = scrolledLabel(this, u"Label16"_s, u"Label16"_s, QRect(20, 64, 236, 144));

    movie_ = new MoviePlayer(this);
    movie_->setObjectName(u"flash1"_s);
    movie_->setAccessibleName(u"Stadium animation"_s);
    movie_->setGeometry(258, 66, 224, 140);

    styled(caption(this, u"Label10", u"MATCHES"_s, QRect(22, 210, 220, 16), Qt::AlignLeft | Qt::AlignVCenter), "heading");
    // The five match labels, Label4 to Label8, sit one every 14 pixels, from y 226 down to 282.
    for (int i = 0; i < 5; ++i) {
        matchLabels_[i] = caption(this, QString(u"Label"_s + QString::number(4 + i)), u"Matches"_s,
                                  QRect(22, 226 + 14 * i, 236, 14), Qt::AlignLeft | Qt::AlignVCenter);
    }

    styled(caption(this, u"Label2", u"CAPACITY"_s, QRect(262, 216, 100, 16), Qt::AlignLeft | Qt::AlignVCenter),
           "heading");
    capacityLabel_ = caption(this, u"Label11", u"Seats"_s, QRect(262, 232, 100, 18), Qt::AlignLeft | Qt::AlignVCenter);
    styled(caption(this, u"Label9", u"TEAM"_s, QRect(366, 216, 120, 16), Qt::AlignLeft | Qt::AlignVCenter), "heading");
    teamLabel_ = caption(this, u"Label12", u"Seats"_s, QRect(366, 232, 118, 40), Qt::AlignLeft | Qt::AlignTop);
    teamLabel_->setWordWrap(true);

    auto *close = pictureButton(this, u"Image12", shellPicture(u"close"), QString(), QRect(466, 14, 18, 18), u"Close"_s);
    connect(close, &PictureButton::clicked, this, &QWidget::close);
    closeOnEscape(this, close);
}

void StadiumDetail::showEvent(QShowEvent *event)
{
    ShapedWindow::showEvent(event);
    // loaded_ is set before loading, so a later show after hiding does not reload. Without a
    // request nothing is loaded and the placeholder texts remain.
    if (!loaded_ && request_) {
        loaded_ = true;
        load(request_->stadiumCity);
    }
}

void StadiumDetail::load(const QString &stadiumCity)
{
    setWindowTitle(stadiumCity);
    const StadiumPage page = StadiumPage::read(context_.folder, stadiumCity);
    for (int i = 0; i < 5; ++i)
        matchLabels_[i]->setText(page.matches[static_cast<std::size_t>(i)]);
    teamLabel_->setText(page.team);
    capacityLabel_->setText(page.capacity);
    textLabel_->setText(labelText(page.text));
    setFittedTitle(nameLabel_, page.name.toUpper());
    nameLabel_->setAccessibleName(page.name);
    // When the page was not found, no movie is loaded into the player.
    if (page.found)
        movie_->loadMovie(context_.folder.existingPath(StadiumPage::movieName(stadiumCity)));
}

void StadiumDetail::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing the detail closes the map too and brings the banner back, unless the detail was
    // closed to make room for the next stadium's: that one is open by the time this runs.
    Navigator *navigator = &context_.navigator;
    // The check runs on the next turn of the event loop, when any replacing detail is already
    // open. The lambda captures the navigator, not this window, and the timer is tied to the
    // navigator's lifetime, so the callback does not depend on this closed window.
    QTimer::singleShot(0, navigator, [navigator] {
        if (navigator->isOpen(Windows::StadiumDetail))
            return;
        navigator->close(Windows::StadiumMap);
        navigator->show(Windows::BannerPanel);
    });
}

} // namespace trophalia
