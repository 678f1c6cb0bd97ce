/*
 * Shows the scorers ranking read from the rosters file. The constructor builds the list model from
 * scorersRanking, one read-only item per entry carrying the shirt number in ShirtNumberRole, and
 * shows the leader's photo. A click on an entry goes through chooseEntry to showPhoto, which keeps
 * the current photo when the new one cannot be read. With nobody ranked, a single placeholder row
 * is added and the photo is hidden.
 */
#include "gui/info/topscorers.h"

#include "gui/info/browserkit.h"
#include "gui/info/rosterwindows.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/keyboard.h"
#include "gui/widgets/picturebutton.h"

#include <QLabel>
#include <QStandardItemModel>

namespace trophalia {

using namespace Qt::StringLiterals;

TopScorersScreen::TopScorersScreen(ScreenContext &context, QWidget *parent) : ShapedWindow(parent), context_(context)
{
    setObjectName(Windows::TopScorers.toString());
    setWindowTitle(u"Form2"_s);
    setWindowIcon(QIcon(u":/shell/icon.png"_s));
    dressLikeMenu(this, context_, shape_, kMenuPictureSize);
    centreOnScreen(this);
    buildControls();

    // The ranking.
    ranking_ = scorersRanking(RosterFile::read(context_.folder));
    // Rows are appended in ranking order, so a model row indexes ranking_ directly in chooseEntry.
    for (const ScorerEntry &entry : ranking_) {
        auto *item = new QStandardItem(entry.text);
        item->setData(entry.record.ShirtNumber, ShirtNumberRole);
        item->setEditable(false);
        model_->appendRow(item);
    }
    // The leader's photo, or a line saying that nobody has scored.
    if (!ranking_.empty()) {
        showPhoto(ranking_.front().record);
    } else {
        // This row 0 has no entry in ranking_, so chooseEntry's bounds check ignores clicks on it.
        auto *item = new QStandardItem(kNoGoalsEntry.toString());
        item->setEditable(false);
        model_->appendRow(item);
        // Hidden because there is no scorer whose photo could be shown.
        photo_->hide();
    }
}

void TopScorersScreen::buildControls()
{
    setStyleSheet(rosterWindowStyle()
                  + u"QLabel#Label1 { color: #e8c76a; font-size: 19px; font-weight: bold; }"
                    "QListView#List1 { font-size: 12px; }"
                    "QLabel#Image1 { border: 1px solid #e8c76a; }"_s);

    caption(this, u"Label1", u"Tournament Top Scorers"_s, QRect(22, 10, 300, 44), Qt::AlignLeft | Qt::AlignVCenter);

    photo_ = new QLabel(this);
    photo_->setObjectName(u"Image1"_s);
    photo_->setAccessibleName(u"Scorer's photo"_s);
    photo_->setScaledContents(true);
    photo_->setGeometry(26, 76, 142, 180);

    list_ = new ChoiceList(true, this);
    list_->setObjectName(u"List1"_s);
    list_->setAccessibleName(u"Top scorers"_s);
    list_->setGeometry(184, 72, 296, 206);
    model_ = new QStandardItemModel(this);
    list_->setModel(model_);
    // Only the row number is passed on; chooseEntry maps it to the ranking.
    connect(list_, &ChoiceList::chosen, this, [this](const QModelIndex &index) { chooseEntry(index.row()); });

    auto *close = pictureButton(this, u"Image16", shellPicture(u"close"), QString(), QRect(466, 14, 18, 18), u"Close"_s);
    connect(close, &PictureButton::clicked, this, &QWidget::close);
    closeOnEscape(this, close);
}

void TopScorersScreen::chooseEntry(int row)
{
    // The padded entry of an empty ranking has no player: nothing changes.
    if (row >= 0 && static_cast<std::size_t>(row) < ranking_.size())
        showPhoto(ranking_[static_cast<std::size_t>(row)].record);
}

bool TopScorersScreen::showPhoto(const RosterRecord &record)
{
    // Without the fallback of the other screens: a missing photo leaves the one shown.
    const QPixmap picture = QPixmap::fromImage(context_.folder.readPicture(playerPhotoName(record)));
    // Returns before touching the label, so both the picture and its accessible name stay as they
    // were.
    if (picture.isNull())
        return false;
    photo_->setPixmap(picture);
    // The accessible name follows the picture shown, for example "Photo of " and the record's
    // PlayerName.
    photo_->setAccessibleName(u"Photo of "_s + record.PlayerName);
    return true;
}

} // namespace trophalia
