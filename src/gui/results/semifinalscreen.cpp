#include "gui/results/semifinalscreen.h"

#include "core/settings/settingnames.h"
#include "core/tournament/fixturefile.h"
#include "core/tournament/matchlaunch.h"
#include "gui/info/openers.h"
#include "gui/results/groupstagescreen.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/scorebox.h"
#include "gui/widgets/twips.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kSize(780, 206);
constexpr int kRowsTop = 66;
constexpr int kRowHeight = 44;
const QRect kPanel(12, 58, 756, 100);
// Below the group stage screen's top, as the screens were designed.
constexpr int kBelowGroupStage = twipsToPixels(950);

const QString kGroupStage = u"Group Stage"_s;
const QString kFinalStage = u"Final Stage"_s;

QLabel *styled(QLabel *label, const char *role)
{
    label->setProperty("role", QString::fromLatin1(role));
    return label;
}

} // namespace

SemifinalScreen::SemifinalScreen(ScreenContext &context, QWidget *parent) : ShapedWindow(parent), context_(context)
{
    setObjectName(u"Form4"_s);
    setWindowTitle(u"Semifinals"_s);
    setWindowIcon(QIcon(u":/shell/icon.png"_s));
    setFixedSize(kSize);
    setStyleSheet(resultlook::styleSheet(u"Form4"));
    setBackgroundPicture(resultlook::background(context_, kSize, [](QPainter &p) {
        resultlook::drawPanel(p, kPanel);
        resultlook::drawStripe(p, QRect(kPanel.left() + 1, kRowsTop + kRowHeight - 4, kPanel.width() - 2, kRowHeight));
    }));
    buildControls();
    if (const QWidget *groupStage = context_.navigator.window(Windows::Form1))
        move(groupStage->x(), groupStage->y() + kBelowGroupStage);
    load();
}

void SemifinalScreen::buildControls()
{
    styled(caption(this, u"Label17", u"Semifinals"_s, QRect(24, 10, 260, 42), Qt::AlignLeft | Qt::AlignVCenter), "title");
    stages_ = new resultlook::StageList(this);
    stages_->setObjectName(u"Combo1"_s);
    stages_->setAccessibleName(u"Choose Stage"_s);
    stages_->setGeometry(546, 18, 150, 30);
    stages_->setCursor(handCursor());
    connect(stages_, &QComboBox::activated, this, [this](int index) {
        if (stages_->itemText(index) == kGroupStage)
            backToGroupStage();
    });
    auto *close = pictureButton(this, u"Image32", resultlook::closePicture(), u"Close"_s, QRect(742, 14, 24, 24));
    connect(close, &PictureButton::clicked, this, [this] {
        context_.navigator.close(Windows::Form6);
        this->close();
    });

    const std::array<const char16_t *, 2> reportNames = {u"Image13", u"Image5"};
    for (int m = 0; m < 2; ++m) {
        const int y = kRowsTop + m * kRowHeight;
        const std::size_t first = static_cast<std::size_t>(2 * m);
        const std::size_t second = first + 1;
        names_[first] = styled(caption(this, u"Label"_s + QString::number(first + 1), u"Label1"_s, QRect(20, y, 150, 34),
                                       Qt::AlignRight | Qt::AlignVCenter),
                               "team");
        flags_[first] = caption(this, u"Image"_s + QString::number(first + 1), QString(), QRect(176, y + 5, 32, 24),
                                Qt::AlignCenter);
        flags_[second] = caption(this, u"Image"_s + QString::number(second + 1), QString(), QRect(296, y + 5, 32, 24),
                                 Qt::AlignCenter);
        names_[second] = styled(caption(this, u"Label"_s + QString::number(second + 1), u"Label1"_s,
                                        QRect(336, y, 150, 34), Qt::AlignLeft | Qt::AlignVCenter),
                                "team");
        for (std::size_t side : {first, second}) {
            auto *box = new ScoreBox(this);
            box->setObjectName(u"Text"_s + QString::number(side + 1));
            box->setText(u"Text"_s + QString::number(side + 1));
            box->setGeometry(side == first ? 216 : 256, y + 3, 32, 28);
            box->setEnabled(false);
            connect(box, &QLineEdit::textChanged, this, &SemifinalScreen::scoreChanged);
            boxes_[side] = box;
        }
        kickOffs_[m] = styled(caption(this, u"Tim"_s + QString::number(m + 1), u"Day/Hour"_s, QRect(492, y, 96, 34),
                                      Qt::AlignCenter),
                              "small");
        stadiums_[m] = clickableCaption(this, u"st"_s + QString::number(m + 1), u"Stadium"_s, QRect(592, y, 116, 34));
        stadiums_[m]->setProperty("role", u"stadium"_s);
        stadiums_[m]->setWordWrap(true);
        connect(stadiums_[m], &ClickableLabel::clicked, this, [this, m] { OpenStadiumDetail(context_, stadiums_[m]->text()); });
        reports_[m] = pictureButton(this, QStringView(reportNames[static_cast<std::size_t>(m)]),
                                    resultlook::reportPicture(), u"Match Report"_s, QRect(712, y + 6, 22, 22));
        connect(reports_[m], &PictureButton::clicked, this, [this, m] {
            OpenMatchReport(context_, this, names_[static_cast<std::size_t>(2 * m)]->text(),
                            names_[static_cast<std::size_t>(2 * m + 1)]->text(), stadiums_[m]->text(),
                            ReportStage::SemiFinal);
        });
        launches_[m] = pictureButton(this, u"Image"_s + QString::number(25 + m), resultlook::launchPicture(),
                                     u"Play this match in the game"_s, QRect(740, y + 6, 22, 22));
        launches_[m]->hide();
        connect(launches_[m], &PictureButton::clicked, this, [this, m] { launch(m); });
    }
    for (std::size_t i = 1; i < boxes_.size(); ++i)
        setTabOrder(boxes_[i - 1], boxes_[i]);

    unlockButton_ = new QPushButton(u"<>"_s, this);
    unlockButton_->setObjectName(u"Command1"_s);
    unlockButton_->setAccessibleName(u"Unlock Semifinals Results"_s);
    unlockButton_->setGeometry(24, 168, 34, 26);
    unlockButton_->setCursor(handCursor());
    unlockLabel_ = styled(caption(this, u"Label56", u"Unlock Semifinals Results"_s, QRect(64, 168, 260, 26),
                                  Qt::AlignLeft | Qt::AlignVCenter),
                          "small");
    connect(unlockButton_, &QPushButton::clicked, this, &SemifinalScreen::unlockResults);
    connect(&context_.diferencia, &HourDifference::changed, this, &SemifinalScreen::showKickOffs);
}

void SemifinalScreen::load()
{
    loaded_ = false;
    const SemifinalView view = context_.tournament.openSemifinals();
    teams_ = view.teams;
    matches_ = view.matches;
    stages_->addItems({kGroupStage, kFinalStage});
    stages_->setCurrentIndex(1);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        names_[i]->setText(teams_[i]);
        resultlook::showFlag(flags_[i], context_.folder, teams_[i]);
    }
    for (int m = 0; m < 2; ++m) {
        const QString stadium = m < static_cast<int>(matches_.size()) ? matches_[static_cast<std::size_t>(m)].stadium
                                                                      : QString();
        stadiums_[m]->setText(stadium);
        stadiums_[m]->setToolTip(stadium);
        stadiums_[m]->setAccessibleName(u"Stadium: "_s + stadium);
        const QString match = teams_[static_cast<std::size_t>(2 * m)] + u" v "_s + teams_[static_cast<std::size_t>(2 * m + 1)];
        boxes_[static_cast<std::size_t>(2 * m)]->setAccessibleName(u"Score of "_s + teams_[static_cast<std::size_t>(2 * m)]
                                                                   + u", "_s + match);
        boxes_[static_cast<std::size_t>(2 * m + 1)]->setAccessibleName(
            u"Score of "_s + teams_[static_cast<std::size_t>(2 * m + 1)] + u", "_s + match);
        reports_[m]->setAccessibleName(u"Match report, "_s + match);
        launches_[m]->setAccessibleName(u"Play "_s + match + u" in the game"_s);
    }
    showKickOffs();
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(view.scores[i]);
    loaded_ = true;
    boxState_ = view.boxes;
    applyBoxes(LockChange::None);
    pendingFailures_ = view.failures;

    const QString gamePath = context_.settings.get(Settings::WCpath);
    for (int m = 0; m < 2; ++m) {
        launches_[m]->setVisible(semifinalLaunchOffered(gamePath, teams_[static_cast<std::size_t>(2 * m)],
                                                        teams_[static_cast<std::size_t>(2 * m + 1)]));
    }
}

void SemifinalScreen::showEvent(QShowEvent *event)
{
    ShapedWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        reloadFinal();
    }
    if (!pendingFailures_.isEmpty()) {
        const QStringList failures = std::exchange(pendingFailures_, {});
        saveProblems_.report(this, failures);
    }
}

void SemifinalScreen::showKickOffs()
{
    for (std::size_t m = 0; m < kickOffs_.size(); ++m) {
        kickOffs_[m]->setText(m < matches_.size()
                                  ? resultlook::localKickOff(matches_[m].kickOff, context_.diferencia.value())
                                  : QString());
    }
}

void SemifinalScreen::applyBoxes(LockChange change)
{
    boxState_ = applied(boxState_, change);
    for (ScoreBox *box : boxes_)
        box->setEnabled(boxState_.enabled);
    unlockButton_->setVisible(boxState_.unlockShown);
    unlockLabel_->setVisible(boxState_.unlockShown);
}

void SemifinalScreen::scoreChanged()
{
    if (!loaded_)
        return;
    SemifinalScores scores;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        scores[i] = boxes_[i]->text();
    const StageResult result = context_.tournament.changeSemifinalScores(scores);
    applyBoxes(result.change);
    reloadFinal();
    saveProblems_.report(this, result.failures);
}

void SemifinalScreen::unlockResults()
{
    const StageResult result = context_.tournament.unlockSemifinals();
    applyBoxes(result.change);
    reloadFinal();
    saveProblems_.report(this, result.failures);
}

void SemifinalScreen::reloadFinal()
{
    // The final reads everything afresh at each opening; the focus comes back here.
    context_.navigator.close(Windows::Form6);
    context_.navigator.show(Windows::Form6);
    raise();
    activateWindow();
}

void SemifinalScreen::backToGroupStage()
{
    context_.navigator.close(Windows::Form6);
    if (auto *groupStage = context_.navigator.window<GroupStageScreen>(Windows::Form1))
        groupStage->chooseStage(u"Group A"_s);
    context_.navigator.show(Windows::Form1);
    context_.navigator.close(Windows::Form4);
}

void SemifinalScreen::launch(int match)
{
    Fixture fixture{names_[static_cast<std::size_t>(2 * match)]->text(),
                    names_[static_cast<std::size_t>(2 * match + 1)]->text(), QString(), KickOffText()};
    // The stadium and the stored kick-off come from semi.txt as it is now.
    if (const auto places = FixtureFile::readKnockout(context_.folder, KnockoutStage::Semifinals)) {
        if (static_cast<std::size_t>(match) < places->size()) {
            fixture.stadium = (*places)[static_cast<std::size_t>(match)].stadium;
            fixture.kickOff = (*places)[static_cast<std::size_t>(match)].kickOff;
        }
    }
    const MatchLaunch launch = matchLaunch(fixture, context_.settings.get(Settings::WCpath));
    context_.navigator.show(Windows::Form18, {{HandOver::WCEQUIPO1, launch.WCEQUIPO1},
                                              {HandOver::WCEQUIPO2, launch.WCEQUIPO2},
                                              {HandOver::WCStadium, launch.WCStadium},
                                              {HandOver::WCTime, launch.WCTime},
                                              {HandOver::WCPath, launch.WCPath}});
}

} // namespace trophalia
