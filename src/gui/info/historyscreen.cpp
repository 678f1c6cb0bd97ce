/*
 * Builds the history window. Combo2 lists the subjects found in the content folder, and choosing
 * one reads that subject's page and fills the fitted title, the picture, the scrolled text and the
 * games list. The window reuses the main menu's outline and picture, and it selects the first
 * subject itself when any exist.
 */
#include "gui/info/historyscreen.h"

#include "core/info/historypage.h"
#include "gui/info/browserkit.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/screencontext.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>

namespace trophalia {

using namespace Qt::StringLiterals;

HistoryScreen::HistoryScreen(ScreenContext &context, QWidget *parent) : ShapedWindow(parent), context_(context)
{
    setObjectName(Windows::History.toString());
    setWindowTitle(u"Form15"_s);
    dressShapedWindow(this, shape_, context_, menuBackground(context_), MainMenu::builtInPicture(), u"FormShapefr.shp");
    // Label6, the games list, gets a small monospace font on top of the shared style.
    setStyleSheet(shapedWindowStyle() + u"QLabel#Label6 { font-family: monospace; font-size: 10px; }"_s);
    centreOnScreen(this);

    caption(this, u"Label2", u"Choose Subject"_s, QRect(22, 16, 100, 22), Qt::AlignLeft | Qt::AlignVCenter);
    subjects_ = dropDown(this, u"Combo2", u"Choose Subject"_s, QRect(124, 15, 196, 24));
    subjects_->setCursor(handCursor());

    title_ = caption(this, u"Label1", QString(), QRect(22, 42, 300, 24), Qt::AlignLeft | Qt::AlignVCenter);
    styled(title_, "title");

    picture_ = new QLabel(this);
    picture_->setObjectName(u"Image1"_s);
    picture_->setGeometry(22, 74, 164, 123);
    picture_->setScaledContents(true);

    text_ = scrolledLabel(this, u"Label4"_s, QString(), QRect(198, 70, 284, 130));

    roundedShape(this, u"Shape1", QRect(18, 206, 466, 82), QColor(244, 241, 230, 90), 6);
    games_ = scrolledLabel(this, u"Label6"_s, QString(), QRect(26, 210, 452, 74));
    // Unlike the main text, the games list keeps each of its lines unwrapped.
    games_->setWordWrap(false);

    auto *close = pictureButton(this, u"Image16", shellPicture(u"close"), QString(), QRect(466, 14, 18, 18), u"Close"_s);
    connect(close, &PictureButton::clicked, this, &QWidget::close);
    closeOnEscape(this, close);

    subjects_->addItems(HistoryPage::subjects(context_.folder));
    // activated fires only for user choices, so the first subject below is shown by calling
    // selectSubject directly.
    connect(subjects_, &QComboBox::activated, this, &HistoryScreen::selectSubject);
    // An empty subject list leaves the title, picture and texts blank.
    if (subjects_->count() > 0) {
        subjects_->setCurrentIndex(0);
        selectSubject(0);
    }
}

void HistoryScreen::selectSubject(int index)
{
    // Indexes outside the list, such as -1, are ignored.
    if (index < 0 || index >= subjects_->count())
        return;
    const QString subject = subjects_->itemText(index);
    // The page is read from the content folder on every choice; nothing is cached.
    const HistoryPage page = HistoryPage::read(context_.folder, subject);
    setFittedTitle(title_, subject);
    showContentPicture(picture_, context_, page.pictureName);
    picture_->setAccessibleName(subject);
    // Only a page that states an alignment changes it; otherwise the alignment left by the
    // previous subject stays. Centred gives horizontally centred text, and any other value gives
    // left-aligned text.
    if (page.alignment) {
        const Qt::Alignment horizontal =
            *page.alignment == HistoryPage::Alignment::Centred ? Qt::AlignHCenter : Qt::AlignLeft;
        text_->setAlignment(horizontal | Qt::AlignTop);
    }
    text_->setText(labelText(page.text));
    games_->setText(labelText(page.games));
}

} // namespace trophalia
