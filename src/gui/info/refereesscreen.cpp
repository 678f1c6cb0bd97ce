/*
 * Builds the referees window and fills its drop-down with the referee names RefereePage reads from
 * the context's folder. Choosing a name, through the combo's activated signal or a direct call to
 * selectReferee, refills the fitted title, the scrolled text and the photo for that name. The
 * constructor shows the first name at once when there is one, so while names exist the window does
 * not open on its placeholder texts.
 */
#include "gui/info/refereesscreen.h"

#include "core/info/refereepage.h"
#include "gui/info/browserkit.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/screencontext.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"

#include <QComboBox>
#include <QLabel>

namespace trophalia {

using namespace Qt::StringLiterals;

RefereesScreen::RefereesScreen(ScreenContext &context, QWidget *parent) : ShapedWindow(parent), context_(context)
{
    setObjectName(Windows::Referees.toString());
    setWindowTitle(u"Form30"_s);
    dressShapedWindow(this, shape_, context_, menuBackground(context_), MainMenu::builtInPicture(), u"FormShapefr.shp");
    setStyleSheet(shapedWindowStyle());
    centreOnScreen(this);

    caption(this, u"Label14", u"Select Referee"_s, QRect(22, 16, 100, 22), Qt::AlignLeft | Qt::AlignVCenter);
    names_ = dropDown(this, u"Combo1", u"Select Referee"_s, QRect(124, 15, 196, 24), true);
    // The placeholder edit text is replaced when the first referee is selected below, or cleared
    // when the list is empty.
    names_->setEditText(u"Combo1"_s);
    names_->setCursor(handCursor());

    name_ = caption(this, u"Label1", u"Label1"_s, QRect(22, 42, 300, 24), Qt::AlignLeft | Qt::AlignVCenter);
    styled(name_, "title");

    photo_ = new QLabel(this);
    photo_->setObjectName(u"Image1"_s);
    photo_->setGeometry(22, 74, 118, 150);
    photo_->setScaledContents(true);
    photo_->setStyleSheet(u"QLabel#Image1 { border: 1px solid rgba(244, 241, 230, 110); }"_s);

    text_ = scrolledLabel(this, u"Label4"_s, u"Label2"_s, QRect(156, 66, 324, 218));

    auto *close = pictureButton(this, u"Image16", shellPicture(u"close"), QString(), QRect(466, 14, 18, 18), u"Close"_s);
    connect(close, &PictureButton::clicked, this, &QWidget::close);
    closeOnEscape(this, close);

    names_->addItems(RefereePage::names(context_.folder));
    // Setting the index in code does not emit activated, so the first referee is shown by the
    // direct call below rather than through this connection.
    connect(names_, &QComboBox::activated, this, &RefereesScreen::selectReferee);
    if (names_->count() > 0) {
        names_->setCurrentIndex(0);
        selectReferee(0);
    } else {
        // No referees to show: an empty page.
        names_->setEditText(QString());
        name_->clear();
        text_->clear();
    }
}

void RefereesScreen::selectReferee(int index)
{
    // An index of -1, as an empty combo reports, or one past the end leaves the page unchanged.
    if (index < 0 || index >= names_->count())
        return;
    const QString name = names_->itemText(index);
    setFittedTitle(name_, name);
    text_->setText(labelText(RefereePage::text(context_.folder, name)));
    showContentPicture(photo_, context_, RefereePage::photoName(name));
    photo_->setAccessibleName(u"Photo of "_s + name);
}

} // namespace trophalia
