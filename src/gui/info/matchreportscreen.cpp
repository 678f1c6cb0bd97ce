/*
 * Builds the match report window: a scrolling page with a score board, both line-ups with card
 * markers, a summary, the referee, a stadium animation, and boxes for goals and substitutions. The
 * constructor only lays out placeholders. The first show that has a taken MatchReportRequest calls
 * load, which reads a MatchReportView from the content folder, or builds an empty one from the
 * team names, and copies it into the widgets. Each line-up is a LineupPanel that places eleven
 * hidden ShapeMarkers against the label's text rows, and load reveals and colours the markers of
 * carded players.
 */
#include "gui/info/matchreportscreen.h"

#include "core/info/teamcontent.h"
#include "core/info/matchreportview.h"
#include "core/info/stadiumpage.h"
#include "gui/info/browserkit.h"
#include "gui/info/shapemarker.h"
#include "gui/player/movieplayer.h"
#include "gui/shell/screencontext.h"
#include "gui/shell/windownames.h"
#include "gui/widgets/desktop.h"
#include "gui/widgets/keyboard.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// The side of the square card marker, in pixels.
constexpr int kMarkerSize = 10;
// The space between a marker and the line-up text; with the marker, the text starts 16 pixels from
// the panel's left edge.
constexpr int kMarkerGap = 6;
// Text rows of a line-up: two before each of the eleven lines and the line itself.
constexpr int kLineupRows = 2 + 2 * 10 + 1;

// A line-up label with its card markers, each marker beside the text line of its place.
class LineupPanel : public QWidget
{
public:
    // Takes the label and the markers as children; the markers must already be in the list, since
    // the list is copied. A fixed vertical policy holds the panel at its hinted height, which is
    // tall enough for every row.
    LineupPanel(QLabel *label, const QList<ShapeMarker *> &markers, QWidget *parent)
        : QWidget(parent), label_(label), markers_(markers)
    {
        label_->setParent(this);
        label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label_->setContentsMargins(0, 0, 0, 0);
        label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        for (ShapeMarker *marker : markers_)
            marker->setParent(this);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // Wide enough for its longest line: a name is never cut.
    QSize sizeHint() const override { return minimumSizeHint().expandedTo({220, 0}); }
    // The width is the marker, the gap and the label's natural text width; the height is 23 rows
    // plus 4 pixels. Example: a line spacing of 15 gives 349 pixels.
    QSize minimumSizeHint() const override
    {
        return {kMarkerSize + kMarkerGap + label_->sizeHint().width(), rowHeight() * kLineupRows + 4};
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        const int textLeft = kMarkerSize + kMarkerGap;
        label_->setGeometry(textLeft, 0, width() - textLeft, height());
        const int row = rowHeight();
        for (int i = 0; i < markers_.size(); ++i) {
            // Marker i sits on text row 2 + 2i, centred vertically in it. Example: with 15 pixel
            // rows, marker 0 is at y 30 + 2 = 32 and marker 10 is at 330 + 2 = 332, on the last of
            // the 23 rows.
            const int lineTop = (2 + 2 * i) * row;
            markers_[i]->setGeometry(0, lineTop + (row - kMarkerSize) / 2, kMarkerSize, kMarkerSize);
        }
    }

    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        // A new font or style changes the line spacing, so the size hint and the marker positions
        // are recomputed; resizeEvent ignores its event, so null is passed.
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
            updateGeometry();
            resizeEvent(nullptr);
        }
    }

private:
    int rowHeight() const { return label_->fontMetrics().lineSpacing(); }

    QLabel *label_;
    QList<ShapeMarker *> markers_;
};

// Makes a read-only plain text box with an accessible name, used for the summary, the goals and
// the substitutions.
QPlainTextEdit *textBox(QWidget *parent, const QString &name, const QString &text, const QString &accessibleName)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setPlainText(text);
    box->setAccessibleName(accessibleName);
    return box;
}

// Makes a plain-text label, so team names and report texts are never interpreted as rich text.
QLabel *label(QWidget *parent, const QString &name, const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *result = new QLabel(parent);
    result->setTextFormat(Qt::PlainText);
    result->setText(text);
    result->setObjectName(name);
    result->setAlignment(alignment);
    return result;
}

// The page's style: a light page, a dark green score board with gold goal counts, green bold
// headings and white text boxes.
const QString kStyle = uR"(
QWidget#page { background: #f6f3ea; }
QLabel { color: #1d2a1f; font-size: 12px; }
QFrame#scoreboard { background: #1f4d2b; border-radius: 6px; }
QFrame#scoreboard QLabel { color: #f4f1e6; font-size: 16px; font-weight: bold; }
QFrame#scoreboard QLabel#Label5, QFrame#scoreboard QLabel#Label6 { color: #f2d27a; font-size: 28px; }
QLabel#Label7, QLabel#Label8, QLabel#Label10 { color: #1f4d2b; font-weight: bold; }
QLabel#Label9 { font-weight: bold; }
QLabel#Label3, QLabel#Label4 { font-size: 12px; }
QPlainTextEdit { background: white; color: #1d2a1f; border: 1px solid #c9c2ad; border-radius: 3px; font-size: 12px; }
)"_s;

} // namespace

const QColor MatchReportScreen::kYellowCard(255, 255, 128);
const QColor MatchReportScreen::kRedCard(255, 0, 0);

// Qt::Window makes this a separate top-level window even though it has a parent.
MatchReportScreen::MatchReportScreen(ScreenContext &context, QWidget *parent) : QWidget(parent, Qt::Window), context_(context)
{
    setObjectName(Windows::MatchReport.toString());
    setWindowTitle(u"Match Report"_s);
    setWindowIcon(QIcon(u":/shell/icon.png"_s));
    // Escape does what the title bar's close button does.
    onEscape(this, [this] { close(); });

    // The whole page sits in a scroll area that fills the window, so a window smaller than the
    // page scrolls.
    auto *scroll = new QScrollArea(this);
    scroll->setAccessibleName(u"Match report"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto *page = new QWidget;
    page->setObjectName(u"page"_s);
    page->setStyleSheet(kStyle);
    scroll->setWidget(page);

    // The score board: home on the left, away on the right.
    auto *board = new QFrame(page);
    board->setObjectName(u"scoreboard"_s);
    auto *boardLayout = new QHBoxLayout(board);
    boardLayout->setContentsMargins(10, 8, 10, 8);
    // The flags are fixed at 48 by 36 and their pictures are scaled into that box.
    homeFlag_ = label(board, u"Image1"_s, QString(), Qt::AlignCenter);
    awayFlag_ = label(board, u"Image2"_s, QString(), Qt::AlignCenter);
    for (QLabel *flag : {homeFlag_, awayFlag_}) {
        flag->setFixedSize(48, 36);
        flag->setScaledContents(true);
    }
    // These are placeholder texts; load replaces the names and the goal counts.
    homeName_ = label(board, u"Label1"_s, u"Group"_s);
    awayName_ = label(board, u"Label2"_s, u"Group"_s, Qt::AlignRight | Qt::AlignVCenter);
    homeGoals_ = label(board, u"Label5"_s, u"Label5"_s, Qt::AlignCenter);
    awayGoals_ = label(board, u"Label6"_s, u"Label5"_s, Qt::AlignCenter);
    // A team's name is never cut: the board (and with it the page) grows to hold it.
    for (QLabel *name : {homeName_, awayName_})
        name->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    for (QLabel *goals : {homeGoals_, awayGoals_})
        goals->setMinimumWidth(34);
    auto *dash = label(board, u"scoreDash"_s, u"-"_s, Qt::AlignCenter);
    // The accessible name lets the score read as home goals to away goals.
    dash->setAccessibleName(u"to"_s);
    boardLayout->addWidget(homeFlag_);
    boardLayout->addWidget(homeName_, 1);
    boardLayout->addWidget(homeGoals_);
    boardLayout->addWidget(dash);
    boardLayout->addWidget(awayGoals_);
    boardLayout->addWidget(awayName_, 1);
    boardLayout->addWidget(awayFlag_);

    // The line-ups with their card markers.
    for (int i = 0; i < 11; ++i) {
        // Each side gets eleven markers, one per line-up line, created hidden and yellow, with the
        // index property recording the place. They start without a parent and are adopted by the
        // panels below, which therefore must be built after this loop.
        for (auto [markers, name] : {std::pair{&homeMarkers_, u"Shape5"_s}, std::pair{&awayMarkers_, u"Shape6"_s}}) {
            auto *marker = new ShapeMarker;
            marker->setObjectName(name);
            marker->setProperty("index", i);
            marker->setFillColor(kYellowCard);
            marker->hide();
            markers->append(marker);
        }
    }
    homeLineup_ = label(page, u"Label3"_s, QString());
    awayLineup_ = label(page, u"Label4"_s, QString());
    homeLineup_->setAccessibleName(u"Home line-up"_s);
    awayLineup_->setAccessibleName(u"Away line-up"_s);
    homePanel_ = new LineupPanel(homeLineup_, homeMarkers_, page);
    awayPanel_ = new LineupPanel(awayLineup_, awayMarkers_, page);

    // The summary, the referee and the stadium on the right.
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(label(page, u"Label10"_s, u"Match Report"_s));
    // The starting texts are headings ending in CR LF; load replaces the summary entirely.
    summary_ = textBox(page, u"Text3"_s, u"Goals : \r\n"_s, u"Summary"_s);
    summary_->setMinimumHeight(90);
    right->addWidget(summary_, 1);
    auto *refereeRow = new QHBoxLayout;
    refereeRow->addWidget(label(page, u"Label8"_s, u"Referee"_s));
    referee_ = label(page, u"Label9"_s, u"Label9"_s);
    referee_->setWordWrap(true);
    refereeRow->addWidget(referee_, 1);
    right->addSpacing(4);
    right->addLayout(refereeRow);
    right->addSpacing(4);
    right->addWidget(label(page, u"Label7"_s, u"Stadium"_s));
    stadiumMovie_ = new MoviePlayer(page);
    stadiumMovie_->setObjectName(u"flash1"_s);
    stadiumMovie_->setAccessibleName(u"Stadium animation"_s);
    stadiumMovie_->setFixedSize(272, 170);
    right->addWidget(stadiumMovie_);

    // Goals and substitutions at the bottom.
    goals_ = textBox(page, u"Text1"_s, u"Goals :\r\n"_s, u"Goals"_s);
    substitutions_ = textBox(page, u"Text2"_s, u"Substitutions :\r\n"_s, u"Substitutions"_s);
    for (QPlainTextEdit *box : {goals_, substitutions_})
        box->setMinimumHeight(96);

    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    // The board spans columns 0 and 1 with the panels below it; the right column spans both rows
    // in column 2; the goal boxes run across all three columns at the bottom, and row 2 takes any
    // extra height.
    grid->addWidget(board, 0, 0, 1, 2);
    grid->addWidget(homePanel_, 1, 0, Qt::AlignTop);
    grid->addWidget(awayPanel_, 1, 1, Qt::AlignTop);
    grid->addLayout(right, 0, 2, 2, 1);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(14);
    bottom->addWidget(goals_, 1);
    bottom->addWidget(substitutions_, 1);
    grid->addLayout(bottom, 2, 0, 1, 3);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // As large as the report wants, within the screen; a small screen scrolls it.
    QSize size = page->sizeHint().expandedTo(QSize(800, 600)) + QSize(4, 4);
    // The page hint is raised to at least 800 by 600 and given 4 more pixels each way, then
    // bounded to the screen less 40 by 60. Example: a hint of 760 by 640 becomes 804 by 644, and
    // on an available area of 1024 by 600 it is bounded to 804 by 540, so the page scrolls.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    resize(size);
    // Placed where it opens: beside the screen whose report button opened it, clear of that
    // button (the navigator places windows without a position of their own).

    // It stays above the other windows while open.
    setAlwaysOnTop(this, true);
}

void MatchReportScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The report is loaded once, on the first show that has a request; later shows keep what was
    // loaded.
    if (!loaded_ && request_) {
        loaded_ = true;
        load(*request_);
    }
}

void MatchReportScreen::load(const MatchReportRequest &match)
{
    // When the report cannot be read, a view is built from the two team names and an empty
    // MatchReport, so the window still shows the teams.
    const MatchReportView view = MatchReportView::read(context_.folder, match.homeTeam, match.awayTeam, match.reportFile)
                                     .value_or(MatchReportView::build(match.homeTeam, match.awayTeam, MatchReport(), {}));

    // Comparing the side pointer tells home from away, so each flag is looked up by the request's
    // team name rather than by the view's title.
    for (auto [name, flag, side] : {std::tuple{homeName_, homeFlag_, &view.home}, std::tuple{awayName_, awayFlag_, &view.away}}) {
        name->setText(side->title);
        const QString team = side == &view.home ? match.homeTeam : match.awayTeam;
        showContentPicture(flag, context_, flagName(team));
        flag->setAccessibleName(u"Flag of "_s + team);
    }
    homeGoals_->setText(QString::number(view.home.goals));
    awayGoals_->setText(QString::number(view.away.goals));
    homeGoals_->setAccessibleName(u"Goals of "_s + view.home.title);
    awayGoals_->setAccessibleName(u"Goals of "_s + view.away.title);

    summary_->setPlainText(labelText(view.summary));
    referee_->setText(view.referee);

    for (auto [lineup, markers, side] :
         {std::tuple{homeLineup_, &homeMarkers_, &view.home}, std::tuple{awayLineup_, &awayMarkers_, &view.away}}) {
        lineup->setText(labelText(side->lineupText()));
        // Each side has eleven markers, and each reads the lineup line of its index, so a view's
        // lineup must hold at least eleven lines. A marker shows only when there is a card; a red
        // card colours it red and any other card colours it yellow.
        for (int i = 0; i < markers->size(); ++i) {
            const LineupLine &line = side->lineup[static_cast<std::size_t>(i)];
            ShapeMarker *marker = (*markers)[i];
            marker->setVisible(line.card != CardMarker::None);
            marker->setFillColor(line.card == CardMarker::Red ? kRedCard : kYellowCard);
            marker->setAccessibleName((line.card == CardMarker::Red ? u"Red card, "_s : u"Yellow card, "_s) + line.text());
        }
    }

    // The new texts change the labels' natural widths, so the panels' size hints are recomputed.
    homePanel_->updateGeometry();
    awayPanel_->updateGeometry();

    goals_->setPlainText(labelText(view.goalsText()));
    substitutions_->setPlainText(labelText(view.substitutionsText()));

    // When the city has no movie name, no new animation is loaded.
    const QString movie = StadiumPage::movieName(match.stadiumCity);
    if (!movie.isEmpty())
        stadiumMovie_->loadMovie(context_.folder.existingPath(movie));
}

} // namespace trophalia
