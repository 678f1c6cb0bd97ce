/*
 * Builds the player database window: a team filter, a searchable list of players, and a detail
 * area with a photo fade, a flag, value labels and statistic boxes. The list model is refilled
 * from the roster snapshot by either the filter or the search, and each replaces the rows the
 * other set. Choosing a row shows the first record with that name. At construction the list holds
 * every player, and one drawn by the Draw function is shown, so a caller can fix which player
 * appears. The statistic boxes accept typing, but what is typed is never read back.
 */
#include "gui/info/playerdatabase.h"

#include "core/info/playerlists.h"
#include "core/info/teamcontent.h"
#include "gui/info/browserkit.h"
#include "gui/info/photofade.h"
#include "gui/info/rosterwindows.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/desktop.h"
#include "gui/widgets/keyboard.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kSize(640, 440);
constexpr QRect kPhotoBox(256, 58, 150, 190);
constexpr int kDatabaseTickMs = 20;

// bounded(n) gives a value from 0 to n minus 1; the constructor calls the draw only when n is
// positive.
int drawAtRandom(int n)
{
    return static_cast<int>(QRandomGenerator::global()->bounded(n));
}

// The statistic boxes: column head, its caption, box, and whether entering the box empties it.
struct StatBox
{
    const char *head;
    const char *caption;
    const char *box;
    bool emptiedOnEntry;
    // at is the top left of the head caption, and the box sits 18 pixels below it.
    QPoint at;
};
// Example: Played has its head at 256,262 and a 66 by 26 box at 256,280. Goals ag is the only box
// that keeps its figure on a mouse click.
constexpr StatBox kStatBoxes[] = {
    {"Label20", "Played", "Text2", true, {256, 262}}, {"Label21", "Goals", "Text3", true, {330, 262}},
    {"Label9", "Goals ag", "Text6", false, {404, 262}}, {"Label22", "Yellow", "Text4", true, {256, 316}},
    {"Label23", "Red", "Text5", true, {330, 316}},
};

} // namespace

PlayerDatabaseScreen::PlayerDatabaseScreen(ScreenContext &context, QWidget *parent)
    : PlayerDatabaseScreen(context, &drawAtRandom, parent)
{
}

PlayerDatabaseScreen::PlayerDatabaseScreen(ScreenContext &context, Draw draw, QWidget *parent)
    : QWidget(parent, Qt::Window), context_(context), draw_(draw ? std::move(draw) : Draw(&drawAtRandom)),
      snapshot_(context.folder)
{
    setObjectName(Windows::PlayerDatabase.toString());
    setWindowTitle(u" TROPHALIA DATABASE"_s);
    setWindowIcon(QIcon(u":/shell/icon.png"_s));
    setFixedSize(kSize);
    // Above every other window.
    setAlwaysOnTop(this, true);
    buildControls();
    setReadingTabOrder(this);
    // Escape does what the title bar's close button does.
    onEscape(this, [this] { close(); });
    for (QStringView team : kDatabaseTeamFilter)
        teamFilter_->addItem(team.toString());
    teamFilter_->setCurrentIndex(-1);
    teamFilter_->setEditText(u"Todos Los Equipos"_s);

    // Every player, in file order.
    const auto roster = snapshot_.current();
    // iota numbers the rows 0 to size minus 1, so a roster of 3 records gives rows 0, 1 and 2.
    std::vector<int> everyone(roster->records.size());
    std::iota(everyone.begin(), everyone.end(), 0);
    model_->setRows(roster, std::move(everyone));
    // One of them at random.
    if (const int n = model_->rowCount(); n > 0) {
        // The clamp keeps a draw that is out of range inside the list: with n 5, a result of 7
        // becomes 4 and -1 becomes 0.
        const int drawn = std::clamp(draw_(n), 0, n - 1);
        // The player is passed to choosePlayer by text, so the record shown is the first one with
        // that name, not necessarily the drawn row.
        choosePlayer(model_->text(drawn));
    }
}

void PlayerDatabaseScreen::buildControls()
{
    // The window's background rule is keyed on the object name set in the constructor before
    // buildControls runs.
    setStyleSheet(rosterWindowStyle()
                  + u"QWidget#"_s + Windows::PlayerDatabase.toString() + u" { background: #17321d; }"
                    "QLabel#Label28 { color: #e8c76a; font-size: 15px; font-weight: bold; letter-spacing: 2px; }"
                    "QLabel#Label13 { color: #e8c76a; font-size: 24px; font-weight: bold; }"
                    "QLabel#Label4 { color: #f4f1e6; font-size: 44px; font-weight: bold; }"
                    "QLabel#Label18 { color: #d8e6d0; font-size: 13px; font-style: italic; }"
                    "QLabel#Label29, QLabel#Label1, QLabel#Label2, QLabel#Label3, QLabel#Label19, QLabel#Label25,"
                    " QLabel#Label5 { font-size: 12px; font-weight: bold; color: #d8e6d0; }"
                    "QLabel#Label10, QLabel#Label11, QLabel#Label12, QLabel#Label24, QLabel#Label26, QLabel#Label14"
                    " { font-size: 12px; }"
                    "QLabel#Label20, QLabel#Label21, QLabel#Label9, QLabel#Label22, QLabel#Label23"
                    " { font-size: 11px; font-weight: bold; color: #e8c76a; }"
                    "QLineEdit { color: #1b2a1b; background: #f4f1e6; border: 1px solid #c9a94f; border-radius: 3px;"
                    " padding: 1px 4px; font-size: 12px; }"
                    "QLineEdit#Text2, QLineEdit#Text3, QLineEdit#Text4, QLineEdit#Text5, QLineEdit#Text6"
                    " { font-size: 14px; font-weight: bold; }"_s);

    caption(this, u"Label28", u"DATABASE"_s, QRect(16, 12, 220, 24), Qt::AlignLeft | Qt::AlignVCenter);
    teamFilter_ = dropDown(this, u"Combo1", u"Team"_s, QRect(16, 44, 220, 24), true);
    // activated comes only from a user choice, and the chosen item's text decides which players
    // are listed.
    connect(teamFilter_, &QComboBox::activated, this, [this](int index) { filterByTeam(teamFilter_->itemText(index)); });

    list_ = new ChoiceList(true, this);
    list_->setObjectName(u"List1"_s);
    list_->setAccessibleName(u"Players"_s);
    list_->setGeometry(16, 76, 220, 300);
    model_ = new PlayerListModel(PlayerListModel::Shows::Name, this);
    list_->setModel(model_);
    // chosen gives a model index, and the text of its row is the name that choosePlayer looks up.
    connect(list_, &ChoiceList::chosen, this, [this](const QModelIndex &index) { choosePlayer(model_->text(index.row())); });

    caption(this, u"Label29", u"Seach"_s, QRect(16, 392, 48, 24), Qt::AlignLeft | Qt::AlignVCenter);
    searchBox_ = new QLineEdit(this);
    searchBox_->setObjectName(u"Text1"_s);
    searchBox_->setAccessibleName(u"Search"_s);
    searchBox_->setGeometry(64, 392, 172, 24);
    // Each change of the search text refills the list from scratch and replaces any team filter.
    connect(searchBox_, &QLineEdit::textChanged, this, &PlayerDatabaseScreen::search);

    caption(this, u"Label13", u"Player name"_s, QRect(256, 10, 368, 40), Qt::AlignLeft | Qt::AlignVCenter);
    // The fade background uses the cream of the text boxes, so the first fade runs from that
    // colour to the photo.
    fade_ = new PhotoFade(this, kPhotoBox, kDatabaseTickMs, QColor(0xf4, 0xf1, 0xe6));
    fade_->setAccessibleName(u"Player photo"_s);
    caption(this, u"Label4", u"N"_s, QRect(420, 56, 96, 60), Qt::AlignLeft | Qt::AlignVCenter);
    flag_ = new QLabel(this);
    flag_->setObjectName(u"Image1"_s);
    flag_->setAccessibleName(u"Flag"_s);
    flag_->setScaledContents(true);
    flag_->setGeometry(532, 62, 80, 60);

    const struct
    {
        const char *label;
        const char *caption;
        const char *value;
    } rows[] = {
        {"Label1", "Country", "Label10"}, {"Label2", "Born", "Label11"},    {"Label3", "Position", "Label12"},
        {"Label19", "Height", "Label24"}, {"Label25", "Weight", "Label26"}, {"Label5", "Club", "Label14"},
    };
    // Six rows from y 128 in steps of 20 put the last one, Club, at y 228.
    int y = 128;
    for (const auto &row : rows) {
        caption(this, QLatin1StringView(row.label), QString::fromLatin1(row.caption), QRect(420, y, 60, 20),
                Qt::AlignLeft | Qt::AlignVCenter);
        caption(this, QLatin1StringView(row.value), QString(), QRect(482, y, 154, 20), Qt::AlignLeft | Qt::AlignVCenter);
        y += 20;
    }

    for (const StatBox &stat : kStatBoxes) {
        caption(this, QLatin1StringView(stat.head), QString::fromLatin1(stat.caption), QRect(stat.at, QSize(66, 16)));
        auto *box = new QLineEdit(this);
        box->setObjectName(QLatin1StringView(stat.box));
        box->setAccessibleName(QString::fromLatin1(stat.caption));
        box->setAlignment(Qt::AlignCenter);
        box->setGeometry(QRect(stat.at + QPoint(0, 18), QSize(66, 26)));
        // Only boxes flagged emptiedOnEntry get the filter, so eventFilter never acts on Text6.
        if (stat.emptiedOnEntry)
            box->installEventFilter(this);
    }

    caption(this, u"Label18", u"Label18"_s, QRect(256, 392, 368, 24), Qt::AlignLeft | Qt::AlignVCenter);
}

void PlayerDatabaseScreen::filterByTeam(const QString &filterText)
{
    const auto roster = snapshot_.current();
    // The filter replaces the rows wholesale, and the search box text is not cleared.
    model_->setRows(roster, playersOfTeam(roster->records, filterText));
}

void PlayerDatabaseScreen::search(const QString &text)
{
    const auto roster = snapshot_.current();
    // playersMatching is given the whole roster rather than just its records.
    model_->setRows(roster, playersMatching(*roster, text));
}

void PlayerDatabaseScreen::choosePlayer(const QString &playerName)
{
    // The first record of that name; none (a file changed meanwhile) leaves the screen as it is.
    const auto roster = snapshot_.current();
    // Unlike the card's lastWithEntry, firstWithName shows the first of any records that share a
    // name.
    if (const RosterRecord *record = firstWithName(roster->records, playerName))
        showPlayer(*record);
}

void PlayerDatabaseScreen::showPlayer(const RosterRecord &record)
{
    // The previous photo becomes the starting image of the fade to the new one.
    fade_->takeSourceAsShown();
    // The new photo goes to the hidden box now, and the fade itself starts after the flag is set.
    fade_->loadPlayerPhoto(context_.folder, record);
    // The flag; a missing or unreadable one shows no flag rather than another team's.
    const QString teamName = teamNameOf(record.TeamCode);
    // The flag file name is derived from the team name. A picture that cannot be read gives a null
    // pixmap.
    const QPixmap flag = QPixmap::fromImage(context_.folder.readPicture(flagName(teamName)));
    if (flag.isNull()) {
        flag_->clear();
        flag_->setAccessibleName(u"No flag of "_s + teamName);
    } else {
        flag_->setPixmap(flag);
        flag_->setAccessibleName(u"Flag of "_s + teamName);
    }
    // The labels below are set in this same call, before the timer's first tick can run.
    fade_->start();
    // The helper tries a label first and then a line edit, so one list of names covers both the
    // Label and Text widgets. An unknown name is ignored.
    const auto set = [this](const char *name, const QString &text) {
        if (auto *label = findChild<QLabel *>(QLatin1StringView(name)))
            label->setText(text);
        else if (auto *box = findChild<QLineEdit *>(QLatin1StringView(name)))
            box->setText(text);
    };
    // Label13 gets a fitted title rather than plain text, so it is left out of the set calls.
    if (auto *title = findChild<QLabel *>(u"Label13"_s))
        setFittedTitle(title, record.PlayerName, 24, 12);
    set("Label18", record.PlayerName);
    set("Label4", QString::number(record.ShirtNumber));
    set("Label10", teamName);
    set("Label12", positionNameOf(record.PositionCode));
    set("Label11", record.BirthDate);
    set("Label14", record.Club);
    set("Label24", QString::number(record.HeightCm));
    set("Label26", QString::number(record.WeightKg));
    set("Text2", QString::number(record.GamesPlayed));
    set("Text3", QString::number(record.Goals));
    set("Text4", QString::number(record.YellowCards));
    set("Text5", QString::number(record.RedCards));
    set("Text6", QString::number(record.GoalsAgainst));
    fade_->setAccessibleName(u"Photo of "_s + record.PlayerName);
}

bool PlayerDatabaseScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Clicking into a statistic box empties it; what is typed there is kept nowhere. Passing
    // through it with Tab leaves the figure, so the keyboard can read every box.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason) {
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            box->clear();
    }
    // The base result is returned, so the box still receives its focus event.
    return QWidget::eventFilter(watched, event);
}

} // namespace trophalia
