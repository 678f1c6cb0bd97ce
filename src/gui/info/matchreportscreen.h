#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace trophalia {

class MoviePlayer;
class ShapeMarker;
struct ScreenContext;

// The match report (Form16): a played match from its report file in results\, with the names
// from the rosters. It is opened through OpenMatchReport, which closes a report on screen first,
// so each report window shows one match for its whole life; it stays above the other windows.
class MatchReportScreen : public QWidget
{
    Q_OBJECT
    // Set by the opener before the window is shown: the home and away team names and the stadium
    // city as shown on the fixture row, and the report file's name without folder.
    Q_PROPERTY(QString teamaso1 MEMBER teamaso1_)
    Q_PROPERTY(QString teamaso2 MEMBER teamaso2_)
    Q_PROPERTY(QString stad1 MEMBER stad1_)
    Q_PROPERTY(QString match MEMBER match_)

public:
    static const QColor kYellowCard;
    static const QColor kRedCard;

    explicit MatchReportScreen(ScreenContext &context, QWidget *parent = nullptr);

    // The card markers beside the home (Shape5) and away (Shape6) line-up lines, slots 0 to 10.
    const QList<ShapeMarker *> &homeMarkers() const { return homeMarkers_; }
    const QList<ShapeMarker *> &awayMarkers() const { return awayMarkers_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load();

    ScreenContext &context_;
    QString teamaso1_, teamaso2_, stad1_, match_;
    bool loaded_ = false;

    QLabel *homeName_ = nullptr;  // Label1
    QLabel *awayName_ = nullptr;  // Label2
    QLabel *homeFlag_ = nullptr;  // Image1
    QLabel *awayFlag_ = nullptr;  // Image2
    QLabel *homeGoals_ = nullptr; // Label5
    QLabel *awayGoals_ = nullptr; // Label6
    QLabel *homeLineup_ = nullptr; // Label3
    QLabel *awayLineup_ = nullptr; // Label4
    QList<ShapeMarker *> homeMarkers_; // Shape5
    QList<ShapeMarker *> awayMarkers_; // Shape6
    QWidget *homePanel_ = nullptr;     // Label3 with Shape5
    QWidget *awayPanel_ = nullptr;     // Label4 with Shape6
    QPlainTextEdit *summary_ = nullptr;       // Text3
    QLabel *referee_ = nullptr;               // Label9
    MoviePlayer *stadiumMovie_ = nullptr;     // flash1
    QPlainTextEdit *goals_ = nullptr;         // Text1
    QPlainTextEdit *substitutions_ = nullptr; // Text2
};

} // namespace trophalia
