/*
 * Builds a shaped info window whose combo box switches between the subjects listed by
 * ballSubjects(); each subject fills the title, a spaced caption, the scrolled text and the round
 * animation. The constructor shows subject 0 without playing its animation and leaves the combo
 * box on its placeholder. Only selectSubject, reached through the box's activated signal or a
 * direct call, starts the animation.
 */
#include "gui/info/ballscreen.h"

#include "core/info/ballpage.h"
#include "gui/info/browserkit.h"
#include "gui/player/movieplayer.h"
#include "gui/shell/screencontext.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRegion>

namespace trophalia {

using namespace Qt::StringLiterals;

BallScreen::BallScreen(ScreenContext &context, QWidget *parent) : ShapedWindow(parent), context_(context)
{
    setObjectName(Windows::OfficialBall.toString());
    // Its own wide picture: the ball's disc joined to the panel its outline is cut from.
    const QPixmap picture = windowPicture(u"ballscreen");
    // The same picture serves as background and outline, so the window takes that picture's size
    // and its shape is cut from it.
    dressShapedWindow(this, shape_, context_, picture, picture, u"FormShapest.shp");
    // These two rules are appended after the shared style, so they add to it rather than replace
    // it.
    setStyleSheet(shapedWindowStyle() + u"QLabel#Label1 { font-size: 10px; }"
                                        "QLabel#SubjectCaption { color: #c8d8e8; font-size: 11px; }"_s);
    // Centring comes only after dressShapedWindow has fixed the size, because centring uses the
    // current width and height.
    centreOnScreen(this);

    movie_ = new MoviePlayer(this);
    movie_->setObjectName(u"flash2"_s);
    movie_->setAccessibleName(u"Animation"_s);
    movie_->setGeometry(44, 44, 232, 232);
    // Round, like the disc it turns in.
    movie_->setMask(QRegion(movie_->rect(), QRegion::Ellipse));

    caption(this, u"Label2", u"Choose Subject"_s, QRect(330, 32, 100, 24), Qt::AlignLeft | Qt::AlignVCenter);
    subjects_ = dropDown(this, u"Combo2", u"Choose Subject"_s, QRect(432, 32, 156, 24));
    subjects_->setPlaceholderText(u"Official Match Ball"_s);
    subjects_->setCursor(handCursor());

    title_ = caption(this, u"Label17", QString(), QRect(330, 64, 280, 32), Qt::AlignLeft | Qt::AlignVCenter);
    styled(title_, "title");

    // The text area below sits inside this tint, inset 8 pixels left and right and 6 pixels top
    // and bottom.
    roundedShape(this, u"Shape1", QRect(326, 104, 290, 176), QColor(242, 210, 122, 120), 6);
    text_ = scrolledLabel(this, u"Label1"_s, QString(), QRect(334, 110, 276, 164));
    // Below the text, the subject's caption in spaced capitals.
    caption_ = caption(this, u"SubjectCaption", QString(), QRect(300, 282, 310, 16), Qt::AlignRight | Qt::AlignVCenter);
    QFont spaced = caption_->font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    caption_->setFont(spaced);

    auto *close = pictureButton(this, u"Image16", shellPicture(u"close"), QString(), QRect(600, 30, 18, 18), u"Close"_s);
    connect(close, &PictureButton::clicked, this, &QWidget::close);
    closeOnEscape(this, close);

    // Opening shows the ball; the list shows its initial text, nothing chosen yet.
    showSubject(0);
    for (const BallSubject &subject : ballSubjects())
        subjects_->addItem(subject.title.toString());
    // Adding the first item to an empty combo box makes it current, so the index is reset to -1 to
    // show the placeholder; a programmatic change does not emit activated, so the ball stays
    // shown.
    subjects_->setCurrentIndex(-1);
    connect(subjects_, &QComboBox::activated, this, &BallScreen::selectSubject);
}

void BallScreen::showSubject(int index)
{
    // The index is not checked here; callers pass 0 or an index that selectSubject has already
    // bounded.
    const BallSubject &subject = ballSubjects()[static_cast<std::size_t>(index)];
    title_->setText(subject.title.toString());
    // A title such as Official Match Ball gives the caption TR 2005 · OFFICIAL MATCH BALL.
    caption_->setText(u"TR 2005 · "_s + subject.title.toString().toUpper());
    movie_->loadMovie(context_.folder.existingPath(subject.movieName()));
    text_->setText(subject.text(context_.folder));
}

void BallScreen::selectSubject(int index)
{
    // Indexes outside the subject list, including -1 from an empty choice, are ignored.
    if (index < 0 || index >= static_cast<int>(ballSubjects().size()))
        return;
    showSubject(index);
    // Only a choice plays the animation; the opening view loads it without playing.
    movie_->play();
    movie_->setBackgroundColor(QColor(Qt::black));
}

} // namespace trophalia
