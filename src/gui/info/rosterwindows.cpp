/*
 * Gives the roster windows the main menu's look and a shared list control. dressLikeMenu reads or
 * builds the menu's outline at the menu's own size, then resizes the window. At any other size it
 * scales the menu picture and redraws the outline by painting it into an image, stretching that
 * image and turning its pixels back into a region. ChoiceList turns clicks, Return or Enter and,
 * optionally, keyboard moves into one chosen signal, lays its entries out in fitted columns, and
 * shows a tool tip only for entries narrower than their text.
 */
#include "gui/info/rosterwindows.h"

#include "core/shape/regiondata.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/windowshape.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/shapedwindow.h"
#include "gui/widgets/tooltips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <QPainter>
#include <QScrollBar>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

const QString kRegionFile = u"FormShapefr.shp"_s;

// The region, drawn at the menu's size and stretched, pixel for pixel, to `size`.
QRegion stretched(const QRegion &region, QSize size)
{
    // The outline is white and everything else black, so the stretched picture can be scanned with
    // black as the transparent colour.
    QImage picture(kMenuPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setClipRegion(region);
    painter.fillRect(picture.rect(), Qt::white);
    painter.end();
    // Nearest-pixel scaling adds no grey edge pixels, so each pixel stays clearly inside or
    // outside the outline.
    const QImage large = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const auto runs = scanTransparentRuns(large, size.width(), size.height(), qRgb(0, 0, 0));
    return toQRegion(regionRectsFromRuns(size.width(), size.height(), runs));
}

} // namespace

void dressLikeMenu(ShapedWindow *window, ScreenContext &context, WindowShape &shape, QSize size)
{
    const QPixmap menuPicture = context.menu ? context.menu->backgroundPicture() : MainMenu::builtInPicture();
    window->setOutlinePicture(MainMenu::builtInPicture());

    // The outline is read, or built and saved, at the menu's size, as the menu itself does.
    window->setFixedSize(kMenuPictureSize);
    const AppFolder &folder = context.folder;
    (void)shape.apply(window, 0, folder.find(kRegionFile).has_value(), folder.path(kRegionFile));
    // The outline is taken before the resize below, while it still matches the menu's size.
    const QRegion outline = shape.region();

    window->setFixedSize(size);
    // At the menu's own size the picture and the outline already fit, so neither is scaled nor
    // redrawn.
    if (size == kMenuPictureSize) {
        window->setBackgroundPicture(menuPicture);
        return;
    }
    // The picture is scaled to device pixels and tagged with the ratio: at ratio 2, a 600 by 360
    // window gets a 1200 by 720 picture drawn at its logical size.
    const qreal ratio = window->devicePixelRatioF();
    QPixmap picture = menuPicture.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    window->setBackgroundPicture(picture);
    if (outline.isEmpty())
        window->clearMask();
    else
        window->setMask(stretched(outline, size));
}

QPixmap shellIcon(const QString &name, QSize size)
{
    // Without an application object the ratio is 1. KeepAspectRatio may leave the picture smaller
    // than `size` on one side.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap picture = shellPicture(name).scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

ChoiceList::ChoiceList(bool followsKeys, QWidget *parent) : QListView(parent), followsKeys_(followsKeys)
{
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListView::clicked, this, &ChoiceList::chosen);
}

void ChoiceList::keyPressEvent(QKeyEvent *event)
{
    // The current entry is read before the base class handles the key, so a key that moves it can
    // be told apart from one that does not.
    const QModelIndex before = currentIndex();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && before.isValid()) {
        Q_EMIT chosen(before);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
    const QModelIndex now = currentIndex();
    // Only a real move emits: Home on the first row leaves the index unchanged and emits nothing.
    if (followsKeys_ && now.isValid() && now != before)
        Q_EMIT chosen(now);
}

int ChoiceList::entryWidth(const QString &text) const
{
    // The item's padding in the style sheet (3 pixels a side) and the style's text margins.
    constexpr int kEntryMargins = 16;
    return fontMetrics().horizontalAdvance(text) + kEntryMargins;
}

void ChoiceList::fitColumnsToEntries(int rowHeight)
{
    ensurePolished();
    const int count = model() ? model()->rowCount() : 0;
    // The room the list lays its entries out in: it keeps room for a scroll bar shown as needed.
    QSize room = maximumViewportSize();
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded)
        room.rheight() -= horizontalScrollBar()->sizeHint().height();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded)
        room.rwidth() -= verticalScrollBar()->sizeHint().width();
    // With no entries or no room, the grid is one row high and at least 1 pixel wide.
    if (count == 0 || room.isEmpty()) {
        setGridSize(QSize(std::max(1, room.width()), rowHeight));
        return;
    }
    int widest = 0;
    for (int row = 0; row < count; ++row)
        widest = std::max(widest, entryWidth(model()->index(row, 0).data().toString()));
    // The columns needed at a given row height: with 25 entries and 100 pixels of room at 18
    // pixels, 5 rows fit in a column, which gives 5 columns.
    const auto columnsFor = [&](int height) {
        const int perColumn = std::max(1, room.height() / height);
        return (count + perColumn - 1) / perColumn;
    };
    // Rows shrink one pixel at a time, down to the font's height plus 2. The first height whose
    // columns all hold the widest entry wins, and the columns share the width evenly.
    const int tightest = std::min(rowHeight, fontMetrics().height() + 2);
    for (int height = rowHeight; height >= tightest; --height) {
        const int columns = columnsFor(height);
        if (columns * widest <= room.width()) {
            setGridSize(QSize(room.width() / columns, height));
            return;
        }
    }
    // When no height fits, rows keep rowHeight and long entries are cut short, so viewportEvent
    // gives them a tool tip.
    setGridSize(QSize(std::max(1, room.width() / columnsFor(rowHeight)), rowHeight));
}

bool ChoiceList::viewportEvent(QEvent *event)
{
    // Every tool tip event is consumed here. The whole text shows only for an entry wider than its
    // cell, and the tip is limited to that cell's rectangle; elsewhere any shown tip is hidden.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.data().toString();
        const QRect entry = visualRect(index);
        if (index.isValid() && entryWidth(text) > entry.width())
            QToolTip::showText(help->globalPos(), plainToolTip(text), viewport(), entry);
        else
            QToolTip::hideText();
        return true;
    }
    return QListView::viewportEvent(event);
}

QString rosterWindowStyle()
{
    // The 3 pixel item padding here is part of the margin that entryWidth adds.
    return u"QLabel { color: #f4f1e6; font-size: 11px; }"
           "QToolTip { color: #1b2a1b; background: #f4f1e6; border: 1px solid #3b5d3b; }"
           "QComboBox { color: #1b2a1b; background: #f4f1e6; border: 1px solid #c9a94f; border-radius: 3px;"
           " padding: 1px 4px; font-size: 11px; }"
           "QComboBox QAbstractItemView { color: #1b2a1b; background: #f4f1e6;"
           " selection-background-color: #2c7a3c; selection-color: white; }"
           "QListView { color: #f4f1e6; background: rgba(8, 28, 12, 170); border: 1px solid rgba(244, 241, 230, 90);"
           " border-radius: 4px; font-size: 11px; selection-background-color: #2c7a3c; selection-color: white;"
           " outline: 0; }"
           "QListView::item { padding: 1px 3px; }"
           "QScrollArea { background: transparent; border: none; }"
           "QScrollArea > QWidget > QWidget { background: transparent; }"
           "QScrollBar:vertical { background: rgba(8, 28, 12, 120); width: 8px; margin: 0; border-radius: 4px; }"
           "QScrollBar::handle:vertical { background: #c9a94f; min-height: 20px; border-radius: 4px; }"
           "QScrollBar:horizontal { background: rgba(8, 28, 12, 120); height: 8px; margin: 0; border-radius: 4px; }"
           "QScrollBar::handle:horizontal { background: #c9a94f; min-width: 20px; border-radius: 4px; }"
           "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
           "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
           "QCheckBox { color: #f4f1e6; }"_s;
}

} // namespace trophalia
