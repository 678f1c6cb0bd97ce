#pragma once

#include <QListView>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace trophalia {

class ShapedWindow;
class WindowShape;
struct ScreenContext;

// What the teams, player card and top scorers windows share with the main menu's look.

// The menu's size, the size its picture and outline are made for.
inline constexpr QSize kMenuPictureSize{500, 300};

// Dresses `window` as the main menu is dressed: it takes the menu's current background picture
// (the active skin) and is cut to the outline of the region file FormShapefr.shp, which is built
// from the menu's own picture when it is missing. A window larger than the menu gets both
// stretched to its size.
void dressLikeMenu(ShapedWindow *window, ScreenContext &context, WindowShape &shape, QSize size);

// One of the program's built-in pictures at `size`, sharp on the screen's pixel density.
QPixmap shellIcon(const QString &name, QSize size);

// A list whose entries are chosen by a click, by Return or Enter, and, when `followsKeys`, by
// moving the current entry with the keyboard. An entry cut short shows its whole text as its
// tool tip.
class ChoiceList : public QListView
{
    Q_OBJECT

public:
    explicit ChoiceList(bool followsKeys, QWidget *parent = nullptr);

    // For a list that flows top to bottom in columns: columns as wide as the longest entry needs,
    // sharing the list's width, with rows of `rowHeight` pixels or, when that leaves too many
    // columns for whole entries, rows down to the text's own height. Entries too long for any
    // such columns are cut short (with their tool tip). Call it after the entries change.
    void fitColumnsToEntries(int rowHeight);
    // The width an entry's whole text needs in this list.
    int entryWidth(const QString &text) const;

Q_SIGNALS:
    void chosen(const QModelIndex &index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    bool followsKeys_;
};

// The style sheet of these windows' controls on the dark picture.
QString rosterWindowStyle();

} // namespace trophalia
